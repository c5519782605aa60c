#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The save record, the text under "USER_DATA", free of the engine. Four fields separated by ",": the coin
// balance ("%lld"), the level ("%d"), the experience within the level ("%lld") and the eight boost counters
// ("%d" each, separated by "."). Empty fields are dropped when a record is read.

constexpr size_t kBoostCounterCount = 8;
using BoostCounters = std::array<int, kBoostCounterCount>;

// The record text. `boostText` is the boost counters' text, which brings the "," before the fourth field.
std::string composeSaveRecord(int64_t balance, int level, int64_t experience, std::string_view boostText);

// A record read field by field with the C rules: the balance and the experience as atoll reads them, the level
// as atoi does (leading blanks, a sign and the leading digits; whatever follows is ignored, a value out of
// range saturates). A record pushed with a stray character keeps its coins, and a negative balance or
// experience stays as it is. A missing field takes its default: a balance or experience of 0, a level of 1.
// A level below 1 (also a field without digits, which reads as 0) reads as 1: levels start at 1. Each repair
// is described by one line of `repairs`; a record of four fields with a level of 1 or more has none.
struct SaveRecordFields {
    int64_t balance = 0;
    int level = 1;
    int64_t experience = 0;
    // The fourth field as written, for readBoostCounters; empty when missing.
    std::string boostText;
    std::vector<std::string> repairs;
};
SaveRecordFields readSaveRecord(std::string_view record);

// The counters' text: "," then counters 0, 1, 2, 3, 4, 6, 5, 7 (counters 5 and 6 change places in the text).
std::string boostCountersText(const BoostCounters& counters);

// Counters from "c0.c1.c2.c3.c4.c6.c5.c7", mapping the text's sixth and seventh values back to counters 6
// and 5. Each value is read as atoi reads it; a missing value reads as 0 and values beyond the eighth are
// ignored, each described by one line of `repairs`.
struct BoostCountersReading {
    BoostCounters counters{};
    std::vector<std::string> repairs;
};
BoostCountersReading readBoostCounters(std::string_view text);
