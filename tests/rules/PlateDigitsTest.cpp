/*
 * Runs plateDigits over a table of prize values and compares both the digit pieces and the number
 * of notes left behind, each case with a fresh Notes.
 */
#include <gtest/gtest.h>

#include <vector>

#include "rules/PlateDigits.h"

namespace {

TEST(PlateDigits, APrizeShowsItsDigitsAroundThePoint) {
    struct Case {
        int value;
        bool won;
        // Leading digit first. From three digits on, the last number of a piece is its index less
        // half of (count - 1), so 1000 runs from -1.5 to 1.5.
        std::vector<DigitPiece> pieces;
        size_t notes;
    };
    const Case cases[] = {
        {7, true, {{7, 0.5f, 0.0f}}, 0},
        {10, true, {{1, 1.0f, 0.0f}, {0, 0.0f, 0.0f}}, 0},
        {125, true, {{1, 0.5f, -1.0f}, {2, 0.5f, 0.0f}, {5, 0.5f, 1.0f}}, 0},
        {1000, true, {{1, 0.5f, -1.5f}, {0, 0.5f, -0.5f}, {0, 0.5f, 0.5f}, {0, 0.5f, 1.5f}}, 0},
        // A lost pick shows the loss picture; a won prize of 0 its digit.
        {0, false, {{-1, 0.5f, 0.0f}}, 0},
        {0, true, {{0, 0.5f, 0.0f}}, 0},
        {-1, true, {}, 1},
    };
    for (const Case& c : cases) {
        Notes notes;
        EXPECT_EQ(plateDigits(c.value, c.won, notes), c.pieces) << c.value << (c.won ? " won" : " lost");
        EXPECT_EQ(notes.size(), c.notes) << c.value;
    }
}

}  // namespace
