/*
 * Builds the win effects on fresh layers, moves time on with `run` or `frames`, and compares the
 * resulting nodes, sounds and log lines with worked-out values. An effect hangs its pieces under
 * the node it is given, so the tests find them by child index, tag or frame name. Scripted draws,
 * cache removals and the window size must be set before the create call, because the pieces take
 * their pictures and places while being built. Times add up across the `run` calls of a test. Some
 * effects remove their pieces when done, so a raw pointer to a piece is good only until then.
 */
#include <cmath>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "support/PackageGameTest.h"
#include "engine/AnimationCache.h"
#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "engine/LabelBMFont.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "machine/Effect5King.h"
#include "machine/EffectBigWin.h"
#include "machine/EffectBrilliantWin.h"
#include "machine/EffectCollectCoinWin.h"
#include "machine/EffectDownGems.h"
#include "machine/EffectDownMoney.h"
#include "machine/EffectFontanMoney.h"
#include "machine/EffectFreeSpinStar.h"
#include "machine/EffectMegaWin.h"
#include "machine/EffectStarsMenu.h"
#include "machine/KorobkaLoad.h"
#include "shell/Loader.h"

namespace machine_test {
namespace {

constexpr const char* kTickSound = "wins_schetchik_viigriha1.wav";

// The cast is unchecked and the index is not tested, so the caller must know the child count and
// that this child is a sprite. The pointer does not keep the sprite alive: read it before the
// effect removes the piece.
const gx::Sprite* spriteAt(const gx::Node* parent, size_t index) {
    return static_cast<const gx::Sprite*>(parent->getChildren()[index].get());
}

// The frames the sprites among the children show.
std::set<std::string> framesOf(const gx::Node* parent) {
    // A set merges equal names: 400 coins on the same picture give one entry. It tells which
    // pictures show, not how many pieces there are, so the tests check the count separately.
    std::set<std::string> names;
    for (const auto& child : parent->getChildren()) {
        // Only direct children are looked at, and those that are not sprites are skipped. The
        // counter's number, for instance, sits in the frame beside the sprites and adds no name.
        if (const auto* sprite = dynamic_cast<const gx::Sprite*>(child.get())) names.insert(sprite->getDisplayFrameName());
    }
    return names;
}

using EffectsFlowTest = PackageGameTest;

// Tick k shows amount * k / 40 with the fraction cut off: 1000001 / 40 = 25000.025 shows 25000,
// and tick 20 gives 500000.5, shown as 500000. Adding a rounded step of 25000 forty times would
// end at 1000000, one short, which is why the amount is not a multiple of 40.
TEST_F(EffectsFlowTest, TheCounterTicksFortyTimesWithASoundEachAndEndsOnTheExactAmount) {
    gx::Node* layer = addLayer();
    EffectCollectCoinWin* counter = EffectCollectCoinWin::createCollectCoinWin(layer, gx::Vec2{512, 138}, 1000001, false);
    ASSERT_EQ(layer->getChildByTag(777), counter);
    EXPECT_EQ(counter->getZOrder(), 62);
    EXPECT_EQ(counter->getPosition(), (gx::Vec2{512, 138}));
    EXPECT_EQ(counter->label->getString(), "0");
    EXPECT_EQ(counter->label->getFntFile(), "Didits.fnt");
    // The frame, its animated inset and running light, and the number.
    const gx::Node* frame = counter->getChildren()[0].get();
    EXPECT_EQ(framesOf(frame), (std::set<std::string>{"RamkaForMoney_anim_1.png", "RamkaForMoney_neon.png"}));
    EXPECT_EQ(counter->label->getParent(), frame);

    // Tick k comes 0.1 + 0.09 (k - 1) s after the start, within a frame.
    std::vector<double> tickTimes;
    std::vector<std::string> shown;
    // 300 frames are 5 s, while the last tick is due at 0.1 + 0.09 * 39 = 3.61 s. The rest of the
    // time would show a 41st tick or sound.
    for (int frameCount = 1; frameCount <= 300; ++frameCount) {
        frames(1);
        // At most one tick is recorded per frame. That is enough, as ticks are 0.09 s apart, or
        // 5.4 frames.
        if (counter->ticksDone > static_cast<int>(tickTimes.size())) {
            tickTimes.push_back(frameCount / 60.0);
            shown.push_back(counter->label->getString());
        }
    }
    // Must stop the test on a wrong count, since `shown` is indexed up to 39 below.
    ASSERT_EQ(tickTimes.size(), 40u);
    for (size_t k = 0; k < tickTimes.size(); ++k) {
        // A tick is seen only at the end of the frame it falls in, hence the tolerance of one
        // frame; the 1e-9 absorbs floating-point error.
        EXPECT_NEAR(tickTimes[k], 0.1 + 0.09 * static_cast<double>(k), 1.0 / 60 + 1e-9) << k;
    }
    EXPECT_EQ(shown[0], "25000");
    EXPECT_EQ(shown[19], "500000");
    EXPECT_EQ(shown[39], "1000001");
    EXPECT_EQ(playsOf(kTickSound), 40);
    // Without a fade-out it stays with its last number.
    EXPECT_EQ(layer->getChildByTag(777), counter);
    EXPECT_EQ(frame->getOpacity(), 255);
}

TEST_F(EffectsFlowTest, TheCounterCountsAnyAmountInSixtyFourBits) {
    struct Case {
        int64_t amount;
        const char* halfWay;
        const char* last;
    };
    // Zero still runs through its ticks. At half way -7 gives -3.5, which must be cut towards zero
    // to -3, not floored to -4. Five thousand million does not fit in 32 bits, nor does its half
    // fit in a signed 32-bit integer.
    const Case cases[] = {{0, "0", "0"}, {-7, "-3", "-7"}, {5000000000, "2500000000", "5000000000"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.amount);
        gx::Node* layer = addLayer();
        EffectCollectCoinWin* counter = EffectCollectCoinWin::createCollectCoinWin(layer, gx::Vec2{}, c.amount, false);
        // Tick 20 is due at 0.1 + 0.09 * 19 = 1.81 s and tick 21 at 1.90 s, so stopping at 1.82 s
        // lands between them. The next run goes to 3.82 s, past the last tick at 3.61 s.
        run(0.1 + 0.09 * 19 + 0.01);
        EXPECT_EQ(counter->ticksDone, 20);
        EXPECT_EQ(counter->label->getString(), c.halfWay);
        run(2.0);
        EXPECT_EQ(counter->label->getString(), c.last);
    }
}

TEST_F(EffectsFlowTest, ACounterWithFadeOutIsGoneAfterFiveSecondsAndAQuarter) {
    gx::Node* layer = addLayer();
    EffectCollectCoinWin::createCollectCoinWin(layer, gx::Vec2{512, 230}, 2500, true);
    // Owned by the counter, so it may be read only while the counter is still on the layer.
    const gx::Node* frame = layer->getChildByTag(777)->getChildren()[0].get();
    run(5.1);
    EXPECT_LT(frame->getOpacity(), 255);
    EXPECT_EQ(static_cast<const EffectCollectCoinWin*>(layer->getChildByTag(777))->label->getString(), "2500");
    // Brackets the removal: at 5.1 + 0.13 = 5.23 s the counter is still there, at 5.28 s it is
    // gone.
    run(0.13);
    EXPECT_NE(layer->getChildByTag(777), nullptr);
    run(0.05);
    EXPECT_EQ(layer->getChildByTag(777), nullptr);
}

TEST_F(EffectsFlowTest, TheCountersLightRunsAlongTheFrameOneStepEveryNinetiethsOfASecond) {
    gx::Node* layer = addLayer();
    EffectCollectCoinWin* counter = EffectCollectCoinWin::createCollectCoinWin(layer, gx::Vec2{}, 10, false);
    const gx::Node* frame = counter->getChildren()[0].get();
    const gx::Node* light = nullptr;
    // Searched by picture rather than by index, so the order of the frame's children does not
    // matter here.
    for (const auto& child : frame->getChildren()) {
        const auto* sprite = dynamic_cast<const gx::Sprite*>(child.get());
        if (sprite && sprite->getDisplayFrameName() == "RamkaForMoney_neon.png") light = sprite;
    }
    ASSERT_NE(light, nullptr);
    const float width = frame->getContentSize().width;
    // Turns the light's place back into a step number: it starts at 0.11 of the frame's width and
    // moves 0.025 of it per step, so step 5 is at 0.235. Rounding removes the float error.
    const auto step = [&] { return std::lround((light->getPositionX() / width - 0.11f) / 0.025f); };
    // A step takes 0.07 s, so at 0.37 s five are done and the sixth is due at 0.42 s. The extra
    // 0.02 s keeps the check away from the edge of a step.
    run(0.07 * 5 + 0.02);
    EXPECT_EQ(step(), 5);
    // 27 more steps make 32 in all, and the light must be back at its starting place by then.
    run(0.07 * 27);
    EXPECT_EQ(step(), 0);
    EXPECT_FLOAT_EQ(light->getPositionY(), 0.52f * frame->getContentSize().height);
}

TEST_F(EffectsFlowTest, CoinRainFallsFromAboveTheWindowWithItsOwnFrameDelayAndClearsItself) {
    gx::Node* layer = addLayer();
    // The first coin: x 100, the second coin animation, 0.1 s a frame, no turn, then the rest of its path.
    draws.script({100, 1, 85, 3, 0, 0, 4, 0, 0, 0, 0});
    EffectDownMoney::createEffectDownMoney(layer, -2);
    ASSERT_EQ(layer->getChildrenCount(), 400u);
    const gx::Sprite* first = spriteAt(layer, 0);
    EXPECT_EQ(first->getZOrder(), -2);
    EXPECT_FLOAT_EQ(first->getPositionX(), 100.0f);
    EXPECT_FLOAT_EQ(first->getPositionY(), 1.05f * 768);
    // Before any time passes all coins show this one picture, even the first, whose own animation
    // is the second one; that takes over once it runs.
    EXPECT_EQ(framesOf(layer), std::set<std::string>{"1_coin_1.png"});
    run(0.1);
    EXPECT_EQ(first->getDisplayFrameName(), "2_coin_2.png");
    EXPECT_FLOAT_EQ(first->getRotation(), 0.0f);
    run(0.1);
    EXPECT_EQ(first->getDisplayFrameName(), "2_coin_3.png");
    // 0.005 s apart: the last coin still waits above the window while the first has landed.
    run(1.7);
    // Landed coins leave the child list and shift the indices, so the last coin is found from the
    // current count. It sets off at 399 * 0.005 = 1.995 s, and the time here is 1.9 s.
    EXPECT_FLOAT_EQ(spriteAt(layer, layer->getChildrenCount() - 1)->getPositionY(), 1.05f * 768);
    EXPECT_LT(layer->getChildrenCount(), 400u);
    run(1.2);
    EXPECT_EQ(layer->getChildrenCount(), 0u);
}

TEST_F(EffectsFlowTest, FountainsThrowTheirPiecesToBothSidesAndClearThemselves) {
    struct Case {
        const char* what;
        // The creators of both fountains take the layer and the z order, so one body can test them
        // through a pointer.
        void (*create)(gx::Node*, int);
        std::set<std::string> frames;
    };
    const Case cases[] = {{"gems", EffectDownGems::createEffectDownGems, {"1_gem_1.png"}},
                          {"coins", EffectFontanMoney::createEffectFontanMoney, {"1_coin_1.png"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        gx::Node* layer = addLayer();
        c.create(layer, -2);
        ASSERT_EQ(layer->getChildrenCount(), 250u);
        EXPECT_EQ(framesOf(layer), c.frames);
        // The first two pieces go to opposite sides. Both pointers are read at 1 s at the latest,
        // before the layer empties.
        const gx::Sprite* right = spriteAt(layer, 0);
        const gx::Sprite* left = spriteAt(layer, 1);
        // The piece starts below the bottom edge; a second later it must be above that edge and on
        // its own side of the centre, x 512.
        EXPECT_LT(right->getPositionY(), 0.0f);
        run(1.0);
        EXPECT_GT(right->getPositionX(), 512.0f);
        EXPECT_LT(left->getPositionX(), 512.0f);
        EXPECT_GT(right->getPositionY(), 0.0f);
        run(4.0);
        EXPECT_EQ(layer->getChildrenCount(), 0u);
        // A missing animation would not stop the pieces from flying, so only the log can reveal a
        // wrong animation name.
        EXPECT_EQ(logsContaining("no animation named"), 0);
    }
}

TEST_F(EffectsFlowTest, PoppingStarsTintedByTypeGrowToTheirSizeAndTurn) {
    gx::Node* layer = addLayer();
    EffectStarsMenu::createStarsMenu(layer, 30, 1);
    ASSERT_EQ(layer->getChildrenCount(), 16u);
    for (const auto& star : layer->getChildren()) {
        EXPECT_EQ(star->getColor(), (gx::Color3B{250, 240, 90}));
        EXPECT_EQ(star->getZOrder(), 30);
        // The stars start tiny and fully transparent, so nothing shows until they pop.
        EXPECT_FLOAT_EQ(star->getScale(), 0.05f);
        EXPECT_EQ(star->getOpacity(), 0);
    }
    // The first star at (w/2 + 0.32 h, 0.75 h), size 0.46 once popped.
    EXPECT_EQ(layer->getChildren()[0]->getPosition(), (gx::Vec2{512 + 0.32f * 768, 0.75f * 768}));
    run(1.1);
    EXPECT_NEAR(layer->getChildren()[0]->getScale(), 0.46f, 1e-4);
    EXPECT_EQ(layer->getChildren()[0]->getOpacity(), 255);
    EXPECT_NE(layer->getChildren()[0]->getRotation(), 0.0f);

    gx::Node* brilliant = addLayer();
    EffectStarsMenu::createStarsMenu(brilliant, -1, 2);
    // Type 2 gives each star its own colour, compared by child index, so the order of this list
    // matters.
    const std::vector<gx::Color3B> colours = {{252, 17, 17}, {113, 27, 209}, {252, 37, 133}, {250, 116, 34},
                                              {63, 211, 29}, {252, 37, 133}, {113, 27, 209}, {252, 17, 17}};
    ASSERT_EQ(brilliant->getChildrenCount(), colours.size());
    for (size_t i = 0; i < colours.size(); ++i) EXPECT_EQ(brilliant->getChildren()[i]->getColor(), colours[i]) << i;

    // An unknown type must be reported in the log and not crash.
    EffectStarsMenu::createStarsMenu(addLayer(), 30, 3);
    EXPECT_EQ(countLog("EffectStarsMenu: no stars of type 3"), 1);
}

TEST_F(EffectsFlowTest, TitleBannersDropTheTitleAboveTheLineAndTheWordBelowIt) {
    struct Case {
        void (*create)(gx::Node*);
        const char* title;
    };
    const Case cases[] = {{EffectBigWin::createBigWin, "Slots_bigwin_big.png"},
                          {EffectMegaWin::createMegaWin, "Slots_megawin_mega_.png"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        gx::Node* layer = addLayer();
        c.create(layer);
        ASSERT_EQ(layer->getChildrenCount(), 3u);
        // Drawn in z order: the light first.
        const gx::Sprite* light = spriteAt(layer, 0);
        const gx::Sprite* title = spriteAt(layer, 1);
        const gx::Sprite* word = spriteAt(layer, 2);
        EXPECT_EQ(light->getDisplayFrameName(), "mega_win_light.png");
        EXPECT_EQ(title->getDisplayFrameName(), c.title);
        EXPECT_EQ(word->getDisplayFrameName(), "Slots_bigwin_win.png");
        EXPECT_EQ(title->getOpacity(), 0);
        run(0.75);
        EXPECT_EQ(title->getPosition(), (gx::Vec2{512, 0.49f * 768}));
        EXPECT_EQ(word->getPosition(), (gx::Vec2{512, 0.49f * 768}));
        // Both pieces rest at the same point, y 0.49 * 768. The title is anchored at its bottom
        // edge and the word at its top edge, so they meet on that line without overlapping.
        EXPECT_EQ(title->getAnchorPoint(), (gx::Vec2{0.5f, 0.0f}));
        EXPECT_EQ(word->getAnchorPoint(), (gx::Vec2{0.5f, 1.0f}));
        EXPECT_EQ(title->getOpacity(), 255);
        EXPECT_EQ(word->getOpacity(), 255);
        EXPECT_FLOAT_EQ(light->getScale(), 2.0f);
        // A full turn takes 7 s, so 0.75 s gives about 38.6 degrees. One frame turns the light by
        // about 0.86 degrees, which the tolerance of 1 covers.
        EXPECT_NEAR(light->getRotation(), 360.0f * 0.75f / 7.0f, 1.0f);
    }
}

TEST_F(EffectsFlowTest, FiveOfAKindSlidesItsWordsInBesideTheFive) {
    gx::Node* layer = addLayer();
    Effect5King::create5King(layer);
    ASSERT_EQ(layer->getChildrenCount(), 4u);
    EXPECT_EQ(framesOf(layer), (std::set<std::string>{"mega_win_light.png", "Slots_5king_of_a.png",
                                                      "Slots_5king_kind.png", "Slots_5king_5.png"}));
    const gx::Node* five = layer->getChildren()[3].get();
    EXPECT_FLOAT_EQ(five->getScale(), 0.5f);
    // By 1.9 s the movements are over: the five has grown from half to full size left of the
    // centre, at x 312.32, and the other two pieces rest to its right, at 619.52 and 634.88.
    run(1.9);
    EXPECT_FLOAT_EQ(five->getScale(), 1.0f);
    EXPECT_EQ(five->getPosition(), (gx::Vec2{512 - 0.26f * 768, 0.5f * 768}));
    EXPECT_EQ(layer->getChildren()[1]->getPosition(), (gx::Vec2{512 + 0.14f * 768, 0.61f * 768}));
    EXPECT_EQ(layer->getChildren()[2]->getPosition(), (gx::Vec2{512 + 0.16f * 768, 0.43f * 768}));
    EXPECT_EQ(layer->getChildren()[2]->getOpacity(), 255);
}

TEST_F(EffectsFlowTest, TheBrilliantBannersSparklesPopOneAfterAnotherOnItsTitle) {
    gx::Node* layer = addLayer();
    // Spots 3, 3 (drawn again: 5), then 5 four times (the fourth stands), then the seeded stream.
    draws.script({3, 3, 5, 5, 5, 5, 5});
    EffectBrilliantWin::createBrilliantWin(layer);
    ASSERT_EQ(layer->getChildrenCount(), 3u);
    const gx::Node* title = layer->getChildren()[1].get();
    ASSERT_EQ(static_cast<const gx::Sprite*>(title)->getDisplayFrameName(), "brilliant_win.png");
    ASSERT_EQ(title->getChildrenCount(), 20u);
    const gx::Size size = title->getContentSize();
    // Sparkles are children of the title and placed by fractions of its size, so they move along
    // with it.
    EXPECT_EQ(title->getChildren()[0]->getPosition(), (gx::Vec2{0.86f * size.width, 0.445f * size.height}));
    EXPECT_EQ(title->getChildren()[1]->getPosition(), (gx::Vec2{0.29f * size.width, 0.37f * size.height}));
    EXPECT_EQ(title->getChildren()[2]->getPosition(), (gx::Vec2{0.29f * size.width, 0.37f * size.height}));
    run(1.0);
    EXPECT_EQ(title->getPosition(), (gx::Vec2{512, 0.6f * 768}));
    EXPECT_NEAR(title->getChildren()[0]->getScale(), 0.0f, 1e-6);
    // At 1.25 s the first sparkle is near its peak while the second has not begun; 0.3 s later, at
    // 1.55 s, the second one is showing.
    run(0.25);
    EXPECT_NEAR(title->getChildren()[0]->getScale(), 0.9f, 0.01f);
    EXPECT_NEAR(title->getChildren()[1]->getScale(), 0.0f, 1e-6);
    run(0.3);
    EXPECT_NEAR(title->getChildren()[1]->getScale(), 0.7f, 0.01f);
}

TEST_F(EffectsFlowTest, TheStarCurtainLightsTheGapsOfItsMachineFromTheTopRowDown) {
    struct Case {
        int machine;
        size_t stars;
    };
    // Ten rows of stars: 40 make four columns, one for each gap between the five reels, and 60
    // make six, with one more on either side.
    for (const Case& c : {Case{2, 40u}, Case{7, 60u}}) {
        SCOPED_TRACE(c.machine);
        gx::RefPtr<KorobkaLoad> machine = KorobkaLoad::create(c.machine, 0);
        scene->addChild(machine.get());
        EffectFreeSpinStar::createFreeSpinStar(machine.get());
        const gx::Node* curtain = machine->getChildByTag(9876);
        ASSERT_NE(curtain, nullptr);
        EXPECT_EQ(curtain->getZOrder(), -6);
        ASSERT_EQ(curtain->getChildrenCount(), c.stars);
        EXPECT_EQ(framesOf(curtain), std::set<std::string>{"Star_free_spins.png"});
        // The inner columns stand half-way between neighbouring reels of the machine's layout.
        const size_t columns = c.stars / 10;
        // With six columns the first child is the outer left one, so the gap columns start at
        // index 1. The children run row by row from the top, so the indices used below all lie in
        // the top row.
        const size_t firstInner = columns == 4 ? 0 : 1;
        const gx::Value& layout = loader->getSettingsDictionary().at(std::to_string(c.machine));
        for (size_t k = 0; k < 4; ++k) {
            // The layout stores reel places as fractions of the window width, measured from its
            // centre; hence the factor 1024 here and the 512 added below.
            const float left = layout.at("pos_s" + std::to_string(k + 1) + "_X").asFloat() * 1024;
            const float right = layout.at("pos_s" + std::to_string(k + 2) + "_X").asFloat() * 1024;
            EXPECT_NEAR(curtain->getChildren()[firstInner + k]->getPositionX(), 512 + (left + right) / 2, 1e-3);
        }
        const gx::Node* top = curtain->getChildren().front().get();
        const gx::Node* bottom = curtain->getChildren().back().get();
        EXPECT_NEAR(top->getPositionY(), 0.86f * 768, 1e-3);
        EXPECT_NEAR(bottom->getPositionY(), 0.212f * 768, 1e-3);
        // The top row lights first, the bottom row 0.45 s later; every star once per 1.41 s.
        run(0.05);
        EXPECT_GT(top->getOpacity(), 200);
        EXPECT_EQ(bottom->getOpacity(), 0);
        run(0.45);
        EXPECT_GT(bottom->getOpacity(), 200);
        EXPECT_LT(top->getOpacity(), 255);
        // The time is now 1.4 s, just before the 1.41 s cycle ends, so the top row is almost dark.
        // At 1.45 s it is 0.04 s into its next cycle and bright again.
        run(0.9);
        EXPECT_LT(top->getOpacity(), 10);
        run(0.05);
        EXPECT_GT(top->getOpacity(), 200);
        machine->removeFromParent();
    }
}

TEST_F(EffectsFlowTest, AMissingPictureLeavesItsPiecesOutAndAMissingAnimationTheirSpin) {
    // The pictures and the animation are taken out before any effect is built, so that its lookups
    // fail.
    gx::SpriteFrameCache::instance().removeSpriteFrameByName("1_coin_1.png");
    gx::SpriteFrameCache::instance().removeSpriteFrameByName("RamkaForMoney_back.png");
    gx::AnimationCache::instance().removeAnimationByName("anim_effect_gem_1");
    gx::Node* layer = addLayer();
    EffectDownMoney::createEffectDownMoney(layer, -2);
    EXPECT_EQ(layer->getChildrenCount(), 0u);
    // One line is expected, not one for each of the 400 coins.
    EXPECT_EQ(countLog("SpriteFrameCache: no frame named '1_coin_1.png'"), 1);

    // Gems whose animation is missing fly without spinning.
    draws.script({0, 0, 0});
    EffectDownGems::createEffectDownGems(layer, -2);
    ASSERT_EQ(layer->getChildrenCount(), 250u);
    run(0.2);
    // The first gem still shows its starting picture after 0.2 s, so no animation is running on
    // it.
    EXPECT_EQ(spriteAt(layer, 0)->getDisplayFrameName(), "1_gem_1.png");
    EXPECT_EQ(countLog("AnimationCache: no animation named 'anim_effect_gem_1'"), 1);

    // The counter still counts without its frame picture.
    EffectCollectCoinWin* counter = EffectCollectCoinWin::createCollectCoinWin(addLayer(), gx::Vec2{}, 40, false);
    // Longer than the 3.61 s the forty ticks need, so the final number must be showing.
    run(4.0);
    EXPECT_EQ(counter->label->getString(), "40");
}

TEST_F(EffectsFlowTest, EveryEffectBuildsAndEndsOnAWindowOfAFewPixels) {
    resizeWindow(4, 3);
    gx::Node* layer = addLayer();
    EffectDownMoney::createEffectDownMoney(layer, -2);
    EffectDownGems::createEffectDownGems(layer, -2);
    EffectFontanMoney::createEffectFontanMoney(layer, -2);
    EffectStarsMenu::createStarsMenu(layer, -1, 2);
    EffectBigWin::createBigWin(layer);
    Effect5King::create5King(layer);
    EffectBrilliantWin::createBrilliantWin(layer);
    EffectCollectCoinWin::createCollectCoinWin(layer, gx::Vec2{2, 0.5f}, 99, true);
    gx::RefPtr<KorobkaLoad> machine = KorobkaLoad::create(9, 0);
    scene->addChild(machine.get());
    EffectFreeSpinStar::createFreeSpinStar(machine.get());
    // The terms follow the order of the create calls: coin rain, gems, coin fountain, stars, big
    // win, five of a kind, brilliant win and counter. The curtain is not among them, as it hangs
    // under the machine.
    EXPECT_EQ(layer->getChildrenCount(), 400u + 250u + 250u + 8u + 3u + 4u + 3u + 1u);
    // Six seconds outlast the slowest of the effects that clear themselves, the counter, which
    // goes at about 5.25 s.
    run(6.0);
    // The coins, gems and the counter have gone; the banners, stars and the curtain stay with their parents.
    EXPECT_EQ(layer->getChildrenCount(), 8u + 3u + 4u + 3u);
    EXPECT_EQ(machine->getChildByTag(9876)->getChildrenCount(), 60u);
}

}  // namespace
}  // namespace machine_test
