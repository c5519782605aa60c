#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "BonusTest.h"
#include "engine/AnimationCache.h"
#include "engine/Sprite.h"
#include "rules/FrogCrossing.h"

namespace bonus_test {
namespace {

using AnimatedGames = BonusTest;

// The sprites on `parent` that show a frame starting with `prefix`, left to right.
std::vector<gx::Sprite*> showing(const gx::Node* parent, const std::string& prefix) {
    std::vector<gx::Sprite*> found;
    for (const gx::RefPtr<gx::Node>& child : parent->getChildren()) {
        auto* sprite = dynamic_cast<gx::Sprite*>(child.get());
        if (sprite && sprite->getDisplayFrameName().rfind(prefix, 0) == 0) found.push_back(sprite);
    }
    std::sort(found.begin(), found.end(),
              [](const gx::Sprite* a, const gx::Sprite* b) { return a->getPosition().x < b->getPosition().x; });
    return found;
}

int tagged(const gx::Node* parent, int tag) {
    return static_cast<int>(std::count_if(parent->getChildren().begin(), parent->getChildren().end(),
                                          [tag](const gx::RefPtr<gx::Node>& child) { return child->getTag() == tag; }));
}

constexpr float kW = 1024.0f;
constexpr float kH = 768.0f;

// Lily j of row i, in window space (the layer stands at the origin).
gx::Vec2 lily(int i, int j) { return {kW / 2 - 0.4f * kH + 0.2f * kH * static_cast<float>(j), 0.28f * kH + 0.18f * kH * static_cast<float>(i)}; }

// Every game whose steps end with a named animation still ends, once, when the package lacks them all.
TEST_F(AnimatedGames, EachEndsOnceWithoutItsNamedAnimations) {
    for (const int number : {14, 16, 17, 18}) {
        for (const bool reachSuper : {false, true}) {
            SCOPED_TRACE("machine " + std::to_string(number) + (reachSuper ? ", super game" : ", first pick lost"));
            placeDownloadedFiles(number);
            ASSERT_NE(startBonus(number), nullptr);
            gx::AnimationCache::instance().removeAllAnimations();
            for (int i = 0; reachSuper && i < 4; ++i) {
                scriptRegular(true);
                pickFirstOpen();
                ASSERT_TRUE(stepUntilArmedOrEnded());
            }
            if (reachSuper) {
                ASSERT_TRUE(layer->state().superPhase());
                scriptSuper(false);
            } else {
                scriptRegular(false);
            }
            pickFirstOpen();
            ASSERT_TRUE(stepUntil([this] { return !host.windows.empty(); }, 15.0f));
            step(framesIn(3.0f));
            EXPECT_EQ(host.saves.size(), 1u);
            EXPECT_EQ(host.windows.size(), 1u);
            dropBonus();
        }
    }
}

// The objects made for a bonus (fins, carts, hives, the figures, their contents) go with its end, and the
// next bonus makes as many again.
TEST_F(AnimatedGames, TheObjectsMadeForABonusGoWhenItEnds) {
    for (const int number : {16, 17, 18}) {
        SCOPED_TRACE("machine " + std::to_string(number));
        placeDownloadedFiles(number);
        ASSERT_NE(startBonus(number), nullptr);
        const int made = tagged(layer.get(), 65) + tagged(layer.get(), 81);
        EXPECT_GE(made, 5);
        for (int bonus = 0; bonus < 2; ++bonus) {
            scriptRegular(true);
            pickFirstOpen();
            ASSERT_TRUE(stepUntilArmedOrEnded());
            scriptRegular(false);
            pickFirstOpen();
            ASSERT_TRUE(stepUntil([this] { return !host.windows.empty(); }));
            EXPECT_EQ(tagged(layer.get(), 65) + tagged(layer.get(), 81), 0);
            reopenBonus();
            EXPECT_EQ(tagged(layer.get(), 65) + tagged(layer.get(), 81), made);
        }
    }
}

// A touch on a lily of another row is not taken; after a row is crossed the same place of the next row is.
TEST_F(AnimatedGames, TheFrogHopsOnlyOntoTheRowBeingCrossed) {
    placeDownloadedFiles(14);
    ASSERT_NE(startBonus(14), nullptr);
    for (const gx::Vec2 other : {lily(1, 2), lily(3, 0)}) {
        tapAndStep(other);
        EXPECT_TRUE(layer->touchOn);
        EXPECT_EQ(layer->state().viborIndex, -1);
    }
    for (int row = 0; row < 2; ++row) {
        scriptRegular(true);
        tapAndStep(lily(row, 4));
        EXPECT_EQ(layer->state().viborIndex, 4);
        ASSERT_TRUE(stepUntilArmedOrEnded());
        EXPECT_EQ(layer->state().points(), row == 0 ? 2 : 7) << "the rows' prizes 2 and 5";
    }
    tapAndStep(lily(0, 1));
    EXPECT_TRUE(layer->touchOn) << "a crossed row";
}

// In the super game a touch anywhere picks the half it lands on, the middle itself the right; the pointer
// stops on the picked side.
TEST_F(AnimatedGames, TheFrogsSuperPickIsTheHalfOfTheScreenTouched) {
    struct Case {
        gx::Vec2 touch;
        int side;
    };
    for (const Case& c : {Case{{1.0f, 1.0f}, 0}, Case{{kW / 2, kH - 1.0f}, 1}}) {
        placeDownloadedFiles(14);
        ASSERT_NE(startBonus(14), nullptr);
        for (int row = 0; row < 4; ++row) {
            scriptRegular(true);
            tapAndStep(lily(row, row));
            ASSERT_TRUE(stepUntilArmedOrEnded());
        }
        ASSERT_TRUE(layer->state().superPhase());
        scriptSuper(true);
        tapAndStep(c.touch);
        EXPECT_FALSE(layer->touchOn);
        EXPECT_EQ(layer->state().viborIndex, c.side);
        const std::vector<gx::Sprite*> pointer = showing(layer.get(), "zovureder_bonus_5.png");
        ASSERT_EQ(pointer.size(), 1u);
        EXPECT_FLOAT_EQ(pointer[0]->getRotation(), frogPointerAngle(c.side));
        ASSERT_TRUE(stepUntil([this] { return !host.windows.empty(); }));
        EXPECT_EQ(host.saves, (std::vector<int64_t>{74}));
        dropBonus();
    }
}

// From the start place the first leg to the lane's right end takes 4.918 s.
TEST_F(AnimatedGames, TheFrogsFirstLegTakesItsShareOfFiveSeconds) {
    placeDownloadedFiles(14);
    ASSERT_NE(startBonus(14), nullptr);
    const std::vector<gx::Sprite*> frog = showing(layer.get(), "zovureder_bonus_S_2.png");
    ASSERT_EQ(frog.size(), 1u);
    const float right = frogLaneRight(kW, kH);
    const int start = frame;
    ASSERT_TRUE(stepUntil([&] { return frog[0]->getPosition().x >= right - 0.5f; }, 6.0f));
    EXPECT_LE(std::abs(frame - start - framesIn(4.918f)), 2);
}

// A fin is picked by a touch up to 40 points outside its arrow.
TEST_F(AnimatedGames, AnIslandFinIsPickedWithinItsArrowsMargin) {
    for (const float outside : {39.0f, 41.0f}) {
        SCOPED_TRACE(std::to_string(outside) + " points below the arrow");
        placeDownloadedFiles(16);
        ASSERT_NE(startBonus(16), nullptr);
        const std::vector<gx::Sprite*> arrows = showing(layer.get(), "Varoru_bonus_strelka.png");
        ASSERT_EQ(arrows.size(), 4u);
        const gx::Rect box = arrows[0]->boundingBox();
        scriptRegular(true);
        tapAndStep({box.getMidX(), box.getMinY() - outside});
        EXPECT_EQ(layer->state().viborIndex, outside < 40.0f ? 0 : -1);
        bonusDraws.lrand.clear();
        dropBonus();
    }
}

}  // namespace
}  // namespace bonus_test
