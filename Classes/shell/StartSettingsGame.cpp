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
#include "rules/FactoryDefaults.h"
#include "rules/ScriptedStart.h"
#include "shell/UserSettings.h"

namespace {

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

constexpr int kMachineCount = 30;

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
            for (const FactoryEntry& entry : factoryMachineDefaults()) {
                all.push_back({machineSettingKey(machine, entry.key), factoryMachineValue(machine, entry)});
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
    for (const FactoryEntry& entry : factoryGlobalDefaults()) writeEntry(target, entry.key, entry.value);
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
