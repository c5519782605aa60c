/*
 * Checks the full-screen loader overlays in their splash, wait and machine kinds, and the machine
 * icons. Each overlay test starts from a launched shell whose current overlay is the splash. The
 * factories then put a new overlay on the root layer and register it with SM, and the checks read
 * that registration, the root's children, the touches that get through and the log. Time advances
 * through frames(), at 60 frames a second, and the decorative draws are constant, so fades and
 * turns can be checked at exact frames. The icon tests at the end work without an overlay.
 */
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "support/StartupTest.h"
#include "engine/Director.h"
#include "engine/LayerColor.h"
#include "support/PackageTest.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "support/TouchProbe.h"
#include "shell/HelloWorld.h"
#include "shell/LoaderLayer.h"
#include "shell/SM.h"
#include "shell/SymbolBox.h"

namespace shell::test {
namespace {

using Lines = std::vector<std::string>;
using Kind = LoaderLayer::Kind;

// Every decorative draw answers 1234: each sparkle then waits, fades in and fades out 0.64 s each and
// turns once every 1.14 s.
class FixedDecorPlatform : public ScriptedPlatform {
public:
    uint32_t arc4randomCosmetic() override { return 1234; }
};

class LoaderLayerTest : public StartupTest {
protected:
    void SetUp() override {
        StartupTest::SetUp();
        // Must come before launch(), so that the overlays made from then on draw their decoration
        // timings from the constant.
        gx::setPlatform(&decor);
        package.write("interface.plist",
                      gx::test::sheetPlist(gx::test::sheetFrame("pin_up_icon.png", "{{0,0},{200,160}}", "{200,160}") +
                                           gx::test::sheetFrame("Wait_load.png", "{{0,160},{64,64}}", "{64,64}")));
        gx::SpriteFrameCache::instance().addSpriteFramesWithFile("interface.plist");
        launch();  // the root layer, with the splash as the current overlay
        frames(1);  // the root layer's scene runs from the first frame on
    }

    // Maps each kind to its own factory. The 19 is just a machine number for the factory that
    // needs one. A value outside the enum falls through to nullptr, which the callers' assertions
    // or first use would show.
    static LoaderLayer* create(Kind kind) {
        switch (kind) {
            case Kind::Splash: return LoaderLayer::createGl();
            case Kind::Wait: return LoaderLayer::createWait();
            case Kind::Machine: return LoaderLayer::createK(19);
        }
        return nullptr;
    }

    // Counts by node name, so an overlay that SM has forgotten but that still hangs on the root is
    // counted too.
    int overlaysOnRoot() const {
        int count = 0;
        for (const std::string& name : rootChildren()) count += name == "LoaderLayer" ? 1 : 0;
        return count;
    }

    // The overlay's children at z-order `z`, in drawing order.
    static std::vector<gx::Node*> childrenAt(const gx::Node* overlay, int z) {
        std::vector<gx::Node*> found;
        for (const gx::RefPtr<gx::Node>& child : overlay->getChildren()) {
            if (child->getZOrder() == z) found.push_back(child.get());
        }
        return found;
    }

    // A member rather than a local of SetUp, because setPlatform gets its address and the object
    // has to live through the whole test.
    FixedDecorPlatform decor;
};

TEST_F(LoaderLayerTest, ANewOverlayClosesThePreviousOneSoOnlyOneIsEverShown) {
    SM* sm = SM::shared();
    ASSERT_NE(sm->returnLoadLayer(), nullptr);
    EXPECT_EQ(sm->returnLoadLayer()->getKind(), Kind::Splash);

    // With the launch splash as the starting point, the order covers splash to wait, wait to
    // machine, machine to wait and wait to splash.
    for (Kind kind : {Kind::Wait, Kind::Machine, Kind::Wait, Kind::Splash}) {
        LoaderLayer* overlay = create(kind);
        ASSERT_NE(overlay, nullptr);
        EXPECT_EQ(sm->returnLoadLayer(), overlay);
        EXPECT_EQ(overlay->getKind(), kind);
        EXPECT_EQ(overlay->getZOrder(), LoaderLayer::kZOrder);
        // No frame has run since the factory call, so the previous overlay has to leave the root
        // within that call and not on a later update.
        EXPECT_EQ(overlaysOnRoot(), 1);
    }
    frames(1);
    // Four creations close four predecessors: the launch splash and the first three of the loop. A
    // fifth line would mean that the last overlay was closed as well.
    EXPECT_EQ(countLog("CLOSE LOAD LAYER +++"), 4);
}

TEST_F(LoaderLayerTest, EachOverlayTakesEveryTouchAboveItsPriorityUntilItCloses) {
    struct Case {
        Kind kind;
        int priority;
    };
    for (const Case& c : {Case{Kind::Splash, -10000}, Case{Kind::Wait, -3000}, Case{Kind::Machine, -10000}}) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        LoaderLayer* overlay = create(c.kind);
        Lines calls;
        // A lower priority number is asked first, so the probe at c.priority + 1 is the nearest
        // one the overlay must still hold back, for example -2999 under the wait overlay's -3000.
        gx::TouchDispatcher& touches = gx::test::touchDispatcher();
        // A notice's button, a window's button, a default menu and a plain layer, all beneath the overlay.
        for (int priority : {c.priority + 1, -2200, -128, 0}) {
            touches.addTargetedDelegate(gx::test::TouchProbe::create(std::to_string(priority), true, calls), priority,
                                        true);
        }
        gx::test::tap(gx::Vec2{512.0f, 384.0f});
        EXPECT_TRUE(calls.empty());

        overlay->closeLoadLayer();
        EXPECT_EQ(SM::shared()->returnLoadLayer(), nullptr);
        gx::test::tap(gx::Vec2{512.0f, 384.0f});
        // With the overlay gone, the probe with the lowest number claims the tap and swallows it,
        // so the other three stay silent. For the splash the calls are exactly -9999:began and
        // -9999:ended.
        EXPECT_EQ(calls, (Lines{std::to_string(c.priority + 1) + ":began", std::to_string(c.priority + 1) + ":ended"}));
        // The probes write into `calls`, which ends with this round, so they must be off the
        // dispatcher before the next tap.
        touches.removeAllDelegates();
        frames(1);
    }
}

// closeWaitLayer answers whether it closed something. It gives false and changes nothing when the
// current overlay is of another kind, and false again when there is none, so a repeated answer
// does no harm.
TEST_F(LoaderLayerTest, APurchaseAnswerClosesOnlyAWaitOverlay) {
    LoaderLayer::createK(3);
    EXPECT_FALSE(LoaderLayer::closeWaitLayer());
    EXPECT_EQ(SM::shared()->returnLoadLayer()->getKind(), Kind::Machine);

    LoaderLayer::createWait();
    EXPECT_TRUE(LoaderLayer::closeWaitLayer());
    EXPECT_EQ(SM::shared()->returnLoadLayer(), nullptr);
    EXPECT_FALSE(LoaderLayer::closeWaitLayer());
    frames(1);
    EXPECT_EQ(overlaysOnRoot(), 0);
}

TEST_F(LoaderLayerTest, ClosingAnOverlayThatIsNoLongerCurrentLeavesTheCurrentOneRegistered) {
    // The reference keeps the splash alive after createWait has taken it off the root; a plain
    // pointer could dangle at the second close.
    gx::RefPtr<LoaderLayer> splash = SM::shared()->returnLoadLayer();
    LoaderLayer* wait = LoaderLayer::createWait();
    splash->closeLoadLayer();
    // An overlay may clear SM's registration only while it is the registered one. Otherwise this
    // late close would leave the wait overlay on screen with nobody able to find and close it.
    EXPECT_EQ(SM::shared()->returnLoadLayer(), wait);
}

TEST_F(LoaderLayerTest, TheSplashNeedsNoSpriteSheet) {
    LoaderLayer* splash = SM::shared()->returnLoadLayer();
    const std::vector<gx::Node*> image = childrenAt(splash, -1);
    ASSERT_EQ(image.size(), 1u);
    // The sprite's texture is a whole image file of its own, not a frame of interface.plist.
    EXPECT_EQ(static_cast<gx::Sprite*>(image[0])->getTexture()->getFileName(), "Screen_Fon.png");
    EXPECT_EQ(image[0]->getAnchorPoint(), (gx::Vec2{0.5f, 0.0f}));
    EXPECT_EQ(image[0]->getPosition(), (gx::Vec2{512.0f, 0.0f}));
    EXPECT_EQ(childrenAt(splash, -5).size(), 1u);
    for (const std::string& line : logLines) EXPECT_EQ(line.find("no frame named"), std::string::npos) << line;
}

TEST_F(LoaderLayerTest, TheWaitOverlayTurnsItsSpinnerOverAHalfDarkScreen) {
    LoaderLayer* wait = LoaderLayer::createWait();
    ASSERT_EQ(childrenAt(wait, 0).size(), 1u);
    EXPECT_EQ(static_cast<gx::LayerColor*>(childrenAt(wait, 0)[0])->getOpacity(), 128);
    ASSERT_EQ(childrenAt(wait, 1).size(), 1u);
    auto* spinner = static_cast<gx::Sprite*>(childrenAt(wait, 1)[0]);
    EXPECT_EQ(spinner->getDisplayFrameName(), "Wait_load.png");
    EXPECT_EQ(spinner->getPosition(), (gx::Vec2{512.0f, 384.0f}));
    frames(24);
    // 24 frames are 0.4 s, and half a turn in that time means a full turn every 0.8 s. One frame
    // turns the spinner by 7.5 degrees, so the tolerance of 1 still catches an error of a single
    // frame. The remainder is taken because the angle may grow past 360.
    EXPECT_NEAR(std::fmod(spinner->getRotation(), 360.0f), 180.0f, 1.0f);
}

TEST_F(LoaderLayerTest, TheMachineScreenShowsTheIconBetweenAlternatingGlowsAndLateSparkles) {
    LoaderLayer* screen = LoaderLayer::createK(19);
    ASSERT_EQ(childrenAt(screen, 1).size(), 1u);
    auto* icon = static_cast<SymbolBox*>(childrenAt(screen, 1)[0]);
    EXPECT_EQ(icon->getDisplayFrameName(), "pin_up_icon.png");
    EXPECT_EQ(icon->getAnchorPoint(), (gx::Vec2{0.5f, 0.75f}));
    EXPECT_EQ(icon->getPosition(), (gx::Vec2{512.0f, 0.55f * 768.0f}));
    EXPECT_EQ(static_cast<gx::LayerColor*>(childrenAt(screen, -6)[0])->getOpacity(), 255);

    gx::Node* glow1 = childrenAt(screen, -4).at(0);
    gx::Node* glow2 = childrenAt(screen, -3).at(0);
    EXPECT_EQ(glow1->getColor(), (gx::Color3B{255, 237, 63}));
    EXPECT_EQ(glow2->getColor(), (gx::Color3B{255, 85, 85}));
    const std::vector<gx::Node*> sparkles = childrenAt(screen, 2);
    ASSERT_EQ(sparkles.size(), 5u);
    const gx::Rect box = icon->boundingBox();
    // Sparkles are placed by fractions of the icon's bounding box, so they follow its anchor and
    // scale. With the 200 by 160 icon at scale 1, the box starts at (412, 302.4) and the first
    // sparkle stands at (446, 420.64).
    EXPECT_FLOAT_EQ(sparkles[0]->getPositionX(), box.getMinX() + 0.17f * box.size.width);
    EXPECT_FLOAT_EQ(sparkles[0]->getPositionY(), box.getMinY() + 0.739f * box.size.height);

    EXPECT_EQ(glow1->getOpacity(), 0);
    EXPECT_EQ(glow2->getOpacity(), 255);
    bool sparkleShown = false;
    // Two seconds, before the start chain's lobby closes the overlay.
    for (int frame = 1; frame <= 2 * 60; ++frame) {
        frames(1);
        // The glows start in opposite phases, 0 and 255, and must never both be at full strength.
        EXPECT_FALSE(glow1->getOpacity() == 255 && glow2->getOpacity() == 255) << "frame " << frame;
        // Each sparkle waits 0.64 s before its first fade in.
        if (frame <= 38) {
            // 0.64 s is 38.4 frames, so frame 38 is the last one that ends within the wait.
            EXPECT_EQ(sparkles[0]->getOpacity(), 0) << "frame " << frame;
        } else if (frame == 45) {
            // Frame 45 is at 0.75 s, 0.11 s into the fade in of 0.64 s, so about a sixth of the
            // opacity is reached.
            EXPECT_GT(sparkles[0]->getOpacity(), 0);
        }
        if (frame == 35) {
            // The turning does not wait for the fade: at frame 35 the sparkle is still invisible
            // but already at about 184.2 degrees. A full turn takes 68.4 frames, so the angle has
            // not wrapped yet.
            EXPECT_NEAR(sparkles[0]->getRotation(), 360.0f * 35.0f / 60.0f / 1.14f, 0.1f);
        }
        sparkleShown = sparkleShown || sparkles[4]->getOpacity() > 0;
    }
    EXPECT_TRUE(sparkleShown);
}

TEST(SymbolBoxTest, EveryMachineHasItsOwnIconAndEverythingElseIsComingSoon) {
    struct Case {
        int machine;
        bool comingSoon;
        const char* frame;
    };
    // The coming-soon flag wins over a valid number, as for machine 5, and numbers outside 1 to 30
    // get the same frame without the flag.
    const Case cases[] = {
        {1, false, "davar_irezov_ikon.PNG"},  {3, false, "christopher_zivarizo_ikon.PNG"},
        {13, false, "devil_drink_ikon.png"},  {23, false, "zezaza_beauty_icon.png"},
        {24, false, "Lobby_Rizad.png"},       {30, false, "garden_of_amazon_icon.png"},
        {5, true, "coming_soon_ikon.PNG"},    {0, false, "coming_soon_ikon.PNG"},
        {31, false, "coming_soon_ikon.PNG"},  {-1, false, "coming_soon_ikon.PNG"},
    };
    for (const Case& c : cases) EXPECT_EQ(SymbolBox::iconFrameName(c.machine, c.comingSoon), c.frame) << c.machine;

    std::vector<std::string> names;
    for (int machine = 1; machine <= 30; ++machine) names.push_back(SymbolBox::iconFrameName(machine, false));
    std::sort(names.begin(), names.end());
    // Sorting puts equal names next to each other, so finding no equal neighbours proves that all
    // thirty differ.
    EXPECT_EQ(std::adjacent_find(names.begin(), names.end()), names.end());
}

class SymbolBoxPlacementTest : public ShellTest {};

TEST_F(SymbolBoxPlacementTest, TheIconStandsOnItsBottomCentreAtTheGlobalScale) {
    // Set before the icon is made, because its scale comes from the view: 2048 by 1536 is twice
    // the 1024 by 768 area, which gives the 2.0 expected below.
    gx::Director::instance().setView(gx::Size{2048.0f, 1536.0f});
    gx::Node* parent = gx::Node::create();
    scene->addChild(parent);
    SymbolBox* icon = SymbolBox::createSymbolMenu(parent, 7, 12, false);
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->getParent(), parent);
    EXPECT_EQ(icon->getZOrder(), 7);
    EXPECT_EQ(icon->getMachineId(), 12);
    EXPECT_FALSE(icon->isComingSoon());
    EXPECT_EQ(icon->getDisplayFrameName(), "money_man_ikon.PNG");
    EXPECT_EQ(icon->getAnchorPoint(), (gx::Vec2{0.5f, 0.0f}));
    EXPECT_FLOAT_EQ(icon->getScale(), 2.0f);
}

}  // namespace
}  // namespace shell::test
