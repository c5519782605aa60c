#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Director.h"
#include "engine/Log.h"
#include "lobby/MainMenuLayer.h"
#include "lobby/OknoManager.h"
#include "lobby/PlayerView.h"
#include "machine/GameManager.h"
#include "machine/KorobkaLoad.h"
#include "machine/PodshetWin.h"
#include "platform/HostSeams.h"
#include "platform/Renderer.h"
#include "rules/SaveType.h"
#include "rules/ScriptedStart.h"
#include "rules/SymbolCode.h"
#include "shell/GameSingletons.h"
#include "shell/GoldManager.h"
#include "shell/HelloWorld.h"
#include "shell/LevelManager.h"
#include "shell/ParseManager.h"
#include "shell/SM.h"
#include "support/TempFolder.h"

namespace slots::test {
namespace {

using Lines = std::vector<std::string>;
using Cells = std::array<int, 15>;

// The rows of a grid top first, as the host passes them.
Cells topFirst(const SymbolGrid& grid) {
    Cells cells{};
    for (int row = 0; row < 3; ++row) std::copy(grid[2 - row].begin(), grid[2 - row].end(), cells.begin() + 5 * row);
    return cells;
}

// The real game launched through the renderer on the package, as the desktop host runs it, on a seed.
class HostPlayTest : public ::testing::Test {
protected:
    void SetUp() override {
        gx::Director::instance().reset();
        renderer = std::make_unique<Renderer>();
        seams = std::make_unique<HostSeams>(*renderer);
        renderer->setDirectories(SLOTS_ASSETS_DIR, data.path());
        seams->setSeed(7);
        renderer->init(1024, 768);
    }
    void TearDown() override {
        seams.reset();
        renderer.reset();
        gx::Director::instance().reset();
        GameSingletons::purge();
        gx::setLogSink(nullptr);
    }
    // Steps frames until the game waits for the player; false after a simulated minute.
    bool runUntilIdle() {
        for (int frame = 0; frame < 3600; ++frame) {
            if (PlayerView::now().waitsForPlayer()) return true;
            renderer->renderFrame();
        }
        return false;
    }
    // Opens machine 1 as the root layer's last step on the way from the lobby does.
    // Machine 1, left from the lobby as its machine start leaves it, so the lobby's buttons are gone.
    void openMachine() { SM::shared()->returnMenu()->btnOpenSlot(1); }
    // A paid spin as the spin button plays it up to its save.
    void spin() {
        SM* sm = SM::shared();
        GoldManager* gold = sm->returnGoldM();
        gold->Gold_minus();
        sm->returnGM()->startGame();
        sm->returnParse()->setDataParse(static_cast<int>(gold->get_stavka()), sm->returnPodshet()->win,
                                        sm->returnLevelM()->getPlusExp(), SaveType::Spin);
    }
    // A player's tap at a point of the view, delivered by the next frame.
    void tapAt(const std::optional<gx::Vec2>& at) {
        ASSERT_TRUE(at.has_value());
        renderer->touch(gx::TouchPhase::Began, 0, at->x, at->y);
        renderer->touch(gx::TouchPhase::Ended, 0, at->x, at->y);
        renderer->renderFrame();
    }
    std::string windowKind() const {
        const std::optional<std::vector<std::string>> texts = seams->windowTexts();
        return texts ? texts->front() : "none";
    }
    Lines spinLines() {
        Lines spins;
        for (const std::string& line : renderer->drainEvents()) {
            if (line.rfind("spin ", 0) == 0) spins.push_back(line);
        }
        return spins;
    }

    gx::test::TempFolder data;
    std::unique_ptr<Renderer> renderer;
    std::unique_ptr<HostSeams> seams;
};

TEST_F(HostPlayTest, TheGameWaitsForThePlayerOnceTheLobbyAndThenTheMachineStand) {
    EXPECT_FALSE(PlayerView::now().waitsForPlayer()) << "the splash is up";
    ASSERT_TRUE(runUntilIdle());
    EXPECT_NE(SM::shared()->returnMenu(), nullptr);
    openMachine();
    EXPECT_FALSE(PlayerView::now().waitsForPlayer()) << "the machine builds itself half a second later";
    ASSERT_TRUE(runUntilIdle());
    EXPECT_NE(SM::shared()->returnKorobka()->bigWinLayer, nullptr);
}

// The host asks after every frame; its questions leave no line in the game's log.
TEST_F(HostPlayTest, WatchingTheGameLogsNothing) {
    ASSERT_TRUE(runUntilIdle());
    renderer->drainEvents();
    for (int frame = 0; frame < 60; ++frame) {
        renderer->renderFrame();
        EXPECT_TRUE(PlayerView::now().waitsForPlayer());
        seams->play().totals();
        seams->play().landedGrid();
        seams->play().lobbyState();
        seams->play().lobbyIcon(9);
    }
    EXPECT_EQ(renderer->drainEvents(), Lines{});
}

// The preset grid wins over the first run's scripted start; the report says what the save stored.
TEST_F(HostPlayTest, EverySavedSpinIsReportedAndCounted) {
    ASSERT_TRUE(runUntilIdle());
    openMachine();
    ASSERT_TRUE(runUntilIdle());
    SM::shared()->returnGoldM()->set_gold_stavla(1, false, false);
    const SymbolGrid paying = scriptedPattern(2, true);
    ASSERT_EQ(seams->play().presetNextSpin(topFirst(paying)), "");
    renderer->drainEvents();
    spin();
    const int64_t balance = SM::shared()->returnGoldM()->get_gold();
    EXPECT_EQ(balance, 1000 - 25 + 1140);
    const Lines first = spinLines();
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0], "spin 1: stake 25, win 1140, balance 2115, grid 77,8,8,2,2 8,9,9,9,9 7,7,7,3,3");
    spin();
    ASSERT_EQ(spinLines().size(), 1u);

    const HostPlay::Totals totals = seams->play().totals();
    EXPECT_EQ(totals.spins, 2);
    EXPECT_EQ(totals.freeSpins, 0);
    EXPECT_EQ(totals.staked, 50);
    EXPECT_EQ(totals.won, 1140 + SM::shared()->returnPodshet()->win);
    EXPECT_EQ(totals.balance, SM::shared()->returnGoldM()->get_gold());
    EXPECT_EQ(totals.level, SM::shared()->returnLevelM()->getLevel());
    EXPECT_EQ(totals.lineBet, 1);
    EXPECT_EQ(totals.activeLines, 25);
    EXPECT_EQ(totals.totalBet, 25);
}

TEST_F(HostPlayTest, APresetNeedsAnOpenMachineAndItsSymbols) {
    ASSERT_TRUE(runUntilIdle());
    Cells cells{};
    cells.fill(1);
    EXPECT_EQ(seams->play().presetNextSpin(cells), "no machine is open");
    openMachine();
    ASSERT_TRUE(runUntilIdle());
    struct Case {
        int code;
        bool accepted;
    };
    const Case cases[] = {{1, true}, {9, true}, {33, true}, {44, true}, {55, true}, {66, true}, {77, true},
                          {0, false}, {10, false}, {-1, false}, {67, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        cells[14] = c.code;
        const std::string error = seams->play().presetNextSpin(cells);
        if (c.accepted) {
            EXPECT_EQ(error, "");
        } else {
            EXPECT_EQ(error, std::to_string(c.code) + " is not a symbol of machine 1 (1 to 9, 33, 44, 55, 66 or 77)");
        }
    }
}

// The player opens the machine from the lobby by a tap on its carousel icon; the host learns where that is.
TEST_F(HostPlayTest, AnUnlockedMachineOpensByATapOnItsIcon) {
    ASSERT_TRUE(runUntilIdle());
    EXPECT_EQ(seams->play().lobbyIcon(1).refusal, "machine 1 is locked until level 8 (the player is at level 1)");
    const HostPlay::LobbyIcon icon = seams->play().lobbyIcon(4);
    EXPECT_EQ(icon.refusal, "");
    EXPECT_EQ(icon.page, 1);
    EXPECT_EQ(icon.label, "GET STARTED");
    tapAt(seams->shownNodeCentre("icon" + std::to_string(icon.position)));
    EXPECT_EQ(SM::shared()->returnMenu(), nullptr) << "the lobby has left";
    ASSERT_TRUE(runUntilIdle());
    ASSERT_NE(SM::shared()->returnKorobka(), nullptr);
    EXPECT_EQ(SM::shared()->returnKorobka()->machineNumber, 4);
    EXPECT_EQ(seams->play().lobbyIcon(4).refusal, "the lobby is not on screen");
}

// SM's window slot is empty once a notice opened over another window has closed, and a later window takes
// the slot even under a notice of a higher z-order; the host reads and answers the window the player sees,
// the topmost on the root layer.
TEST_F(HostPlayTest, TheWindowLinesFindTheWindowThePlayerSees) {
    ASSERT_TRUE(runUntilIdle());
    openMachine();
    ASSERT_TRUE(runUntilIdle());
    const Cells threeScatters{2, 5, 7, 3, 5, kScatterCode, 4, kScatterCode, 2, kScatterCode, 1, 3, 6, 1, 4};
    ASSERT_EQ(seams->play().presetNextSpin(threeScatters), "");
    tapAt(seams->shownNodeCentre("spin"));
    ASSERT_TRUE(runUntilIdle());
    ASSERT_EQ(windowKind(), "ScatterStart");
    gx::Node* freeSpins = PlayerView::now().windowOnTop;

    OknoManager::create()->createNoConnect();
    EXPECT_EQ(windowKind(), "NoConnect");
    tapAt(seams->windowButtonCentre("ok"));
    EXPECT_EQ(SM::shared()->returnOkno(), freeSpins) << "the window beneath is current again";
    EXPECT_EQ(PlayerView::now().windowOnTop, freeSpins);
    EXPECT_TRUE(PlayerView::now().waitsForPlayer());

    OknoManager::create()->createNoConnect();
    OknoManager::create()->createSettings();
    EXPECT_EQ(windowKind(), "NoConnect") << "z 62 stands over a later window of z 50";
    tapAt(seams->windowButtonCentre("ok"));
    EXPECT_EQ(windowKind(), "Settings") << "the latest of two windows at z 50";
    tapAt(seams->windowButtonCentre("close"));

    EXPECT_EQ(windowKind(), "ScatterStart");
    tapAt(seams->windowButtonCentre("ok"));
    EXPECT_EQ(PlayerView::now().windowOnTop, nullptr);
    EXPECT_FALSE(PlayerView::now().waitsForPlayer()) << "the first free spin runs";
}

}  // namespace
}  // namespace slots::test
