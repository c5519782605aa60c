#include "rules/VipRules.h"

#include <algorithm>

#include "rules/CoinMath.h"

namespace {

constexpr int kHighestShownStatus = 3;

}  // namespace

int vipStatusForPoints(int64_t points) {
    int status = 0;
    for (size_t i = 0; i < kVipThresholds.size(); ++i) {
        if (points >= kVipThresholds[i]) status = static_cast<int>(i) + 1;
    }
    return status;
}

int vipTableRow(int status) { return std::clamp(status, 0, kVipTableRows - 1); }

int vipValue(const VipTable& table, int status) { return table[static_cast<size_t>(vipTableRow(status))]; }

int shownVipStatus(int status) { return std::min(status, kHighestShownStatus); }

// A purchase credit in 64 bits, saturating: a large package times the status multiplier never wraps.
int64_t packageCredit(int64_t amount, int multiplier) {
    return std::max<int64_t>(0, multiplyAmounts(amount, multiplier));
}
