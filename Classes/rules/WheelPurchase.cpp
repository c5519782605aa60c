/*
 * Answers two lookups in constant tables: a store product id gives the save type and multiplier of
 * a paid spin, and a wheel segment gives its coins.
 */
#include "rules/WheelPurchase.h"

#include <array>

#include "rules/SaveType.h"

namespace {

// The second eight prizes repeat the first eight, so segment 9 pays 1500 just as segment 1 does.
constexpr std::array<int64_t, kWheelPrizeSegments> kPrizes = {150, 1500, 300, 450, 900, 600, 50, 750,
                                                                150, 1500, 300, 450, 900, 600, 50, 750};

struct WheelProduct {
    const char* id;
    WheelPurchase purchase;
};

constexpr WheelProduct kProducts[] = {
    {"silverwheel", {SaveType::SilverWheel, 10}},
    {"goldwheel", {SaveType::GoldWheel, 50}},
    {"platinumwheel", {SaveType::PlatinumWheel, 250}},
};

}  // namespace

std::optional<WheelPurchase> wheelPurchaseOf(const std::string& productId) {
    for (const WheelProduct& product : kProducts) {
        // Compares the whole text, case included.
        if (productId == product.id) return product.purchase;
    }
    return std::nullopt;
}

int64_t wheelPrize(int segment) {
    if (segment < 0 || segment >= kWheelPrizeSegments) return 0;
    return kPrizes[static_cast<size_t>(segment)];
}
