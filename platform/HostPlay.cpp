#include "platform/HostPlay.h"

#include <utility>
#include <vector>

#include "bonus/PickBonusLayer.h"
#include "bonus/RunningLightLayer.h"
#include "lobby/MainMenuLayer.h"
#include "lobby/OknoManager.h"
#include "machine/GameManager.h"
#include "machine/KorobkaLoad.h"
#include "machine/RandomSymbol.h"
#include "machine/SlotsGame.h"
#include "rules/LobbyAccess.h"
#include "rules/SaveType.h"
#include "rules/SymbolCode.h"
#include "shell/GoldManager.h"
#include "shell/HelloWorld.h"
#include "shell/LevelManager.h"
#include "shell/Loader.h"
#include "shell/ParseManagerPlus.h"
#include "shell/SM.h"

namespace slots {
namespace {

constexpr int kGridReels = 5;
constexpr int kGridRows = 3;

// The rows top first, as the player sees them and as a script's grid line writes them.
std::string gridText(const SymbolGrid& grid) {
    std::string text;
    for (int row = kGridRows - 1; row >= 0; --row) {
        if (!text.empty()) text += ' ';
        for (int reel = 0; reel < kGridReels; ++reel) {
            if (reel > 0) text += ',';
            text += std::to_string(grid[row][reel]);
        }
    }
    return text;
}

PickBonusLayer* openPickBonus() {
    SM* sm = SM::sharedIfCreated();
    KorobkaLoad* machine = sm ? sm->returnKorobka() : nullptr;
    return machine ? dynamic_cast<PickBonusLayer*>(machine->bonusLayer) : nullptr;
}

// A regular pick may be followed by the others still closed and the super pick; the super pick is the last.
int picksLeft(const PickBonusLayer& bonus) {
    const BonusPick& state = bonus.state();
    if (state.ended || state.saved || playsWithoutPicks(state.def())) return 0;
    if (state.superPhase()) return 1;
    int closed = 0;
    for (int i = 0; i < state.def().regularCount; ++i) closed += state.isOpened[static_cast<size_t>(i)] ? 0 : 1;
    return closed + 1;
}

ParseManager* parseManager() {
    SM* sm = SM::sharedIfCreated();
    return sm ? sm->peekParse() : nullptr;
}

}  // namespace

HostPlay::HostPlay(std::function<void(std::string)> report) : report_(std::move(report)) {}

HostPlay::~HostPlay() {
    ParseManager* parse = parseManager();
    if (parse && parse == observed_) parse->setSaveObserver(nullptr);
}

void HostPlay::afterFrame() {
    ParseManager* parse = parseManager();
    if (!parse || parse == observed_) return;
    observed_ = parse;
    parse->setSaveObserver([this](const SaveEvent& event, const std::string&) { onSave(event); });
}

bool HostPlay::isIdle() const {
    SM* sm = SM::sharedIfCreated();
    if (!sm) return false;
    const ParseManager* parse = sm->peekParse();
    if (!parse || !parse->isGameOpen() || sm->returnLoadLayer()) return false;
    if (currentWindow()) return true;
    if (sm->returnKorobka()) {
        const SlotsGame* slots = sm->returnSlots();
        const std::optional<Bonus> open = bonus();
        return (slots && !slots->busy) || (open && !open->picks.empty());
    }
    return sm->returnMenu() != nullptr;
}

// The root layer keeps its children in drawing order, so the last window among them is the one on top. SM's
// slot is not enough: it is empty once a notice opened over another window has closed, while that window
// stays on the screen.
OknoManager* HostPlay::currentWindow() const {
    SM* sm = SM::sharedIfCreated();
    const HelloWorld* root = sm ? sm->returnHello() : nullptr;
    if (!root) return nullptr;
    const std::vector<gx::RefPtr<gx::Node>>& children = root->getChildren();
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if (auto* window = dynamic_cast<OknoManager*>(child->get())) return window;
    }
    return nullptr;
}

HostPlay::Screen HostPlay::screen() const {
    SM* sm = SM::sharedIfCreated();
    if (!sm) return Screen::None;
    if (sm->returnKorobka()) return Screen::Machine;
    return sm->returnMenu() ? Screen::Lobby : Screen::None;
}

HostPlay::Totals HostPlay::totals() const {
    Totals totals = played_;
    SM* sm = SM::sharedIfCreated();
    if (!sm) return totals;
    if (const GoldManager* gold = sm->returnGoldM()) {
        totals.balance = gold->get_gold();
        totals.lineBet = gold->get_bet();
        totals.totalBet = gold->get_stavka();
    }
    if (const LevelManager* level = sm->returnLevelM()) {
        totals.level = level->getLevel();
        totals.experience = level->getLevelExp();
        totals.experienceForNextLevel = level->getExpNextLevel();
    }
    if (const GameManager* game = sm->returnGM()) totals.activeLines = game->activeLines;
    return totals;
}

std::string HostPlay::openMachine(int machine) const {
    SM* sm = SM::sharedIfCreated();
    MainMenuLayer* lobby = sm ? sm->returnMenu() : nullptr;
    if (!lobby) return "the lobby is not on screen";
    const ParseManagerPlus* parsed = sm->returnPrPlus();
    const Loader* loader = sm->returnLoader();
    const LevelManager* level = sm->returnLevelM();
    if (!parsed || !loader || !level) return "the lobby has no machines yet";
    const std::string name = "machine " + std::to_string(machine);
    const LobbyEntry entry = lobbyAccess(machine, level->getLevel(), parsed->global,
                                         [loader](int position) { return loader->isYesLoadAtlas(position); });
    switch (entry.access) {
        case LobbyAccess::NotInLobby:
            return "no lobby position shows " + name;
        case LobbyAccess::Locked:
            return name + " is locked until level " + std::to_string(entry.requiredLevel) + " (the player is at level " +
                   std::to_string(level->getLevel()) + ")";
        case LobbyAccess::FilesAbsent:
            return "the files of " + name + " are not here; a tap on its icon would download them";
        case LobbyAccess::Opens:
            break;
    }
    lobby->btnOpenSlot(machine);
    return {};
}

std::string HostPlay::presetNextSpin(const std::array<int, 15>& cells) const {
    SM* sm = SM::sharedIfCreated();
    KorobkaLoad* machine = sm ? sm->returnKorobka() : nullptr;
    RandomSymbol* generator = machine ? machine->generator : nullptr;
    if (!generator) return "no machine is open";
    const int regularCount = generator->contest().regularCount();
    SymbolGrid grid{};
    for (int row = 0; row < kGridRows; ++row) {
        for (int reel = 0; reel < kGridReels; ++reel) {
            const int code = cells[static_cast<size_t>((kGridRows - 1 - row) * kGridReels + reel)];
            if (!isMachineCode(code, regularCount)) {
                return std::to_string(code) + " is not a symbol of machine " + std::to_string(machine->machineNumber) +
                       " (1 to " + std::to_string(regularCount) + ", 33, 44, 55, 66 or 77)";
            }
            grid[row][reel] = code;
        }
    }
    generator->presetNextSpin(grid);
    return {};
}

void HostPlay::onSave(const SaveEvent& event) {
    if (event.type == SaveType::Spin) {
        reportSpin(event);
    } else if (event.type == SaveType::BonusGame) {
        played_.won += event.coinChange;
        report_("bonus game: win " + std::to_string(event.coinChange) + ", balance " +
                std::to_string(totals().balance));
    }
}

// A spin's save comes after its evaluation and credit, so the machine still holds the spin's grid and what
// it won. A free spin stakes nothing.
void HostPlay::reportSpin(const SaveEvent& event) {
    ++played_.spins;
    played_.staked += event.stake;
    played_.won += event.coinChange;
    const bool free = event.stake == 0;
    if (free) ++played_.freeSpins;
    std::string line = "spin " + std::to_string(played_.spins) + ": stake " + std::to_string(event.stake) +
                       ", win " + std::to_string(event.coinChange) + ", balance " + std::to_string(totals().balance);
    if (const GameManager* game = SM::shared()->returnGM()) {
        line += ", grid " + gridText(game->grid);
        if (game->freeSpinsWon) {
            ++played_.freeSpinTriggers;
            line += ", free spins won";
        }
        if (game->bonusWon) {
            ++played_.bonusTriggers;
            line += ", bonus won";
        }
    }
    // The level gained by this spin, whose reward the balance already holds; its window comes at the end of
    // the spin.
    if (const LevelManager* level = SM::shared()->returnLevelM(); level && level->levelUpToShow) {
        line += ", level up to " + std::to_string(level->getLevel());
    }
    if (free) line += ", free spin";
    report_(std::move(line));
}

std::optional<HostPlay::Bonus> HostPlay::bonus() const {
    const PickBonusLayer* layer = openPickBonus();
    if (!layer || !layer->state().opened) return std::nullopt;
    const BonusPick& state = layer->state();
    Bonus bonus{state.def().machine, state.stade, picksLeft(*layer), state.points(), state.superPhase(), state.isWin, {}};
    if (const auto* running = dynamic_cast<const RunningLightLayer*>(layer)) {
        bonus.playsItself = true;
        bonus.turns = running->light().turns;
        bonus.triesLeft = running->light().tries;
    }
    if (layer->isVisible() && layer->touchOn && !currentWindow()) {
        for (const PickBonusLayer::OpenObject& object : layer->openObjects()) bonus.picks.push_back(object.tap);
    }
    return bonus;
}

}  // namespace slots
