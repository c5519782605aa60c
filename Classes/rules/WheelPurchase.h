#pragma once

#include <cstdint>
#include <optional>
#include <string>

// A paid prize-wheel spin bought in the store: the save type of its credit and the multiplier of the prize.
struct WheelPurchase {
    int saveType;
    int multiplier;
};

// The prize wheel's picture has kWheelPrizeSegments segments; a spin draws one of the first kWheelSegments.
constexpr int kWheelPrizeSegments = 16;
constexpr int kWheelSegments = 12;

// The paid spin a store product id buys: "silverwheel", "goldwheel" or "platinumwheel"; nothing for any other
// id (a coin package).
std::optional<WheelPurchase> wheelPurchaseOf(const std::string& productId);
// The coins of wheel segment `segment` before any multiplier; 0 outside 0 to kWheelPrizeSegments - 1.
int64_t wheelPrize(int segment);
