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

}  // namespace

std::string machineNameByNumber(int number) {
    if (number < 1 || number > static_cast<int>(kMachineNames.size())) return {};
    return kMachineNames[static_cast<size_t>(number - 1)];
}
