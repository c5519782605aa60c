/*
 * Pins down what a first start writes into the settings file and how later starts complete it. The
 * expected tables are built here independently and compared with the file, while the fixture's
 * scripted random numbers and clock make the drawn spin numbers predictable.
 * UserSettings::shared() sets off the start-up work, so files, engine user defaults and scripted
 * draws have to be prepared before it is called. Tests that need several starts call relaunch()
 * between them, and one test calls StartSettingsGame::setFirstSettingUSER() directly to repeat
 * just the draw.
 */
#include <algorithm>
#include <array>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "support/ShellTest.h"
#include "engine/FileUtils.h"
#include "engine/PropertyList.h"
#include "engine/Value.h"
#include "engine/UserDefault.h"
#include "shell/StartSettingsGame.h"
#include "shell/UserSettings.h"

namespace shell::test {
namespace {

// 11 application switches + 11 global keys + 30 machines x 17 keys + 14 player keys.
constexpr size_t kFirstRunKeyCount = 546;

using Entries = std::map<std::string, std::string>;

// One value that replaces the common one on several machines. baseName lacks the machine prefix:
// machine 3 and "setting_array_scatter" stand for the key "k3_setting_array_scatter".
struct MachineOverride {
    std::vector<int> machines;
    const char* baseName;
    const char* value;
};

// The factory tables as the game ships them, one row per value; the player values are checked apart.
Entries factoryTables() {
    const Entries switches = {
        {"save", "1"},
        {"appodeal", "0"},
        {"particle_setting", "1"},
        {"music_settings", "1"},
        {"sounds_settings", "1"},
        {"voice_settings", "1"},
        {"log_facebook", "0"},
        {"notification_settings", "1"},
        {"chartboost_banner", "0"},
        {"chartboost_banner_bool", "1"},
        {"count_start_game", "0"},
    };
    // Some values depend on each other: SHOP_inap repeats the first number of each row of
    // ALL_inAppSettings, and ALL_set_number lists each number from 1 to 30 once, as many as
    // ALL_set_kol says.
    const Entries globals = {
        {"ALL_set_kol", "30"},
        {"ALL_set_number", "4#3#6#2#1#5#7#8#9#10#11#12#13#14#15#18#17#16#25#26#27#28#29#30#19#20#21#22#23#24"},
        {"ALL_set_level",
         "1#2#4#6#8#10#12#14#16#18#20#22#24#26#28#30#32#34#36#38#40#42#44#46#48#50#52#54#56#58#60#62#64#68#70"},
        {"ALL_reklama", ""},
        {"ALL_stavka_array",
         "1#1,2#1,5#2,10#3,15#4,25#5,50#6,75#7,100#8,125#9,150#10,200#11,250#13,300#15,350#17,400#"
         "19,450#21,500#23,750#25,1000#27,1250#30,1500#34,1750#38,2000#40"},
        {"ALL_inAppSettings",
         "12000#12000#15#1.99 USD%36000#36000#40#4.99 USD%90000#90000#100#9.99 USD%252000#252000#"
         "250#19.99 USD%875000#875000#750#49.99 USD%2400000#2400000#2000#99.99 USD"},
        {"ALL_set_balance",
         "0,60/1,10/0,50/1,5/0,40/1,5/0,100/1,5/0,70/1,5/0,50/1,5/0,100/1,5/0,70/1,5/0,50/1,5/0,100/1,5"},
        {"SHOP_inap", "12000#36000#90000#252000#875000#2400000"},
        {"SHOP_free", "50#60#80#110#150#200"},
        {"SETTING_PARANOYA_SOUND", "0"},
        {"SETTING_Me_banner", "0"},
    };
    // Values that each of the 30 machines starts from, under names without the machine prefix. The
    // 17 rows account for 510 keys.
    const std::vector<std::pair<const char*, const char*>> machineCommon = {
        {"stolbci_setting", "5"},
        {"stroki_setting", "3"},
        {"kol_vo_line", "25"},
        {"set_line_all", "1,1,1,1,1#2,2,2,2,2#0,0,0,0,0#2,1,0,1,2#0,1,2,1,0#1,2,2,2,1#1,0,0,0,1#2,2,1,0,0#0,0,1,2,2#"
         "1,0,1,2,1#1,2,1,0,1#2,1,1,1,2#0,1,1,1,0#2,1,2,1,2#0,1,0,1,0#1,1,2,1,1#1,1,0,1,1#2,2,0,2,2#"
         "0,0,2,0,0#2,0,0,0,2#0,2,2,2,0#1,0,2,0,1#1,2,0,2,1#2,0,2,0,2#0,2,0,2,0#0,2,1,0,2#2,0,1,2,0#"
         "2,0,1,0,2#0,2,1,2,0#0,1,2,2,1"},
        {"stavka_number", "3"},
        {"stavka_array", "-"},
        {"kol_vo_symbol", "9"},
        {"setting_array_scatter", "7,10,15"},
        {"setting_rnd", "140#140#140#139#139#138#130#127#118#103#117#121#0#0"},
        {"setting_rnd_2", "139#139#139#140#140#140#138#130#120#122#117#114#0#0"},
        {"win_set_symbol_array", "3#3#3#3#3#3#3#3#3#3"},
        {"Scatter_symbol_coin", "0,0,0,0,0"},
        {"symbol_win_array", "0,0,2,3,10#0,0,3,5,20#0,0,5,10,50#0,0,10,30,100#0,0,20,70,200#0,0,30,100,500#"
         "0,0,40,150,1000#0,0,100,500,2000#0,0,200,1000,5000#0,0,100,500,2000"},
        {"BonusGame3Symbol", "2,5,7,10,80,50"},
        {"BonusGame4Symbol", "4,7,9,12,80,50"},
        {"BonusGame5Symbol", "6,9,11,14,80,50"},
        {"GB_shag_random", "4"},
    };
    // Each base name here also occurs in the common table, so an override changes a value and adds
    // no key. No machine has two rows for the same name, which makes the order of the rows
    // irrelevant.
    const std::vector<MachineOverride> machineOverrides = {
        {{1, 16, 21}, "BonusGame3Symbol", "2,5,5,7,10,80,50"},
        {{1, 16, 21}, "BonusGame4Symbol", "4,7,7,9,12,80,50"},
        {{1, 16, 21}, "BonusGame5Symbol", "6,9,9,11,14,80,50"},
        {{15}, "BonusGame3Symbol", "2,5,7,7,10,80,50"},
        {{15}, "BonusGame4Symbol", "4,7,9,9,12,80,50"},
        {{15}, "BonusGame5Symbol", "6,9,11,11,14,80,50"},
        {{8, 28}, "BonusGame3Symbol", "0,0,0,0,80"},
        {{8, 28}, "BonusGame4Symbol", "0,0,0,0,80"},
        {{8, 28}, "BonusGame5Symbol", "0,0,0,0,80"},
        {{2, 7, 22, 26}, "win_set_symbol_array", "2#3#3#3#3#3#3#2#2#2"},
        {{2, 7, 22, 26}, "Scatter_symbol_coin", "0,2,5,20,500"},
        {{2, 7, 22, 26}, "symbol_win_array",
         "0,2,5,25,100#0,0,5,25,100#0,0,10,50,125#0,0,10,50,125#0,0,15,75,250#0,0,15,75,250#0,0,20,100,400#"
         "0,2,25,125,750#0,2,25,125,750#0,10,250,2500,9000"},
        {{3, 25}, "setting_array_scatter", "7,0,0"},
        {{3, 25}, "win_set_symbol_array", "3#3#3#3#3#3#2#2#2#2"},
        {{3, 25}, "symbol_win_array",
         "0,0,5,20,100#0,0,5,20,100#0,0,5,20,100#0,0,10,40,150#0,0,10,40,150#0,0,10,40,150#0,5,15,75,250#"
         "0,5,25,10,500#0,5,50,200,1000#0,10,100,1000,5000"},
        {{5, 27}, "win_set_symbol_array", "2#3#3#3#3#3#2#2#2#2"},
        {{5, 27}, "Scatter_symbol_coin", "0,0,18,180,1800"},
        {{5, 27}, "symbol_win_array",
         "0,2,5,25,100#0,0,5,25,100#0,0,5,25,10#0,0,5,25,100#0,0,5,40,150#0,0,5,40,150#0,5,30,100,750#"
         "0,5,30,100,750#0,5,40,400,2000#0,10,100,1000,5000"},
        {{9, 23}, "win_set_symbol_array", "3#3#3#3#3#3#3#2#2#2"},
        {{9, 23}, "Scatter_symbol_coin", "0,2,5,20,500"},
        {{9, 23}, "symbol_win_array",
         "0,0,5,25,100#0,0,10,25,100#0,0,10,50,125#0,0,10,50,125#0,0,15,75,250#0,0,20,100,400#0,0,20,100,400#"
         "0,2,25,125,750#0,2,25,125,750#0,10,250,2500,9000"},
        {{12, 30}, "win_set_symbol_array", "2#3#3#3#3#3#3#2#2#2"},
        {{12, 30}, "Scatter_symbol_coin", "0,2,5,20,500"},
        {{12, 30}, "symbol_win_array",
         "0,2,5,25,100#0,0,10,25,100#0,0,10,50,125#0,0,10,50,125#0,0,15,75,250#0,0,15,75,250#0,0,20,100,400#"
         "0,2,25,125,750#0,2,25,125,750#0,10,250,2500,9000"},
    };
    Entries all = switches;
    // insert() would silently keep the first value of a repeated key. The two tables share none,
    // which gives 22 entries at this point.
    all.insert(globals.begin(), globals.end());
    for (int n = 1; n <= 30; ++n) {
        for (const auto& [base, value] : machineCommon) all["k" + std::to_string(n) + "_" + base] = value;
    }
    // Has to run after the common values are filled in, or they would overwrite the machine's own.
    // Machine 3 first gets "7,10,15" for setting_array_scatter and ends with "7,0,0".
    for (const MachineOverride& o : machineOverrides) {
        for (int n : o.machines) all["k" + std::to_string(n) + "_" + o.baseName] = o.value;
    }
    return all;
}

// The 14 player keys of a fresh start. Only USER_SETTING_3 to USER_SETTING_6 depend on the random
// draw; spins gives them in key order, after the shuffle.
Entries playerValues(const std::array<const char*, 4>& spins) {
    return {
        {"USER_Rate", "0"},
        {"USER_Status", "0"},
        {"USER_FB_connect", "1"},
        {"USER_DATA", "1000,1,0,0.0.0.0.0.0.0.0"},
        {"USER_SETTING", "0"},
        {"USER_SETTING_8", "10"},
        {"USER_SETTING_9", "0"},
        {"USER_SETTING_1", "1"},
        {"USER_SETTING_2", "0"},
        {"USER_SETTING_3", spins[0]},
        {"USER_SETTING_4", spins[1]},
        {"USER_SETTING_5", spins[2]},
        {"USER_SETTING_6", spins[3]},
        {"USER_SETTING_7", "23"},
    };
}

class StartSettingsGameTest : public ShellTest {
protected:
    // Starts over as a new process on a writable folder without the settings file and with an empty engine
    // user-default store, which it returns.
    gx::UserDefault& startOverWithoutFiles() {
        relaunch();
        std::filesystem::remove(settingsPath());
        // Callers put their old values into this store through the returned reference, after this
        // call and before UserSettings::shared() looks for them.
        gx::UserDefault& legacy = gx::UserDefault::instance();
        std::filesystem::remove(gx::UserDefault::filePath());
        legacy.purge();
        return legacy;
    }
};

TEST_F(StartSettingsGameTest, FirstRunFileHoldsTheFactoryTablesKeyByKey) {
    Entries expected = factoryTables();
    // With no scripted draws each draw counts as 0, which gives the lowest number of each range
    // and leaves the order unshuffled.
    const Entries player = playerValues({"2", "7", "12", "17"});
    expected.insert(player.begin(), player.end());
    // A key listed in two tables would collapse into one map entry, so the count catches slips in
    // the tables before the code under test is blamed.
    ASSERT_EQ(expected.size(), kFirstRunKeyCount) << "the fixture itself";

    UserSettings::shared();

    const Entries written = fileEntries();
    EXPECT_EQ(written.size(), kFirstRunKeyCount);
    // Checking in both directions names each missing, wrong or extra key, where comparing the
    // whole maps would print hundreds of entries.
    for (const auto& [key, value] : expected) {
        const auto it = written.find(key);
        if (it == written.end()) {
            ADD_FAILURE() << "missing key " << key;
        } else {
            EXPECT_EQ(it->second, value) << "key " << key;
        }
    }
    for (const auto& [key, value] : written) {
        EXPECT_TRUE(expected.count(key)) << "unexpected key " << key << " = " << value;
    }
}

TEST_F(StartSettingsGameTest, ScriptedStartDrawsOneSpinPerRangeThenSeedsThenShuffles) {
    // The first four draws pick the spin numbers: the two low bits are added to 2, 7, 12 and 17.
    // The draws after that are taken in pairs, each naming two positions to swap. Draws beyond the
    // end of the list count as 0.
    struct Case {
        const char* what;
        std::vector<uint32_t> draws;
        std::array<int, 4> spins;
    };
    // In the third case 0xFFFFFFFD, 6, 0x80000000 and 7 have the low bits 1, 2, 0 and 3, giving 3,
    // 9, 12 and 20; the pair 0x11, 0x10 then swaps positions 1 and 0. In the last case the swaps
    // 0-1, 2-3 and 1-0 lead from 2, 7, 12, 17 to 2, 7, 17, 12.
    const Case cases[] = {
        {"zero draws: bottoms of the ranges, every swap a no-op", {}, {2, 7, 12, 17}},
        {"tops of the ranges, swaps 0-3 and 1-2", {3, 3, 3, 3, 0, 3, 1, 2}, {20, 15, 10, 5}},
        {"only the two low bits count, swap 1-0", {0xFFFFFFFD, 0x6, 0x80000000, 0x7, 0x11, 0x10}, {9, 3, 12, 20}},
        {"a later swap undoes an earlier one", {0, 0, 0, 0, 0, 1, 2, 3, 1, 0}, {2, 7, 17, 12}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        relaunch();
        // Without the file the next shared() goes through a complete first run, and the draws
        // happen again.
        std::filesystem::remove(settingsPath());
        scripted.draws.assign(c.draws.begin(), c.draws.end());
        // Cleared after relaunch(), so the list compared below holds the calls of this start
        // alone.
        scripted.calls.clear();

        UserSettings* settings = UserSettings::shared();

        EXPECT_EQ(settings->getIntegerForKey("USER_SETTING_3"), c.spins[0]);
        EXPECT_EQ(settings->getIntegerForKey("USER_SETTING_4"), c.spins[1]);
        EXPECT_EQ(settings->getIntegerForKey("USER_SETTING_5"), c.spins[2]);
        EXPECT_EQ(settings->getIntegerForKey("USER_SETTING_6"), c.spins[3]);
        // The exact sequence is part of the check: four draws for the numbers, the clock, the
        // seeding with the scripted time, then 24 draws for twelve swaps. Moving or adding a draw
        // would shift what each scripted number means.
        std::vector<std::string> order(4, "arc4random");
        order.push_back("time");
        order.push_back("srand48 " + std::to_string(scripted.now));
        order.insert(order.end(), 24, "arc4random");
        EXPECT_EQ(scripted.calls, order);
    }
}

TEST_F(StartSettingsGameTest, ScriptedSpinsAlwaysTakeOneValueFromEachRange) {
    UserSettings* settings = UserSettings::shared();
    uint32_t state = 12345;
    for (int run = 0; run < 200; ++run) {
        scripted.draws.clear();
        // One run uses 28 draws, four for the numbers and 24 for the swaps, so the script is
        // filled exactly.
        for (int k = 0; k < 28; ++k) {
            // A linear congruential generator that relies on unsigned wrap-around, so each test
            // run sees the same numbers. Its lowest bits repeat after a few steps and the code
            // under test uses just the two lowest, hence the shift by 7.
            state = state * 1664525u + 1013904223u;
            scripted.draws.push_back(state >> 7);
        }
        StartSettingsGame::setFirstSettingUSER();
        std::array<int, 4> spins = {settings->getIntegerForKey("USER_SETTING_3"),
                                    settings->getIntegerForKey("USER_SETTING_4"),
                                    settings->getIntegerForKey("USER_SETTING_5"),
                                    settings->getIntegerForKey("USER_SETTING_6")};
        // Sorting undoes the shuffle. The ranges 2-5, 7-10, 12-15 and 17-20 do not overlap, so the
        // k-th smallest number must come from the k-th range: 9, 3, 12, 20 becomes 3, 9, 12, 20.
        std::sort(spins.begin(), spins.end());
        const int rangeStarts[] = {2, 7, 12, 17};
        for (size_t k = 0; k < spins.size(); ++k) {
            EXPECT_GE(spins[k], rangeStarts[k]) << "run " << run;
            EXPECT_LE(spins[k], rangeStarts[k] + 3) << "run " << run;
        }
        EXPECT_EQ(settings->getIntegerForKey("USER_SETTING_7"), 23);
    }
}

TEST_F(StartSettingsGameTest, ValuesOfTheEngineUserDefaultStoreReplaceThePlayerDefaults) {
    struct Case {
        const char* what;
        Entries legacy;
        Entries expected;
    };
    // USER_SETTING_2 decides for the pair: at "0" both old values are ignored, even a
    // USER_SETTING_1 that differs from the default, and at "3" or "7" both are taken over. An
    // empty USER_DATA counts as absent.
    const Case cases[] = {
        {"empty store", {},
         {{"USER_DATA", "1000,1,0,0.0.0.0.0.0.0.0"}, {"USER_Status", "0"}, {"USER_SETTING_1", "1"},
          {"USER_SETTING_2", "0"}}},
        {"record and status points",
         {{"USER_DATA", "25000,7,1200,0.0.0.0.0.0.0.0"}, {"USER_Status", "7600"}},
         {{"USER_DATA", "25000,7,1200,0.0.0.0.0.0.0.0"}, {"USER_Status", "7600"}}},
        {"scripted start not yet counted: not imported",
         {{"USER_SETTING_1", "0"}, {"USER_SETTING_2", "0"}},
         {{"USER_SETTING_1", "1"}, {"USER_SETTING_2", "0"}}},
        {"scripted start counted: imported together",
         {{"USER_SETTING_1", "0"}, {"USER_SETTING_2", "7"}},
         {{"USER_SETTING_1", "0"}, {"USER_SETTING_2", "7"}}},
        {"counted while still running", {{"USER_SETTING_1", "1"}, {"USER_SETTING_2", "3"}},
         {{"USER_SETTING_1", "1"}, {"USER_SETTING_2", "3"}}},
        {"an empty record is no record", {{"USER_DATA", ""}}, {{"USER_DATA", "1000,1,0,0.0.0.0.0.0.0.0"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        gx::UserDefault& legacy = startOverWithoutFiles();
        // The old values must be in place before shared(), because the import belongs to the first
        // run that it starts.
        for (const auto& [key, value] : c.legacy) legacy.setStringForKey(key, value);

        UserSettings* settings = UserSettings::shared();

        // Only the keys listed in the case are compared; the other first-run values are covered by
        // the key-by-key test.
        for (const auto& [key, value] : c.expected) EXPECT_EQ(settings->getStringForKey(key), value) << key;
    }
}

// A readable file that lacks some first-run keys (a first run cut short, or keys lost otherwise) gets exactly
// those, with the values a first run gives them now; every key in the file keeps its value.
TEST_F(StartSettingsGameTest, AStoreLackingFirstRunKeysGetsExactlyTheMissingOnes) {
    // removed names the keys taken out of a complete file. legacy and draws apply to the second
    // start only, and expected holds the values to lay over the original entries.
    struct Case {
        const char* what;
        std::vector<std::string> removed;
        Entries legacy;
        std::vector<uint32_t> draws;
        Entries expected;
        long arc4randomCalls;
    };
    const Case cases[] = {
        {"nothing missing: nothing written, nothing drawn", {}, {}, {}, {}, 0},
        {"a machine's own value, not the common one", {"k3_setting_array_scatter", "k1_BonusGame3Symbol"}, {}, {},
         {{"k3_setting_array_scatter", "7,0,0"}, {"k1_BonusGame3Symbol", "2,5,5,7,10,80,50"}}, 0},
        {"the record of an earlier version is imported", {"USER_DATA", "USER_Status"},
         {{"USER_DATA", "25000,7,1200,0.0.0.0.0.0.0.0"}, {"USER_Status", "7600"}}, {},
         {{"USER_DATA", "25000,7,1200,0.0.0.0.0.0.0.0"}, {"USER_Status", "7600"}}, 0},
        // A whole fresh set is drawn and shuffled (3, 9, 14, 19, then one swap: 9, 3, 14, 19), and only the
        // missing numbers are taken from it; the present ones stay, even where a taken one shares their range.
        {"two spin numbers missing", {"USER_SETTING_4", "USER_SETTING_6"}, {}, {1, 2, 2, 2, 0, 1},
         {{"USER_SETTING_3", "2"}, {"USER_SETTING_4", "3"}, {"USER_SETTING_5", "12"}, {"USER_SETTING_6", "19"}},
         28},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        gx::UserDefault& legacy = startOverWithoutFiles();
        scripted.draws.clear();  // spin numbers 2, 7, 12 and 17
        // This first start runs with an empty old store and zero draws, so the entries read next
        // are the plain defaults.
        UserSettings::shared();
        Entries before = fileEntries();
        gx::ValueMap kept;
        for (const auto& [key, value] : before) {
            // Copies each entry except the removed ones, which leaves a readable file that merely
            // lacks keys.
            if (std::find(c.removed.begin(), c.removed.end(), key) == c.removed.end()) kept[key] = gx::Value::string(value);
        }
        ASSERT_TRUE(gx::PropertyList::write(kept, settingsPath()));
        // Set only now, so that the first start could not import them and the second one has to.
        for (const auto& [key, value] : c.legacy) legacy.setStringForKey(key, value);
        scripted.draws.assign(c.draws.begin(), c.draws.end());
        // Drops the calls of the first start, whose 28 draws would otherwise be counted below. The
        // script is set before relaunch(), which therefore has to leave it untouched.
        scripted.calls.clear();
        relaunch();

        UserSettings::shared();

        // Comparing the whole file shows that the missing keys came back and also that no present
        // key changed its value.
        Entries expected = before;
        for (const auto& [key, value] : c.expected) expected[key] = value;
        EXPECT_EQ(fileEntries(), expected);
        // This line is logged once per flush. Filling the gaps takes a single flush however many
        // keys are missing, and a complete file is not written at all.
        EXPECT_EQ(countLog(settingsPath() + " путь падает"), c.removed.empty() ? 0 : 1);
        // Either no draw or all 28: even one missing spin number costs a full set of four draws
        // and 24 for the shuffle.
        EXPECT_EQ(std::count(scripted.calls.begin(), scripted.calls.end(), "arc4random"), c.arc4randomCalls);
    }
}

TEST_F(StartSettingsGameTest, FirstRunFlushesThreeTimesGrowingTheFile) {
    // At each flush's log line the file still holds what the flush before wrote.
    std::vector<int> keysOnDiskAtFlush;
    // The sink runs in the middle of the start, which is the one moment when the file's
    // intermediate states can be seen.
    gx::setLogSink([&](const std::string& line) {
        if (line != settingsPath() + " путь падает") return;
        const bool exists = std::filesystem::exists(settingsPath());
        // The -1 tells a file that does not exist yet from one that exists with no entries.
        keysOnDiskAtFlush.push_back(exists ? static_cast<int>(fileEntries().size()) : -1);
    });

    UserSettings::shared();

    const int switchesAndGlobals = 11 + 11;
    const int machines = 30 * 17;
    // The first flush finds no file, the second finds 22 keys and the third 22 + 510 = 532. The 14
    // player keys arrive with the third flush, so they show only in the final count of 546.
    EXPECT_EQ(keysOnDiskAtFlush, (std::vector<int>{-1, switchesAndGlobals, switchesAndGlobals + machines}));
    EXPECT_EQ(fileEntries().size(), kFirstRunKeyCount);
}

}  // namespace
}  // namespace shell::test
