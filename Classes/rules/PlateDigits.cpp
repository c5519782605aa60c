/*
 * Splits a prize into its decimal digits and gives each picture an anchor and an offset around the
 * display point.
 */
#include "rules/PlateDigits.h"

#include <string>

std::vector<DigitPiece> plateDigits(int value, bool won, Notes& notes) {
    if (!won) return {DigitPiece{-1, 0.5f, 0.0f}};
    if (value < 0) {
        notes.push_back(formatLine("PlateDigits: a prize of %d has no digit pictures; nothing is shown", value));
        return {};
    }
    const std::string digits = std::to_string(value);
    std::vector<DigitPiece> pieces;
    if (digits.size() == 2) {
        pieces.push_back({digits[0] - '0', 1.0f, 0.0f});
        pieces.push_back({digits[1] - '0', 0.0f, 0.0f});
        return pieces;
    }
    // Steps run evenly around zero: 250 has middle 1 and steps -1, 0 and 1; a single digit gets 0.
    const float middle = static_cast<float>(digits.size() - 1) / 2.0f;
    for (size_t i = 0; i < digits.size(); ++i) {
        pieces.push_back({digits[i] - '0', 0.5f, static_cast<float>(i) - middle});
    }
    return pieces;
}
