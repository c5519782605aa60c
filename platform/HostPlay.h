#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/Geometry.h"

#include "shell/ParseManager.h"

class OknoManager;

namespace slots {

// What the desktop host's player lines need from the game beyond the engine's inspection: whether the game
// waits for the player, the player's totals, a report line for every spin as it is saved, and the test seam
// that fixes the next spin's grid. It reads the game through SM and the root layer at the moment it is asked
// and changes nothing in it except through the seam and the lobby's machine start.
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
    };

    // The open machine's bonus game: its machine, stage and points, the picks it can still take, and, while
    // it waits for a pick, where (in window space) a tap picks each object still open, in the game's order.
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

    // What the game shows under its windows, in the host's numbering.
    enum class Screen { None = 0, Lobby = 1, Machine = 2 };

    // Report lines go to `report`, in the order they happen among the game's own lines.
    explicit HostPlay(std::function<void(std::string)> report);
    // Takes the spin report off the save road.
    ~HostPlay();
    HostPlay(const HostPlay&) = delete;
    HostPlay& operator=(const HostPlay&) = delete;

    // After every frame: the spin report joins the save road once the game has made it.
    void afterFrame();

    // The game waits for the player: it has opened, no loading overlay is up, and a window is open, or the
    // lobby shows, or the open machine is built and no spin runs, or its bonus game waits for a pick.
    bool isIdle() const;
    // The window the player sees: the topmost window on the root layer (highest z-order, then the latest
    // opened); null when none is open.
    OknoManager* currentWindow() const;
    Screen screen() const;
    // The bonus game of the open machine once a bonus has opened in it; nothing in the lobby, on a machine
    // without a pick game or before its first bonus.
    std::optional<Bonus> bonus() const;
    Totals totals() const;

    // Opens machine `machine` from the lobby as a tap on its icon does, after the carousel's checks: the
    // lobby shows, a position shows the machine, the player's level has reached the position's level and the
    // machine's files are present. An error text when one fails; empty when the machine is opening.
    std::string openMachine(int machine) const;

    // Test seam: the next spin of the open machine shows `cells`, five codes a row, the top row first as the
    // player sees them. An error text when there is no machine or a code is not one of its symbols; empty
    // when the grid is set.
    std::string presetNextSpin(const std::array<int, 15>& cells) const;

private:
    void onSave(const SaveEvent& event);
    void reportSpin(const SaveEvent& event);

    std::function<void(std::string)> report_;
    ParseManager* observed_ = nullptr;
    Totals played_;
};

}  // namespace slots
