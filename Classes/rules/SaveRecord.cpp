/*
 * Turns the save record into text and back, and does the same for the boost counters nested in its
 * last field. Saving runs boostCountersText first and hands its result to composeSaveRecord;
 * loading runs readSaveRecord and then readBoostCounters on the boostText it returns. Reading
 * never rejects a record: each part is read on its own, and what had to be defaulted or ignored is
 * told in the repairs list.
 */
#include "rules/SaveRecord.h"

#include <cinttypes>
#include <cstdio>

#include "rules/ConfigText.h"
#include "rules/Notes.h"

namespace {

constexpr size_t kRecordFieldCount = 4;
constexpr int kDefaultLevel = 1;

// The text position of each counter: the sixth and seventh values are counters 6 and 5.
constexpr std::array<size_t, kBoostCounterCount> kCounterInText{0, 1, 2, 3, 4, 6, 5, 7};

// The level read with atoi; a level starts at 1, so a value below it (a field that is no number reads as 0)
// reads as 1.
int readLevel(const std::vector<std::string>& fields, std::vector<std::string>& repairs) {
    // No repair line is added here, because readSaveRecord has already noted the short field
    // count.
    if (fields.size() < 2) return kDefaultLevel;
    const int level = intField(fields, 1);
    if (level >= kDefaultLevel) return level;
    repairs.push_back(
        formatLine("Save record: level \"%s\" reads as %d, below 1; read as 1", fields[1].c_str(), level));
    return kDefaultLevel;
}

}  // namespace

// No comma is written between the experience and boostText: 500, 3, 20 and ",0.0.0.0.0.0.0.0" give
// "500,3,20,0.0.0.0.0.0.0.0".
std::string composeSaveRecord(int64_t balance, int level, int64_t experience, std::string_view boostText) {
    std::string record = formatLine("%" PRId64 ",%d,%" PRId64, balance, level, experience);
    record += boostText;
    return record;
}

SaveRecordFields readSaveRecord(std::string_view record) {
    const std::vector<std::string> fields = splitString(record, ",");
    SaveRecordFields read;
    if (fields.size() != kRecordFieldCount) {
        const char* verdict = fields.size() < kRecordFieldCount ? "the missing ones read as defaults"
                                                                : "the extra ones are ignored";
        // The record is a view that need not end in a zero byte, so it is printed with an explicit
        // length.
        read.repairs.push_back(formatLine("Save record \"%.*s\": %zu fields of 4, %s", static_cast<int>(record.size()),
                                          record.data(), fields.size(), verdict));
    }
    read.balance = longField(fields, 0);
    read.level = readLevel(fields, read.repairs);
    read.experience = longField(fields, 2);
    read.boostText = textField(fields, 3);
    return read;
}

std::string boostCountersText(const BoostCounters& counters) {
    std::string text;
    for (size_t position = 0; position < kBoostCounterCount; ++position) {
        text += position == 0 ? "," : ".";
        // Position 5 writes counter 6 and position 6 writes counter 5.
        text += std::to_string(counters[kCounterInText[position]]);
    }
    return text;
}

BoostCountersReading readBoostCounters(std::string_view text) {
    const std::vector<std::string> values = splitString(text, ".");
    BoostCountersReading read;
    if (values.size() != kBoostCounterCount) {
        const char* verdict = values.size() < kBoostCounterCount ? "the missing ones read as 0"
                                                                 : "the extra ones are ignored";
        read.repairs.push_back(formatLine("Boost counters \"%.*s\": %zu values of 8, %s", static_cast<int>(text.size()),
                                          text.data(), values.size(), verdict));
    }
    for (size_t counter = 0; counter < kBoostCounterCount; ++counter) {
        // The table only exchanges 5 and 6, so it is its own inverse and serves both directions;
        // changing it for anything but a plain swap would need a second table here.
        read.counters[counter] = intField(values, kCounterInText[counter]);
    }
    return read;
}
