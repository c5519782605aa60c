#include "bonus/BonusGames.h"

#include <array>

#include "bonus/BonusGameLayer.h"
#include "bonus/CirkBonus.h"
#include "bonus/DavarIrezovBonus.h"
#include "bonus/DizurUvadBonus.h"
#include "bonus/DoruzBonus.h"
#include "bonus/DozodIdoraBonus.h"
#include "bonus/JucieBonusGame.h"
#include "bonus/MoreBonus.h"
#include "bonus/RadirBonus.h"
#include "bonus/RadoReduBonus.h"
#include "bonus/RavarezoBonus.h"
#include "bonus/RizadBonus.h"
#include "bonus/RozeRezaBonus.h"
#include "bonus/VarezeBonus.h"
#include "bonus/VazoraravBonus.h"
#include "bonus/VevOdBonus.h"
#include "bonus/VodaraBonus.h"
#include "bonus/VodozizeBonus.h"
#include "bonus/VozuZaReBonus.h"
#include "bonus/VudizEvidBonus.h"
#include "bonus/ZarOdozavudBonus.h"
#include "bonus/ZarereDodaBonus.h"
#include "bonus/ZererevBonus.h"
#include "bonus/ZeruBonus.h"
#include "bonus/ZezazaBonus.h"
#include "bonus/ZizevaziBonus.h"
#include "bonus/ZodirOdedBonus.h"
#include "bonus/ZovurEderBonus.h"
#include "bonus/ZozaBonus.h"
#include "bonus/ZureRezozBonus.h"
#include "bonus/ZuzIdaruZoreBonus.h"
#include "rules/MachineCatalogue.h"

namespace {

// A machine's game class by machine number, from 1.
using BonusGameCreate = BonusGameLayer* (*)();
constexpr std::array<BonusGameCreate, kMachineCount> kCreates = {{
    DavarIrezovBonus::create,
    ZarereDodaBonus::create,
    VodaraBonus::create,
    ZarOdozavudBonus::create,
    VozuZaReBonus::create,
    ZizevaziBonus::create,
    ZererevBonus::create,
    DizurUvadBonus::create,
    RadoReduBonus::create,
    ZureRezozBonus::create,
    VarezeBonus::create,
    ZuzIdaruZoreBonus::create,
    DozodIdoraBonus::create,
    ZovurEderBonus::create,
    ZozaBonus::create,
    VodozizeBonus::create,
    RadirBonus::create,
    VudizEvidBonus::create,
    VevOdBonus::create,
    DoruzBonus::create,
    CirkBonus::create,
    MoreBonus::create,
    ZezazaBonus::create,
    RizadBonus::create,
    ZeruBonus::create,
    RozeRezaBonus::create,
    ZodirOdedBonus::create,
    JucieBonusGame::create,
    RavarezoBonus::create,
    VazoraravBonus::create,
}};

}  // namespace

BonusGameLayer* BonusGames::create(int number) {
    if (!machineRow(number)) return nullptr;
    return kCreates[static_cast<size_t>(number - 1)]();
}
