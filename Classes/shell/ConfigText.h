#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Reading of the configuration texts: the C library's number rules (atoi, atol, strtod) with a defined
// result where C leaves overflow undefined, and the splitting of lists at one-character separators.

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

// Cuts `text` at every occurrence of any character of `delimiters`; empty fields are dropped, so repeated,
// leading and trailing delimiters produce none.
std::vector<std::string> splitString(std::string_view text, std::string_view delimiters);
// Field `index` read with atoiText, or 0 when the list is shorter.
int intField(const std::vector<std::string>& fields, size_t index);
int64_t longField(const std::vector<std::string>& fields, size_t index);
// Field `index`, or the empty text when the list is shorter.
std::string textField(const std::vector<std::string>& fields, size_t index);

// The settings key "k%d_%s" of machine `number` and a base name such as "kol_vo_line".
std::string machineSettingKey(int number, std::string_view baseName);
