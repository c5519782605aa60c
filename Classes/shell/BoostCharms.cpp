/*
 * Keeps the boost charges between loading and saving the record, and spends them spin by spin.
 * setData loads the counters, setBoostActive picks boosts, and startGame charges them and leaves
 * the spin's boost for getBoostGame.
 */
#include "shell/BoostCharms.h"

#include "engine/Log.h"

BoostCharms* BoostCharms::m_test = nullptr;

BoostCharms* BoostCharms::shared() {
    if (!m_test) m_test = new BoostCharms();
    return m_test;
}

void BoostCharms::purgeShared() {
    delete m_test;
    m_test = nullptr;
}

std::string BoostCharms::getDataParse() const { return boostCountersText(boostCounters_); }

void BoostCharms::setData(const std::string& text) {
    const BoostCountersReading read = readBoostCounters(text);
    for (const std::string& repair : read.repairs) gx::log("%s", repair.c_str());
    boostCounters_ = read.counters;
    boostActive_.fill(false);
}

void BoostCharms::startGame() {
    lastBoost_ = 0;
    for (size_t boost = 0; boost < kBoostCount; ++boost) {
        if (!boostActive_[boost] || boostCounters_[boost] <= 0) continue;
        --boostCounters_[boost];
        // Later boosts overwrite earlier ones: with boosts 0 and 2 on and charged, both lose a
        // charge and the result is 3.
        lastBoost_ = static_cast<int>(boost) + 1;
    }
    // Runs after the charging, so a boost that has just used its last charge still counts for this
    // spin but is off for the next.
    for (size_t boost = 0; boost < kBoostCount; ++boost) {
        if (boostCounters_[boost] <= 0) boostActive_[boost] = false;
    }
}

void BoostCharms::setBoostActive(int boost, bool active) {
    if (boost < 0 || boost >= static_cast<int>(kBoostCount)) {
        gx::log("No boost %d: boosts are 0 to 3", boost);
        return;
    }
    boostActive_[static_cast<size_t>(boost)] = active;
}
