#include "shell/StartSettingsGame.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "engine/Log.h"
#include "engine/Platform.h"
#include "engine/UserDefault.h"
#include "rules/ConfigText.h"
#include "rules/ScriptedStart.h"
#include "shell/UserSettings.h"

namespace {

using FactoryValue = std::variant<int, bool, const char*>;

struct FactoryEntry {
    const char* key;
    FactoryValue value;
};

// In the order of writing; a rewrite of the defaults by the root layer leaves "appodeal" out.
const FactoryEntry kApplicationSwitches[] = {
    {"save", true},
    {"appodeal", false},
    {"particle_setting", true},
    {"music_settings", true},
    {"sounds_settings", true},
    {"voice_settings", true},
    {"log_facebook", false},
    {"notification_settings", true},
    {"chartboost_banner", 0},
    {"chartboost_banner_bool", true},
    {"count_start_game", 0},
};

// In the order of writing.
const FactoryEntry kGlobalDefaults[] = {
    {"ALL_set_kol", 30},
    {"ALL_set_number", "4#3#6#2#1#5#7#8#9#10#11#12#13#14#15#18#17#16#25#26#27#28#29#30#19#20#21#22#23#24"},
    {"ALL_set_level",
     "1#2#4#6#8#10#12#14#16#18#20#22#24#26#28#30#32#34#36#38#40#42#44#46#48#50#52#54#56#58#60#62#64#68#70"},
    {"ALL_reklama", ""},
    {"ALL_stavka_array",
     "1#1,2#1,5#2,10#3,15#4,25#5,50#6,75#7,100#8,125#9,150#10,200#11,250#13,300#15,350#17,400#19,450#"
     "21,500#23,750#25,1000#27,1250#30,1500#34,1750#38,2000#40"},
    {"ALL_inAppSettings",
     "12000#12000#15#1.99 USD%36000#36000#40#4.99 USD%90000#90000#100#9.99 USD%252000#252000#250#"
     "19.99 USD%875000#875000#750#49.99 USD%2400000#2400000#2000#99.99 USD"},
    {"ALL_set_balance",
     "0,60/1,10/0,50/1,5/0,40/1,5/0,100/1,5/0,70/1,5/0,50/1,5/0,100/1,5/0,70/1,5/0,50/1,5/0,100/1,5"},
    {"SHOP_inap", "12000#36000#90000#252000#875000#2400000"},
    {"SHOP_free", "50#60#80#110#150#200"},
    {"SETTING_PARANOYA_SOUND", false},
    {"SETTING_Me_banner", false},
};

constexpr int kMachineCount = 30;

// The base names of every machine's keys with their common values, in the order of writing.
const FactoryEntry kMachineDefaults[] = {
    {"stolbci_setting", 5},
    {"stroki_setting", 3},
    {"kol_vo_line", 25},
    {"set_line_all",
     "1,1,1,1,1#2,2,2,2,2#0,0,0,0,0#2,1,0,1,2#0,1,2,1,0#1,2,2,2,1#1,0,0,0,1#2,2,1,0,0#0,0,1,2,2#1,0,1,2,1#"
     "1,2,1,0,1#2,1,1,1,2#0,1,1,1,0#2,1,2,1,2#0,1,0,1,0#1,1,2,1,1#1,1,0,1,1#2,2,0,2,2#0,0,2,0,0#2,0,0,0,2#"
     "0,2,2,2,0#1,0,2,0,1#1,2,0,2,1#2,0,2,0,2#0,2,0,2,0#0,2,1,0,2#2,0,1,2,0#2,0,1,0,2#0,2,1,2,0#0,1,2,2,1"},
    {"stavka_number", 3},
    {"stavka_array", "-"},
    {"kol_vo_symbol", 9},
    {"setting_array_scatter", "7,10,15"},
    {"setting_rnd", "140#140#140#139#139#138#130#127#118#103#117#121#0#0"},
    {"setting_rnd_2", "139#139#139#140#140#140#138#130#120#122#117#114#0#0"},
    {"win_set_symbol_array", "3#3#3#3#3#3#3#3#3#3"},
    {"Scatter_symbol_coin", "0,0,0,0,0"},
    {"symbol_win_array",
     "0,0,2,3,10#0,0,3,5,20#0,0,5,10,50#0,0,10,30,100#0,0,20,70,200#0,0,30,100,500#0,0,40,150,1000#"
     "0,0,100,500,2000#0,0,200,1000,5000#0,0,100,500,2000"},
    {"BonusGame3Symbol", "2,5,7,10,80,50"},
    {"BonusGame4Symbol", "4,7,9,12,80,50"},
    {"BonusGame5Symbol", "6,9,11,14,80,50"},
    {"GB_shag_random", 4},
};

// Machines whose values differ from the common ones; such a value replaces the common value of its key.
struct MachineOverrides {
    std::vector<int> machines;
    std::vector<std::pair<const char*, const char*>> values;
};

const std::vector<MachineOverrides>& machineOverrides() {
    static const std::vector<MachineOverrides> overrides = {
        {{1, 16, 21},
         {{"BonusGame3Symbol", "2,5,5,7,10,80,50"},
          {"BonusGame4Symbol", "4,7,7,9,12,80,50"},
          {"BonusGame5Symbol", "6,9,9,11,14,80,50"}}},
        {{15},
         {{"BonusGame3Symbol", "2,5,7,7,10,80,50"},
          {"BonusGame4Symbol", "4,7,9,9,12,80,50"},
          {"BonusGame5Symbol", "6,9,11,11,14,80,50"}}},
        {{8, 28},
         {{"BonusGame3Symbol", "0,0,0,0,80"},
          {"BonusGame4Symbol", "0,0,0,0,80"},
          {"BonusGame5Symbol", "0,0,0,0,80"}}},
        {{2, 7, 22, 26},
         {{"win_set_symbol_array", "2#3#3#3#3#3#3#2#2#2"},
          {"Scatter_symbol_coin", "0,2,5,20,500"},
          {"symbol_win_array",
           "0,2,5,25,100#0,0,5,25,100#0,0,10,50,125#0,0,10,50,125#0,0,15,75,250#0,0,15,75,250#0,0,20,100,400#"
           "0,2,25,125,750#0,2,25,125,750#0,10,250,2500,9000"}}},
        {{3, 25},
         {{"setting_array_scatter", "7,0,0"},
          {"win_set_symbol_array", "3#3#3#3#3#3#2#2#2#2"},
          {"symbol_win_array",
           "0,0,5,20,100#0,0,5,20,100#0,0,5,20,100#0,0,10,40,150#0,0,10,40,150#0,0,10,40,150#0,5,15,75,250#"
           "0,5,25,10,500#0,5,50,200,1000#0,10,100,1000,5000"}}},
        {{5, 27},
         {{"win_set_symbol_array", "2#3#3#3#3#3#2#2#2#2"},
          {"Scatter_symbol_coin", "0,0,18,180,1800"},
          {"symbol_win_array",
           "0,2,5,25,100#0,0,5,25,100#0,0,5,25,10#0,0,5,25,100#0,0,5,40,150#0,0,5,40,150#0,5,30,100,750#"
           "0,5,30,100,750#0,5,40,400,2000#0,10,100,1000,5000"}}},
        {{9, 23},
         {{"win_set_symbol_array", "3#3#3#3#3#3#3#2#2#2"},
          {"Scatter_symbol_coin", "0,2,5,20,500"},
          {"symbol_win_array",
           "0,0,5,25,100#0,0,10,25,100#0,0,10,50,125#0,0,10,50,125#0,0,15,75,250#0,0,20,100,400#0,0,20,100,400#"
           "0,2,25,125,750#0,2,25,125,750#0,10,250,2500,9000"}}},
        {{12, 30},
         {{"win_set_symbol_array", "2#3#3#3#3#3#3#2#2#2"},
          {"Scatter_symbol_coin", "0,2,5,20,500"},
          {"symbol_win_array",
           "0,2,5,25,100#0,0,10,25,100#0,0,10,50,125#0,0,10,50,125#0,0,15,75,250#0,0,15,75,250#0,0,20,100,400#"
           "0,2,25,125,750#0,2,25,125,750#0,10,250,2500,9000"}}},
    };
    return overrides;
}

// Where first-run values go: every key on a first run, only the keys the store lacks when an interrupted
// first run is completed; `written` collects the keys written, in their order.
struct FirstRunTarget {
    bool onlyMissing = false;
    std::vector<std::string> written;
};

bool wants(const FirstRunTarget& target, const std::string& key) {
    return !target.onlyMissing || !UserSettings::shared()->hasKey(key);
}

void writeEntry(FirstRunTarget& target, const std::string& key, const FactoryValue& value) {
    if (!wants(target, key)) return;
    target.written.push_back(key);
    UserSettings* settings = UserSettings::shared();
    if (const int* number = std::get_if<int>(&value)) {
        settings->setIntegerForKey(key, *number);
    } else if (const bool* flag = std::get_if<bool>(&value)) {
        settings->setBoolForKey(key, *flag);
    } else {
        settings->setStringForKey(key, std::get<const char*>(value));
    }
}

bool machineIn(const MachineOverrides& group, int machine) {
    for (int m : group.machines) {
        if (m == machine) return true;
    }
    return false;
}

// The machine's own value of a base name where it has one, else the common value.
FactoryValue machineValue(int machine, const FactoryEntry& common) {
    FactoryValue value = common.value;
    for (const MachineOverrides& group : machineOverrides()) {
        if (!machineIn(group, machine)) continue;
        for (const auto& [name, text] : group.values) {
            if (std::string_view(name) == common.key) value = text;
        }
    }
    return value;
}

struct MachineEntry {
    std::string key;
    FactoryValue value;
};

// The keys of machines 1 to 30 with their values, machine after machine; made once, since every load of
// the settings file looks for them.
const std::vector<MachineEntry>& machineEntries() {
    static const std::vector<MachineEntry> entries = [] {
        std::vector<MachineEntry> all;
        for (int machine = 1; machine <= kMachineCount; ++machine) {
            for (const FactoryEntry& entry : kMachineDefaults) {
                all.push_back({machineSettingKey(machine, entry.key), machineValue(machine, entry)});
            }
        }
        return all;
    }();
    return entries;
}

void writeApplicationSwitches(FirstRunTarget& target, bool withAppodeal) {
    for (const FactoryEntry& entry : kApplicationSwitches) {
        if (withAppodeal || std::string_view(entry.key) != "appodeal") writeEntry(target, entry.key, entry.value);
    }
}

void writeGlobalConfiguration(FirstRunTarget& target) {
    for (const FactoryEntry& entry : kGlobalDefaults) writeEntry(target, entry.key, entry.value);
}

void writeMachines(FirstRunTarget& target) {
    for (const MachineEntry& entry : machineEntries()) writeEntry(target, entry.key, entry.value);
}

constexpr const char* kDefaultSaveRecord = "1000,1,0,0.0.0.0.0.0.0.0";
constexpr std::array<const char*, 4> kScriptedSpinKeys = {"USER_SETTING_3", "USER_SETTING_4", "USER_SETTING_5",
                                                          "USER_SETTING_6"};

// The C library's lrand48 generator is seeded from the time between the draws of the scripted start's spin
// numbers and their shuffle.
std::array<int, 4> drawScriptedSpins() {
    gx::Platform& platform = gx::platform();
    const Draw draw = [&platform] { return platform.arc4random(); };
    std::array<int, 4> spins = scriptedSpinNumbers(draw);
    platform.srand48(static_cast<long>(platform.time()));
    shuffleScriptedSpins(spins, draw);
    return spins;
}

// The player values, with the values an earlier version kept in the engine's user-default store imported.
// The scripted start's spin numbers are drawn only when one of them is to be written, so completing a store
// that has them all draws nothing.
void writePlayerValues(FirstRunTarget& target) {
    gx::UserDefault& legacy = gx::UserDefault::instance();
    writeEntry(target, "USER_Rate", false);
    writeEntry(target, "USER_Status", legacy.getIntegerForKey("USER_Status"));
    writeEntry(target, "USER_FB_connect", true);
    const std::string legacyRecord = legacy.getStringForKey("USER_DATA");
    writeEntry(target, "USER_DATA", legacyRecord.empty() ? kDefaultSaveRecord : legacyRecord.c_str());
    writeEntry(target, "USER_SETTING", 0);
    writeEntry(target, "USER_SETTING_8", 10);
    writeEntry(target, "USER_SETTING_9", 0);
    // The scripted-start state of an earlier version counts only once it has counted a spin.
    const int legacySpinCount = legacy.getIntegerForKey("USER_SETTING_2");
    writeEntry(target, "USER_SETTING_1", legacySpinCount != 0 ? legacy.getBoolForKey("USER_SETTING_1") : true);
    writeEntry(target, "USER_SETTING_2", legacySpinCount);
    if (std::any_of(kScriptedSpinKeys.begin(), kScriptedSpinKeys.end(),
                    [&target](const char* key) { return wants(target, key); })) {
        const std::array<int, 4> spins = drawScriptedSpins();
        for (size_t k = 0; k < spins.size(); ++k) writeEntry(target, kScriptedSpinKeys[k], spins[k]);
    }
    writeEntry(target, "USER_SETTING_7", 23);
}

// One log line for the keys an interrupted first run left out: how many, and the first ten by name.
void logCompletedKeys(const std::vector<std::string>& added) {
    constexpr size_t kNamed = 10;
    std::string names;
    for (size_t k = 0; k < added.size() && k < kNamed; ++k) names += (k ? " " : "") + added[k];
    if (added.size() > kNamed) names += " ...";
    gx::log("Settings file incomplete: %zu first-run keys were missing and get their first-run values: %s",
            added.size(), names.c_str());
}

}  // namespace

void StartSettingsGame::setApplicationSwitches(bool withAppodeal) {
    FirstRunTarget target;
    writeApplicationSwitches(target, withAppodeal);
}

void StartSettingsGame::setFirstSettingAll() {
    FirstRunTarget target;
    writeGlobalConfiguration(target);
    UserSettings::shared()->flush();
    setStartSettingsBox();
}

void StartSettingsGame::setStartSettingsBox() {
    FirstRunTarget target;
    writeMachines(target);
    UserSettings::shared()->flush();
}

void StartSettingsGame::setFirstSettingUSER() {
    FirstRunTarget target;
    writePlayerValues(target);
    UserSettings::shared()->flush();
}

void StartSettingsGame::completeFirstSettings() {
    FirstRunTarget target{.onlyMissing = true, .written = {}};
    writeApplicationSwitches(target, true);
    writeGlobalConfiguration(target);
    writeMachines(target);
    writePlayerValues(target);
    if (target.written.empty()) return;
    logCompletedKeys(target.written);
    UserSettings::shared()->flush();
}
