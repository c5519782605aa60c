/*
 * Computes the level curve, applies gathered experience to it and turns the progress into label
 * text and a bar anchor. The caller owns the LevelProgress, which addExperience changes in place.
 */
#include "rules/LevelRules.h"

#include <algorithm>
#include <climits>
#include <cstdio>

#include "rules/CoinMath.h"

namespace {

int64_t bandFactor(int level) {
    if (level <= 3) return 600;
    if (level <= 8) return 1800;
    if (level <= 13) return 3600;
    return 7200;
}

constexpr int64_t kLevelBonusPerLevel = 800;

}  // namespace

// In 64 bits with saturation: the curve outgrows an int within a few hundred levels.
int64_t expForNextLevel(int level) {
    // Widened before the addition, so that INT_MAX does not overflow. Level 3 gives 16 x 600 =
    // 9600.
    const int64_t next = static_cast<int64_t>(level) + 1;
    return multiplyAmounts(multiplyAmounts(next, next), bandFactor(level));
}

int64_t levelBonusMoney(int level) { return multiplyAmounts(kLevelBonusPerLevel, level); }

bool addExperience(LevelProgress& progress, int64_t amount) {
    progress.exp = addAmounts(progress.exp, amount);
    const int64_t needed = expForNextLevel(progress.level);
    // At INT_MAX the level stays put while experience still gathers. Otherwise 10000 at level 3
    // becomes level 4 with 400 left.
    if (progress.exp < needed || progress.level == INT_MAX) return false;
    progress.exp -= needed;
    ++progress.level;
    return true;
}

std::string progressText(int64_t exp, int64_t needed) {
    const double percent = needed > 0 ? static_cast<double>(exp) / static_cast<double>(needed) * 100.0 : 0.0;
    char text[48];
    std::snprintf(text, sizeof text, "%.2f %%", percent);
    return text;
}

float expBarAnchorX(int64_t exp, int64_t needed) {
    const int64_t hundredth = needed / 100;
    // A requirement below 100 has no whole hundredth, so the bar stays empty and the division by
    // zero is avoided.
    if (hundredth <= 0) return kExpBarEmptyX;
    const double percent = static_cast<double>(exp) / static_cast<double>(hundredth);
    const double x = kExpBarEmptyX - percent * 0.005;
    return static_cast<float>(std::clamp(x, 0.0, static_cast<double>(kExpBarEmptyX)));
}
