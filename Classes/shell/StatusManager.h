#pragma once

#include <cstdint>

#include "engine/Node.h"
#include "rules/VipRules.h"

// The player's VIP points and the VIP status they give (0 to 5), with the per-status values other parts
// apply: package multipliers, the free-spin line bet and the prize wheel's time bonus. A child of the root
// layer for the whole run. Status 5 has no table row of its own: its values are those of status 4.
class StatusManager : public gx::Node {
public:
    static StatusManager* create();
    ~StatusManager() override;
    const char* typeName() const override { return "StatusManager"; }

    // Sets the points and the status they reach.
    void createStatus(int points);
    // Adds points while the status is 3 or below (statuses 4 and 5 gain no more), then recomputes the
    // status. The sum stays within the int range.
    void plus_status(int64_t points);

    int get_status() const { return statusPoints_; }
    // The status the points reach, 0 to 5.
    int statusLevel() const { return statusLevel_; }
    // The status shown to the player, 0 to 3 (statuses 4 and 5 show as 3).
    int get_Level_status() const { return shownVipStatus(statusLevel_); }

    int getCoinPackages() const { return vipValue(kCoinPackageMultipliers, statusLevel_); }
    int getSRPoints() const { return vipValue(kVipPointMultipliers, statusLevel_); }
    int getTimeBonus() const { return vipValue(kTimeBonuses, statusLevel_); }
    int getFreeSpinsBet() const { return vipValue(kFreeSpinBets, statusLevel_); }

    const VipTable& get_stade() const { return kVipThresholds; }
    const VipTable& getCoinPackagesArray() const { return kCoinPackageMultipliers; }
    const VipTable& getSRPointsArray() const { return kVipPointMultipliers; }
    const VipTable& getTimeBonusArray() const { return kTimeBonuses; }

    // A bought package's coins and points at the current status: never negative, never wrapped.
    int64_t coinsForPackage(int64_t catalogueCoins) const { return packageCredit(catalogueCoins, getCoinPackages()); }
    int64_t pointsForPackage(int64_t cataloguePoints) const { return packageCredit(cataloguePoints, getSRPoints()); }

private:
    int statusPoints_ = 0;
    int statusLevel_ = 0;
};
