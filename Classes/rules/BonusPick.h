#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "rules/BonusGameDefs.h"
#include "rules/Draw.h"
#include "rules/Notes.h"

constexpr int kMaxBonusObjects = 5;
// The points of a won super pick of the 51/100 and 1/2 draws.
constexpr int kSuperPoints = 50;

// A pick game's prize list as the machine's configuration holds it: the lists for 3, 4 and 5 bonus symbols
// and the number of entries the configuration vouches for (the 3-symbol list's length).
struct BonusPrizeLists {
    std::array<std::vector<int>, 3> lists;
    int length = 0;
};

// What follows the end of a stage.
enum class StadeStep { EndGame, Save, StartSuper, Rearm };

// What follows a pick: the stage ends after the game's pick delay (a won regular pick, or a lost one of the
// games that save at the stage's end), or the win is saved now.
enum class PickStep { EndStade, Save };

struct PickResult {
    bool won = false;
    // The value the pop-up shows: the prize when won, 0 when lost.
    int shown = 0;
    PickStep next = PickStep::Save;
};

// Text of the bet label: the total bet, the points and their product, "20 x 35 = 700".
std::string stavkaLabelText(int64_t totalBet, int64_t points);

// The regular pick's chance rule: chance c wins when c >= r % 100, so (c + 1) in 100.
bool chanceWins(int chance, uint32_t r);

// The prize shuffle: `swaps` times two draws a and b; the prizes at a % count and b % count trade places
// when those differ.
void shufflePrizes(std::array<int, kMaxBonusObjects>& prizes, int count, int swaps, const Draw& draw);

// One pick game's rules on the state its layer shows: the opening, the picks and their draws, the stage
// steps and the end, for the game of one row of bonusGameDefs. Draws come from two injected streams, the
// arc4random one (the shuffle, some decorations) and the lrand48 one (chances, super draws, most
// decorations), each called where and in the order the layer calls it. The core also holds the one save
// and the one end of a bonus: a second of either is refused.
class BonusPick {
public:
    BonusPick(const BonusGameDef& def, Draw arc4random, Draw lrand48);

    const BonusGameDef& def() const { return def_; }

    // A bonus for `bonusSymbols`: the later chance preset, the list read in the row's layout (entries beyond
    // the configured length keep the field's value, noted), the prizes shuffled, the counters reset.
    Notes open(int bonusSymbols, const BonusPrizeLists& lists);

    // A regular object that a touch may pick now: one not opened nor picked last, or in the games of rows
    // any object of the row being crossed.
    bool canPick(int object) const;
    // The objects a regular pick chooses among: the regular objects, or the objects of a row.
    int choiceCount() const { return def_.rowChoices > 0 ? def_.rowChoices : def_.regularCount; }
    // The regular picks the game can still take: its objects not opened, or its rows not crossed.
    int regularPicksLeft() const;
    // The regular pick of `object`: the chance drawn (or `forced`), the object opened, the prize credited
    // when won. `next` says whether the stage ends after the pick delay or the win is saved now.
    PickResult pickRegular(int object, std::optional<bool> forced = std::nullopt);
    // The super pick of super object `k` (0 or 1): its draw (or `forced`), the super prize credited when
    // won; it is saved now (or at the stage's end in the games that save there).
    PickResult pickSuper(int k, std::optional<bool> forced = std::nullopt);

    // The stage ends: its counter steps on and the game ends, saves, schedules the super game or re-arms.
    StadeStep endStade();
    // The super game opens (after the super delay).
    void enterSuper() { superPhase_ = true; }
    // The save's answer: after the result delay the stage ends, or the game.
    AfterSave afterSave() const { return def_.afterSave; }

    // Claims the bonus's one save: true the first time in a bonus, false (and a note) after.
    bool claimSave(Notes& notes);
    // Claims the bonus's one end: true the first time in a bonus, false (and a note) after.
    bool claimEnd(Notes& notes);

    // A decoration drawn from the row's stream: draw % kinds.
    int drawDecoration(int kinds);

    bool superPhase() const { return superPhase_; }
    bool completed() const { return bonusCompleted(def_.completed, stade); }
    // The points total for the save (64-bit) and for the result window (saturated to int).
    int64_t points() const { return bonusPoints; }
    int windowPoints() const;
    void credit(int64_t points) { bonusPoints += points; }
    // The prize a won regular pick of `object` pays under the row's rule.
    int prizeFor(int object) const;
    int superPrizeValue() const;

    int stade = 0;
    int viborIndex = -1;
    bool isWin = false;
    int firstChance = 0;
    int nextChance = 0;
    int superPrize = 0;
    int superChance = 0;
    std::array<int, kMaxBonusObjects> prizes{5, 10, 15, 20, 25};
    std::array<bool, kMaxBonusObjects> isOpened{};
    int64_t bonusPoints = 0;
    // A bonus has opened; its save and its end have come.
    bool opened = false;
    bool saved = false;
    bool ended = false;

private:
    void readList(const std::vector<int>& list, int length, Notes& notes);
    void readEntry(const std::vector<int>& list, int length, size_t index, int& field, const char* name, Notes& notes);
    bool drawRegularChance();

    const BonusGameDef& def_;
    Draw arc4random_;
    Draw lrand48_;
    bool superPhase_ = false;
};
