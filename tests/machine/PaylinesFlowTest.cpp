/*
 * Plays paid spins on fixed grids and checks, at chosen moments, which paylines are visible, which
 * cells are lit and which effects have sounded. A test opens a machine, hands a grid to the
 * generator, starts the spin and steps frames until the last reel lands; there the sound record is
 * emptied, so later checks hear only the show. Time passes only as frames are stepped, so samples
 * are taken between the switches of a show. Later tests let the end-of-spin sequence reach idle
 * and follow the repeating cycle, its pointers and sounds living in shared fixture state.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "support/ReelsTest.h"
#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "engine/Inspector.h"
#include "engine/Scale9Sprite.h"
#include "machine/GameManager.h"
#include "machine/KorobkaLoad.h"
#include "machine/LinesManager.h"
#include "machine/NodeNames.h"
#include "machine/PodshetWin.h"
#include "machine/RandomSymbol.h"
#include "machine/SlotsGame.h"
#include "machine/SymbolSlots.h"
#include "rules/LineCount.h"
#include "shell/GoldManager.h"
#include "shell/SM.h"
#include "shell/UserSettings.h"

namespace machine_test {
namespace {

// Short aliases keep the grids given to fromTop readable as three rows of five, top row first; the
// third list is therefore row 0.
constexpr int S = kScatterCode;
constexpr int B = kBonusCode;

using Cell = std::pair<int, int>;  // reel, row (row 0 at the bottom)

// kLines2711 lights these cells.
const std::vector<Cell> kLine2Cells = {{0, 2}, {1, 2}, {2, 2}, {3, 2}};
// Reels 0 to 2, a win counted from the left. The three cell lists here share no cell, so their
// union is 4 + 3 + 3 = 10 cells.
const std::vector<Cell> kLine7Cells = {{0, 1}, {1, 0}, {2, 0}};
// Reels 2 to 4, a win counted from the right, so the grid exercises both directions.
const std::vector<Cell> kLine11Cells = {{2, 1}, {3, 0}, {4, 1}};

// The machine the lobby opened, at line bet 1 and 25 lines. A spin is the spin button's paid spin with its
// grid fixed as if the generator had drawn it; the real reels land it and the end-of-spin sequence starts the
// winning-line show.
class PaylinesFlow : public ReelsTest {
protected:
    // Hides the base version to give each test the same line bet and an empty sound record.
    void open(int machine) {
        ReelsTest::open(machine);
        gold->set_gold_stavla(1, false, false);
        gx::AudioEngine::instance().clearRecorded();
    }
    // The spin starts on `grid`.
    void startSpin(const SymbolGrid& grid) {
        // The grid has to be with the generator before the button's handler runs, because the spin
        // takes it as it starts. The call returns with the reels still to land, which lets a test
        // check what the start alone changes.
        generator->presetNextSpin(grid);
        machineScene->StartGameInput();
    }
    // Frames until the last reel has landed; the sounds heard until then are forgotten. Then frames until
    // the show starts, or the machine is at rest when the spin won nothing.
    void untilTheShow() {
        // At 60 frames a second the bound is one minute, so reels that do not land fail the check
        // below instead of hanging the run.
        for (int i = 0; i < 60 * 60 && slots->stoppedReels < slots->reels; ++i) step();
        // A fatal assertion in a helper leaves only that helper; the calling test continues with
        // its own checks.
        ASSERT_EQ(slots->stoppedReels, slots->reels) << "the reels did not land";
        gx::AudioEngine::instance().clearRecorded();
        // Two outcomes end this wait, a show or rest, and neither is asserted here. A test that
        // needs a show checks showRunning itself.
        for (int i = 0; i < 60 * 60 && !lines->showRunning && slots->busy; ++i) step();
    }
    // A paid spin on `grid`, up to the start of its winning-line show.
    void spin(const SymbolGrid& grid) {
        startSpin(grid);
        untilTheShow();
    }
    // A touch on the reels, away from every button.
    void touchTheReels() {
        // Press and release are queued under the same touch id before one step, so a single frame
        // delivers the whole touch.
        gx::TouchDispatcher& touches = gx::Director::instance().getTouchDispatcher();
        touches.queueTouch(gx::TouchPhase::Began, 1, gx::Vec2{512.0f, 400.0f});
        touches.queueTouch(gx::TouchPhase::Ended, 1, gx::Vec2{512.0f, 400.0f});
        step();
    }
    void tap(const std::string& name) {
        ASSERT_TRUE(gx::Inspector::tapNode(gx::Inspector::findByName(machineScene, name)));
        step();
    }
    // Adds the left and right lengths, so a win from either side fails. Scatter and bonus tests
    // call it first: a winning line would delay the marked cells they expect at once.
    void expectNoLineWin() const {
        for (size_t i = 0; i < lines->leftWinLength.size(); ++i) {
            ASSERT_EQ(lines->leftWinLength[i] + lines->rightWinLength[i], 0) << "line " << i + 1 << " won";
        }
    }
    // Seconds of frames of 1/60 s.
    void run(double seconds) { step(static_cast<int>(std::lround(seconds * 60.0))); }

    // The landed cells not at rest (a highlight runs on them or has its pieces on them), reel by reel.
    std::vector<Cell> litCells() const {
        // Reels are the outer loop and rows the inner, both ascending. Expected lists must be
        // written in that order, since vectors compare element by element.
        std::vector<Cell> lit;
        for (int reel = 0; reel < 5; ++reel) {
            for (int row = 0; row < 3; ++row) {
                const SymbolSlots* cell = slots->landedSprites[reel][row];
                if (cell->numberOfRunningActions() > 0 || cell->getChildrenCount() > 0) lit.emplace_back(reel, row);
            }
        }
        return lit;
    }
    // The effects played since the last reel landed, by file name.
    static std::vector<std::string> sounds() {
        std::vector<std::string> names;
        for (const std::string& line : gx::AudioEngine::instance().recorded()) {
            if (line.rfind("playEffect ", 0) != 0) continue;
            // The prefix "playEffect " is 11 characters long and the path runs to the next space,
            // or to the end if there is none. For "playEffect sounds/a.wav 0" the space is at 23,
            // giving 12 characters, "sounds/a.wav", and the next line keeps "a.wav". A path
            // without a slash stays whole, as npos + 1 wraps to 0.
            const std::string path = line.substr(11, line.find(' ', 11) - 11);
            names.push_back(path.substr(path.rfind('/') + 1));
        }
        return names;
    }

    // What the player sees at one moment of a show.
    struct Moment {
        std::vector<int> lines;
        std::vector<Cell> cells;
        std::vector<std::string> sounds;
        // Compares all three members, so one expectation covers lines, cells and sounds of the
        // same frame.
        bool operator==(const Moment&) const = default;
    };
    Moment now() const { return Moment{visibleLines(), litCells(), sounds()}; }
};

TEST_F(PaylinesFlow, TheMachineOpensWithItsLinesDrawnFromThePackageAndHidden) {
    open(1);
    ASSERT_EQ(lines->lineNodes.size(), 25u);
    EXPECT_TRUE(visibleLines().empty()) << "the first bet refresh hides every line";
    const gx::Node* line1 = lines->lineNodes[0];
    EXPECT_EQ(line1->getParent(), machineScene);
    EXPECT_EQ(line1->getZOrder(), 6);
    // Line 1 of the package: from 90 left of reel 1 through the five reels' middles to 90 right of reel 5.
    EXPECT_NEAR(line1->getPositionX(), 512 - 0.613f * 768, 1e-3);
    EXPECT_NEAR(line1->getPositionY(), 768 * 0.002f - 0.01f * 768, 1e-3);
    // Six pieces join seven points: one into the first reel's middle, four between the five
    // middles and one out to the right end.
    ASSERT_EQ(line1->getChildrenCount(), 6u);
    const auto* first = static_cast<const gx::Scale9Sprite*>(line1->getChildren()[0].get());
    EXPECT_EQ(first->getSpriteFrame()->getName(), "Line1.png");
    // The width is the 90 of the first stretch plus 2 at each end. The anchor at 2/94 makes the
    // piece turn about the point 2 inside its left edge.
    EXPECT_EQ(first->getPreferredSize(), (gx::Size{94.0f, 6.0f}));
    EXPECT_NEAR(first->getAnchorPoint().x, 2.0f / 94.0f, 1e-6);
    EXPECT_EQ(first->getCapInsets().origin, (gx::Vec2{2.0f, 2.0f}));
    EXPECT_NEAR(first->getRotation(), 0.0026544f, 1e-4);
    // A complete package entry must cause no complaint, so no log line may mention the key.
    for (const std::string& line : logLines) EXPECT_EQ(line.find("line_setting"), std::string::npos) << line;
    EXPECT_EQ(lines->highlightLayer->getZOrder(), 20);
}

TEST_F(PaylinesFlow, ALineThePackageDoesNotDescribeStaysEmptyAndSaysSo) {
    relaunchOnEditedPackage(1, [](gx::ValueMap& entry) {
        gx::ValueMap setting = entry["line_setting"].asDict();
        const std::string set = setting["set"].asString();
        // Cutting at the last '#' drops the final line's description, leaving 24 of 25.
        setting["set"] = gx::Value::string(set.substr(0, set.rfind('#')));
        setting.erase("pos_y_2");
        entry["line_setting"] = gx::Value::dict(setting);
    });
    open(1);
    ASSERT_EQ(lines->lineNodes.size(), 25u);
    EXPECT_EQ(countLog("\"line_setting\" draws 24 of 25 lines; the others stay empty"), 1);
    // The node still exists without children, so indexing by line number holds for every line.
    EXPECT_EQ(lines->lineNodes[24]->getChildrenCount(), 0u);
    EXPECT_EQ(countLog("\"line_setting\" has no \"pos_y_2\"; line 2 stands at height 0"), 1);
    // With height 0 only the common offset is left: 0 - 0.01 x 768 = -7.68.
    EXPECT_NEAR(lines->lineNodes[1]->getPositionY(), -0.01f * 768, 1e-3);
    game->set_line_kol(25, true);
    EXPECT_EQ(visibleLines(), lines1To(25));
}

TEST_F(PaylinesFlow, TheShowDrawsEachWinningLineForASecondWithItsCellsAndSound) {
    struct Case {
        int machine;
        std::vector<std::string> sounds;
    };
    const Case cases[] = {
        {1, {"Slots_line_win1.wav", "Slots_line_win2.wav", "Slots_line_win3.wav"}},
        {5, {"Slots_line_win_2.wav", "Slots_line_win_2.wav", "Slots_line_win_2.wav"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.machine);
        open(c.machine);
        spin(kLines2711);
        EXPECT_TRUE(lines->showRunning) << "the end of the spin starts the show";
        // Half a second in, then whole seconds: the samples fall at 0.5, 1.5, 2.5 and 3.5 s, the
        // middle of each line's second and then past the end.
        run(0.5);
        // Sounds accumulate from the landing on, so the second sample expects the first two names
        // and the third expects all of them.
        const std::vector<std::string> one(c.sounds.begin(), c.sounds.begin() + 1);
        const std::vector<std::string> two(c.sounds.begin(), c.sounds.begin() + 2);
        EXPECT_EQ(now(), (Moment{{2}, kLine2Cells, one}));
        run(1.0);
        EXPECT_EQ(now(), (Moment{{7}, kLine7Cells, two}));
        run(1.0);
        EXPECT_EQ(now(), (Moment{{11}, kLine11Cells, c.sounds}));
        EXPECT_TRUE(lines->showRunning);
        run(1.0);
        EXPECT_TRUE(visibleLines().empty()) << "after the last line the sequence goes on";
        EXPECT_EQ(sounds(), c.sounds);
        EXPECT_FALSE(lines->showRunning);
        // The flag and the tagged action are checked apart, since a cleared flag alone would not
        // prove that the timed action had ended.
        EXPECT_EQ(lines->getActionByTag(12), nullptr);
        EXPECT_FALSE(slots->busy) << "to the idle step";
    }
}

TEST_F(PaylinesFlow, TheRealSpinOfAScriptedStartGridShowsItsLines) {
    open(1);
    UserSettings* settings = UserSettings::shared();
    settings->setBoolForKey("USER_SETTING_1", true);
    settings->setIntegerForKey("USER_SETTING_3", 4);
    settings->setIntegerForKey("USER_SETTING_4", 9);
    settings->setIntegerForKey("USER_SETTING_5", 13);
    settings->setIntegerForKey("USER_SETTING_6", 18);
    settings->setIntegerForKey("USER_SETTING_7", 23);
    settings->setIntegerForKey("USER_SETTING_2", 13);
    // Calls the handler directly because startSpin would preset a grid in place of the one the
    // settings script.
    machineScene->StartGameInput();
    untilTheShow();
    std::vector<int> shown;
    for (int second = 0; second < 3; ++second) {
        run(second == 0 ? 0.5 : 1.0);
        const std::vector<int> visible = visibleLines();
        // Appends whatever is visible at each sample, so two lines showing together, or none,
        // would change the length of the list.
        shown.insert(shown.end(), visible.begin(), visible.end());
    }
    EXPECT_EQ(shown, (std::vector<int>{1, 3, 6})) << "four 8s from the right on line 1, then lines 3 and 6";
    EXPECT_EQ(sounds(),
              (std::vector<std::string>{"Slots_line_win1.wav", "Slots_line_win2.wav", "Slots_line_win3.wav"}));
    run(1.0);
    EXPECT_FALSE(lines->showRunning);
}

TEST_F(PaylinesFlow, ATouchDuringTheSecondLineEndsTheShowAtOnce) {
    open(1);
    spin(kLines2711);
    run(1.5);
    ASSERT_EQ(visibleLines(), (std::vector<int>{7}));
    touchTheReels();
    EXPECT_EQ(now(), (Moment{{}, {}, {"Slots_line_win1.wav", "Slots_line_win2.wav"}}));
    EXPECT_EQ(lines->getActionByTag(12), nullptr);
    EXPECT_FALSE(lines->showRunning);
    EXPECT_FALSE(slots->busy) << "the sequence went on to the idle step";
    EXPECT_FALSE(machineScene->doubleGlow->isVisible()) << "a show cut short leaves the double-up button dark";
    // About 1.5 s of the show remained at the touch; 3 s would bring out a third line that was
    // still scheduled.
    run(3.0);
    EXPECT_EQ(sounds().size(), 2u) << "line 11's sound never comes";
}

TEST_F(PaylinesFlow, LeavingTheMachineDuringAShowLeavesNothingRunning) {
    for (bool idleCycle : {false, true}) {
        SCOPED_TRACE(idleCycle ? "during the idle cycle" : "during the winning-line show");
        open(1);
        spin(kLines2711);
        if (idleCycle) {
            ASSERT_TRUE(runUntilIdle());
        }
        run(1.5);
        ASSERT_FALSE(visibleLines().empty());
        // The touch on the lobby button cuts a show short, and the machine goes from the button's call-back.
        tap(node_names::kLobby);
        EXPECT_EQ(SM::shared()->returnLineM(), nullptr);
        waitForLobby();
        // Longer than the rest of the show, so a timed step that outlived the machine would come
        // due here.
        run(4.0);
        EXPECT_NE(SM::shared()->returnMenu(), nullptr);
    }
}

TEST_F(PaylinesFlow, ScattersAndBonusSymbolsLightUpForThreeSecondsAfterTheLines) {
    struct Case {
        const char* what;
        int machine;
        // Each case gives the cells in litCells order, then the sounds heard by 0.3 s and by 1.0
        // s. The two samples lie on either side of the bonus melody's half-second delay.
        SymbolGrid grid;
        std::vector<Cell> cells;
        std::vector<std::string> atOnce;
        std::vector<std::string> later;
    };
    const std::vector<Cell> scatters = {{0, 1}, {2, 1}};
    const std::vector<Cell> bonus = {{0, 0}, {2, 0}, {4, 0}};
    const Case cases[] = {
        {"machine 2 pays two scatters", 2, fromTop({2, 5, 7, 3, 5}, {S, 4, S, 2, 6}, {1, 3, 6, 1, 4}), scatters,
         {"dedivi_dave_scatter.wav"}, {"dedivi_dave_scatter.wav"}},
        {"free spins and the bonus game together: the bonus melody, half a second later", 1,
         fromTop({S, 5, S, 3, S}, {2, 4, 7, 2, 6}, {B, 3, B, 1, B}), {{0, 0}, {0, 2}, {2, 0}, {2, 2}, {4, 0}, {4, 2}},
         {}, {"bonus_melody_2.wav"}},
        {"machine 16 has no bonus melody", 16, fromTop({2, 5, 7, 3, 5}, {8, 4, 9, 2, 6}, {B, 3, B, 1, B}), bonus, {},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        open(c.machine);
        spin(c.grid);
        expectNoLineWin();
        ASSERT_TRUE(lines->showRunning);
        run(0.3);
        EXPECT_EQ(now(), (Moment{{}, c.cells, c.atOnce})) << "no line to show: the marked cells at once";
        run(0.7);
        EXPECT_EQ(sounds(), c.later);
        EXPECT_TRUE(lines->showRunning);
        // 0.3 + 0.7 + 2.1 = 3.1 s, just past the three-second highlight.
        run(2.1);
        EXPECT_FALSE(lines->showRunning) << "the sequence goes on after 3 s";
        EXPECT_EQ(sounds(), c.later);
        // These grids can win free spins or a bonus, whose windows hold the sequence until they
        // are answered.
        ASSERT_TRUE(runUntilIdleAnsweringWindows());
    }
}

TEST_F(PaylinesFlow, AfterItsLinesASpinThatWonNothingSpecialEndsTheShow) {
    open(1);
    // Lines 3 and 25 win, and two scatters show.
    const SymbolGrid linesAndTwoScatters = fromTop({2, 5, 7, 3, 5}, {S, 4, S, 2, 6}, {5, 5, 5, 6, 4});
    spin(linesAndTwoScatters);
    ASSERT_TRUE(lines->showRunning);
    run(1.5);
    ASSERT_EQ(visibleLines(), (std::vector<int>{25}));
    // Two lines take 2 s, and this sample is at 2.1 s; a three-second highlight would still be
    // running.
    run(0.6);
    EXPECT_FALSE(lines->showRunning) << "two scatters are nothing special on machine 1: no 3 s highlight";
    EXPECT_EQ(lines->getActionByTag(12), nullptr);
    EXPECT_FALSE(slots->busy);
}

// The mark grid is read by the cells' own rows, so a line table whose first lines are not the three rows
// still lights the scatters themselves.
TEST_F(PaylinesFlow, MarkedCellsAreTheScattersWhateverTheLineTable) {
    // The table must be stored before the machine opens; the check after open confirms that it was
    // taken up.
    UserSettings::shared()->setStringForKey(
        "k2_set_line_all",
        "2,1,0,1,2#0,1,2,1,0#1,2,2,2,1#1,1,1,1,1#2,2,2,2,2#0,0,0,0,0#1,0,0,0,1#2,2,1,0,0#0,0,1,2,2#1,0,1,2,1#"
        "1,2,1,0,1#2,1,1,1,2#0,1,1,1,0#2,1,2,1,2#0,1,0,1,0#1,1,2,1,1#1,1,0,1,1#2,2,0,2,2#0,0,2,0,0#2,0,0,0,2#"
        "0,2,2,2,0#1,0,2,0,1#1,2,0,2,1#2,0,2,0,2#0,2,0,2,0");
    open(2);
    ASSERT_EQ(game->lineTable[0], (LineRows{2, 1, 0, 1, 2}));
    // One scatter stands in each row, on reels 0, 2 and 4, so exchanging any two rows would light
    // different cells.
    spin(fromTop({S, 5, 7, 3, 5}, {2, 4, S, 2, 6}, {1, 3, 6, 1, S}));
    expectNoLineWin();
    ASSERT_TRUE(lines->showRunning);
    run(0.1);
    EXPECT_EQ(litCells(), (std::vector<Cell>{{0, 2}, {2, 1}, {4, 0}}));
}

TEST_F(PaylinesFlow, TheIdleCycleShowsTheWinningLinesInTurnUntilTheBetChanges) {
    open(1);
    spin(kLines2711);
    ASSERT_TRUE(runUntilIdle()) << "the show ends in the idle step, which starts the cycle";
    std::vector<std::vector<int>> seen;
    for (int step = 0; step < 8; ++step) {
        run(step == 0 ? 1.5 : 1.0);
        seen.push_back(visibleLines());
    }
    EXPECT_EQ(seen, (std::vector<std::vector<int>>{{2}, {}, {7}, {}, {11}, {}, {2}, {}})) << "1 s each, 1 s apart";
    run(1.0);
    EXPECT_EQ(visibleLines(), (std::vector<int>{7}));
    EXPECT_EQ(litCells(), kLine7Cells) << "the line's cells pulse";

    // The bet buttons clear what the paylines show, then select the bet.
    tap(node_names::kBetPlus);
    // A full turn of one line is 2 s, light and dark, so 3 s would reveal a cycle still running.
    run(3.0);
    EXPECT_TRUE(visibleLines().empty());
    EXPECT_EQ(lines->numberOfRunningActions(), 0u) << "the cycle stopped";
    tap(node_names::kLinesMinus);
    EXPECT_EQ(visibleLines(), lines1To(24));
}

TEST_F(PaylinesFlow, TheIdleCycleGoesOnFromWhereTheLastSpinLeftIt) {
    open(1);
    spin(kLines2711);
    ASSERT_TRUE(runUntilIdle());
    run(1.5);
    ASSERT_EQ(visibleLines(), (std::vector<int>{2}));
    // Uses startSpin rather than spin so that the stop can be checked before any reel has landed.
    startSpin(kLines2711);
    EXPECT_EQ(lines->numberOfRunningActions(), 0u) << "the next spin stops the cycle";
    untilTheShow();
    ASSERT_TRUE(runUntilIdle());
    run(1.5);
    EXPECT_EQ(visibleLines(), (std::vector<int>{7}));

    startSpin(fromTop({2, 5, 7, 3, 5}, {8, 4, 9, 2, 6}, {1, 3, 6, 1, 4}));
    ASSERT_TRUE(runUntilIdle());
    EXPECT_EQ(lines->numberOfRunningActions(), 0u) << "a spin that won nothing has no cycle";
}

TEST_F(PaylinesFlow, OnTheLoopingMachinesTheHighlightedCellsLoopAtIdle) {
    open(3);
    spin(kLines2711);
    ASSERT_TRUE(runUntilIdle());
    // Far longer than the one second a line is lit in the show, so cells still lit here are
    // looping.
    run(10.0);
    std::vector<Cell> shown = kLine2Cells;
    shown.insert(shown.end(), kLine7Cells.begin(), kLine7Cells.end());
    shown.insert(shown.end(), kLine11Cells.begin(), kLine11Cells.end());
    // Pairs sort by reel and then row, the order litCells returns.
    std::sort(shown.begin(), shown.end());
    EXPECT_EQ(litCells(), shown) << "only the cells the show lit, looping";
    tap(node_names::kBetPlus);
    EXPECT_TRUE(litCells().empty()) << "a bet change stops them, as the next spin's start does";
}

TEST_F(PaylinesFlow, BetAndLineChangesShowTheActivePaylines) {
    open(1);
    tap(node_names::lineMarker(9));
    EXPECT_EQ(visibleLines(), lines1To(9));
    tap(node_names::kBetPlus);
    EXPECT_TRUE(visibleLines().empty()) << "a bet change hides them";
    // This grid wins nothing, so a spin set off by the tap has no winning line to draw and the
    // emptiness check concerns the bet change alone.
    generator->presetNextSpin(fromTop({2, 5, 7, 3, 5}, {8, 4, 9, 2, 6}, {1, 3, 6, 1, 4}));
    tap(node_names::kMaxLines);
    // Up from the 9 lines chosen above, so the button itself must have raised the count.
    EXPECT_EQ(game->activeLines, 25);
    EXPECT_TRUE(visibleLines().empty()) << "the maximum bet draws none";
}

}  // namespace
}  // namespace machine_test
