#pragma once

#include <cstdint>
#include <string_view>

// The C library's number rules (atoi, atol, strtod) with a defined result where C leaves overflow undefined.
// The engine's values and the game's configuration texts read numbers by these rules alone.

// C atoi: leading blanks, an optional sign, then the leading decimal digits; anything else reads as 0.
// A value beyond the int range saturates at INT_MIN or INT_MAX.
int atoiText(std::string_view text);
// C atol with 64 bits, saturating like atoiText.
int64_t atolText(std::string_view text);
// C strtod in the "C" locale (decimal, hexadecimal, inf and nan forms); 0 when the text holds no number.
// A magnitude too large reads as infinity, one too small as 0.
double strtodText(std::string_view text);
// The C conversion of a double to int (truncation towards zero), clamped to the int range; NaN gives 0.
int truncateToInt(double value);
