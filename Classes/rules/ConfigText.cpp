/*
 * Cuts configuration text into fields and reads single fields out; an index past the end gives 0
 * or empty text instead of an out-of-range access.
 */
#include "rules/ConfigText.h"

#include <cstdio>

std::vector<std::string> splitString(std::string_view text, std::string_view delimiters) {
    std::vector<std::string> fields;
    size_t start = 0;
    while (start <= text.size()) {
        const size_t end = text.find_first_of(delimiters, start);
        const size_t stop = end == std::string_view::npos ? text.size() : end;
        // A dropped empty piece shifts the later ones down: "1##2" cut at "#" gives two fields,
        // with "2" at index 1.
        if (stop > start) fields.emplace_back(text.substr(start, stop - start));
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return fields;
}

int intField(const std::vector<std::string>& fields, size_t index) {
    return index < fields.size() ? atoiText(fields[index]) : 0;
}

int64_t longField(const std::vector<std::string>& fields, size_t index) {
    return index < fields.size() ? atolText(fields[index]) : 0;
}

std::string textField(const std::vector<std::string>& fields, size_t index) {
    return index < fields.size() ? fields[index] : std::string();
}

std::string machineSettingKey(int number, std::string_view baseName) {
    char prefix[24];
    // The longest int takes 11 characters, so with "k", "_" and the terminator 14 of the 24 bytes
    // are used.
    std::snprintf(prefix, sizeof prefix, "k%d_", number);
    return std::string(prefix).append(baseName);
}
