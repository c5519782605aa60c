#include "bonus/BonusGames.h"

#include <array>

#include "bonus/BonusGameLayer.h"
#include "bonus/RadoReduBonus.h"
#include "bonus/VodaraBonus.h"
#include "bonus/VozuZaReBonus.h"
#include "bonus/ZarOdozavudBonus.h"
#include "bonus/ZarereDodaBonus.h"
#include "bonus/ZererevBonus.h"
#include "bonus/ZizevaziBonus.h"
#include "bonus/ZureRezozBonus.h"
#include "engine/Log.h"
#include "rules/BonusGameDefs.h"

namespace {

using Factory = BonusGameLayer* (*)();

// By machine number, from 1; null while the game is not built.
constexpr std::array<Factory, kBonusMachines> kFactories = {{
    nullptr, ZarereDodaBonus::create, VodaraBonus::create, ZarOdozavudBonus::create, VozuZaReBonus::create, ZizevaziBonus::create,
    ZererevBonus::create, nullptr, RadoReduBonus::create, ZureRezozBonus::create,
    nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
    nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
}};

}  // namespace

BonusGameLayer* BonusGames::create(int number) {
    const BonusGameDef* def = bonusGameDef(number);
    if (!def) return nullptr;
    const Factory factory = kFactories[static_cast<size_t>(number - 1)];
    if (!factory) {
        gx::log("BonusGames: %s, the bonus game of machine %d, is not built yet; the machine plays without it",
                def->className, number);
        return nullptr;
    }
    return factory();
}
