#pragma once

#include <vector>

#include "rules/Notes.h"

// One picture of a prize shown in digit pictures: a digit 0 to 9, or the loss picture.
struct DigitPiece {
    // -1 for the loss picture.
    int digit = 0;
    // The picture's anchor on x (its y anchor is the middle).
    float anchorX = 0.5f;
    // Its x offset from the display point in widths of the first digit's picture.
    float step = 0.0f;

    bool operator==(const DigitPiece&) const = default;
};

// The pictures that show `value`: the loss picture for a lost pick; one digit centred; two digits meeting
// at the point (the first anchored at its right edge, the second at its left); three or more centred on the
// point, one first-digit width apart. A won 0 shows the digit 0. A negative value shows nothing (noted).
std::vector<DigitPiece> plateDigits(int value, bool won, Notes& notes);
