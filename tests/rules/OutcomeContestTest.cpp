/*
 * Checks the contest that picks the symbol of each grid cell. Every slot still allowed draws a
 * number below its weight, and the greatest draw wins the cell. A contest is opened with the
 * grid's shape and machine group, then given weights, then asked for one cell after another; cells
 * already drawn or preset limit the later ones. ScriptedDraws supplies the random numbers in a
 * known order and counts them, so a test can tell which slots drew as well as who won.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rules/OutcomeContest.h"
#include "rules/ScriptedDraws.h"

namespace {

using rules_test::ScriptedDraws;

// The factory's first weight table: nine regular weights, then wild, scatter, bonus, gold and gem.
const std::vector<int> kFactoryWeights = {140, 140, 140, 139, 139, 138, 130, 127, 118, 103, 117, 121, 0, 0};

// Three regular symbols and every special weighing 1000, so that a scripted number below 1000 is the draw.
const std::vector<int> kEven = {1000, 1000, 1000, 1000, 1000, 1000, 0, 0};

// open comes before loadWeights, as it sets how many entries of the list are regular symbols and
// so where the specials begin. Its notes are ignored here; the last test looks at them.
OutcomeContest contestFor(int machine, const std::vector<int>& weights, int regularCount = 3) {
    OutcomeContest contest;
    [[maybe_unused]] const Notes notes = contest.open(regularCount, 5, 3, MachineGroup::of(machine));
    contest.loadWeights(weights);
    return contest;
}

// Cell numbers: row * 5 + reel.
constexpr int cell(int row, int reel) { return row * 5 + reel; }

// Draws are compared, not weights. With weights 7, 10 and 3, the numbers 20, 4294967295 and 5
// leave 6, 5 and 2, and the specials leave 4 each, so symbol 1 wins. Read as signed, the second
// number would be -1.
TEST(OutcomeContest, StrictlyGreatestDrawWinsAndTiesGoToTheLowerSlot) {
    struct Case {
        const char* rule;
        std::vector<int> weights;
        std::vector<uint32_t> script;  // one number per drawing slot: 1, 2, 3, wild, scatter, bonus
        int expected;
    };
    const Case cases[] = {
        {"the greatest draw wins", kEven, {5, 9, 7, 0, 0, 0}, 2},
        {"a tie goes to the lower slot", kEven, {9, 9, 3, 0, 0, 0}, 1},
        {"a regular symbol beats a special on a tie", kEven, {4, 9, 9, 9, 9, 9}, 2},
        {"all draws zero: symbol 1", kEven, {0, 0, 0, 0, 0, 0}, 1},
        {"slot 15 is the wild", kEven, {1, 2, 3, 4, 0, 0}, kWildCode},
        {"slot 16 is the scatter", kEven, {1, 2, 3, 4, 5, 0}, kScatterCode},
        {"slot 17 is the bonus symbol", kEven, {1, 2, 3, 4, 5, 6}, kBonusCode},
        {"a draw is the number modulo the weight, unsigned", {7, 10, 3, 5, 5, 5, 0, 0},
         {20, 0xFFFFFFFFu, 5, 4, 4, 4}, 1},
        {"a light weight beats a heavy one when its draw is higher", {1000, 2, 1000, 1000, 1000, 1000, 0, 0},
         {0, 1, 0, 0, 0, 0}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rule);
        OutcomeContest contest = contestFor(1, c.weights);
        ScriptedDraws random;
        for (uint32_t value : c.script) random.queue.push_back(value);
        EXPECT_EQ(contest.drawCell(cell(0, 0), random.draw()), c.expected);
        // Three regular slots, the wild, the scatter and the bonus symbol. Gold and gem weigh 0
        // and take no number.
        EXPECT_EQ(random.taken, 6);
        EXPECT_EQ(contest.presetAt(cell(0, 0)), c.expected);
        // Only the regular slots are compared, because there the script index equals the slot. The
        // fourth number belongs to the wild in slot 15, not to slot 3.
        for (size_t slot = 0; slot < 3; ++slot) {
            EXPECT_EQ(contest.draws()[slot], c.script[slot] % static_cast<uint32_t>(c.weights[slot]));
        }
    }
}

// Only the third regular slot and the wild have a weight, so they take 7 and 3. The winner is slot
// 2, counted from 0, which is symbol 3. The scatter and bonus weights are missing too but are not
// reported.
TEST(OutcomeContest, SlotsOfWeightZeroOrBelowDrawZeroWithoutTakingANumber) {
    OutcomeContest contest = contestFor(1, {0, -5, 1000, 1000, 0, -1, 0, 0});
    ScriptedDraws random;
    random.script({7, 3});
    EXPECT_EQ(contest.drawCell(cell(0, 0), random.draw()), 3);
    EXPECT_EQ(random.taken, 2);
    ASSERT_EQ(contest.lastRounds().size(), 1u);
    EXPECT_EQ(contest.lastRounds()[0].missingWeights, 2) << "only regular slots report a missing weight";
    EXPECT_EQ(contest.lastRounds()[0].winner, 2);
    EXPECT_EQ(contest.lastRounds()[0].draw, 7u);

    OutcomeContest empty = contestFor(1, {0, 0, 0, 0, 0, 0, 0, 0});
    ScriptedDraws none;
    EXPECT_EQ(empty.drawCell(cell(0, 0), none.draw()), 1);
    EXPECT_EQ(none.taken, 0);
}

// A slot that is shut out takes no number, so the script for the tested cell shifts to the slots
// that remain. After five draws of symbol 1, the numbers 500, 1, 1, 1, 1 go to symbols 2 and 3,
// the wild, the scatter and the bonus symbol, and symbol 2 wins.
TEST(OutcomeContest, ShutOutsDecideWhichSlotsDraw) {
    struct Case {
        const char* rule;
        // Draws before the cell under test (row 1, reel 1), on reels 0 to 4 of the bottom row.
        std::vector<std::vector<uint32_t>> earlier;
        bool scripted;
        std::vector<uint32_t> script;  // for the cell under test: one number per slot that still draws
        int expected;
        int taken;
    };
    const Case cases[] = {
        {"after a bonus symbol no scatter draws", {{0, 0, 0, 0, 0, 5}}, false, {1, 2, 3, 4, 999}, kBonusCode, 5},
        {"after a scatter no bonus symbol draws", {{0, 0, 0, 0, 5, 0}}, false, {1, 2, 3, 4, 999}, kScatterCode, 5},
        {"a symbol drawn once per reel no longer draws",
         {{9, 0, 0, 0, 0, 0}, {9, 0, 0, 0, 0, 0}, {9, 0, 0, 0, 0, 0}, {9, 0, 0, 0, 0, 0}, {9, 0, 0, 0, 0, 0}},
         false, {500, 1, 1, 1, 1}, 2, 5},
        {"a wild drawn once per reel no longer draws",
         {{0, 0, 0, 9, 0, 0}, {0, 0, 0, 9, 0, 0}, {0, 0, 0, 9, 0, 0}, {0, 0, 0, 9, 0, 0}, {0, 0, 0, 9, 0, 0}},
         false, {0, 0, 0, 999, 0}, kScatterCode, 5},
        {"the scripted start leaves only regular symbols", {}, true, {1, 2, 3}, 3, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rule);
        OutcomeContest contest = contestFor(1, kEven);
        ScriptedDraws random;
        for (size_t reel = 0; reel < c.earlier.size(); ++reel) {
            // In these earlier cells all six slots still draw, so each row of six is used up
            // exactly. A number left over would be taken by the tested cell and shift its script.
            for (uint32_t value : c.earlier[reel]) random.queue.push_back(value);
            contest.drawCell(cell(0, static_cast<int>(reel)), random.draw());
        }
        if (c.scripted) contest.shutOutSpecials();
        // Counts from here on, so that taken covers the tested cell alone.
        random.taken = 0;
        for (uint32_t value : c.script) random.queue.push_back(value);
        EXPECT_EQ(contest.drawCell(cell(1, 1), random.draw()), c.expected);
        EXPECT_EQ(random.taken, c.taken);
    }
}

// A winner already on the same reel is rejected and the whole contest is run again, with every
// slot drawing anew. That is why each redraw below takes 12 numbers: two contests of six.
TEST(OutcomeContest, NoCodeStandsTwiceOnAReel) {
    {
        SCOPED_TRACE("a code drawn lower on the reel is drawn again");
        OutcomeContest contest = contestFor(1, kEven);
        ScriptedDraws random;
        random.script({0, 9, 0, 0, 0, 0});
        ASSERT_EQ(contest.drawCell(cell(0, 0), random.draw()), 2);
        random.taken = 0;
        // Symbol 2 wins the first six numbers but already stands on row 0; symbol 3 wins the next
        // six.
        random.script({0, 9, 0, 0, 0, 0, 0, 0, 9, 0, 0, 0});
        EXPECT_EQ(contest.drawCell(cell(1, 0), random.draw()), 3);
        EXPECT_EQ(random.taken, 12) << "a second contest";
    }
    {
        SCOPED_TRACE("a preset code higher on the reel counts as well");
        OutcomeContest contest = contestFor(1, kEven);
        contest.setPreset(cell(2, 0), 3);
        ScriptedDraws random;
        // Symbol 3 wins first and is refused because of the preset on row 2. The second contest is
        // all zeros, which goes to the lowest slot, symbol 1.
        random.script({0, 0, 9, 0, 0, 0, 0, 0, 0, 0, 0, 0});
        EXPECT_EQ(contest.drawCell(cell(0, 0), random.draw()), 1);
        EXPECT_EQ(random.taken, 12);
    }
    {
        SCOPED_TRACE("a wild on reel 1 does not stop a wild on reel 2, a second one on reel 1 is redrawn");
        OutcomeContest contest = contestFor(1, kEven);
        ScriptedDraws random;
        random.script({0, 0, 0, 9, 0, 0});
        ASSERT_EQ(contest.drawCell(cell(0, 0), random.draw()), kWildCode);
        random.script({0, 0, 0, 9, 0, 0});
        EXPECT_EQ(contest.drawCell(cell(0, 1), random.draw()), kWildCode);
        random.taken = 0;
        random.script({0, 0, 0, 9, 0, 0, 5, 0, 0, 0, 0, 0});
        EXPECT_EQ(contest.drawCell(cell(1, 0), random.draw()), 1);
        EXPECT_EQ(random.taken, 12);
    }
}

TEST(OutcomeContest, MachineThreeNeverLandsAScatterOnReelsTwoAndFour) {
    for (int c = 0; c < 15; ++c) {
        const int reel = c % 5;
        for (int machine : {1, 3}) {
            SCOPED_TRACE(::testing::Message() << "machine " << machine << " cell " << c);
            OutcomeContest contest = contestFor(machine, kEven);
            ScriptedDraws random;
            // A scatter wins the first contest, symbol 3 the second.
            random.script({0, 0, 0, 0, 9, 0, 0, 0, 5, 0, 0, 0});
            // Reel indexes count from 0, so 1 and 3 are reels two and four. On them machine 3
            // refuses the scatter and the second contest gives symbol 3; elsewhere the first
            // contest stands and the last six numbers stay unused.
            const bool skipped = machine == 3 && (reel == 1 || reel == 3);
            EXPECT_EQ(contest.drawCell(c, random.draw()), skipped ? 3 : kScatterCode);
        }
    }
}

// Three quarters of 117 is 87 and half is 58 in whole numbers. Machines 5, 2 and 12 shrink the
// weight this way from three scatters on; machine 1 keeps 117.
TEST(OutcomeContest, ScatterWeightShrinksAfterThreeAndFourScattersOnItsMachines) {
    struct Case {
        int machine;
        int scattersBefore;
        int effectiveWeight;
    };
    const Case cases[] = {
        {5, 0, 117}, {5, 2, 117}, {5, 3, 87}, {5, 4, 58}, {2, 3, 87}, {12, 4, 58}, {1, 3, 117}, {1, 4, 117},
    };
    // The remainder reveals the weight used: 1000 leaves 64 for 117, 43 for 87 and 14 for 58. It
    // is above 0 each time, so the scatter wins at once and no second contest overwrites the
    // draws.
    constexpr uint32_t kProbe = 1000;
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "machine " << c.machine << " after " << c.scattersBefore);
        OutcomeContest contest = contestFor(c.machine, kFactoryWeights, 9);
        ScriptedDraws random;
        // One scatter per reel, since a second one on the same reel would be redrawn. Before the
        // fourth scatter the weight is already 87 on the shrinking machines, and 116 then leaves
        // 29, which still beats the zeros.
        for (int reel = 0; reel < c.scattersBefore; ++reel) {
            // Nine regular zeros, the wild 0, the scatter 116; the bonus slot drew only before the first.
            random.script({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 116});
            if (reel == 0) random.script({0});
            ASSERT_EQ(contest.drawCell(cell(0, reel), random.draw()), kScatterCode);
        }
        // The last 0 of the next script is for the bonus slot, which draws only when no scatter
        // has landed yet.
        random.queue.clear();
        random.script({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, kProbe, 0});
        contest.drawCell(cell(1, 4), random.draw());
        EXPECT_EQ(contest.draws()[OutcomeContest::kScatterSlot], kProbe % c.effectiveWeight);
        EXPECT_EQ(contest.weights()[OutcomeContest::kScatterSlot], 117) << "the stored weight stays";
    }
}

// Symbol 1 wins every round but already stands on the reel, so after kMaxRounds the cell takes the
// lowest code the reel lacks: 2, then 3 for the cell above. The limit is what ends the loop here.
TEST(OutcomeContest, AContestThatNeverGivesTheReelANewCodeEndsWithTheFirstAllowedAbsentCode) {
    OutcomeContest contest = contestFor(1, {1, 1, 1, 1, 1, 1, 0, 0});
    ScriptedDraws random;  // every draw of weight 1 is 0: symbol 1 always wins
    EXPECT_EQ(contest.drawCell(cell(0, 0), random.draw()), 1);
    random.taken = 0;
    EXPECT_EQ(contest.drawCell(cell(1, 0), random.draw()), 2);
    EXPECT_EQ(random.taken, OutcomeContest::kMaxRounds * 6);
    EXPECT_EQ(contest.lastRounds().size(), static_cast<size_t>(OutcomeContest::kMaxRounds));
    EXPECT_NE(contest.lastCellNote().find("no contest of 1000 rounds"), std::string::npos);
    // This cell runs into the limit as well, but the note is given for the first such cell only.
    EXPECT_EQ(contest.drawCell(cell(2, 0), random.draw()), 3);
    EXPECT_EQ(contest.lastCellNote(), "") << "reported once";
}

TEST(OutcomeContest, WeightListsFillTheSlotsAndMissingEntriesWeighNothing) {
    OutcomeContest factory = contestFor(1, kFactoryWeights, 9);
    // The list is packed while the slots are fixed: nine regular weights fill slots 0 to 8, slots
    // 9 to 14 stay 0, and the list's tenth entry, 103, goes to the wild in slot 15.
    const std::array<int, 20> expected = {140, 140, 140, 139, 139, 138, 130, 127, 118, 0,
                                          0,   0,   0,   0,   0,   103, 117, 121, 0,   0};
    EXPECT_EQ(factory.weights(), expected);

    OutcomeContest shortList = contestFor(1, {5, 6}, 3);
    const std::array<int, 20> padded = {5, 6, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(shortList.weights(), padded);

    // Twenty regular and five special weights. Only 15 regular slots exist, so symbols 16 to 20
    // are dropped with a note, yet the specials are still read from index 20 on and not from 15.
    std::vector<int> many(25, 50);
    many[20] = 7;  // the wild of a 20-symbol list
    OutcomeContest wide;
    const Notes notes = wide.open(20, 5, 3, MachineGroup::of(1));
    wide.loadWeights(many);
    EXPECT_EQ(wide.regularCount(), 15);
    EXPECT_EQ(wide.weights()[OutcomeContest::kWildSlot], 7) << "the list's own layout places the wild";
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_NE(notes[0].find("20 regular symbols configured"), std::string::npos);
}

}  // namespace
