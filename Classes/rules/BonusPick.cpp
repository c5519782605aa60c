/*
 * Runs one pick game as a state machine that its caller drives: open loads a list and resets the
 * counters, a pick draws and credits, and the step it returns says whether the stage ends or the
 * win is saved. endStade then judges the isWin left by the last pick and moves stade on, which
 * selects the chance for the next pick and, under some rules, its prize. Random numbers come from
 * two streams, so the order of calls and draws decides the results.
 */
#include "rules/BonusPick.h"

#include <limits>
#include <utility>

#include "rules/CoinMath.h"

namespace {

// This symbol count selects lists[0]; 4 selects lists[1] and 5 the last one, lists[2].
constexpr int kFirstListSymbols = 3;
constexpr int kLastListSymbols = 5;

// Bounds an object or a stage to the five-entry arrays: 4 passes, 5 gives -1. Callers must test
// for -1 before they index.
int entryIndex(int object) { return object >= 0 && object < kMaxBonusObjects ? object : -1; }

}  // namespace

std::string stavkaLabelText(int64_t totalBet, int64_t points) {
    return formatLine("%lld x %lld = %lld", static_cast<long long>(totalBet), static_cast<long long>(points),
                      static_cast<long long>(multiplyAmounts(totalBet, points)));
}

// A chance of 0 still wins on a remainder of 0, and only a negative chance cannot win; 99 or more
// wins on any draw.
bool chanceWins(int chance, uint32_t r) { return chance >= static_cast<int>(r % 100u); }

void shufflePrizes(std::array<int, kMaxBonusObjects>& prizes, int count, int swaps, const Draw& draw) {
    // A count of 0 would divide by zero below and one above five would index past the array, so
    // both leave the prizes as they are and take no draw.
    if (count <= 0 || count > kMaxBonusObjects) return;
    const auto modulus = static_cast<uint32_t>(count);
    for (int swap = 0; swap < swaps; ++swap) {
        // Both draws are taken even when they name the same place, so the stream moves on by two
        // per swap. With a count of 4, draws 6 and 9 exchange places 2 and 1.
        const uint32_t a = draw() % modulus;
        const uint32_t b = draw() % modulus;
        if (a != b) std::swap(prizes[a], prizes[b]);
    }
}

// Only a reference to the row is kept, so `def` must outlive this object.
BonusPick::BonusPick(const BonusGameDef& def, Draw arc4random, Draw lrand48)
    : def_(def), arc4random_(std::move(arc4random)), lrand48_(std::move(lrand48)) {}

Notes BonusPick::open(int bonusSymbols, const BonusPrizeLists& lists) {
    Notes notes;
    // This must come before the list is read: an entry for the later chance replaces the 70, and a
    // missing entry leaves it standing.
    if (def_.presetNext70) nextChance = 70;
    if (bonusSymbols >= kFirstListSymbols && bonusSymbols <= kLastListSymbols) {
        readList(lists.lists[static_cast<size_t>(bonusSymbols - kFirstListSymbols)], lists.length, notes);
    } else {
        notes.push_back(
            formatLine("BonusPick: machine %d has no prize list for %d bonus symbols; the previous "
                       "prizes and chances stay",
                       def_.machine, bonusSymbols));
    }
    // Only the first regularCount prizes take part. Without a matching list, the order left by the
    // previous bonus is shuffled again.
    shufflePrizes(prizes, def_.regularCount, def_.shuffleSwaps, arc4random_);
    bonusPoints = 0;
    stade = 0;
    viborIndex = -1;
    isWin = false;
    isOpened.fill(false);
    opened = true;
    saved = false;
    ended = false;
    superPhase_ = false;
    return notes;
}

// Maps list positions to fields by layout. Six and Eight fill four prizes and leave prizes[4]
// alone; Own reads nothing, so every field keeps its value and no note is made.
void BonusPick::readList(const std::vector<int>& list, int length, Notes& notes) {
    auto read = [&](size_t index, int& field, const char* name) { readEntry(list, length, index, field, name, notes); };
    switch (def_.layout) {
        case ListLayout::Six:
            for (size_t i = 0; i < 4; ++i) read(i, prizes[i], "a prize");
            read(4, firstChance, "the first chance");
            read(5, nextChance, "the later chance");
            break;
        case ListLayout::Seven:
            for (size_t i = 0; i < 5; ++i) read(i, prizes[i], "a prize");
            read(5, firstChance, "the first chance");
            read(6, nextChance, "the later chance");
            break;
        case ListLayout::Eight:
            for (size_t i = 0; i < 4; ++i) read(i, prizes[i], "a prize");
            read(4, superPrize, "the super prize");
            read(5, firstChance, "the first chance");
            read(6, nextChance, "the later chance");
            read(7, superChance, "the super chance");
            break;
        case ListLayout::Own:
            break;
    }
}

void BonusPick::readEntry(const std::vector<int>& list, int length, size_t index, int& field, const char* name,
                          Notes& notes) {
    // Both limits must hold: with a length of 6, the entry at index 6 is refused even if this list
    // has it.
    if (index < list.size() && static_cast<int>(index) < length) {
        field = list[index];
        return;
    }
    notes.push_back(formatLine("BonusPick: the prize list of machine %d has no entry %zu; %s keeps %d", def_.machine,
                               index, name, field));
}

bool BonusPick::canPick(int object) const {
    // In a game of rows an object is just a choice within the current row, so the same object may
    // be picked again in the next one; the stage counter limits the picks instead of isOpened.
    if (def_.rowChoices > 0) return object >= 0 && object < def_.rowChoices && stade < def_.regularCount && !superPhase_;
    const int index = entryIndex(object);
    return index >= 0 && index < def_.regularCount && object != viborIndex && !isOpened[static_cast<size_t>(index)];
}

int BonusPick::regularPicksLeft() const {
    if (def_.rowChoices > 0) return stade < def_.regularCount ? def_.regularCount - stade : 0;
    int closed = 0;
    for (int i = 0; i < def_.regularCount; ++i) closed += isOpened[static_cast<size_t>(i)] ? 0 : 1;
    return closed;
}

// Takes one lrand48 draw. Stage 0 uses the first chance and later stages the other one, so stade
// must not have moved on yet.
bool BonusPick::drawRegularChance() {
    const int chance = stade == 0 ? firstChance : nextChance;
    return chanceWins(chance, lrand48_());
}

PickResult BonusPick::pickRegular(int object, std::optional<bool> forced) {
    viborIndex = -1;
    // A forced result takes no draw and leaves the lrand48 stream where it was.
    isWin = forced ? *forced : drawRegularChance();
    viborIndex = object;
    if (const int index = entryIndex(object); index >= 0) isOpened[static_cast<size_t>(index)] = true;
    PickResult result;
    result.won = isWin;
    if (isWin) {
        // The prize may depend on stade, so it has to be read here, before endStade steps the
        // counter.
        result.shown = prizeFor(object);
        credit(result.shown);
    }
    // A lost pick goes straight to the save, without endStade, unless the game saves at the
    // stage's end.
    result.next = isWin || def_.savePoint == SavePoint::AtEndStade ? PickStep::EndStade : PickStep::Save;
    return result;
}

PickResult BonusPick::pickSuper(int k, std::optional<bool> forced) {
    // The result is dropped; the call only moves the lrand48 stream on by one, so the super draw
    // below gets the following number.
    if (def_.regularDrawBeforeSuper && !forced) drawRegularChance();
    if (forced) {
        isWin = *forced;
    } else {
        switch (def_.superDraw) {
            case SuperDraw::P51:
                // Remainders 0 to 50 win, which is 51 of 100.
                isWin = lrand48_() % 100u <= 50u;
                break;
            case SuperDraw::Half:
                isWin = lrand48_() % 2u == 1u;
                break;
            case SuperDraw::List:
                isWin = chanceWins(superChance, lrand48_());
                break;
            case SuperDraw::None:
                isWin = false;
                break;
        }
    }
    viborIndex = k;
    PickResult result;
    result.won = isWin;
    if (isWin) {
        result.shown = superPrizeValue();
        credit(result.shown);
    }
    // Unlike a regular pick, a won super pick does not lead to the stage's end by itself; only the
    // save point decides.
    result.next = def_.savePoint == SavePoint::AtEndStade ? PickStep::EndStade : PickStep::Save;
    return result;
}

StadeStep BonusPick::endStade() {
    const int before = stade;
    stade = before + 1;
    // With a regularCount of 4, the fourth win brings stade to 4 and starts the super game. The
    // stage end after the super pick then finds stade above 4 and finishes the bonus, even when
    // that pick won.
    if (!isWin || stade > def_.regularCount) {
        return def_.savePoint == SavePoint::AtEndStade ? StadeStep::Save : StadeStep::EndGame;
    }
    if (before + 1 == def_.regularCount) {
        stade += def_.superIncrement;
        return StadeStep::StartSuper;
    }
    return StadeStep::Rearm;
}

// The caller should save only on true; the flag stays set until open clears it for the next bonus.
bool BonusPick::claimSave(Notes& notes) {
    if (saved) {
        notes.push_back(
            formatLine("BonusPick: the bonus game of machine %d is saved already; a second save of %lld "
                       "points is refused",
                       def_.machine, static_cast<long long>(bonusPoints)));
        return false;
    }
    saved = true;
    return true;
}

bool BonusPick::claimEnd(Notes& notes) {
    if (ended) {
        notes.push_back(formatLine("BonusPick: the bonus game of machine %d has ended already; a second end is refused",
                                   def_.machine));
        return false;
    }
    ended = true;
    return true;
}

int BonusPick::drawDecoration(int kinds) {
    // No kinds means no draw, which also avoids a remainder by zero.
    if (kinds <= 0) return 0;
    const Draw& stream = def_.decorations == DecorationStream::Arc4random ? arc4random_ : lrand48_;
    return static_cast<int>(stream() % static_cast<uint32_t>(kinds));
}

// Clamps only the returned value; bonusPoints keeps the full total for the save.
int BonusPick::windowPoints() const {
    if (bonusPoints > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (bonusPoints < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(bonusPoints);
}

int BonusPick::prizeFor(int object) const {
    int index = -1;
    switch (def_.prizeRule) {
        case PrizeRule::Object:
            index = entryIndex(object);
            break;
        case PrizeRule::Stage:
        // Both rules ignore the object and pay by the current stage.
        case PrizeRule::Row:
            index = entryIndex(stade);
            break;
        case PrizeRule::Ladder:
            break;
    }
    // The Ladder rule, an object out of range and a stage past the fifth entry all pay 0.
    return index >= 0 ? prizes[static_cast<size_t>(index)] : 0;
}

int BonusPick::superPrizeValue() const { return def_.superDraw == SuperDraw::List ? superPrize : kSuperPoints; }
