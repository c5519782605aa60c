/*
 * Follows paylines from their text form to the show that presents the winning ones. Points become
 * turned segments, a set text becomes one list of segments for each configured line, and winning
 * lines are then stepped through by index, once in the show and repeatedly in the idle cycle. The
 * step functions receive their position as an argument and return the one for the following call,
 * which the caller has to hand back. Left and right runs are parallel lists with one entry per
 * line, where 0 means no win.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "rules/Paylines.h"

namespace {

TEST(Paylines, ASegmentReachesTwoUnitsBeyondItsPointsTurnedOntoItsDirection) {
    struct Case {
        const char* what;
        PaylinePoint from;
        PaylinePoint to;
        float width;
        float rotation;
    };
    // The game's degrees come from 3.1415, not pi: a level stretch is turned by 0.0027 degrees.
    const Case cases[] = {
        {"level, left to right", {0, 0}, {100, 0}, 104.0f, 0.0026544f},
        {"rising", {0, 0}, {100, 100}, 145.42136f, -44.998673f},
        {"falling", {0, 0}, {100, -100}, 145.42136f, 45.003982f},
        {"straight up", {0, 0}, {0, 100}, 104.0f, -90.0f},
        {"straight down", {0, 0}, {0, -100}, 104.0f, 90.005309f},
        {"short and steep, away from the origin", {10, 20}, {13, 24}, 9.0f, -53.129015f},
        // Drawn from right to left a stretch points to the left instead of lying mirrored over the right.
        {"level, right to left", {100, 0}, {0, 0}, 104.0f, -180.00265f},
        {"rising to the left", {100, 0}, {0, 50}, 115.80340f, -153.43682f},
        {"falling to the left", {100, 0}, {0, -50}, 115.80340f, 153.44213f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::optional<PaylineSegment> segment = paylineSegment(c.from, c.to);
        ASSERT_TRUE(segment.has_value());
        EXPECT_EQ(segment->from, c.from);
        EXPECT_NEAR(segment->width, c.width, 1e-3);
        // The anchor puts the turning point on the segment's first point, 2 units inside the bar's
        // end, as a fraction of the width. From (10,20) to (13,24) the length is 5, the width 2 +
        // 5 + 2 = 9 and the anchor 2 / 9.
        EXPECT_NEAR(segment->anchorX, 2.0f / c.width, 1e-6);
        // For stretches to the right the turn is the clockwise angle from straight up, converted
        // with 180 / 3.1415, less 90: a 45 degree rise gives 45.001327 - 90 = -44.998673. The
        // tolerance is smaller than the level case's 0.0026544 degrees, so converting with true pi
        // would fail here.
        EXPECT_NEAR(segment->rotation, c.rotation, 1e-3);
    }
    EXPECT_FALSE(paylineSegment({7, 7}, {7, 7}).has_value()) << "two equal points have no direction";
}

TEST(Paylines, TheSetTextGivesEveryConfiguredLineItsSegments) {
    // Empty pieces between and after the lines and doubled spaces between points are skipped.
    const PaylineDrawing drawing = paylineDrawing("0,0 100,0##0,0  0,100 100,100#", 2);
    ASSERT_EQ(drawing.lines.size(), 2u);
    ASSERT_EQ(drawing.lines[0].size(), 1u);
    EXPECT_EQ(drawing.lines[0][0].from, (PaylinePoint{0, 0}));
    ASSERT_EQ(drawing.lines[1].size(), 2u);
    EXPECT_EQ(drawing.lines[1][1].from, (PaylinePoint{0, 100}));
    EXPECT_NEAR(drawing.lines[1][1].rotation, 0.0026544f, 1e-4);
    EXPECT_TRUE(drawing.notes.empty());
    EXPECT_EQ(paylineDrawing("0,0 1,1#0,0 1,1#0,0 1,1", 2).lines.size(), 2u) << "lines beyond the count are not drawn";
}

TEST(Paylines, ShortOrBrokenLineTextsLeaveEmptyLinesAndSaySo) {
    struct Case {
        const char* set;
        int lineCount;
        std::vector<size_t> segments;
        std::vector<std::string> notes;
    };
    // The result keeps one entry per configured line however short the text is, so line indexes
    // stay valid. Notes count lines and points from 1. In the last case only the coinciding pair
    // is dropped; 0,0 to 10,0 still draws.
    const Case cases[] = {
        {"", 2, {0, 0}, {"\"line_setting\" draws 0 of 2 lines; the others stay empty"}},
        {"0,0 10,0", 3, {1, 0, 0}, {"\"line_setting\" draws 1 of 3 lines; the others stay empty"}},
        {"0,0 10,0#5,5", 2, {1, 0}, {"\"line_setting\" gives line 2 1 point(s); it stays empty"}},
        {"0,0 0,0 10,0", 1, {1}, {"\"line_setting\" line 1: points 1 and 2 coincide; no segment"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.set);
        const PaylineDrawing drawing = paylineDrawing(c.set, c.lineCount);
        std::vector<size_t> segments;
        for (const auto& line : drawing.lines) segments.push_back(line.size());
        EXPECT_EQ(segments, c.segments);
        EXPECT_EQ(drawing.notes, c.notes);
    }
}

TEST(Paylines, ALinesNodeStandsLeftOfTheMiddleAtItsHeight) {
    struct Case {
        int w;
        int h;
        double posY;
        float x;
        float y;
    };
    // The expected values follow x = (w / 2) * 0.0805 and y = h * (posY - 0.01). Width 1025 halves
    // to 512, so x stays 41.216; a half of 512.5 would give 41.256 and miss the tolerance.
    const Case cases[] = {
        {1024, 768, 0.01, 41.216f, 0.0f},
        {2048, 1536, 0.018, 82.432f, 12.288f},
        {1025, 768, 0.0, 41.216f, -7.68f},  // half of an odd width in whole pixels
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.w << " x " << c.h << " at " << c.posY);
        const PaylinePlace place = paylinePlace(c.w, c.h, c.posY);
        EXPECT_NEAR(place.x, c.x, 1e-3);
        EXPECT_NEAR(place.y, c.y, 1e-3);
    }
}

TEST(Paylines, TheShowTakesTheWinningLinesInOrder) {
    std::vector<int> left(25, 0);
    std::vector<int> right(25, 0);
    left[1] = 3;
    right[6] = 4;
    left[10] = 5;
    std::vector<int> shown;
    // The search includes its start index, so going on from *line + 1 is what keeps the loop from
    // finding the same line forever.
    for (std::optional<int> line = nextWinningLine(left, right, 0); line;
         line = nextWinningLine(left, right, *line + 1)) {
        shown.push_back(*line);
    }
    EXPECT_EQ(shown, (std::vector<int>{1, 6, 10}));
    EXPECT_FALSE(nextWinningLine(left, right, 25).has_value());
    EXPECT_FALSE(nextWinningLine(std::vector<int>(25, 0), std::vector<int>(25, 0), 0).has_value());
}

TEST(Paylines, TheShowStepsThroughEveryWinningLineOnceAdjacentLinesIncluded) {
    std::vector<int> left(25, 0);
    std::vector<int> right(25, 0);
    left[3] = 3;
    right[4] = 4;
    left[24] = 5;
    struct Case {
        int showIndex;
        std::optional<int> line;
        int next;
    };
    const Case cases[] = {
        {0, 3, 4}, {4, 4, 5}, {5, 24, 25}, {25, std::nullopt, 25},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "from line " << c.showIndex);
        const LineShowStep step = lineShowStep(left, right, c.showIndex);
        EXPECT_EQ(step.line, c.line);
        EXPECT_EQ(step.showIndex, c.next);
    }
}

TEST(Paylines, TheIdleCycleWrapsOnlyBetweenSpinsAndStopsWhenNothingWon) {
    std::vector<int> left(25, 0);
    std::vector<int> right(25, 0);
    left[1] = 3;
    right[6] = 4;
    struct Case {
        const char* what;
        int cycleIndex;
        bool busy;
        std::optional<int> line;
        int next;
    };
    const Case cases[] = {
        {"from the start", 0, false, 1, 2},
        {"the next winning line", 2, false, 6, 7},
        {"past the last winning line it starts over", 7, false, 1, 2},
        {"at the end it starts over", 25, false, 1, 2},
        {"a spin runs: no start over", 7, true, std::nullopt, 7},
        {"a spin runs, a line ahead", 2, true, 6, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const IdleCycleStep step = idleCycleStep(left, right, c.cycleIndex, c.busy);
        EXPECT_EQ(step.line, c.line);
        EXPECT_EQ(step.cycleIndex, c.next);
    }
    // With no wins, wrapping without a limit would never end.
    const IdleCycleStep none = idleCycleStep(std::vector<int>(25, 0), std::vector<int>(25, 0), 12, false);
    EXPECT_FALSE(none.line.has_value()) << "one pass over every line, then the search gives up";
    EXPECT_EQ(none.cycleIndex, 0);
}

TEST(Paylines, ARunLightsTheReelsItCoversFromItsSide) {
    struct Case {
        int length;
        bool fromRight;
        std::vector<int> reels;
    };
    // From the right, step i lights reel 4 - i, so the order follows the run from its own side. A
    // length of 7 is cut to the 5 reels.
    const Case cases[] = {
        {3, false, {0, 1, 2}}, {3, true, {4, 3, 2}}, {5, true, {4, 3, 2, 1, 0}},
        {7, false, {0, 1, 2, 3, 4}}, {0, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.length << (c.fromRight ? " from the right" : " from the left"));
        EXPECT_EQ(runReels(c.length, c.fromRight, 5), c.reels);
    }
}

TEST(Paylines, LineSoundsClimbThroughFourOrStayOnTheSecondSet) {
    struct Case {
        int machine;
        std::vector<std::string> sounds;
    };
    const Case cases[] = {
        {1, {"Slots_line_win1.wav", "Slots_line_win2.wav", "Slots_line_win3.wav", "Slots_line_win4.wav",
             "Slots_line_win1.wav"}},
        {5, {"Slots_line_win_2.wav", "Slots_line_win_2.wav", "Slots_line_win_2.wav"}},
        {3, {"Slots_line_win_2.wav", "Slots_line_win_2.wav"}},
        {16, {"Slots_line_win1.wav", "Slots_line_win2.wav"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.machine);
        std::vector<std::string> sounds;
        // The index carries the place in the climb from one line to the next. On machine 1 the
        // fifth call is back at the first sound, while machines 3 and 5 repeat one name whatever
        // the index.
        int index = 0;
        for (size_t line = 0; line < c.sounds.size(); ++line) {
            const LineWinSound sound = lineWinSound(MachineGroup::of(c.machine), index);
            sounds.push_back(sound.name);
            index = sound.nextIndex;
        }
        EXPECT_EQ(sounds, c.sounds);
    }
}

TEST(Paylines, TheShowEndsAtOnceUnlessSomethingSpecialWasWon) {
    struct Case {
        bool freeSpinsWon;
        bool bonusWon;
        int scatters;
        int machine;
        ShowEnd end;
    };
    // A bonus goes before scatters when both are won. Without one, free spins won lead to
    // ScatterHighlight, and so do two scatters on machines 2 and 12, whose groups pay scatters; a
    // single scatter on machine 2 does not.
    const Case cases[] = {
        {false, false, 0, 1, ShowEnd::Now},
        {false, false, 2, 1, ShowEnd::Now},
        {false, false, 1, 2, ShowEnd::Now},
        {false, false, 2, 2, ShowEnd::ScatterHighlight},
        {false, false, 2, 3, ShowEnd::Now},  // the second sound set, but no scatter pay
        {false, false, 2, 12, ShowEnd::ScatterHighlight},
        {true, false, 3, 1, ShowEnd::ScatterHighlight},
        {false, true, 0, 1, ShowEnd::BonusHighlight},
        {true, true, 3, 1, ShowEnd::BonusHighlight},
        {true, true, 3, 5, ShowEnd::BonusHighlight},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "free spins " << c.freeSpinsWon << ", bonus " << c.bonusWon << ", "
                                          << c.scatters << " scatters, machine " << c.machine);
        EXPECT_EQ(showEnd(c.freeSpinsWon, c.bonusWon, c.scatters, MachineGroup::of(c.machine)), c.end);
    }
}

TEST(Paylines, BonusMelodiesOfTheFirstFifteenMachines) {
    // Indexed by machine - 1. Machines 1 and 12, 4 and 10, and 6 and 11 share a melody, and 13 to
    // 15 use .mp3, so a name cannot be worked out from the number.
    const std::vector<std::string> melodies = {"bonus_melody_2.wav",
                                               "dedivi_dave_symbol_bonus_melody.wav",
                                               "Vodara_symbol_bonus_melody.wav",
                                               "bonus_melody_1.wav",
                                               "Dudu_Ze_Di_symbol_bonus_melody.wav",
                                               "bonus_melody_3.wav",
                                               "Duzevo_rivov_symbol_bonus_melody.wav",
                                               "varov_uriv_symbol_bonus_melody.wav",
                                               "Vozu_divo_symbol_bonus_melody.wav",
                                               "bonus_melody_1.wav",
                                               "bonus_melody_3.wav",
                                               "bonus_melody_2.wav",
                                               "dozodidora_symbol_bonus_melody.mp3",
                                               "zovureder_symbol_bonus_melody.mp3",
                                               "Zoza_symbol_bonus_melody.mp3"};
    for (int machine = 1; machine <= 15; ++machine) EXPECT_EQ(bonusMelody(machine), melodies[machine - 1]) << machine;
    for (int machine : {0, 16, 23, 30}) EXPECT_EQ(bonusMelody(machine), "") << machine;
}

}  // namespace
