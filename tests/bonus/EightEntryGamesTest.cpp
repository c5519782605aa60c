#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "BonusTest.h"
#include "support/DownloadedFiles.h"
#include "engine/LabelBMFont.h"
#include "rules/BonusGameDefs.h"

namespace bonus_test {
namespace {

// These games' files come downloaded, and the machine's controls under the layer are off while a bonus
// plays, as the bonus start leaves them.
class EightEntryGames : public BonusTest {
protected:
    PickBonusLayer* startGame(int number) {
        machine_test::copyDownloadedFiles(number, writableDir());
        if (!startBonus(number)) return nullptr;
        machineScene->offTouchMenu();
        return layer.get();
    }
    void finish() {
        machineScene->onTouchMenu();
        host = FakeHost{};
        host.clock = &frame;
        layer->removeFromParent();
        layer = nullptr;
    }
};

// The result window's completed flag after a loss at the fourth pick and after the super pick, and the
// seconds from the deciding pick to the window.
struct Machine {
    int number;
    bool completedAtFourth;
    bool completedAfterSuper;
    float resultDelay;
};
const Machine kMachines[] = {
    {19, true, true, 1.5f},  {20, true, true, 1.5f},  {21, true, false, 1.5f}, {22, true, false, 1.5f},
    {23, true, true, 1.5f},  {24, true, true, 1.5f},  {25, true, true, 1.5f},  {26, true, false, 3.5f},
    {27, false, true, 1.0f}, {29, true, false, 1.5f}, {30, false, true, 1.5f},
};

struct Script {
    const char* name;
    int wonBeforeLoss;  // -1: all four won, then the super pick
    bool superWon;
};
const Script kScripts[] = {
    {"lost first pick", 0, false}, {"lost fourth pick", 3, false}, {"super won", -1, true}, {"super lost", -1, false}};

// The value and opacity of the pop-up shown last on the layer.
struct Popup {
    std::string text;
    int opacity = -1;
};
Popup lastPopup(const gx::Node* layer) {
    Popup popup;
    for (const gx::RefPtr<gx::Node>& child : layer->getChildren()) {
        const auto* label = dynamic_cast<const gx::LabelBMFont*>(child.get());
        if (label && child->getTag() == PickBonusLayer::kPopupTag) popup = {label->getString(), label->getOpacity()};
    }
    return popup;
}

// Each game on the factory lists, by taps on the first object still open: the stage's prizes and the
// list's super prize, one save, one window after the game's result delay with its completed flag, the
// pop-up's value dim on a win and bright on a loss, the game's music from the start and its you-win sound
// only for a bonus that won points.
TEST_F(EightEntryGames, EachGamePlaysItsStagesToOneSaveAndOneWindow) {
    for (const Machine& machine : kMachines) {
        const BonusGameDef& def = *bonusGameDef(machine.number);
        for (const Script& script : kScripts) {
            SCOPED_TRACE("machine " + std::to_string(machine.number) + ", " + script.name);
            const int start = frame;
            ASSERT_NE(startGame(machine.number), nullptr);
            EXPECT_EQ(heard("playBackgroundMusic", def.music, start).size(), 1u);
            const BonusPick& state = layer->state();
            const int wins = script.wonBeforeLoss < 0 ? 4 : script.wonBeforeLoss;
            int64_t expected = 0;
            for (int stage = 0; stage < wins; ++stage) {
                expected += state.prizes[static_cast<size_t>(stage)];
                scriptRegular(true);
                pickFirstOpen();
                EXPECT_EQ(lastPopup(layer.get()).text, std::to_string(state.prizes[static_cast<size_t>(stage)]));
                EXPECT_EQ(lastPopup(layer.get()).opacity, 127);
                ASSERT_TRUE(stepUntilArmedOrEnded());
                ASSERT_TRUE(host.saves.empty());
            }
            bool completed = false;
            if (script.wonBeforeLoss < 0) {
                ASSERT_TRUE(state.superPhase());
                scriptSuper(script.superWon);
                if (script.superWon) expected += state.superPrize;
                pickFirstOpen();
                EXPECT_EQ(lastPopup(layer.get()).opacity, 127);
                completed = machine.completedAfterSuper;
            } else {
                scriptRegular(false);
                pickFirstOpen();
                EXPECT_EQ(lastPopup(layer.get()).text, "0");
                EXPECT_EQ(lastPopup(layer.get()).opacity, 255);
                completed = wins == 3 && machine.completedAtFourth;
            }
            ASSERT_TRUE(stepUntil([this] { return !host.windows.empty(); }));
            step(framesIn(4.0f));
            ASSERT_EQ(host.saves, (std::vector<int64_t>{expected}));
            ASSERT_EQ(host.windows.size(), 1u);
            EXPECT_EQ(host.windows[0].points, expected);
            EXPECT_EQ(host.windows[0].completed, completed);
            EXPECT_LE(std::abs(host.saveFrames[0] - pickFrame), 2);
            EXPECT_LE(std::abs(host.windows[0].frame - pickFrame - framesIn(machine.resultDelay)), 2);
            EXPECT_EQ(heard("playEffect", def.youWinSound, start).size(), expected != 0 ? 1u : 0u);
            EXPECT_TRUE(bonusDraws.lrand.empty()) << "a scripted draw was not taken";
            finish();
        }
    }
}

}  // namespace
}  // namespace bonus_test
