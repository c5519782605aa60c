/*
 * Reads the running game through SM and turns it into report lines and snapshots for the host.
 * Events arrive on two paths: afterFrame polls the celebration and deal counters, while spins,
 * bonus games and double-up ends come through a save observer that afterFrame attaches. Spin and
 * bonus saves also add to played_, which totals() copies and completes with the player's current
 * standing. Managers are looked up again at each call, and a missing one gives a default, an empty
 * answer or a refusal text.
 */
#include "platform/HostPlay.h"

#include <optional>
#include <string>
#include <utility>

#include "bonus/PickBonusLayer.h"
#include "bonus/RunningLightLayer.h"
#include "lobby/FriendListManager.h"
#include "lobby/MainMenuLayer.h"
#include "lobby/MenuMoveAndBtnManager.h"
#include "lobby/PlayerView.h"
#include "machine/BigWinManager.h"
#include "machine/DoubleManager.h"
#include "machine/GameManager.h"
#include "machine/KorobkaLoad.h"
#include "machine/PodshetWin.h"
#include "machine/RandomSymbol.h"
#include "machine/SlotsGame.h"
#include "machine/SymbolSlots.h"
#include "rules/BigWinShow.h"
#include "rules/DoubleUp.h"
#include "rules/LobbyAccess.h"
#include "rules/SaveType.h"
#include "rules/SymbolCode.h"
#include "shell/GoldManager.h"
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
    // Row 0 of the grid is the bottom row, so the loop runs 2, 1, 0. Commas part the reels and a
    // space parts the rows, as in "1,2,3,4,5 6,7,8,9,10 1,2,3,4,5".
    for (int row = kGridRows - 1; row >= 0; --row) {
        if (!text.empty()) text += ' ';
        for (int reel = 0; reel < kGridReels; ++reel) {
            if (reel > 0) text += ',';
            text += std::to_string(grid[row][reel]);
        }
    }
    return text;
}

// A card as a player names it: rank 0 is the two, rank 12 the ace.
std::string cardName(const Card& card) {
    static const char* const kRanks[kCardRanks] = {"2", "3", "4",    "5",     "6",    "7",  "8",
                                                   "9", "10", "jack", "queen", "king", "ace"};
    static const char* const kSuits[kCardSuits] = {"diamonds", "hearts", "clubs", "spades"};
    // Both indexes are checked before the tables are read; a card outside them is reported as "?".
    if (card.rank < 0 || card.rank >= kCardRanks || card.suit < 0 || card.suit >= kCardSuits) return "?";
    return std::string(kRanks[card.rank]) + " of " + kSuits[card.suit];
}

const char* outcomeName(DealOutcome outcome) {
    switch (outcome) {
        case DealOutcome::Higher: return "higher";
        case DealOutcome::Equal: return "equal";
        case DealOutcome::Lower: return "lower";
    }
    return "";
}

std::string celebrationLine(CelebrationKind kind, int64_t win) {
    switch (kind) {
        case CelebrationKind::FiveOfAKind: return "show: five of a kind";
        case CelebrationKind::BigWin: return "show: big win " + std::to_string(win);
        case CelebrationKind::MegaWin: return "show: mega win " + std::to_string(win);
        case CelebrationKind::BrilliantWin: return "show: brilliant win";
    }
    return "show:";
}

HostPlay::LobbyIcon refused(std::string why) {
    HostPlay::LobbyIcon icon;
    icon.refusal = std::move(why);
    return icon;
}

// Null while there is no SM or no parse manager, so afterFrame and the destructor can ask at any
// time.
ParseManager* parseManager() {
    SM* sm = SM::sharedIfCreated();
    return sm ? sm->peekParse() : nullptr;
}

PickBonusLayer* openPickBonus() {
    SM* sm = SM::sharedIfCreated();
    KorobkaLoad* machine = sm ? sm->returnKorobka() : nullptr;
    // The cast gives null for a missing layer as well as for a bonus layer of another type.
    return machine ? dynamic_cast<PickBonusLayer*>(machine->bonusLayer) : nullptr;
}

// A regular pick may be followed by the others still closed and the super pick; the super pick is the last.
int picksLeft(const BonusPick& state) {
    // With 3 regular picks left the answer is 4, since the super pick is counted too; in the super
    // phase it is 1.
    if (state.ended || state.saved || playsWithoutPicks(state.def())) return 0;
    if (state.superPhase()) return 1;
    return state.regularPicksLeft() + 1;
}

}  // namespace

HostPlay::HostPlay(std::function<void(std::string)> report) : report_(std::move(report)) {}

HostPlay::~HostPlay() {
    ParseManager* parse = parseManager();
    // The observer captures this object, so it has to come off before the object dies. The check
    // leaves alone a manager that never received it from here.
    if (parse && parse == observed_) parse->setSaveObserver(nullptr);
}

void HostPlay::afterFrame() {
    reportCelebrations();
    reportDeals();
    ParseManager* parse = parseManager();
    // Attaches once per manager: the same pointer on later frames ends here, and a different one
    // gets the observer anew.
    if (!parse || parse == observed_) return;
    observed_ = parse;
    parse->setSaveObserver([this](const SaveEvent& event, const std::string&) { onSave(event); });
}

// Another source, or a count that fell, means a new layer, so counting restarts from 0; the fallen
// count also catches a new layer at the old address. With 2 reported, 3 events give true and a
// second call with 3 gives false. A jump from 2 to 4 gives true once, so the caller reports one
// line for both.
bool HostPlay::Reported::takeNew(const void* from, int events) {
    if (from != source || events < count) {
        source = from;
        count = 0;
    }
    if (events == count) return false;
    count = events;
    return true;
}

void HostPlay::reportCelebrations() {
    SM* sm = SM::sharedIfCreated();
    const BigWinManager* show = sm ? sm->returnBigWin() : nullptr;
    // takeNew comes before the playing() check, so a celebration that is over by now is still
    // marked as reported and gets no late line.
    if (!show || !celebrations_.takeNew(show, show->celebrationsPlayed()) || !show->playing()) return;
    const PodshetWin* count = sm->returnPodshet();
    report_(celebrationLine(*show->playing(), count ? count->win : 0));
}

void HostPlay::reportDeals() {
    SM* sm = SM::sharedIfCreated();
    const DoubleManager* doubleUp = sm ? sm->returnDouble() : nullptr;
    // The counter is marked first here too. lastDeal() is tested last because it is dereferenced
    // below.
    if (!doubleUp || !deals_.takeNew(doubleUp, doubleUp->dealsDecided()) || !doubleUp->lastDeal()) return;
    const DealResult& deal = *doubleUp->lastDeal();
    // Card positions count from 0 in the deal and from 1 in the line: position 2 is reported as
    // "card 3".
    report_("double: dealer " + cardName(deal.dealer) + ", card " + std::to_string(deal.position + 1) + " " +
            cardName(deal.pick) + ", " + outcomeName(deal.outcome) + ", stake " + std::to_string(deal.stake));
}

HostPlay::Totals HostPlay::totals() const {
    // Starts from the run's own counters; the fields filled in below are those that belong to the
    // game, and they stay 0 when their manager is missing.
    Totals totals = played_;
    SM* sm = SM::sharedIfCreated();
    if (!sm) return totals;
    if (const GoldManager* gold = sm->returnGoldM()) {
        totals.balance = gold->get_gold();
        totals.lineBet = gold->get_bet();
        totals.totalBet = gold->get_stavka();
        // The first entry stands for the lowest stake. The empty check guards the index, and
        // without an open machine the field stays 0.
        if (sm->returnKorobka() && !gold->get_stavka_array().empty()) totals.lowestStake = gold->get_stavka_array()[0];
    }
    if (const LevelManager* level = sm->returnLevelM()) {
        totals.level = level->getLevel();
        totals.experience = level->getLevelExp();
        totals.experienceForNextLevel = level->getExpNextLevel();
    }
    if (const GameManager* game = sm->returnGM()) totals.activeLines = game->activeLines;
    return totals;
}

HostPlay::DoubleUp HostPlay::doubleUp() const {
    DoubleUp state;
    SM* sm = SM::sharedIfCreated();
    const DoubleManager* doubleUp = sm ? sm->returnDouble() : nullptr;
    if (!doubleUp) return state;
    state.open = doubleUp->open;
    state.deals = doubleUp->dealsDecided();
    if (const std::optional<DealResult>& deal = doubleUp->lastDeal()) {
        // 0 means an equal deal but is also the value before the first one; `deals` tells the two
        // apart.
        state.lastOutcome = deal->outcome == DealOutcome::Higher ? 1 : deal->outcome == DealOutcome::Lower ? -1 : 0;
    }
    return state;
}

std::string HostPlay::landedGrid() const {
    SM* sm = SM::sharedIfCreated();
    const SlotsGame* slots = sm && sm->returnKorobka() ? sm->returnSlots() : nullptr;
    if (!slots) return {};
    SymbolGrid grid{};
    for (int row = 0; row < kGridRows; ++row) {
        for (int reel = 0; reel < kGridReels; ++reel) {
            // The landed sprites are indexed reel first, the grid row first.
            const SymbolSlots* cell = slots->landedSprites[static_cast<size_t>(reel)][static_cast<size_t>(row)];
            // One missing cell empties the whole answer, so a partly filled grid is never
            // returned.
            if (!cell) return {};
            grid[row][reel] = cell->code;
        }
    }
    return gridText(grid);
}

HostPlay::LobbyIcon HostPlay::lobbyIcon(int machine) const {
    SM* sm = SM::sharedIfCreated();
    const MainMenuLayer* lobby = sm ? sm->returnMenu() : nullptr;
    const MenuMoveAndBtnManager* carousel = lobby ? lobby->getCarousel() : nullptr;
    // The refusals go from the general to the particular: no lobby, no machine data, then what
    // lobbyAccess says about this machine. The later steps dereference what the earlier ones have
    // checked.
    if (!carousel) return refused("the lobby is not on screen");
    const ParseManagerPlus* parsed = sm->returnPrPlus();
    const Loader* loader = sm->returnLoader();
    const LevelManager* level = sm->returnLevelM();
    if (!parsed || !loader || !level) return refused("the lobby has no machines yet");
    const std::string name = "machine " + std::to_string(machine);
    const LobbyEntry entry = lobbyAccess(machine, level->getLevel(), parsed->global,
                                         [loader](int position) { return loader->isYesLoadAtlas(position); });
    switch (entry.access) {
        case LobbyAccess::NotInLobby:
            return refused("no lobby position shows " + name);
        case LobbyAccess::ComingSoon:
            return refused(name + " is coming soon; its icon opens nothing");
        case LobbyAccess::Locked:
            return refused(name + " is locked until level " + std::to_string(entry.requiredLevel) +
                           " (the player is at level " + std::to_string(level->getLevel()) + ")");
        // Absent files are no refusal: the icon is answered just as for a machine that opens, and
        // its label is passed on as it reads.
        case LobbyAccess::FilesAbsent:
        case LobbyAccess::Opens:
            break;
    }
    const gx::LabelBMFont* label = carousel->labelAt(entry.position);
    // Positions count from 0 and pages from 1, so position 0 is on page 1 and position
    // kIconsPerPage on page 2. The values follow the field order of LobbyIcon.
    return LobbyIcon{"", entry.position, entry.position / kIconsPerPage + 1, label ? label->getString() : ""};
}

std::vector<std::string> HostPlay::lobbyState() const {
    SM* sm = SM::sharedIfCreated();
    const MainMenuLayer* lobby = sm ? sm->returnMenu() : nullptr;
    const MenuMoveAndBtnManager* carousel = lobby ? lobby->getCarousel() : nullptr;
    const FriendListManager* panel = sm ? sm->returnFrListM() : nullptr;
    if (!carousel || !panel) return {};
    const GoldManager* gold = sm->returnGoldM();
    // The host reads these four entries by position, so their order must hold.
    return {std::to_string(carousel->getPage()), panel->getTimerLabel()->getString(),
            panel->getJackpotLabel()->getString(), std::to_string(gold ? gold->get_gold() : 0)};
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
            // The cells come top row first while grid row 0 is the bottom one. Row 2, reel 0 reads
            // cell (3 - 1 - 2) * 5 + 0 = 0, and row 0, reel 4 reads cell 2 * 5 + 4 = 14.
            const int code = cells[static_cast<size_t>((kGridRows - 1 - row) * kGridReels + reel)];
            // Each code is checked before the generator is touched, so a bad cell leaves the next
            // spin as it was.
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

// Saves of other types pass without a line and without changing the totals.
void HostPlay::onSave(const SaveEvent& event) {
    if (event.type == SaveType::Spin) {
        reportSpin(event);
    } else if (event.type == SaveType::DoubleUp) {
        reportDoubleUpEnd();
    } else if (event.type == SaveType::BonusGame) {
        // A bonus win adds to the coins won but not to the spin count.
        played_.won += event.coinChange;
        report_("bonus game: win " + std::to_string(event.coinChange) + ", balance " +
                std::to_string(totals().balance));
    }
}

// The double-up's save comes after its coin change: the stake taken, or the win lost.
void HostPlay::reportDoubleUpEnd() {
    const DoubleManager* doubleUp = SM::shared()->returnDouble();
    if (!doubleUp) return;
    const DoubleUpGame& game = doubleUp->game();
    const std::string result =
        game.stake() > 0 ? "took " + std::to_string(game.stake()) : "lost " + std::to_string(game.startStake());
    report_("double: " + result + ", balance " + std::to_string(totals().balance));
}

// A spin's save comes after its evaluation and credit, so the machine still holds the spin's grid and what
// it won. A free spin stakes nothing.
void HostPlay::reportSpin(const SaveEvent& event) {
    // Counted before the line is built, so the first spin reads "spin 1". A free spin that wins 30
    // adds 1 to spins, 1 to freeSpins and 30 to won, and leaves staked as it was.
    ++played_.spins;
    played_.staked += event.stake;
    played_.won += event.coinChange;
    const bool free = event.stake == 0;
    if (free) ++played_.freeSpins;
    std::string line = "spin " + std::to_string(played_.spins) + ": stake " + std::to_string(event.stake) +
                       ", win " + std::to_string(event.coinChange) + ", balance " + std::to_string(totals().balance);
    if (const GameManager* game = SM::shared()->returnGM()) {
        line += ", grid " + gridText(game->grid);
        // One spin can win both free spins and a bonus; the two are counted and written
        // independently.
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
    // A layer can exist before its bonus has opened; until then there is nothing to answer.
    if (!layer || !layer->state().opened) return std::nullopt;
    const BonusPick& state = layer->state();
    // These values fill Bonus by position, so a change to its field order must be repeated here.
    // The picks start empty.
    Bonus bonus{state.def().machine, state.stade, picksLeft(state), state.points(), state.superPhase(), state.isWin,
                {}};
    if (const auto* running = dynamic_cast<const RunningLightLayer*>(layer)) {
        bonus.playsItself = true;
        bonus.turns = running->light().turns;
        bonus.triesLeft = running->light().tries;
    }
    // Objects are listed while PlayerView says this very layer waits for a pick. At other times
    // the list stays empty, which HostSeams::bonusPickCentre takes as no pick on offer.
    if (PlayerView::now().bonusOnOffer == layer) {
        for (const PickBonusLayer::OpenObject& object : layer->openObjects()) bonus.picks.push_back(object.tap);
    }
    return bonus;
}

}  // namespace slots
