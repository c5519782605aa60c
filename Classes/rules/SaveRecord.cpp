#include "rules/SaveRecord.h"

#include <cinttypes>
#include <charconv>
#include <cstdio>
#include <optional>

#include "rules/ConfigText.h"
#include "rules/Notes.h"

namespace {

constexpr size_t kRecordFieldCount = 4;
constexpr int kDefaultLevel = 1;

// The text position of each counter: the sixth and seventh values are counters 6 and 5.
constexpr std::array<size_t, kBoostCounterCount> kCounterInText{0, 1, 2, 3, 4, 6, 5, 7};

// An optional sign and decimal digits, nothing else, within the range of T.
template <typename T>
std::optional<T> wholeNumber(std::string_view text) {
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    T value = 0;
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    if (result.ec != std::errc() || result.ptr != end) return std::nullopt;
    return value;
}

template <typename T>
T readField(const std::vector<std::string>& fields, size_t index, const char* name, T lowest,
            std::vector<std::string>& repairs) {
    if (index >= fields.size()) return lowest;
    const std::string& text = fields[index];
    const std::optional<T> value = wholeNumber<T>(text);
    if (!value) {
        repairs.push_back(formatLine("Save record: %s \"%s\" is no whole number in range, read as %lld", name,
                                     text.c_str(), static_cast<long long>(lowest)));
        return lowest;
    }
    if (*value < lowest) {
        repairs.push_back(formatLine("Save record: %s %s is below %lld, read as %lld", name, text.c_str(),
                                     static_cast<long long>(lowest), static_cast<long long>(lowest)));
        return lowest;
    }
    return *value;
}

}  // namespace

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
        read.repairs.push_back(formatLine("Save record \"%.*s\": %zu fields of 4, %s", static_cast<int>(record.size()),
                                          record.data(), fields.size(), verdict));
    }
    read.balance = readField<int64_t>(fields, 0, "balance", 0, read.repairs);
    read.level = readField<int>(fields, 1, "level", kDefaultLevel, read.repairs);
    read.experience = readField<int64_t>(fields, 2, "experience", 0, read.repairs);
    read.boostText = textField(fields, 3);
    return read;
}

std::string boostCountersText(const BoostCounters& counters) {
    std::string text;
    for (size_t position = 0; position < kBoostCounterCount; ++position) {
        text += position == 0 ? "," : ".";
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
        const size_t position = kCounterInText[counter];
        if (position >= values.size()) continue;
        const std::optional<int> value = wholeNumber<int>(values[position]);
        if (value) {
            read.counters[counter] = *value;
        } else {
            read.repairs.push_back(formatLine("Boost counter %zu: \"%s\" is no whole number in range, read as 0",
                                              counter, values[position].c_str()));
        }
    }
    return read;
}
