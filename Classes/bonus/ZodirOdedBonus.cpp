/*
 * Supplies the artwork and positions for a pick bonus whose flow runs in the EightEntryBonus base.
 * The tiles are made one at a time by index, and a pick is shown by swapping that tile's own
 * frame, won or lost.
 */
#include "bonus/ZodirOdedBonus.h"

namespace {

constexpr float kShrunk = 0.9f;

}  // namespace

BonusGameLayer* ZodirOdedBonus::create() { return make<ZodirOdedBonus>(); }

// The pop-ups start half an object below its middle.
ZodirOdedBonus::ZodirOdedBonus()
    : EightEntryBonus(27, {{-0.5f, 0.25f}, {-0.5f, 0.2f}, {-0.5f, 0.32f}, {-0.5f, 0.2f}}) {}

void ZodirOdedBonus::buildFixedSprites() { addCentredBackground("bonus_nile_fon.png"); }

gx::Sprite* ZodirOdedBonus::makeRegular(int i) {
    return addObject("bonus_nile_plitka_lotos.png", {0.5f, 0.5f}, squarePlace(i, {-0.23f, 0.3f}, {0.42f, 0.37f}));
}

// For k = 0 x is w / 2 - 0.26 * h, and for k = 1 it is w / 2 + 0.24 * h.
gx::Sprite* ZodirOdedBonus::makeSuper(int k) {
    return addObject("bonus_nile_plitka_koshka.png", {0.5f, 0.5f},
                     {w / 2 - 0.26f * h + 0.5f * h * static_cast<float>(k), h / 2});
}

// A lost tile shows a cobweb and sinks a little.
void ZodirOdedBonus::showRegularPick(int i, bool won) {
    showFrame(regular(i), won ? "bonus_nile_nisha_zoloto.png" : "bonus_nile_nisha_pautina.png");
    if (!won) regular(i)->setScale(kShrunk * s);
}

void ZodirOdedBonus::showSuperPick(int k, bool won) {
    showFrame(superSprite(k), won ? "bonus_nile_nisha_koshka.png" : "bonus_nile_nisha_pautina.png");
}
