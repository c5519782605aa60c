/*
 * Puts each chip and its question mark at one place and answers a pick by changing the mark's
 * picture, so the chip beneath stays as it was built. The marks are kept by index while the chips
 * are handed back to the base class, which is why a pick finds its mark without asking for the
 * chip.
 */
#include "bonus/RavarezoBonus.h"

namespace {

constexpr const char* kChip = "bonus_kartejnik_fishka_chernaya.png";
constexpr const char* kMark = "bonus_kartejnik_vopros.png";
// Keeps the mark, and the crown or skull that replaces it, over the chip.
constexpr int kMarkZ = 4;
constexpr float kRegularScale = 0.9f;

const char* resultPicture(bool won) { return won ? "bonus_kartejnik_korona.png" : "bonus_kartejnik_cherep.png"; }

}  // namespace

BonusGameLayer* RavarezoBonus::create() { return make<RavarezoBonus>(); }

RavarezoBonus::RavarezoBonus() : EightEntryBonus(29, kUsualPopups) {}

void RavarezoBonus::buildFixedSprites() { addCentredBackground("bonus_kartejnik_fon.png"); }

// The regular question marks are tagged as the pop-ups are: the super start's clean-up takes them.
gx::Sprite* RavarezoBonus::makeRegular(int i) {
    // Chip 0 stands at 0.22 of the width and chip 3 at 0.22 + 0.2 * 3 = 0.82.
    const gx::Vec2 place{0.22f * w + 0.2f * w * static_cast<float>(i), 0.22f * h};
    marks[static_cast<size_t>(i)] = addObject(kMark, {0.5f, 0.5f}, place, kRegularScale, kPopupTag, kMarkZ);
    return addObject(kChip, {0.5f, 0.5f}, place, kRegularScale);
}

gx::Sprite* RavarezoBonus::makeSuper(int k) {
    const gx::Vec2 place{0.35f * w + 0.38f * w * static_cast<float>(k), 0.25f * h};
    superMarks[static_cast<size_t>(k)] = addObject(kMark, {0.5f, 0.5f}, place, 1.0f, kDecorationTag, kMarkZ);
    return addObject(kChip, {0.5f, 0.5f}, place);
}

void RavarezoBonus::showRegularPick(int i, bool won) {
    showFrame(marks[static_cast<size_t>(i)].get(), resultPicture(won));
}

void RavarezoBonus::showSuperPick(int k, bool won) {
    showFrame(superMarks[static_cast<size_t>(k)].get(), resultPicture(won));
}
