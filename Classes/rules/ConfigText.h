#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/CNumber.h"

// Reading of the configuration texts: the C library's number rules (base/CNumber.h) and the splitting of
// lists at one-character separators.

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
