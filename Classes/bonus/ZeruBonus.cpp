/*
 * Supplies the pictures and places for a round of four red cups and a super round of two green
 * ones on top of EightEntryBonus. The pet sprite is built once and changes its frame between the
 * rounds, while the cups and the hamster are added through addObject.
 */
#include "bonus/ZeruBonus.h"

#include <array>

namespace {

constexpr const char* kKitten = "Zeru_bonus_kotenok.png";
// Across from the middle, in window heights.
constexpr std::array<float, 4> kRedCups = {-0.13f, 0.07f, 0.27f, 0.47f};
constexpr std::array<float, 2> kGreenCups = {-0.15f, 0.15f};

}  // namespace

BonusGameLayer* ZeruBonus::create() { return make<ZeruBonus>(); }

ZeruBonus::ZeruBonus() : EightEntryBonus(25, kUsualPopups) {}

void ZeruBonus::buildFixedSprites() {
    addCentredBackground("Zeru_bonus_fon.png");
    pet = addSprite(this, kKitten, 1, {w / 2 - 0.45f * h, 0.4f * h});
}

// Brings the kitten back after a super game has turned the pet into a rabbit.
void ZeruBonus::onOpening() { showFrame(pet, kKitten); }

gx::Sprite* ZeruBonus::makeRegular(int i) {
    return addObject("Zeru_bonus_krasnaya_chashka_zakrito.png", {0.5f, 0.0f},
                     {w / 2 + kRedCups[static_cast<size_t>(i)] * h, 0.19f * h});
}

gx::Sprite* ZeruBonus::makeSuper(int k) {
    return addObject("Zeru_bonus_zelenaya_chashka_zakrito.png", {0.5f, 0.0f},
                     {w / 2 + kGreenCups[static_cast<size_t>(k)] * h, 0.19f * h});
}

void ZeruBonus::showRegularPick(int i, bool won) {
    showFrame(regular(i), won ? "Zeru_bonus_krasnaya_chashka_moloko.png" : "Zeru_bonus_krasnaya_chashka_pusto.png");
}

void ZeruBonus::showSuperPick(int k, bool won) {
    showFrame(superSprite(k),
              won ? "Zeru_bonus_zelenaya_chashka_morkovka.png" : "Zeru_bonus_zelenaya_chashka_pusto.png");
}

// The kitten gives way to a rabbit, and a hamster joins for this super game.
void ZeruBonus::onSuperStart() {
    showFrame(pet, "Zeru_bonus_krolik.png");
    // Placed as far right of the middle as the pet is to the left.
    addObject("Zeru_bonus_homyak.png", {0.5f, 0.5f}, {w / 2 + 0.45f * h, 0.4f * h}, 1.0f, kDecorationTag, 1);
}
