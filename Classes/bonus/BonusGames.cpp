#include "bonus/BonusGames.h"

#include <array>

#include "bonus/BonusGameLayer.h"
#include "engine/Log.h"
#include "rules/MachineCatalogue.h"

namespace {

// A machine's game class by machine number, from 1; null while the game is not built.
using BonusGameCreate = BonusGameLayer* (*)();
constexpr std::array<BonusGameCreate, kMachineCount> kCreates{};

}  // namespace

BonusGameLayer* BonusGames::create(int number) {
    const MachineRow* row = machineRow(number);
    if (!row) return nullptr;
    const BonusGameCreate create = kCreates[static_cast<size_t>(number - 1)];
    if (!create) {
        gx::log("BonusGames: %s, the bonus game of machine %d, is not built yet; the machine plays without it",
                row->bonusGameClass, number);
        return nullptr;
    }
    return create();
}
