#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "BonusTest.h"
#include "engine/Sprite.h"

namespace bonus_test {
namespace {

using BoxGames = BonusTest;

// The sprites of the layer that show one of `frames`, left to right.
std::vector<gx::Sprite*> showingAny(const gx::Node* parent, const std::vector<std::string>& frames) {
    std::vector<gx::Sprite*> found;
    for (const gx::RefPtr<gx::Node>& child : parent->getChildren()) {
        auto* sprite = dynamic_cast<gx::Sprite*>(child.get());
        if (sprite && std::find(frames.begin(), frames.end(), sprite->getDisplayFrameName()) != frames.end()) {
            found.push_back(sprite);
        }
    }
    std::sort(found.begin(), found.end(),
              [](const gx::Sprite* a, const gx::Sprite* b) { return a->getPosition().x < b->getPosition().x; });
    return found;
}

std::vector<std::string> frameNames(const std::vector<gx::Sprite*>& sprites) {
    std::vector<std::string> names;
    for (const gx::Sprite* sprite : sprites) names.push_back(sprite->getDisplayFrameName());
    return names;
}

const std::string kHammer = "Vareze_game_bonus_molotok.png";
const std::string kSaw = "Vareze_game_bonus_pila.png";
const std::string kWrench = "Vareze_game_bonus_gaechnii_kluch.png";
const std::string kStop = "Vareze_game_bonus_stop_6.png";

// A tool whose draw keeps its look shows the tool it last had: the hammer at the first bonus, and after a
// lost pick the drawn tool again, not the stop sign the loss left on it.
TEST_F(BoxGames, AToolThatKeepsItsLookShowsTheLastToolDrawn) {
    const std::vector<std::string> tools = {kHammer, kSaw, kWrench, kStop};
    placeDownloadedFiles(11);
    ASSERT_NE(startBonus(11, 3, {2, 3, 0, 1}), nullptr);
    EXPECT_EQ(frameNames(showingAny(layer.get(), tools)), (std::vector<std::string>{kSaw, kHammer, kWrench, kHammer}));
    scriptRegular(false);
    pickFirstOpen();
    ASSERT_TRUE(stepUntil([this] { return !host.windows.empty(); }));
    EXPECT_EQ(frameNames(showingAny(layer.get(), tools))[0], kStop);
    bonusDraws.script({3, 3, 3, 3});
    bonusDraws.queue.insert(bonusDraws.queue.begin(), 24, 0);
    reopenBonus();
    EXPECT_EQ(frameNames(showingAny(layer.get(), tools)), (std::vector<std::string>{kSaw, kHammer, kWrench, kHammer}));
}

// The picked safe's dial spins on to 1000 degrees, not the short way to the same place.
TEST_F(BoxGames, TheMoneyGamesDialSpinsToAThousandDegrees) {
    placeDownloadedFiles(12);
    ASSERT_NE(startBonus(12), nullptr);
    for (int i = 0; i < 4; ++i) {
        scriptRegular(true);
        pickFirstOpen();
        ASSERT_TRUE(stepUntilArmedOrEnded());
    }
    ASSERT_TRUE(layer->state().superPhase());
    const std::vector<gx::Sprite*> dials = showingAny(layer.get(), {"Money_game_bonus_anim_krutilka_1.png"});
    ASSERT_EQ(dials.size(), 2u);
    scriptSuper(true);
    pickFirstOpen();
    step(framesIn(0.1f));
    EXPECT_GT(dials[0]->getRotation(), 360.0f) << "a fast spin forwards";
    step(framesIn(0.6f));
    EXPECT_FLOAT_EQ(dials[0]->getRotation(), 1000.0f);
    EXPECT_FLOAT_EQ(dials[1]->getRotation(), 0.0f);
}

}  // namespace
}  // namespace bonus_test
