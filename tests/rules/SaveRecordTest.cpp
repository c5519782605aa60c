/*
 * Pins the text form of a saved game: balance, level and experience followed by eight
 * dot-separated boost counters, with commas between the four fields. Writing goes through
 * boostCountersText into composeSaveRecord. Reading takes two steps, readSaveRecord for the fields
 * and then readBoostCounters on the boostText it returns. In the cases here malformed input still
 * yields values, and a non-empty repairs list tells that something had to be filled in or dropped.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <string>

#include "rules/SaveRecord.h"

namespace {

TEST(SaveRecord, ComposeWritesAllDigitsAndSwapsCountersFiveAndSix) {
    const BoostCounters counters{1, 2, 3, 4, 5, 6, 7, 8};
    // Counting from 0, counters 5 and 6 hold 6 and 7 but come out as 7.6, because the text puts
    // counter 6 ahead of counter 5. Reading undoes the same swap, so the order has to change on
    // both sides or on neither.
    EXPECT_EQ(composeSaveRecord(12, 7, 54, boostCountersText(counters)), "12,7,54,1.2.3.4.5.7.6.8");
    // Both 5000000000 and 9876543210 exceed 32 bits, so a narrower type anywhere on the way to the
    // text would break this line.
    EXPECT_EQ(composeSaveRecord(5000000000, 1, 9876543210, boostCountersText({})),
              "5000000000,1,9876543210,0.0.0.0.0.0.0.0");
    EXPECT_EQ(composeSaveRecord(1000, 1, 0, boostCountersText({})), "1000,1,0,0.0.0.0.0.0.0.0");
}

TEST(SaveRecord, ValidRecordsReadBackExactly) {
    const std::string records[] = {"1000,1,0,0.0.0.0.0.0.0.0", "12,7,54,1.2.3.4.5.7.6.8",
                                   "9223372036854775807,545,2146435199,9.8.7.6.5.4.3.2"};
    for (const std::string& record : records) {
        const SaveRecordFields fields = readSaveRecord(record);
        const BoostCountersReading counters = readBoostCounters(fields.boostText);
        EXPECT_TRUE(fields.repairs.empty()) << record;
        EXPECT_TRUE(counters.repairs.empty()) << record;
        // The record must come back character for character, so the swap made on reading and the
        // one made on writing have to cancel out.
        EXPECT_EQ(composeSaveRecord(fields.balance, fields.level, fields.experience,
                                    boostCountersText(counters.counters)),
                  record);
    }
}

TEST(SaveRecord, CountersFiveAndSixMapBackFromTheirTextPositions) {
    const BoostCountersReading read = readBoostCounters("0.0.0.0.0.9.8.0");
    EXPECT_EQ(read.counters[5], 8);
    EXPECT_EQ(read.counters[6], 9);
    // The leading comma is part of what boostCountersText returns, which is how composeSaveRecord
    // gets its third separator; the text handed to readBoostCounters has none.
    EXPECT_EQ(boostCountersText(readBoostCounters("1.2.3.4.5.6.7.8").counters), ",1.2.3.4.5.6.7.8");
}

struct ReadCase {
    const char* name;
    const char* record;
    int64_t balance;
    int level;
    int64_t experience;
    const char* boostText;
    bool repaired;
};

TEST(SaveRecord, FieldsAreReadByTheCLeadingDigitsRuleAndOnlyWhatItCannotAnswerIsRepaired) {
    constexpr int64_t kMax = INT64_MAX;
    constexpr int64_t kMin = INT64_MIN;
    const char* zeros = "0.0.0.0.0.0.0.0";
    // Leading blanks are skipped and reading stops at the first non-digit, so 5000abc gives 5000
    // and abc gives 0, neither being a repair. Numbers out of range clamp instead of wrapping:
    // level 4294967297 becomes INT_MAX, not the 1 left in its low 32 bits. Repairs mark a level
    // below 1, which is raised to 1, and a field count other than four.
    const ReadCase cases[] = {
        {"a blank before the balance", " 5000,3,40,0.0.0.0.0.0.0.0", 5000, 3, 40, zeros, false},
        {"a stray character after the balance", "5000abc,3,40,0.0.0.0.0.0.0.0", 5000, 3, 40, zeros, false},
        {"signs and blanks", "+12,\t7x, -54,0.0.0.0.0.0.0.0", 12, 7, -54, zeros, false},
        {"balance beyond 64 bits", "99999999999999999999,3,40,0.0.0.0.0.0.0.0", kMax, 3, 40, zeros, false},
        {"experience below 64 bits", "10,3,-99999999999999999999,0.0.0.0.0.0.0.0", 10, 3, kMin, zeros, false},
        {"level beyond 32 bits", "10,4294967297,40,0.0.0.0.0.0.0.0", 10, INT_MAX, 40, zeros, false},
        {"negative balance", "-5,3,40,0.0.0.0.0.0.0.0", -5, 3, 40, zeros, false},
        {"balance without digits", "abc,3,40,0.0.0.0.0.0.0.0", 0, 3, 40, zeros, false},
        {"level 0", "10,0,40,0.0.0.0.0.0.0.0", 10, 1, 40, zeros, true},
        {"negative level", "10,-4,40,0.0.0.0.0.0.0.0", 10, 1, 40, zeros, true},
        {"level without digits", "10,x3,40,0.0.0.0.0.0.0.0", 10, 1, 40, zeros, true},
        {"empty", "", 0, 1, 0, "", true},
        {"one field", "2500x", 2500, 1, 0, "", true},
        {"too few fields", "2500,3", 2500, 3, 0, "", true},
        {"too many fields", "2500,3,40,0.0.0.0.0.0.0.0,77", 2500, 3, 40, zeros, true},
    };
    for (const ReadCase& c : cases) {
        const SaveRecordFields read = readSaveRecord(c.record);
        EXPECT_EQ(read.balance, c.balance) << c.name;
        EXPECT_EQ(read.level, c.level) << c.name;
        EXPECT_EQ(read.experience, c.experience) << c.name;
        EXPECT_EQ(read.boostText, c.boostText) << c.name;
        EXPECT_EQ(!read.repairs.empty(), c.repaired) << c.name;
    }
}

TEST(SaveRecord, CountersAreReadByTheCLeadingDigitsRuleAndMissingOnesAsZero) {
    // The expected counters stand in memory order, so the text values 6.7 appear as 7, 6. A repair
    // is reported when the text does not hold exactly eight values: missing ones become 0 and a
    // ninth is ignored.
    const struct {
        const char* text;
        BoostCounters counters;
        bool repaired;
    } cases[] = {
        {"1.2x. 3.4.5.6.7.8", {1, 2, 3, 4, 5, 7, 6, 8}, false},
        {"1.x.3.4.5.6.7.8", {1, 0, 3, 4, 5, 7, 6, 8}, false},
        {"1.99999999999.3.4.5.6.7.-99999999999", {1, INT_MAX, 3, 4, 5, 7, 6, INT_MIN}, false},
        {"", {}, true},
        {"1.2.3", {1, 2, 3, 0, 0, 0, 0, 0}, true},
        {"1..2", {1, 2, 0, 0, 0, 0, 0, 0}, true},  // an empty value is dropped, not read as 0
        {"1.2.3.4.5.6.7.8.9", {1, 2, 3, 4, 5, 7, 6, 8}, true},
    };
    for (const auto& c : cases) {
        const BoostCountersReading read = readBoostCounters(c.text);
        EXPECT_EQ(read.counters, c.counters) << '"' << c.text << '"';
        EXPECT_EQ(!read.repairs.empty(), c.repaired) << '"' << c.text << '"';
    }
}

}  // namespace
