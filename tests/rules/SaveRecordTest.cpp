#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "rules/SaveRecord.h"

namespace {

TEST(SaveRecord, ComposeWritesAllDigitsAndSwapsCountersFiveAndSix) {
    const BoostCounters counters{1, 2, 3, 4, 5, 6, 7, 8};
    EXPECT_EQ(composeSaveRecord(12, 7, 54, boostCountersText(counters)), "12,7,54,1.2.3.4.5.7.6.8");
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
        EXPECT_EQ(composeSaveRecord(fields.balance, fields.level, fields.experience,
                                    boostCountersText(counters.counters)),
                  record);
    }
}

TEST(SaveRecord, CountersFiveAndSixMapBackFromTheirTextPositions) {
    const BoostCountersReading read = readBoostCounters("0.0.0.0.0.9.8.0");
    EXPECT_EQ(read.counters[5], 8);
    EXPECT_EQ(read.counters[6], 9);
    EXPECT_EQ(boostCountersText(readBoostCounters("1.2.3.4.5.6.7.8").counters), ",1.2.3.4.5.6.7.8");
}

struct CorruptCase {
    const char* name;
    const char* record;
    int64_t balance;
    int level;
    int64_t experience;
    const char* boostText;
};

TEST(SaveRecord, CorruptedRecordsReadAsSaneValuesAndSaySo) {
    const CorruptCase cases[] = {
        {"empty", "", 0, 1, 0, ""},
        {"no number", "abc", 0, 1, 0, ""},
        {"too few fields", "2500,3", 2500, 3, 0, ""},
        {"too many fields", "2500,3,40,0.0.0.0.0.0.0.0,77", 2500, 3, 40, "0.0.0.0.0.0.0.0"},
        {"balance beyond 64 bits", "99999999999999999999,3,40,0.0.0.0.0.0.0.0", 0, 3, 40, "0.0.0.0.0.0.0.0"},
        {"experience beyond 64 bits", "10,3,-99999999999999999999,0.0.0.0.0.0.0.0", 10, 3, 0, "0.0.0.0.0.0.0.0"},
        {"level beyond 32 bits", "10,4294967297,40,0.0.0.0.0.0.0.0", 10, 1, 40, "0.0.0.0.0.0.0.0"},
        {"negative balance", "-5,3,40,0.0.0.0.0.0.0.0", 0, 3, 40, "0.0.0.0.0.0.0.0"},
        {"level 0", "10,0,40,0.0.0.0.0.0.0.0", 10, 1, 40, "0.0.0.0.0.0.0.0"},
        {"trailing junk", "10x,3,40,0.0.0.0.0.0.0.0", 0, 3, 40, "0.0.0.0.0.0.0.0"},
    };
    for (const CorruptCase& c : cases) {
        const SaveRecordFields read = readSaveRecord(c.record);
        EXPECT_EQ(read.balance, c.balance) << c.name;
        EXPECT_EQ(read.level, c.level) << c.name;
        EXPECT_EQ(read.experience, c.experience) << c.name;
        EXPECT_EQ(read.boostText, c.boostText) << c.name;
        EXPECT_FALSE(read.repairs.empty()) << c.name;
    }
}

TEST(SaveRecord, ShortOrBrokenCounterListsReadAsZero) {
    const struct {
        const char* text;
        BoostCounters counters;
    } cases[] = {
        {"", {}},
        {"1.2.3", {1, 2, 3, 0, 0, 0, 0, 0}},
        {"1..2", {1, 2, 0, 0, 0, 0, 0, 0}},  // an empty value is dropped, not read as 0
        {"1.2.3.4.5.6.7.8.9", {1, 2, 3, 4, 5, 7, 6, 8}},
        {"1.x.3.4.5.6.7.8", {1, 0, 3, 4, 5, 7, 6, 8}},
        {"1.99999999999.3.4.5.6.7.8", {1, 0, 3, 4, 5, 7, 6, 8}},
    };
    for (const auto& c : cases) {
        const BoostCountersReading read = readBoostCounters(c.text);
        EXPECT_EQ(read.counters, c.counters) << '"' << c.text << '"';
        EXPECT_FALSE(read.repairs.empty()) << '"' << c.text << '"';
    }
}

}  // namespace
