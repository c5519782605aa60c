/*
 * Keeps the points and the status derived from them in step: plus_status changes only the points
 * and leaves the level to createStatus.
 */
#include "shell/StatusManager.h"

#include <algorithm>
#include <climits>

#include "rules/CoinMath.h"
#include "shell/SM.h"

namespace {

constexpr int kHighestGrowingStatus = 3;

}  // namespace

StatusManager* StatusManager::create() { return make<StatusManager>(); }

StatusManager::~StatusManager() { SM::forget(this); }

void StatusManager::createStatus(int points) {
    statusPoints_ = points;
    statusLevel_ = vipStatusForPoints(points);
}

void StatusManager::plus_status(int64_t points) {
    if (statusLevel_ <= kHighestGrowingStatus) {
        const int64_t sum = addAmounts(statusPoints_, points);
        // Clamped before narrowing to int: 2147483647 points plus 1 stay 2147483647.
        statusPoints_ = static_cast<int>(std::clamp<int64_t>(sum, INT_MIN, INT_MAX));
    }
    createStatus(statusPoints_);
}
