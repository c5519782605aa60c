#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "rules/BonusGameDefs.h"
#include "rules/BonusPick.h"
#include "rules/ScriptedDraws.h"

namespace {

using rules_test::ScriptedDraws;

// The factory list of a four-object game for 3 symbols, and of a five-object one.
BonusPrizeLists listsOf(const std::vector<int>& list) {
    BonusPrizeLists lists;
    lists.lists = {list, list, list};
    lists.length = static_cast<int>(list.size());
    return lists;
}
const std::vector<int> kSix = {2, 5, 7, 10, 80, 50};
const std::vector<int> kSeven = {2, 5, 5, 7, 10, 80, 50};

const BonusGameDef& defOf(int machine) { return *bonusGameDef(machine); }

TEST(BonusPick, AChanceWinsWhenItIsAtLeastTheDrawModulo100) {
    struct Case {
        int chance;
        int wins;  // of the draws 0 to 99
    };
    for (const Case& c : {Case{-1, 0}, Case{0, 1}, Case{80, 81}, Case{98, 99}, Case{99, 100}, Case{150, 100}}) {
        int wins = 0;
        for (uint32_t r = 0; r < 100; ++r) wins += chanceWins(c.chance, r + 100u * 7u) ? 1 : 0;
        EXPECT_EQ(wins, c.wins) << "chance " << c.chance;
        if (c.chance >= 0 && c.chance < 99) {
            EXPECT_TRUE(chanceWins(c.chance, static_cast<uint32_t>(c.chance)));
            EXPECT_FALSE(chanceWins(c.chance, static_cast<uint32_t>(c.chance + 1)));
        }
    }
}

TEST(BonusPick, TheShuffleDrawsTwicePerSwapAndSwapsOnlyDifferentPlaces) {
    ScriptedDraws draws;
    std::array<int, kMaxBonusObjects> prizes{2, 5, 7, 10, 25};
    // 0<->1, then a pair on one place (no swap, both drawn), then 2<->3 (by 6 % 4 and 7 % 4).
    draws.script({0, 1, 5, 1, 6, 7});
    shufflePrizes(prizes, 4, 3, draws.draw());
    EXPECT_EQ(prizes, (std::array<int, kMaxBonusObjects>{5, 2, 10, 7, 25}));
    EXPECT_EQ(draws.taken, 6);

    struct Case {
        int machine;
        int draws;
    };
    for (const Case& c : {Case{3, 24}, Case{1, 30}, Case{15, 30}, Case{9, 0}, Case{8, 0}, Case{28, 0}, Case{19, 24}}) {
        ScriptedDraws arc4;
        ScriptedDraws lrand;
        BonusPick pick(defOf(c.machine), arc4.draw(), lrand.draw());
        pick.open(3, listsOf(kSeven));
        EXPECT_EQ(arc4.taken, c.draws) << "machine " << c.machine;
        EXPECT_EQ(lrand.taken, 0) << "machine " << c.machine;
    }
}

TEST(BonusPick, EachLayoutReadsItsEntriesAndAShortListKeepsTheFieldsItLacks) {
    struct Case {
        int machine;
        std::vector<int> list;
        std::array<int, kMaxBonusObjects> prizes;
        int first, next, superPrize, superChance;
        size_t notes;
    };
    const Case cases[] = {
        {3, {2, 5, 7, 10, 80, 50}, {2, 5, 7, 10, 25}, 80, 50, 0, 0, 0},
        {1, {2, 5, 5, 7, 10, 80, 50}, {2, 5, 5, 7, 10}, 80, 50, 0, 0, 0},
        {15, {2, 5, 7, 7, 10, 80, 50}, {2, 5, 7, 7, 10}, 80, 50, 0, 0, 0},
        {19, {2, 5, 7, 10, 80, 50, 60, 40}, {2, 5, 7, 10, 25}, 50, 60, 80, 40, 0},
        // Machine 16's first-run list of seven entries in its six-entry layout: the seventh is not read.
        {16, {2, 5, 5, 7, 10, 80, 50}, {2, 5, 5, 7, 25}, 10, 80, 0, 0, 0},
        // One entry short: the later chance keeps the preset 70.
        {3, {2, 5, 7, 10, 80}, {2, 5, 7, 10, 25}, 80, 70, 0, 0, 1},
        // The factory six entries of an eight-entry game: the later chance keeps 70, the super chance 0.
        {19, {2, 5, 7, 10, 80, 50}, {2, 5, 7, 10, 25}, 50, 70, 80, 0, 2},
        // Machine 1 presets nothing: its chances stay 0 without a list.
        {1, {}, {5, 10, 15, 20, 25}, 0, 0, 0, 0, 7},
    };
    for (const Case& c : cases) {
        ScriptedDraws arc4;
        // Every shuffle draw 0: no swap, the list's order shows.
        arc4.queue.assign(30, 0);
        ScriptedDraws lrand;
        BonusPick pick(defOf(c.machine), arc4.draw(), lrand.draw());
        const Notes notes = pick.open(3, listsOf(c.list));
        SCOPED_TRACE("machine " + std::to_string(c.machine) + ", " + std::to_string(c.list.size()) + " entries");
        EXPECT_EQ(pick.prizes, c.prizes);
        EXPECT_EQ(pick.firstChance, c.first);
        EXPECT_EQ(pick.nextChance, c.next);
        EXPECT_EQ(pick.superPrize, c.superPrize);
        EXPECT_EQ(pick.superChance, c.superChance);
        EXPECT_EQ(notes.size(), c.notes);
    }
}

// The configuration's length is the bound, not the zero-filled vector behind it.
TEST(BonusPick, EntriesBeyondTheConfiguredLengthAreNotRead) {
    ScriptedDraws arc4;
    ScriptedDraws lrand;
    arc4.queue.assign(24, 0);
    BonusPick pick(defOf(19), arc4.draw(), lrand.draw());
    BonusPrizeLists lists = listsOf({2, 5, 7, 10, 80, 50, 0, 0});
    lists.length = 6;
    pick.open(3, lists);
    EXPECT_EQ(pick.nextChance, 70);
    EXPECT_EQ(pick.superChance, 0);
}

TEST(BonusPick, AnotherSymbolCountKeepsThePreviousValuesButPresetsTheLaterChance) {
    ScriptedDraws arc4;
    ScriptedDraws lrand;
    BonusPick pick(defOf(3), arc4.draw(), lrand.draw());
    arc4.queue.assign(48, 0);
    pick.open(4, listsOf({3, 6, 9, 12, 60, 40}));
    const Notes notes = pick.open(6, listsOf(kSix));
    EXPECT_EQ(pick.prizes, (std::array<int, kMaxBonusObjects>{3, 6, 9, 12, 25}));
    EXPECT_EQ(pick.firstChance, 60);
    EXPECT_EQ(pick.nextChance, 70);
    EXPECT_EQ(notes.size(), 1u);
}

// A bonus played by the framework's order of steps on the core: picks in object order, the pop-up's value,
// the save, its answer and the stage ends, as the layers call them.
struct Played {
    int64_t savedPoints = -1;
    int saves = 0;
    int ends = 0;
    bool completed = false;
    int stade = 0;
    std::vector<int> shown;
    Notes notes;
};

// `outcomes`: the regular picks' results, then the super pick's when the game gets there. The draws are
// scripted as the layers make them: a win draws 0 (1 for the 1/2 draw), a loss 99 (0 for the 1/2 draw).
Played play(int machine, const std::vector<bool>& outcomes) {
    const BonusGameDef& def = defOf(machine);
    ScriptedDraws arc4;
    ScriptedDraws lrand;
    BonusPick pick(def, arc4.draw(), lrand.draw());
    arc4.queue.assign(static_cast<size_t>(def.shuffleSwaps * 2), 0);
    Played played;
    pick.open(3, listsOf(def.regularCount == 5 ? kSeven : kSix));
    std::function<void()> save;
    auto end = [&] {
        if (!pick.claimEnd(played.notes)) return;
        ++played.ends;
        played.completed = pick.completed();
    };
    auto stadeStep = [&](StadeStep step) {
        switch (step) {
            case StadeStep::EndGame:
                end();
                break;
            case StadeStep::Save:
                save();
                break;
            case StadeStep::StartSuper:
                pick.enterSuper();
                break;
            case StadeStep::Rearm:
                break;
        }
    };
    save = [&] {
        if (!pick.claimSave(played.notes)) return;
        ++played.saves;
        played.savedPoints = pick.points();
        if (played.ends > 0) played.notes.push_back("saved after the end");
        if (pick.afterSave() == AfterSave::EndStade) {
            stadeStep(pick.endStade());
        } else {
            end();
        }
    };
    for (const bool won : outcomes) {
        if (played.ends > 0 || pick.saved) break;
        PickResult result;
        if (pick.superPhase()) {
            if (def.regularDrawBeforeSuper) lrand.script({0});
            lrand.script({def.superDraw == SuperDraw::Half ? (won ? 1u : 0u) : (won ? 0u : 99u)});
            result = pick.pickSuper(0);
        } else {
            lrand.script({won ? 0u : 99u});
            int object = 0;
            while (!pick.canPick(object)) ++object;
            result = pick.pickRegular(object);
        }
        played.shown.push_back(result.shown);
        if (result.next == PickStep::Save) {
            save();
        } else {
            stadeStep(pick.endStade());
        }
    }
    played.stade = pick.stade;
    EXPECT_TRUE(lrand.queue.empty()) << "machine " << machine << ": a scripted draw was not taken";
    return played;
}

// The machines whose games this build plays, over the scripts that end a bonus at each of its steps.
TEST(BonusPick, EveryGamePlaysItsStagesToOneSaveAndOneEnd) {
    // The scripts by the number of regular objects n: lost at the first, second and fourth pick, n won and
    // the super pick won, n won and the super pick lost. Factory prizes: 2 5 7 10, and 2 5 5 7 10.
    auto scripts = [](int n) {
        std::vector<std::vector<bool>> all = {{false}, {true, false}, {true, true, true, false}};
        std::vector<bool> allWon(static_cast<size_t>(n), true);
        all.push_back(allWon);
        all.back().push_back(true);
        all.push_back(allWon);
        all.back().push_back(false);
        return all;
    };
    const char* const names[] = {"lost first pick", "lost second pick", "lost fourth pick", "super won", "super lost"};
    const std::array<int64_t, 5> points4 = {0, 2, 14, 74, 24};
    const std::array<int64_t, 5> points5 = {0, 2, 12, 79, 29};
    struct Machine {
        int machine;
        // stade at the end and the completed flag, per script above
        std::array<int, 5> stade;
        std::array<bool, 5> completed;
    };
    const Machine machines[] = {
        {1, {1, 2, 4, 6, 6}, {true, true, true, true, true}},
        {2, {1, 2, 4, 5, 5}, {false, false, true, true, true}},
        {3, {1, 2, 4, 6, 6}, {false, false, true, true, true}},
        {4, {1, 2, 4, 6, 6}, {false, false, true, true, true}},
        {5, {1, 2, 4, 6, 6}, {false, false, true, true, true}},
        {6, {1, 2, 4, 6, 6}, {false, false, true, true, true}},
        {7, {1, 2, 4, 6, 6}, {false, false, true, true, true}},
        {9, {1, 2, 4, 6, 6}, {false, false, true, true, true}},
        {10, {1, 2, 4, 6, 6}, {false, false, true, true, true}},
        {11, {1, 2, 4, 6, 6}, {false, false, true, true, true}},
        {12, {1, 2, 4, 6, 6}, {false, false, true, true, true}},
        {13, {1, 2, 4, 6, 6}, {false, false, true, true, true}},
        {14, {1, 2, 4, 6, 6}, {false, false, true, true, true}},
        {16, {1, 2, 4, 6, 6}, {false, false, true, true, true}},
        {17, {1, 2, 4, 6, 6}, {false, false, true, true, true}},
        {18, {1, 2, 4, 6, 6}, {false, false, true, true, true}},
        {15, {1, 2, 4, 7, 7}, {false, false, false, true, true}},
    };
    for (const Machine& m : machines) {
        const int n = defOf(m.machine).regularCount;
        const std::vector<std::vector<bool>> byScript = scripts(n);
        for (size_t i = 0; i < byScript.size(); ++i) {
            const Played played = play(m.machine, byScript[i]);
            SCOPED_TRACE("machine " + std::to_string(m.machine) + ", " + names[i]);
            EXPECT_EQ(played.saves, 1);
            EXPECT_EQ(played.ends, 1);
            EXPECT_EQ(played.savedPoints, n == 5 ? points5[i] : points4[i]);
            EXPECT_EQ(played.stade, m.stade[i]);
            EXPECT_EQ(played.completed, m.completed[i]);
            EXPECT_TRUE(played.notes.empty()) << played.notes.front();
        }
    }
}

TEST(BonusPick, TheSuperDrawsWinAtTheirBounds) {
    struct Case {
        int machine;
        uint32_t r;
        bool won;
        int shown;
    };
    const Case cases[] = {
        {3, 50, true, 50},  {3, 51, false, 0},  {3, 150, true, 50},  // 51 in 100
        {4, 1, true, 50},   {4, 2, false, 0},                        // 1 in 2
        {19, 40, true, 80}, {19, 41, false, 0},                      // the list's chance 40 and prize 80
    };
    for (const Case& c : cases) {
        ScriptedDraws arc4;
        ScriptedDraws lrand;
        BonusPick pick(defOf(c.machine), arc4.draw(), lrand.draw());
        arc4.queue.assign(24, 0);
        pick.open(3, listsOf({2, 5, 7, 10, 80, 50, 60, 40}));
        for (int i = 0; i < 4; ++i) {
            lrand.script({0});
            pick.pickRegular(i);
            pick.endStade();
        }
        pick.enterSuper();
        if (defOf(c.machine).regularDrawBeforeSuper) lrand.script({99});
        lrand.script({c.r});
        const PickResult result = pick.pickSuper(1);
        SCOPED_TRACE("machine " + std::to_string(c.machine) + ", draw " + std::to_string(c.r));
        EXPECT_EQ(result.won, c.won);
        EXPECT_EQ(result.shown, c.shown);
        EXPECT_EQ(pick.points(), 24 + c.shown);
        EXPECT_TRUE(lrand.queue.empty());
    }
}

TEST(BonusPick, TheStageRuleCreditsTheStagesPrizeWhicheverObjectIsPicked) {
    ScriptedDraws arc4;
    ScriptedDraws lrand;
    BonusPick pick(defOf(20), arc4.draw(), lrand.draw());
    arc4.queue.assign(24, 0);
    pick.open(3, listsOf({2, 5, 7, 10, 80, 50, 60, 40}));
    const int order[] = {3, 0, 2};
    std::vector<int> shown;
    for (const int object : order) {
        lrand.script({0});
        shown.push_back(pick.pickRegular(object).shown);
        pick.endStade();
    }
    EXPECT_EQ(shown, (std::vector<int>{2, 5, 7}));
}

// The frog's rows: any of the five lilies of the row being crossed, the same place again in the next row,
// none in the super game; each hop pays its row's prize.
TEST(BonusPick, ARowGameTakesAnyLilyOfTheRowBeingCrossedAndPaysTheRowsPrize) {
    ScriptedDraws arc4;
    ScriptedDraws lrand;
    BonusPick pick(defOf(14), arc4.draw(), lrand.draw());
    arc4.queue.assign(24, 0);
    pick.open(3, listsOf(kSix));
    EXPECT_EQ(pick.choiceCount(), 5);
    EXPECT_TRUE(pick.canPick(4));
    EXPECT_FALSE(pick.canPick(5));
    std::vector<int> shown;
    for (const int lily : {4, 4, 0}) {
        ASSERT_TRUE(pick.canPick(lily));
        lrand.script({0});
        shown.push_back(pick.pickRegular(lily).shown);
        EXPECT_EQ(pick.endStade(), StadeStep::Rearm);
    }
    EXPECT_EQ(shown, (std::vector<int>{2, 5, 7}));
    lrand.script({0});
    pick.pickRegular(2);
    EXPECT_EQ(pick.endStade(), StadeStep::StartSuper);
    EXPECT_FALSE(pick.canPick(0)) << "no row is left between the last row and the super game";
    pick.enterSuper();
    EXPECT_FALSE(pick.canPick(0));
}

TEST(BonusPick, AForcedOutcomeTakesNoDraw) {
    ScriptedDraws arc4;
    ScriptedDraws lrand;
    BonusPick pick(defOf(4), arc4.draw(), lrand.draw());
    pick.open(3, listsOf(kSix));
    const int64_t prizes = pick.prizes[0] + pick.prizes[1] + pick.prizes[2] + pick.prizes[3];
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(pick.pickRegular(i, true).won);
        pick.endStade();
    }
    EXPECT_FALSE(pick.pickSuper(0, false).won);
    EXPECT_EQ(lrand.taken, 0);
    EXPECT_EQ(pick.points(), prizes);
}

TEST(BonusPick, OpenedObjectsAndTheLastPickAreNotPickable) {
    ScriptedDraws arc4;
    ScriptedDraws lrand;
    BonusPick pick(defOf(3), arc4.draw(), lrand.draw());
    pick.open(3, listsOf(kSix));
    lrand.script({0});
    pick.pickRegular(2);
    EXPECT_FALSE(pick.canPick(2));
    EXPECT_TRUE(pick.canPick(0));
    EXPECT_FALSE(pick.canPick(4)) << "a four-object game has no fifth";
    EXPECT_FALSE(pick.canPick(-1));
    pick.endStade();
    // A second bonus opens every object again and starts from nothing.
    pick.open(3, listsOf(kSix));
    EXPECT_TRUE(pick.canPick(2));
    EXPECT_EQ(pick.points(), 0);
    EXPECT_EQ(pick.stade, 0);
    EXPECT_FALSE(pick.superPhase());
}

TEST(BonusPick, TheBetLabelAndTheWindowPointsHoldLargeProducts) {
    EXPECT_EQ(stavkaLabelText(20, 35), "20 x 35 = 700");
    EXPECT_EQ(stavkaLabelText(25, 0), "25 x 0 = 0");
    EXPECT_EQ(stavkaLabelText(60000, 40000), "60000 x 40000 = 2400000000");
    ScriptedDraws arc4;
    ScriptedDraws lrand;
    BonusPick pick(defOf(3), arc4.draw(), lrand.draw());
    pick.credit(int64_t{3} << 32);
    EXPECT_EQ(pick.windowPoints(), std::numeric_limits<int>::max());
}

}  // namespace
