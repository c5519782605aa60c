/*
 * Turns a machine number into a new bonus-game layer through a table of create functions. The
 * number is first checked against the machine catalogue, then used as a position in the table. The
 * caller gets null both for a number outside the catalogue and for a machine whose entry is null,
 * and only the second case is logged.
 */
#include "bonus/BonusGames.h"

#include <array>

#include "bonus/BonusGameLayer.h"
#include "bonus/DavarIrezovBonus.h"
#include "bonus/DizurUvadBonus.h"
#include "bonus/DozodIdoraBonus.h"
#include "bonus/JucieBonusGame.h"
#include "bonus/RadirBonus.h"
#include "bonus/RadoReduBonus.h"
#include "bonus/VarezeBonus.h"
#include "bonus/VodaraBonus.h"
#include "bonus/VodozizeBonus.h"
#include "bonus/VozuZaReBonus.h"
#include "bonus/VudizEvidBonus.h"
#include "bonus/ZarOdozavudBonus.h"
#include "bonus/ZarereDodaBonus.h"
#include "bonus/ZererevBonus.h"
#include "bonus/ZizevaziBonus.h"
#include "bonus/ZovurEderBonus.h"
#include "bonus/ZozaBonus.h"
#include "bonus/ZureRezozBonus.h"
#include "bonus/ZuzIdaruZoreBonus.h"
#include "engine/Log.h"
#include "rules/MachineCatalogue.h"

namespace {

// A machine's game class by machine number, from 1; null while the game is not built.
using BonusGameCreate = BonusGameLayer* (*)();
// Position alone ties a class to its machine, so an entry added or dropped in the middle shifts
// the ones after it: machine 8 reads entry 7, DizurUvadBonus.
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
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    JucieBonusGame::create,
    nullptr,
    nullptr,
}};

}  // namespace

BonusGameLayer* BonusGames::create(int number) {
    const MachineRow* row = machineRow(number);
    if (!row) return nullptr;
    // The catalogue check has to come first: operator[] checks no range, and number 0 would become
    // a huge index after the cast.
    const BonusGameCreate create = kCreates[static_cast<size_t>(number - 1)];
    if (!create) {
        gx::log("BonusGames: %s, the bonus game of machine %d, is not built yet; the machine plays without it",
                row->bonusGameClass, number);
        return nullptr;
    }
    return create();
}
