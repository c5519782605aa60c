/*
 * Exercises sprites and the nodes that display images, bars, particles or clipped content,
 * checking sizes, frames and log lines. Frames reach a sprite by name through the shared
 * SpriteFrameCache, from a PNG in a temporary package, or straight from a texture. A name the
 * cache lacks leads to a placeholder, whose size comes from the package's sheet files when one of
 * them lists the name. Log lines gathered by the fixture prove that bad input is reported once
 * while the node stays usable. Nodes must hang on the running scene, and frames must be stepped,
 * before actions advance.
 */
#include <string>

#include "support/PackageTest.h"
#include "engine/ClippingNode.h"
#include "engine/ParticleSystem.h"
#include "engine/ProgressTimer.h"
#include "engine/ProgressTo.h"
#include "engine/Scale9Sprite.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"

namespace gx::test {
namespace {

class SpriteTest : public PackageTest {
protected:
    // Builds a frame at the origin of one shared 512 x 512 texture and registers it under the
    // name. Since texture and origin are the same for each call, only the size tells two frames
    // apart: isFrameDisplayed would treat two of equal size as the same one.
    SpriteFrame* frameOf(const std::string& name, float width, float height) {
        Texture2D* texture = TextureCache::instance().addImage("atlas.png", Size{512, 512});
        SpriteFrame* frame = SpriteFrame::create(name, texture, Rect{0, 0, width, height});
        SpriteFrameCache::instance().addSpriteFrame(frame, name);
        return frame;
    }
};

TEST_F(SpriteTest, MissingFrameGivesAPlaceholderSizedByThePackageSheets) {
    package.write("lobby.plist", sheetPlist(sheetFrame("door.png", "{{0,0},{100,70}}", "{120,80}")));
    package.write("settings.plist", "<plist version=\"1.0\"><dict><key>a</key><string>b</string></dict></plist>");
    struct Case {
        const char* name;
        Size size;
    };
    // The sheet lists door.png with a 100 x 70 rectangle but a 120 x 80 untrimmed size, and the
    // placeholder must take the latter. No sheet lists nowhere.png, so it falls back to 64 x 64.
    const Case cases[] = {{"door.png", {120, 80}}, {"nowhere.png", {64, 64}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        logLines.clear();
        // Three sprites of one missing name must leave a single log line. The exact comparison
        // after the loop also fails if reading settings.plist, a valid plist without frames, logs
        // anything.
        for (int i = 0; i < 3; ++i) {
            Sprite* sprite = Sprite::createWithSpriteFrameName(c.name);
            ASSERT_NE(sprite, nullptr);
            EXPECT_EQ(sprite->getContentSize(), c.size);
            EXPECT_EQ(sprite->getDisplayFrameName(), c.name);
            EXPECT_TRUE(sprite->displayFrame()->isPlaceholder());
            EXPECT_NE(sprite->describe().find("frame=" + std::string(c.name) + " (missing)"), std::string::npos);
            ASSERT_NE(sprite->getTexture(), nullptr);
            scene->addChild(sprite);
        }
        EXPECT_EQ(logLines, std::vector<std::string>{"SpriteFrameCache: no frame named '" + std::string(c.name) + "'"});
    }
    // The placeholder did not load the sheet: the name is still missing from the cache.
    EXPECT_FALSE(SpriteFrameCache::instance().hasSpriteFrame("door.png"));
    // The sprites above do have a texture, so a count of zero shows it was made without
    // registering it.
    EXPECT_EQ(TextureCache::instance().getTextureCount(), 0u) << "placeholders keep their textures out of the cache";
}

// Looks up one name in two packages in turn. Nothing is cleared by hand between them, so changing
// the package directory alone must discard the sizes learnt from the first; otherwise the second
// lookup would still give 10 x 12.
TEST_F(SpriteTest, SheetSizesAreReadAgainForAnotherPackage) {
    package.write("one.plist", sheetPlist(sheetFrame("logo", "{{0,0},{10,10}}", "{10,12}")));
    EXPECT_EQ(Sprite::createWithSpriteFrameName("logo")->getContentSize(), (Size{10, 12}));
    TempFolder other;
    other.write("two.plist", sheetPlist(sheetFrame("logo", "{{0,0},{30,30}}", "{30,33}")));
    FileUtils::instance().setPackageDirectory(other.path());
    EXPECT_EQ(Sprite::createWithSpriteFrameName("logo")->getContentSize(), (Size{30, 33}));
}

TEST_F(SpriteTest, DisplayFrameSetsContentSizeAndBoundingBox) {
    struct Case {
        const char* what;
        Vec2 anchor;
        float scaleX;
        float scaleY;
        Rect box;
    };
    // A 40 x 20 frame on a sprite at (100, 100).
    const Case cases[] = {
        {"centred", {0.5f, 0.5f}, 1.0f, 1.0f, {80, 90, 40, 20}},
        {"scaled twice", {0.5f, 0.5f}, 2.0f, 2.0f, {60, 80, 80, 40}},
        {"lower-left anchor", {0.0f, 0.0f}, 1.0f, 1.0f, {100, 100, 40, 20}},
        {"mirrored by a negative scale", {0.0f, 0.0f}, -1.0f, 1.0f, {60, 100, 40, 20}},
        {"upper-right anchor, half height", {1.0f, 1.0f}, 1.0f, 0.5f, {60, 90, 40, 10}},
    };
    SpriteFrame* small = frameOf("small", 10, 10);
    SpriteFrame* wide = frameOf("wide", 40, 20);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Starts from the 10 x 10 frame and swaps it last, after position, anchor and scale are
        // set, so a box or anchor offset kept from the old size would show up as a wrong
        // rectangle.
        Sprite* sprite = Sprite::createWithSpriteFrame(small);
        sprite->setPosition(100, 100);
        sprite->setAnchorPoint(c.anchor);
        sprite->setScaleX(c.scaleX);
        sprite->setScaleY(c.scaleY);
        sprite->setDisplayFrame(wide);
        EXPECT_EQ(sprite->getContentSize(), (Size{40, 20}));
        EXPECT_EQ(sprite->boundingBox(), c.box);
        EXPECT_TRUE(sprite->isFrameDisplayed(wide));
        EXPECT_FALSE(sprite->isFrameDisplayed(small));
    }
}

TEST_F(SpriteTest, SpritesFromFilesTexturesAndFramesAreCentredOnTheirImage) {
    writePng(package, "bg.png", 1024, 768);
    Sprite* fromFile = Sprite::create("bg.png");
    EXPECT_EQ(fromFile->getContentSize(), (Size{1024, 768}));
    EXPECT_EQ(fromFile->getAnchorPoint(), (Vec2{0.5f, 0.5f}));
    // Loading by file name goes through the cache, so the sprite and the cache share one texture
    // object.
    EXPECT_EQ(fromFile->getTexture(), TextureCache::instance().getTextureForKey("bg.png"));
    EXPECT_EQ(fromFile->getDisplayFrameName(), "bg.png");

    Sprite* cropped = Sprite::createWithTexture(fromFile->getTexture(), Rect{0, 0, 100, 50});
    EXPECT_EQ(cropped->getContentSize(), (Size{100, 50}));
    // Changing the rectangle replaces the displayed frame's rectangle and the content size
    // together; 100 x 50 becomes 30 x 40.
    cropped->setTextureRect(Rect{10, 10, 30, 40});
    EXPECT_EQ(cropped->getContentSize(), (Size{30, 40}));
    EXPECT_EQ(cropped->displayFrame()->getRect(), (Rect{10, 10, 30, 40}));

    // Another frame with the same rectangle of the same texture counts as displayed.
    SpriteFrame* same = SpriteFrame::create("alias", fromFile->getTexture(), Rect{10, 10, 30, 40});
    EXPECT_TRUE(cropped->isFrameDisplayed(same));

    SpriteFrame* trimmed = SpriteFrame::create("trimmed", fromFile->getTexture(), Rect{0, 0, 20, 20}, false,
                                               Size{32, 32});
    Sprite* fromFrame = Sprite::createWithSpriteFrame(trimmed);
    EXPECT_EQ(fromFrame->getContentSize(), (Size{32, 32})) << "a trimmed frame keeps its untrimmed size";
    EXPECT_NE(fromFrame->describe().find("frame=trimmed"), std::string::npos);
}

// A factory given null still returns a sprite, so callers can go on using the result, and each
// kind of null input has its own log line.
TEST_F(SpriteTest, NullInputsLogAndLeaveASafeSprite) {
    Sprite* empty = Sprite::createWithSpriteFrame(nullptr);
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->getContentSize(), (Size{0, 0}));
    EXPECT_EQ(empty->getTexture(), nullptr);
    EXPECT_EQ(empty->getDisplayFrameName(), "");
    Sprite* noTexture = Sprite::createWithTexture(nullptr);
    ASSERT_NE(noTexture, nullptr);
    SpriteFrame* kept = frameOf("kept", 12, 12);
    // Gives the textureless sprite a real frame first, so that the null call after it has
    // something to lose. The null is refused and the frame stays.
    noTexture->setDisplayFrame(kept);
    noTexture->setDisplayFrame(nullptr);
    EXPECT_EQ(noTexture->displayFrame(), kept);
    EXPECT_EQ(countLog("Sprite: no sprite frame given"), 1);
    EXPECT_EQ(countLog("Sprite: no texture given"), 1);
    EXPECT_EQ(countLog("Sprite: setDisplayFrame without a frame; the frame stays"), 1);
}

TEST_F(SpriteTest, Scale9SpriteTakesItsPreferredSizeAndKeepsItsInsets) {
    frameOf("panel.png", 60, 40);
    // The insets mark the stretchable centre: in a 60 x 40 frame, {10,10,40,20} leaves a border of
    // 10 on each side.
    Scale9Sprite* panel = Scale9Sprite::createWithSpriteFrameName("panel.png", Rect{10, 10, 40, 20});
    EXPECT_EQ(panel->getContentSize(), (Size{60, 40}));
    panel->setPreferredSize(Size{300, 90});
    EXPECT_EQ(panel->getContentSize(), (Size{300, 90}));
    EXPECT_EQ(panel->getPreferredSize(), (Size{300, 90}));
    EXPECT_EQ(panel->getOriginalSize(), (Size{60, 40}));
    EXPECT_EQ(panel->getCapInsets(), (Rect{10, 10, 40, 20}));
    // The new 20 x 20 frame is smaller than the size in use, so the node would shrink if the
    // frame's own size won over the preferred one.
    panel->setSpriteFrame(frameOf("panel2.png", 20, 20));
    EXPECT_EQ(panel->getContentSize(), (Size{300, 90})) << "a new frame keeps the preferred size";

    Scale9Sprite* empty = Scale9Sprite::create();
    EXPECT_EQ(empty->getContentSize(), (Size{0, 0}));
    EXPECT_EQ(empty->getSpriteFrame(), nullptr);
    EXPECT_EQ(Scale9Sprite::createWithSpriteFrameName("gone.png")->getContentSize(), (Size{64, 64}));
}

TEST_F(SpriteTest, ProgressTimerClampsAndProgressActionsMoveIt) {
    ProgressTimer* bar = ProgressTimer::create(Sprite::createWithSpriteFrame(frameOf("bar.png", 200, 16)));
    bar->setType(ProgressTimerType::Bar);
    bar->setMidpoint(Vec2{0, 0.5f});
    bar->setBarChangeRate(Vec2{1, 0});
    EXPECT_EQ(bar->getContentSize(), (Size{200, 16}));
    // Pairs of the percentage given and the one kept: values are held within 0 to 100, and
    // fractions pass unchanged.
    const std::pair<float, float> clamps[] = {{-5, 0}, {42.5f, 42.5f}, {150, 100}};
    for (const auto& [given, kept] : clamps) {
        bar->setPercentage(given);
        EXPECT_FLOAT_EQ(bar->getPercentage(), kept);
    }

    scene->addChild(bar);
    bar->setPercentage(20);
    bar->runAction(ProgressTo::create(1.0, 80));
    // The steps are a sixtieth of a second, so 30 frames are half of the one-second action: 20 +
    // (80 - 20) * 0.5 = 50.
    frames(30);
    EXPECT_NEAR(bar->getPercentage(), 50, 0.01);
    frames(30);
    EXPECT_FLOAT_EQ(bar->getPercentage(), 80);
    // Unlike ProgressTo, which sets out from the current value, this action brings its own start,
    // so the bar jumps from 80 to 100 before falling to 0.
    bar->runAction(ProgressFromTo::create(0.5, 100, 0));
    frames(30);
    EXPECT_FLOAT_EQ(bar->getPercentage(), 0);

    Node* plain = Node::create();
    scene->addChild(plain);
    // On a node that is no progress timer the action must still run out and be removed. Ten frames
    // outlast its 0.1 seconds, and the warning appears once, not once per frame.
    plain->runAction(ProgressTo::create(0.1, 50));
    frames(10);
    EXPECT_EQ(plain->numberOfRunningActions(), 0u);
    EXPECT_EQ(countLog("Progress action: the target is not a progress timer; nothing changes"), 1);
}

TEST_F(SpriteTest, ParticleSystemRecordsItsFileAndParameters) {
    package.write("coins.plist",
                  "<plist version=\"1.0\"><dict>"
                  "<key>maxParticles</key><integer>120</integer><key>duration</key><real>1.5</real>"
                  "<key>particleLifespan</key><real>2</real><key>startParticleSize</key><real>32</real>"
                  "<key>finishParticleSize</key><real>8</real><key>speed</key><real>150</real>"
                  "<key>textureFileName</key><string>coin.png</string></dict></plist>");
    ParticleSystem* coins = ParticleSystem::create("coins.plist");
    EXPECT_EQ(coins->getFile(), "coins.plist");
    EXPECT_EQ(coins->getTotalParticles(), 120u);
    EXPECT_FLOAT_EQ(coins->getDuration(), 1.5f);
    EXPECT_FLOAT_EQ(coins->getLife(), 2.0f);
    EXPECT_FLOAT_EQ(coins->getStartSize(), 32.0f);
    EXPECT_FLOAT_EQ(coins->getEndSize(), 8.0f);
    EXPECT_FLOAT_EQ(coins->getSpeed(), 150.0f);
    // The file holds no emission rate; it is derived as particles divided by lifespan, 120 / 2 =
    // 60 per second.
    EXPECT_FLOAT_EQ(coins->getEmissionRate(), 60.0f);
    EXPECT_EQ(coins->getTextureFileName(), "coin.png");
    EXPECT_TRUE(coins->isActive());
    coins->stopSystem();
    EXPECT_FALSE(coins->isActive());
    coins->resetSystem();
    EXPECT_TRUE(coins->isActive());
    coins->setStartSize(4);
    EXPECT_FLOAT_EQ(coins->getStartSize(), 4.0f);

    // A missing file still yields a system that remembers the name asked for, with no particles
    // and an endless duration.
    ParticleSystem* missing = ParticleSystem::create("sparks.plist");
    EXPECT_EQ(missing->getFile(), "sparks.plist");
    EXPECT_EQ(missing->getTotalParticles(), 0u);
    EXPECT_EQ(missing->getDuration(), ParticleSystem::kDurationInfinity);
    EXPECT_EQ(countLog("ParticleSystem: no file 'sparks.plist'; the parameters keep their defaults"), 1);
}

// The stencil is handed to the clipping node rather than added as a child, so the clipping node
// must pass on entering and leaving the scene itself.
TEST_F(SpriteTest, ClippingStencilRunsWithTheClippingNode) {
    Node* stencil = Node::create();
    ClippingNode* clip = ClippingNode::create(stencil);
    clip->setAlphaThreshold(0.05f);
    clip->setInverted(true);
    EXPECT_FALSE(stencil->isRunning());
    scene->addChild(clip);
    EXPECT_TRUE(stencil->isRunning());
    Node* next = Node::create();
    // Swapping the stencil while the node runs has to stop the old one and start the new one at
    // once, as no later enter would do it.
    clip->setStencil(next);
    EXPECT_FALSE(stencil->isRunning());
    EXPECT_TRUE(next->isRunning());
    // Leaving the scene stops the stencil but does not drop it: the stencil and the clip settings
    // are still there for a later return.
    clip->removeFromParent();
    EXPECT_FALSE(next->isRunning());
    EXPECT_EQ(clip->getStencil(), next);
    EXPECT_FLOAT_EQ(clip->getAlphaThreshold(), 0.05f);
    EXPECT_TRUE(clip->isInverted());
}

}  // namespace
}  // namespace gx::test
