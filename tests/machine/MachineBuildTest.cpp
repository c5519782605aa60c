#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "MachineTest.h"
#include "machine/BigWinManager.h"
#include "machine/BtnLineManager.h"
#include "machine/GameManager.h"
#include "machine/LinesManager.h"
#include "machine/PodshetWin.h"
#include "machine/RandomSymbol.h"
#include "machine/SlotsGame.h"
#include "shell/GoldManager.h"
#include "shell/HelloWorld.h"
#include "shell/SM.h"

namespace machine_test {
namespace {

// The frames of the 0.5 s between the parse of a machine's keys and its build.
constexpr int kBuildDelayFrames = 30;

// A machine opened as the root layer opens it, without the fixture's wait for its build.
class MachineBuild : public MachineTest {
protected:
    KorobkaLoad* startOpening(int number) {
        SM::shared()->korobkaNumber = number;
        root->openKorobka();
        return SM::shared()->returnKorobka();
    }
    static std::vector<std::pair<std::string, int>> childrenOf(const gx::Node* node) {
        std::vector<std::pair<std::string, int>> names;
        for (const gx::RefPtr<gx::Node>& child : node->getChildren()) {
            names.emplace_back(child->typeName(), child->getZOrder());
        }
        return names;
    }
};

TEST_F(MachineBuild, HalfASecondAfterTheParseTheMachineBuildsAndLinksItsSpinObjects) {
    KorobkaLoad* korobka = startOpening(5);
    ASSERT_NE(korobka, nullptr);
    frames(kBuildDelayFrames - 1);
    EXPECT_EQ(korobka->getChildrenCount(), 0u) << "nothing is built before the 0.5 s are over";
    EXPECT_EQ(SM::shared()->returnGM(), nullptr);
    frames(2);

    // In drawing order: the nodes of the spin, the 25 paylines over the reels, the celebration layer with the
    // 25 line markers above it, the highlight layer.
    std::vector<std::pair<std::string, int>> expected = {{"SlotsGame", -9},   {"GameManager", 0},
                                                         {"RandomSymbol", 0}, {"PodshetWin", 0},
                                                         {"LinesManager", 0}, {"BtnLineManager", 0}};
    expected.insert(expected.end(), 25, {"Node", 6});
    expected.emplace_back("BigWinManager", 15);
    expected.insert(expected.end(), 25, {"Menu", 15});
    expected.emplace_back("Layer", 20);
    EXPECT_EQ(childrenOf(korobka), expected);
    SM* sm = SM::shared();
    EXPECT_EQ(sm->returnSlots(), korobka->slots);
    EXPECT_EQ(sm->returnGM(), korobka->evaluator);
    EXPECT_EQ(sm->returnPodshet(), korobka->winCounter);
    EXPECT_EQ(sm->returnLineM(), korobka->paylines);
    EXPECT_EQ(sm->returnBigWin(), korobka->bigWinLayer);
    EXPECT_EQ(korobka->evaluator->generator, korobka->generator);
    EXPECT_EQ(korobka->evaluator->winCounter, korobka->winCounter);
    EXPECT_EQ(korobka->slots->evaluator, korobka->evaluator);
    EXPECT_EQ(korobka->paylines->slots, korobka->slots);
    EXPECT_EQ(korobka->paylines->evaluator, korobka->evaluator);
    EXPECT_TRUE(korobka->lineMarkers->enabled) << "the build ends with the machine's input on";

    // Built on machine 5's configuration: every line active, the highest bet the level opens, the
    // generator on the machine's grid.
    EXPECT_EQ(korobka->evaluator->activeLines, 25);
    EXPECT_EQ(korobka->paylines->leftWinLength.size(), 25u);
    EXPECT_EQ(gold->get_bet(), 2);
    EXPECT_EQ(gold->get_stavka(), 50);
    EXPECT_EQ(korobka->generator->contest().cellCount(), 15);
}

TEST_F(MachineBuild, GiftFreeSpinsGoToTheEvaluatorAndMarkAGiftSession) {
    struct Case {
        int gift;
        int freeSpinsLeft;
        bool giftSession;
    };
    for (const Case& c : {Case{0, 0, false}, Case{4, 4, true}}) {
        SCOPED_TRACE(c.gift);
        SM::shared()->giftFreeSpins = c.gift;
        openMachine(1);
        EXPECT_EQ(game->freeSpinsLeft, c.freeSpinsLeft);
        EXPECT_EQ(machineScene->giftSession, c.giftSession);
        EXPECT_EQ(machineScene->giftFreeSpins, 0);
    }
}

TEST_F(MachineBuild, AMachineLeftBeforeItsBuildBuildsNothing) {
    KorobkaLoad* korobka = startOpening(1);
    SM::shared()->Exit_lobby();
    korobka->removeFromParent();
    frames(2 * kBuildDelayFrames);
    EXPECT_EQ(SM::shared()->returnGM(), nullptr);
    EXPECT_EQ(SM::shared()->returnSlots(), nullptr);

    openMachine(2);
    paidSpin();
    EXPECT_EQ(generator->cellIndex(), 0) << "the next machine spins on its own objects";
}

}  // namespace
}  // namespace machine_test
