/*
 * Holds the shipped settings as tables of keys and values and builds parsed configurations from
 * them. A machine's setting starts as the common table's value and is replaced when an override
 * group lists both that machine and that key. The two configuration builders turn the values into
 * texts and numbers and hand them to the parsing functions, while the span accessors expose the
 * raw tables. Nothing here changes a table after it is built, so calls can come in any order.
 */
#include "rules/FactoryDefaults.h"

#include <cstdlib>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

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
    // The machines that share the values below. No machine stands in two groups, so the order of
    // the groups has no effect. A machine in no group, such as 4, runs on the common values alone.
    std::vector<int> machines;
    // Pairs of base name and replacement text. The name carries no machine prefix and must match a
    // key of kMachineDefaults exactly, because a name without a match is passed over silently.
    std::vector<std::pair<const char*, const char*>> values;
};

// Built on the first call, so the list is ready even when a static initialiser elsewhere asks for
// it. Later calls return the same object.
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

bool machineIn(const MachineOverrides& group, int machine) {
    for (int m : group.machines) {
        if (m == machine) return true;
    }
    return false;
}

// The machine's own value of a base name where it has one, else the common value.
FactoryValue machineValue(int machine, const FactoryEntry& common) {
    // For a text this copies the pointer, not the characters; the string literals live as long as
    // the program.
    FactoryValue value = common.value;
    for (const MachineOverrides& group : machineOverrides()) {
        if (!machineIn(group, machine)) continue;
        for (const auto& [name, text] : group.values) {
            // The string_view makes this a comparison of characters; two plain pointers would
            // compare addresses. For machine 15, BonusGame3Symbol starts as "2,5,7,10,80,50" and
            // leaves as "2,5,7,7,10,80,50". The scan goes on after a match, so if a machine were
            // ever listed in two groups, the later one would win.
            if (std::string_view(name) == common.key) value = text;
        }
    }
    return value;
}
// The result points into the table itself and stays valid as long as the table does. Null means
// the key is unknown, which callers have to test; of two equal keys the first would be found.
const FactoryEntry* entryNamed(std::span<const FactoryEntry> entries, std::string_view key) {
    for (const FactoryEntry& entry : entries) {
        if (key == entry.key) return &entry;
    }
    return nullptr;
}

// A value read as the settings store reads it back: a text as written, a number or a flag in decimal.
std::string textOf(const FactoryValue& value) {
    if (const int* number = std::get_if<int>(&value)) return std::to_string(*number);
    if (const bool* flag = std::get_if<bool>(&value)) return *flag ? "1" : "0";
    // With int and bool ruled out, only a text is left. A further alternative in FactoryValue
    // needs its own test above, or this line throws std::bad_variant_access; numberOf depends on
    // the same rule.
    return std::get<const char*>(value);
}

int numberOf(const FactoryValue& value) {
    if (const int* number = std::get_if<int>(&value)) return *number;
    if (const bool* flag = std::get_if<bool>(&value)) return *flag ? 1 : 0;
    // atoi stops at the first character that is not part of the number, so "7,0,0" gives 7, and
    // "-" gives 0.
    return std::atoi(std::get<const char*>(value));
}

std::string globalText(std::string_view key) {
    // A misspelt key raises no error: it comes back as empty text, just like a key whose value is
    // empty.
    const FactoryEntry* entry = entryNamed(kGlobalDefaults, key);
    return entry ? textOf(entry->value) : std::string();
}

}  // namespace

// The span refers to a static array, so a caller may keep it.
std::span<const FactoryEntry> factoryGlobalDefaults() { return kGlobalDefaults; }

std::span<const FactoryEntry> factoryMachineDefaults() { return kMachineDefaults; }

// Takes a whole entry, so a caller can walk factoryMachineDefaults and ask for each key's value on
// one machine.
FactoryValue factoryMachineValue(int machine, const FactoryEntry& common) { return machineValue(machine, common); }

GameConfig factoryGameConfig() {
    GameConfigTexts texts;
    texts.lobbyNumbers = globalText("ALL_set_number");
    texts.lobbyLevels = globalText("ALL_set_level");
    // The count is stored as an int and makes a round trip through text: 30 becomes "30" and is
    // read back as 30.
    texts.lobbyCount = std::atoi(globalText("ALL_set_kol").c_str());
    texts.promo = globalText("ALL_reklama");
    texts.ladder = globalText("ALL_stavka_array");
    texts.catalogue = globalText("ALL_inAppSettings");
    texts.schedule = globalText("ALL_set_balance");
    return parseGameConfig(texts);
}

KorobkaConfig factoryKorobkaConfig(int machine) {
    // An unknown base name gives the number 0, which the helpers below turn into "0" or 0. This
    // differs from globalText, where an unknown key gives empty text.
    auto value = [machine](std::string_view base) {
        const FactoryEntry* entry = entryNamed(kMachineDefaults, base);
        return entry ? machineValue(machine, *entry) : FactoryValue{0};
    };
    // Both helpers hold `value` by reference, so they must not outlive this call.
    auto text = [&value](std::string_view base) { return textOf(value(base)); };
    auto number = [&value](std::string_view base) { return numberOf(value(base)); };
    KorobkaConfig config;
    readKorobkaWeights(config, text("setting_rnd"), text("setting_rnd_2"), number("GB_shag_random"));
    KorobkaTexts texts;
    texts.reels = number("stolbci_setting");
    texts.rows = number("stroki_setting");
    texts.lines = number("kol_vo_line");
    texts.lineText = text("set_line_all");
    texts.betNumber = number("stavka_number");
    // The common text is "-" and no override group replaces it, so every machine passes "-" here.
    texts.betText = text("stavka_array");
    texts.symbols = number("kol_vo_symbol");
    texts.minRunText = text("win_set_symbol_array");
    texts.paysText = text("symbol_win_array");
    texts.scatterText = text("setting_array_scatter");
    // The lists differ in length between machines: six numbers for machine 4, seven for machine 1
    // and five for machine 8. Code that reads them cannot count on a fixed length.
    texts.prizeTexts = {text("BonusGame3Symbol"), text("BonusGame4Symbol"), text("BonusGame5Symbol")};
    texts.scatterCoinText = text("Scatter_symbol_coin");
    // Fills the same object that already received the weights, so both reads must be given this
    // one config.
    readKorobkaLayout(config, texts);
    return config;
}
