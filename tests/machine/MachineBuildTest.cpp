/*
 * Opens machines and checks the screen that the build leaves behind: nodes at their z-orders,
 * objects registered with SM and linked to each other, input on, labels filled and music playing.
 * Opening takes several timed steps from the tap in the lobby to the delayed build, so the tests
 * run frames between their checks. Other tests change the view, give free spins, leave before the
 * build or edit the package, and check that incomplete data leads to a logged message and a game
 * that still runs.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "support/MachineTest.h"
#include "bonus/BonusGameLayer.h"
#include "engine/AudioEngine.h"
#include "engine/Inspector.h"
#include "engine/SpriteFrameCache.h"
#include "lobby/MainMenuLayer.h"
#include "machine/BigWinManager.h"
#include "machine/BtnLineManager.h"
#include "machine/DoubleManager.h"
#include "machine/GameManager.h"
#include "machine/LinesManager.h"
#include "machine/NodeNames.h"
#include "machine/PlayTableManager.h"
#include "machine/PodshetWin.h"
#include "machine/RandomSymbol.h"
#include "machine/SlotsGame.h"
#include "machine/SpinButtonManager.h"
#include "shell/GoldManager.h"
#include "shell/HelloWorld.h"
#include "shell/LoaderLayer.h"
#include "shell/SM.h"

namespace machine_test {
namespace {

// The frames of the 0.5 s between the parse of a machine's keys and its build.
constexpr int kBuildDelayFrames = 30;
// A frame of the lobby's sheet.
constexpr const char* kLobbyFrame = "Arrow.png";

class MachineBuild : public MachineTest {
protected:
    // A machine opened as the root layer opens it, without the lobby's part and the wait for its build.
    KorobkaLoad* startOpening(int number) {
        // openKorobka takes no argument, so the number has to be stored before the call.
        SM::shared()->korobkaNumber = number;
        root->openKorobka();
        return SM::shared()->returnKorobka();
    }
    // How many children of the scene stand at each z-order.
    static std::map<int, int> childrenByZ(const gx::Node* node) {
        // A z-order without children gets no entry, so comparing the whole map also catches a
        // child at an unexpected height.
        std::map<int, int> counts;
        for (const gx::RefPtr<gx::Node>& child : node->getChildren()) ++counts[child->getZOrder()];
        return counts;
    }
    static int musicPlays(const std::string& file) {
        int count = 0;
        // The prefix picks out the calls that start music, so another call naming the same file is
        // not counted.
        for (const std::string& line : gx::AudioEngine::instance().recorded()) {
            count += line.rfind("playBackgroundMusic ", 0) == 0 && line.find(file) != std::string::npos ? 1 : 0;
        }
        return count;
    }
};

TEST_F(MachineBuild, MachineOneOpensFromTheLobbyAndBuildsItsScreenInOrder) {
    SM* sm = SM::shared();
    // Cleared before the tap, so the music count at the end covers this opening alone.
    gx::AudioEngine::instance().clearRecorded();
    sm->returnMenu()->btnOpenSlot(1);
    EXPECT_EQ(sm->returnMenu(), nullptr) << "the lobby has gone";
    ASSERT_NE(sm->returnLoadLayer(), nullptr);
    EXPECT_EQ(sm->returnLoadLayer()->getKind(), LoaderLayer::Kind::Machine);
    EXPECT_EQ(sm->korobkaNumber, 1);
    gx::SpriteFrameCache& sheets = gx::SpriteFrameCache::instance();
    // The checks close in on 0.3 s, which is frame 18: the sheet is still there after 17 frames
    // and gone after 20.
    frames(17);
    EXPECT_TRUE(sheets.hasSpriteFrame(kLobbyFrame));
    frames(3);
    EXPECT_FALSE(sheets.hasSpriteFrame(kLobbyFrame)) << "the lobby's sheet goes 0.3 s after the tap";
    // After 47 frames there is no machine yet, and after 50 there is one, which brackets 0.3 + 0.5
    // = 0.8 s, or frame 48.
    frames(27);
    EXPECT_EQ(sm->returnKorobka(), nullptr);
    frames(3);
    KorobkaLoad* korobka = sm->returnKorobka();
    ASSERT_NE(korobka, nullptr) << "the machine opens 0.5 s later";
    EXPECT_EQ(korobka->getChildrenCount(), 0u) << "and builds itself 0.5 s after its keys were parsed";
    // The build delay plus two spare frames, so the build has run when the scene is examined.
    frames(kBuildDelayFrames + 2);
    ASSERT_NE(korobka->bigWinLayer, nullptr);

    // The drawing order: background, reels, spin objects, panels, buttons and paylines, labels, markers, the
    // pay table and the bonus game.
    const std::map<int, int> expected = {{-10, 1}, {-9, 1}, {-8, 25}, {0, 5},  {2, 1},  {3, 1},  {4, 6}, {5, 2},
                                         {6, 34},  {7, 4},  {8, 4},   {10, 8}, {12, 1}, {15, 26}, {20, 2}, {40, 1},
                                         {60, 1}};
    // Counts alone cannot tell which node stands where; the table below names the important ones.
    // The 26 at z 15 are the 25 marker menus and the big-win layer.
    EXPECT_EQ(childrenByZ(korobka), expected);
    const std::pair<const gx::Node*, int> placed[] = {
        {korobka->slots, -9},        {korobka->evaluator, 0},   {korobka->paylines, 0},   {korobka->lineMarkers, 0},
        {korobka->freeSpinPanel, 2}, {korobka->expBar, 3},      {korobka->shopMenu, 6},   {korobka->lobbyMenu, 6},
        {korobka->betPlusMenu, 6},   {korobka->linesLabel, 10}, {korobka->spinButton, 10}, {korobka->doubleMenu, 12},
        {korobka->bigWinLayer, 15},  {korobka->playTable, 20}, {korobka->doubleLayer, 60},
    };
    for (const auto& [node, z] : placed) {
        // Stops the test on a null node before the next lines use it, also in their messages.
        ASSERT_NE(node, nullptr);
        EXPECT_EQ(node->getParent(), korobka) << node->typeName();
        EXPECT_EQ(node->getZOrder(), z) << node->typeName();
    }
    ASSERT_NE(korobka->bonusLayer, nullptr) << "the monkey game, at z 40";
    EXPECT_EQ(korobka->bonusLayer->getParent(), korobka);
    // The bonus game is built together with the screen but stays hidden until it is needed.
    EXPECT_FALSE(korobka->bonusLayer->isVisible());

    // Its objects are registered and linked.
    EXPECT_EQ(sm->returnKorobka(), korobka);
    EXPECT_EQ(sm->returnSlots(), korobka->slots);
    EXPECT_EQ(sm->returnGM(), korobka->evaluator);
    EXPECT_EQ(sm->returnPodshet(), korobka->winCounter);
    EXPECT_EQ(sm->returnLineM(), korobka->paylines);
    EXPECT_EQ(sm->returnBigWin(), korobka->bigWinLayer);
    // The links are compared with the scene's own objects, not just with null: a second generator
    // or win counter would keep a state of its own, apart from the one on screen.
    EXPECT_EQ(korobka->evaluator->generator, korobka->generator);
    EXPECT_EQ(korobka->evaluator->winCounter, korobka->winCounter);
    EXPECT_EQ(korobka->slots->evaluator, korobka->evaluator);
    EXPECT_EQ(korobka->paylines->slots, korobka->slots);
    EXPECT_EQ(korobka->paylines->evaluator, korobka->evaluator);

    // Ready to play: the overlay is gone, the input on, the labels filled, the music playing.
    EXPECT_EQ(sm->returnLoadLayer(), nullptr);
    for (const char* name : {node_names::kShop, node_names::kPayTable, node_names::kSettings, node_names::kLobby,
                             node_names::kMaxLines, node_names::kLinesMinus, node_names::kLinesPlus,
                             node_names::kBetMinus, node_names::kBetPlus, node_names::kDouble}) {
        const gx::Node* item = gx::Inspector::findByName(korobka, name);
        ASSERT_NE(item, nullptr) << name;
        // An item is switched on and off through the menu that holds it, so the parent is the one
        // to ask. The cast gives null if the parent is no menu, and the assertion stops there.
        const auto* menu = dynamic_cast<const gx::Menu*>(item->getParent());
        ASSERT_NE(menu, nullptr) << name;
        EXPECT_TRUE(menu->isEnabled()) << name;
    }
    // The spin button and the line markers carry their own enabled flag, so they are checked apart
    // from the menu items above.
    EXPECT_EQ(gx::Inspector::findByName(korobka, node_names::kSpin), korobka->spinNormalSprite);
    EXPECT_TRUE(korobka->spinButton->enabled);
    EXPECT_TRUE(korobka->lineMarkers->enabled);
    EXPECT_EQ(gx::Inspector::findByName(korobka, node_names::lineMarker(7)), korobka->lineMarkers->markerSet1[6].get());
    EXPECT_FALSE(korobka->doubleGlow->isVisible()) << "the double-up button starts dark";
    EXPECT_FALSE(korobka->doubleAnim->isVisible());
    EXPECT_EQ(korobka->doubleGlow->numberOfRunningActions(), 1u) << "its glow turns all the same";
    EXPECT_EQ(korobka->linesLabel->getString(), "25");
    EXPECT_EQ(korobka->lineBetLabel->getString(), std::to_string(gold->get_bet()));
    EXPECT_EQ(korobka->totalBetLabel->getString(), std::to_string(gold->get_stavka()));
    // The total bet is the line bet times the 25 lines that are active at the start.
    EXPECT_EQ(gold->get_stavka(), 25 * gold->get_bet());
    EXPECT_EQ(korobka->winLabel->getString(), "0");
    EXPECT_EQ(korobka->balanceLabel->getString(), std::to_string(gold->get_gold()));
    EXPECT_EQ(korobka->levelLabel->getString(), "1");
    EXPECT_EQ(korobka->freeSpinCaption->getString(), "Free spins : ");
    // The panel exists from the start but is fully transparent, as there are no free spins to
    // show.
    EXPECT_EQ(korobka->freeSpinPanel->getOpacity(), 0);
    EXPECT_EQ(musicPlays("davar_irezov_melody.mp3"), 1);
    EXPECT_NE(korobka->getActionByTag(KorobkaLoad::kMusicTag), nullptr) << "and again in 14 s";
    EXPECT_EQ(korobka->machineTitle, "Davar Irezov");
    EXPECT_EQ(korobka->bonusTitle, "Monkey Bonus");
}

TEST_F(MachineBuild, TheScreenFitsItsButtonsBetweenEachOtherOnAnyWidth) {
    // The height stays at 768, so these widths run from a 4:3 screen to one twice as wide as it is
    // high.
    for (float width : {1024.0f, 1366.0f, 1536.0f}) {
        SCOPED_TRACE(width);
        // The layout is made when a machine is built, so the old one is left and the view resized
        // before the next opens.
        leaveMachine();
        gx::Director::instance().setView(gx::Size{width, 768.0f});
        openMachine(1);
        const gx::Rect maxLines = machineScene->maxLinesItem->boundingBox();
        const gx::Rect doubleUp = machineScene->doubleItem->boundingBox();
        const gx::Rect spin = machineScene->spinNormalSprite->boundingBox();
        const gx::MenuItemSprite* row[] = {machineScene->linesMinusItem, machineScene->linesPlusItem,
                                           machineScene->betMinusItem, machineScene->betPlusItem};
        // Holds the right edge of the last button passed. Each small button must begin beyond it
        // and then moves it on; the final value must still lie left of the double-up button.
        float right = maxLines.getMaxX();
        for (const gx::MenuItemSprite* small : row) {
            const gx::Rect box = small->boundingBox();
            EXPECT_GT(box.getMinX(), right);
            right = box.getMaxX();
        }
        EXPECT_LT(right, doubleUp.getMinX());
        // The gap to the spin button is 0.5 percent of the width, as is its margin at the screen's
        // edge. At 1024 the gap is 5.12 and the spin button ends at 1018.88.
        EXPECT_NEAR(doubleUp.getMaxX(), spin.getMinX() - 0.005f * width, 1e-3);
        EXPECT_NEAR(spin.getMaxX(), 0.995f * width, 1e-3);
    }
}

TEST_F(MachineBuild, GiftFreeSpinsGoToTheEvaluatorAndMarkAGiftSession) {
    struct Case {
        int gift;
        int freeSpinsLeft;
        bool giftSession;
    };
    for (const Case& c : {Case{0, 0, false}, Case{4, 4, true}}) {
        SCOPED_TRACE(c.gift);
        // Every lobby clears the gift; it is given on the way to the machine.
        leaveMachine();
        SM::shared()->giftFreeSpins = c.gift;
        openMachine(1);
        EXPECT_EQ(game->freeSpinsLeft, c.freeSpinsLeft);
        EXPECT_EQ(machineScene->giftSession, c.giftSession);
        // The scene's own count is back at 0 in both cases; with a gift of 4, the spins are now
        // with the evaluator.
        EXPECT_EQ(machineScene->giftFreeSpins, 0);
    }
}

TEST_F(MachineBuild, AMachineLeftBeforeItsBuildBuildsNothing) {
    KorobkaLoad* korobka = startOpening(1);
    // Leaves while the build is still waiting for its delay. The scene pointer is not used again
    // after the removal, since the scene may be gone by then.
    SM::shared()->Exit_lobby();
    korobka->removeFromParent();
    // Twice the delay, so a build that had survived the removal would have run and registered its
    // objects.
    frames(2 * kBuildDelayFrames);
    EXPECT_EQ(SM::shared()->returnGM(), nullptr);
    EXPECT_EQ(SM::shared()->returnSlots(), nullptr);

    openMachine(2);
    paidSpin();
    EXPECT_EQ(generator->cellIndex(), 0) << "the next machine spins on its own objects";
}

TEST_F(MachineBuild, AMachineThePackageDoesNotDescribeGoesBackToTheLobby) {
    relaunchOnEditedMachines([](gx::ValueMap& machines) { machines.erase("1"); });
    SM* sm = SM::shared();
    sm->returnMenu()->btnOpenSlot(1);
    // Four seconds cover the way into the machine, the failed lookup and the return to a new
    // lobby.
    frames(4 * 60);
    EXPECT_EQ(countLog("KorobkaLoad: \"settings.plist\" has no entry for machine 1; back to the lobby"), 1);
    EXPECT_EQ(sm->returnKorobka(), nullptr);
    EXPECT_EQ(sm->returnGM(), nullptr);
    EXPECT_NE(sm->returnMenu(), nullptr);
    EXPECT_EQ(sm->returnLoadLayer(), nullptr) << "the new lobby closes the loading screen";
    // Opening another machine shows that the failed attempt left nothing behind that blocks the
    // next one.
    openMachine(2);
    EXPECT_EQ(machineScene->machineName, "dedivi_dave") << "the other machines still open";
}

TEST_F(MachineBuild, AMissingTextIsLoggedAndLeftEmpty) {
    // A text is not needed for playing, so its absence empties that title alone: the machine still
    // opens and keeps its bonus title.
    relaunchOnEditedPackage(1, [](gx::ValueMap& entry) { entry.erase("name_slots"); });
    openMachine(1);
    EXPECT_EQ(countLog("KorobkaLoad: machine 1's \"settings.plist\" entry has no \"name_slots\""), 1);
    EXPECT_EQ(machineScene->machineTitle, "");
    EXPECT_EQ(machineScene->bonusTitle, "Monkey Bonus");
}

TEST_F(MachineBuild, TheBonusGameIsChosenByTheMachinesName) {
    struct Case {
        const char* name;
        const char* log;
    };
    // The two names fail in different ways: the first belongs to a known bonus game that is not
    // built, the second matches none. Both end with a log line and no bonus layer. The first
    // message speaks of machine 23 although machine 1 is open, because the name alone makes the
    // choice.
    const Case cases[] = {
        {"zezaza", "BonusGames: ZezazaBonus, the bonus game of machine 23, is not built yet; the machine plays "
                   "without it"},
        {"Ruzavo", "KorobkaLoad: no bonus game is named \"Ruzavo\"; machine 1 plays without one"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The open machine is left before the relaunch, and the next one then reads the edited
        // name.
        leaveMachine();
        relaunchOnEditedPackage(1, [&c](gx::ValueMap& entry) { entry["name"] = gx::Value::string(c.name); });
        openMachine(1);
        EXPECT_EQ(countLog(c.log), 1);
        EXPECT_EQ(machineScene->bonusLayer, nullptr);
    }
}

}  // namespace
}  // namespace machine_test
