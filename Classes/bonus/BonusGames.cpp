#include "bonus/BonusGames.h"

#include <array>

#include "bonus/BonusGameLayer.h"
#include "engine/Log.h"

namespace {

struct BonusGameClass {
    const char* name;
    // Null while the game is not built.
    BonusGameLayer* (*create)();
};

// By machine number, from 1.
constexpr std::array<BonusGameClass, 30> kClasses = {{
    {"DavarIrezovBonus", nullptr}, {"ZarereDodaBonus", nullptr},   {"VodaraBonus", nullptr},
    {"ZarOdozavudBonus", nullptr}, {"VozuZaReBonus", nullptr},     {"ZizevaziBonus", nullptr},
    {"ZererevBonus", nullptr},     {"DizurUvadBonus", nullptr},    {"RadoReduBonus", nullptr},
    {"ZureRezozBonus", nullptr},   {"VarezeBonus", nullptr},       {"ZuzIdaruZoreBonus", nullptr},
    {"DozodIdoraBonus", nullptr},  {"ZovurEderBonus", nullptr},    {"ZozaBonus", nullptr},
    {"VodozizeBonus", nullptr},    {"RadirBonus", nullptr},        {"VudizEvidBonus", nullptr},
    {"VevOdBonus", nullptr},       {"DoruzBonus", nullptr},        {"CirkBonus", nullptr},
    {"MoreBonus", nullptr},        {"ZezazaBonus", nullptr},       {"RizadBonus", nullptr},
    {"ZeruBonus", nullptr},        {"RozeRezaBonus", nullptr},     {"ZodirOdedBonus", nullptr},
    {"JucieBonusGame", nullptr},   {"RavarezoBonus", nullptr},     {"VazoraravBonus", nullptr},
}};

}  // namespace

BonusGameLayer* BonusGames::create(int number) {
    if (number < 1 || number > static_cast<int>(kClasses.size())) return nullptr;
    const BonusGameClass& game = kClasses[static_cast<size_t>(number - 1)];
    if (!game.create) {
        gx::log("BonusGames: %s, the bonus game of machine %d, is not built yet; the machine plays without it",
                game.name, number);
        return nullptr;
    }
    return game.create();
}
