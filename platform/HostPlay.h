#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/Geometry.h"

#include "shell/ParseManager.h"

namespace slots {

// What the desktop host's player lines need from the game beyond the engine's inspection and PlayerView:
// the player's totals, the grid the reels landed on, where a machine's lobby icon is and what the lobby
// shows, a report line for every spin as it is saved, and the test seam that fixes the next spin's grid. It
// reads the game through SM at the moment it is asked and changes nothing in it except through the seam.
class HostPlay {
public:
    // The player's standing and what this run has played, in the order the host reads them.
    struct Totals {
        int64_t balance = 0;
        int64_t level = 0;
        int64_t experience = 0;
        int64_t experienceForNextLevel = 0;
        int64_t lineBet = 0;
        int64_t activeLines = 0;
        int64_t totalBet = 0;
        // Spins saved, free spins among them, coins staked on them, coins won by them and by bonus games.
        int64_t spins = 0;
        int64_t freeSpins = 0;
        int64_t staked = 0;
        int64_t won = 0;
        // Spins that won free spins, and spins that won a bonus game.
        int64_t freeSpinTriggers = 0;
        int64_t bonusTriggers = 0;
        // The smallest stake the open machine takes: its lowest line bet on one line; 0 outside a machine.
        int64_t lowestStake = 0;
    };

    // The open machine's bonus game: its machine, stage and points, the picks it can still take, and, while
    // it offers a pick, where (in window space) a tap picks each object still open, in the game's order.
    struct Bonus {
        int machine = 0;
        int stade = 0;
        int picksLeft = 0;
        int64_t points = 0;
        bool superPhase = false;
        bool lastWon = false;
        std::vector<gx::Vec2> picks;
        // A game that plays by itself (a running light): its turns so far and the tries it has left.
        bool playsItself = false;
        int turns = 0;
        int triesLeft = 0;
    };

    // The double-up game as the player follows it.
    struct DoubleUp {
        bool open = false;
        // Deals decided in this machine, and the last one's outcome: -1 lower, 0 equal, 1 higher.
        int64_t deals = 0;
        int64_t lastOutcome = 0;
    };

    // Report lines go to `report`, in the order they happen among the game's own lines.
    explicit HostPlay(std::function<void(std::string)> report);
    // Takes the spin report off the save road.
    ~HostPlay();
    HostPlay(const HostPlay&) = delete;
    HostPlay& operator=(const HostPlay&) = delete;

    // After every frame: the spin report joins the save road once the game has made it, and each new
    // celebration and double-up deal is reported.
    void afterFrame();

    Totals totals() const;
    // The bonus game of the open machine once a bonus has opened in it; nothing in the lobby, on a machine
    // without a pick game or before its first bonus.
    std::optional<Bonus> bonus() const;
    DoubleUp doubleUp() const;
    // The codes the open machine's reels show since their last landing, the top row first as a grid line
    // writes them; empty before a machine's first landing.
    std::string landedGrid() const;

    // Where the player taps to open machine `machine` in the lobby: the first lobby position that shows it,
    // its carousel page and its icon's status label; or, in `refusal`, why no tap opens it (no lobby on
    // screen, no position shows it, locked by level, coming soon).
    struct LobbyIcon {
        std::string refusal;
        int position = -1;
        int page = 0;
        std::string label;
    };
    LobbyIcon lobbyIcon(int machine) const;
    // The lobby as the player reads it: the carousel's page, the time-bonus countdown's text, the jackpot's
    // text and the balance; empty when no lobby is on screen.
    std::vector<std::string> lobbyState() const;

    // Test seam: the next spin of the open machine shows `cells`, five codes a row, the top row first as the
    // player sees them. An error text when there is no machine or a code is not one of its symbols; empty
    // when the grid is set.
    std::string presetNextSpin(const std::array<int, 15>& cells) const;

private:
    void onSave(const SaveEvent& event);
    void reportSpin(const SaveEvent& event);
    void reportDoubleUpEnd();
    void reportCelebrations();
    void reportDeals();

    std::function<void(std::string)> report_;
    ParseManager* observed_ = nullptr;
    Totals played_;
    // How many of a layer's events (celebrations, deals) have been reported; the layer of a machine opened
    // since starts again.
    struct Reported {
        const void* source = nullptr;
        int count = 0;
        // `from` has had `events`: true when some are not reported yet; from now on they are.
        bool takeNew(const void* from, int events);
    };
    Reported celebrations_;
    Reported deals_;
};

}  // namespace slots
