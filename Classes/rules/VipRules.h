#pragma once

#include <array>
#include <cstdint>

// The VIP status rules, free of the engine: the points thresholds and the per-status tables. The status is
// the number of thresholds reached, 0 to 5; the tables have rows for statuses 0 to 4 only.

constexpr int kVipTableRows = 5;
using VipTable = std::array<int, kVipTableRows>;

// Points needed for statuses 1 to 5.
inline constexpr VipTable kVipThresholds{600, 7500, 55000, 250000, 10000000};
// Multiplier of the coins of a bought coin package. Status 4 gives 10, below the 500 of status 3: that is
// the table as the game ships it.
inline constexpr VipTable kCoinPackageMultipliers{1, 8, 50, 500, 10};
// Multiplier of the VIP points a coin package brings.
inline constexpr VipTable kVipPointMultipliers{1, 2, 3, 4, 5};
// Multiplier of a free prize-wheel spin.
inline constexpr VipTable kTimeBonuses{2, 10, 50, 250, 1500};
// Line bet of free spins.
inline constexpr VipTable kFreeSpinBets{1, 5, 25, 100, 200};

// The number of thresholds `points` reach, 0 to 5: one more than the index of the last threshold reached.
int vipStatusForPoints(int64_t points);
// The table row that applies at `status`: status 5 has no row of its own and reads the last one (status 4),
// so no lookup goes past a table.
int vipTableRow(int status);
// The value of `table` at `status`.
int vipValue(const VipTable& table, int status);
// The status shown to the player: statuses 4 and 5 show as 3.
int shownVipStatus(int status);

// A purchase's coins or points times a status multiplier: saturating, and never below 0, so a credit cannot
// turn into a debit.
int64_t packageCredit(int64_t amount, int multiplier);
