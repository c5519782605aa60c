#include "rules/MachineNames.h"

#include <array>

namespace {

constexpr std::array<const char*, 30> kMachineNames = {
    "davar_irezov", "dedivi_dave", "Vodara",     "Razodive_dazide", "Dudu_Ze_Di", "Vorozava",
    "Duzevo_rivov", "varov_uriv",  "Vozu_divo",  "daza_vezad",      "Vareze",     "Zir_Izuva_dedu",
    "dozodidora",   "zovureder",   "Zozi",       "Vodozize",        "Radir",      "Zavod_Uvod",
    "Vevod",        "Rudev",       "Zuravo",     "more",            "Ruzavo",     "rizad",
    "Zeru",         "Rozereza",    "nile",       "Zududo",          "Ravarezo",   "vazorarav",
};

// Machine 23's frames and bonus game go by this name; its animation group by the table's.
constexpr int kRenamedMachine = 23;
constexpr const char* kRenamedMachineName = "zezaza";

}  // namespace

std::string machineNameByNumber(int number) {
    if (number < 1 || number > static_cast<int>(kMachineNames.size())) return {};
    return kMachineNames[static_cast<size_t>(number - 1)];
}

int boxIdByName(std::string_view name) {
    for (int number = 1; number <= static_cast<int>(kMachineNames.size()); ++number) {
        const char* known =
            number == kRenamedMachine ? kRenamedMachineName : kMachineNames[static_cast<size_t>(number - 1)];
        if (name == known) return number;
    }
    return kNoBonusMachine;
}
