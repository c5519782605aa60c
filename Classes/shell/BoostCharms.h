#pragma once

#include <array>
#include <string>

#include "rules/SaveRecord.h"

// The eight boost counters carried in the save record, and the per-spin boost choice. Counters 0 to 3 are
// the charges of the four boosts, counters 4 to 7 are only carried. A plain singleton, made by the first
// shared() and kept for the whole run.
class BoostCharms {
public:
    static BoostCharms* shared();
    // Forgets the instance, as at the start of a new process (tests).
    static void purgeShared();

    // The counters as the save record's fourth field, beginning with its ",".
    std::string getDataParse() const;
    // Counters from the record's fourth field, each read as atoi reads it (missing values read as 0, with a
    // log line); every boost is switched off.
    void setData(const std::string& text);
    // Before each spin: every boost that is on and has a charge uses one, the last of them is the spin's
    // boost, and a boost with no charge left is switched off.
    void startGame();
    // The last spin's boost: 0 none, 1 to 4 for boosts 0 to 3.
    int getBoostGame() const { return lastBoost_; }
    // Switches boost 0 to 3 on or off for the spins that follow.
    void setBoostActive(int boost, bool active);

private:
    static constexpr size_t kBoostCount = 4;

    BoostCounters boostCounters_{};
    int lastBoost_ = 0;
    std::array<bool, kBoostCount> boostActive_{};

    static BoostCharms* m_test;
};
