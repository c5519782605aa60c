/*
 * Places the butterflies and marks only a loss, by playing the flytrap animation on the picked
 * sprite itself. A win leaves the sprite alone, in the regular game and in the super game.
 */
#include "bonus/VazoraravBonus.h"

#include <array>

#include "engine/Actions.h"

namespace {

// Across from the middle and up, in window heights.
constexpr std::array<gx::Vec2, 4> kButterflies = {{{0.0f, 0.7f}, {-0.3f, 0.45f}, {0.3f, 0.45f}, {0.0f, 0.22f}}};

}  // namespace

BonusGameLayer* VazoraravBonus::create() { return make<VazoraravBonus>(); }

VazoraravBonus::VazoraravBonus() : EightEntryBonus(30, {{0.3f, 0.1f}, {0.3f, 0.1f}, {0.6f, 0.1f}, {0.6f, 0.1f}}) {}

void VazoraravBonus::buildFixedSprites() { addCentredBackground("vazorarav_bonus_fon.png"); }

gx::Sprite* VazoraravBonus::makeRegular(int i) {
    const gx::Vec2 place = kButterflies[static_cast<size_t>(i)];
    // Only the middle is taken from the width; the offset from it is in heights, so the group
    // keeps its shape when the window's proportions change.
    return addObject("vazorarav_bonus_butterfly_1.png", {0.5f, 0.5f}, {w / 2 + place.x * h, place.y * h});
}

gx::Sprite* VazoraravBonus::makeSuper(int k) {
    // The first one stands on the right, at 0.7 of the width, and the second on the left, at 0.3.
    return addObject("vazorarav_bonus_butterfly_2.png", {0.5f, 0.5f},
                     {k == 0 ? w / 2 + 0.2f * w : w / 2 - 0.2f * w, h / 2});
}

// A won butterfly stays as it is.
void VazoraravBonus::showRegularPick(int i, bool won) {
    if (!won) snap(regular(i));
}

void VazoraravBonus::showSuperPick(int k, bool won) {
    if (!won) snap(superSprite(k));
}

void VazoraravBonus::snap(gx::Sprite* butterfly) { butterfly->runAction(namedAnimation("vazorarav_bonus_muholovka")); }
