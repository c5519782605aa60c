/*
 * Checks the lookup from a machine's name to its bonus game number, and that an unknown name gives
 * kNoBonusMachine. The separate lookup from number to animation group name is checked for machine
 * 23, where the two names differ.
 */
#include <gtest/gtest.h>

#include <string>

#include "rules/MachineNames.h"

namespace {

// The array is in machine order, so number - 1 is the index. The match is exact: another case, a
// trailing space or an added suffix finds nothing.
TEST(MachineNames, TheBonusGameIsFoundByTheMachinesExactName) {
    const char* const names[] = {
        "davar_irezov", "dedivi_dave", "Vodara",     "Razodive_dazide", "Dudu_Ze_Di", "Vorozava",
        "Duzevo_rivov", "varov_uriv",  "Vozu_divo",  "daza_vezad",      "Vareze",     "Zir_Izuva_dedu",
        "dozodidora",   "zovureder",   "Zozi",       "Vodozize",        "Radir",      "Zavod_Uvod",
        "Vevod",        "Rudev",       "Zuravo",     "more",            "zezaza",     "rizad",
        "Zeru",         "Rozereza",    "nile",       "Zududo",          "Ravarezo",   "vazorarav",
    };
    for (int number = 1; number <= 30; ++number) {
        EXPECT_EQ(boxIdByName(names[number - 1]), number) << names[number - 1];
    }
    struct Case {
        const char* name;
        int number;
    };
    const Case unknown[] = {
        {"Ruzavo", kNoBonusMachine},  // machine 23's animation group, not its bonus game's name
        {"", kNoBonusMachine},
        {"vodara", kNoBonusMachine},
        {"Vodara ", kNoBonusMachine},
        {"davar_irezov_2", kNoBonusMachine},
    };
    for (const Case& c : unknown) EXPECT_EQ(boxIdByName(c.name), c.number) << '"' << c.name << '"';
    // By bonus game the same machine is "zezaza", so the two names are not interchangeable.
    EXPECT_EQ(machineNameByNumber(23), "Ruzavo") << "the animation group keeps its own name";
}

}  // namespace
