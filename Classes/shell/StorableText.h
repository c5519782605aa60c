#pragma once

#include <string>
#include <string_view>

// The text as the settings file can hold it: valid UTF-8 made only of characters that XML 1.0 allows.
// Every byte that starts no well-formed UTF-8 sequence, and every character XML forbids (control characters
// other than tab, line feed and carriage return, U+FFFE, U+FFFF), becomes U+FFFD; valid text is unchanged.
// The store keeps this form in memory, so a value reads the same before and after the file is reloaded.
std::string storableText(std::string_view text);
