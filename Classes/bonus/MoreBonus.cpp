/*
 * Fills in the hooks of EightEntryBonus with sea pictures. The objects are new for each bonus, but
 * the background sprite is kept, so onSuperStart changes its frame and onOpening has to change it
 * back.
 */
#include "bonus/MoreBonus.h"

#include <array>

namespace {

constexpr const char* kSea = "Sea_bonus_fon1.png";
constexpr const char* kDeepSea = "Sea_bonus_fon2.png";
constexpr std::array<const char*, 4> kAnimals = {"Sea_bonus_fish_1.png", "Sea_bonus_cherepaha_2.png",
                                                 "Sea_bonus_cherepaha_2.png", "Sea_bonus_fish_2.png"};

}  // namespace

BonusGameLayer* MoreBonus::create() { return make<MoreBonus>(); }

// The places are in the order win, loss, super win, super loss, each as start height and rise: a
// regular value starts 0.1 of the object's height up and rises 0.15 window heights.
MoreBonus::MoreBonus() : EightEntryBonus(22, {{0.1f, 0.15f}, {0.1f, 0.15f}, {0.6f, 0.1f}, {0.6f, 0.2f}}) {}

void MoreBonus::buildFixedSprites() { background = addCentredBackground(kSea); }

void MoreBonus::onOpening() { showFrame(background, kSea); }

// Two rows of two, the second turtle facing the first.
gx::Sprite* MoreBonus::makeRegular(int i) {
    gx::Sprite* animal =
        addObject(kAnimals[static_cast<size_t>(i)], {0.5f, 0.5f}, squarePlace(i, {-0.23f, 0.3f}, {0.42f, 0.37f}));
    if (i == 2) mirror(animal);
    return animal;
}

// The left chest faces the right one; each casts its own shadow behind it.
gx::Sprite* MoreBonus::makeSuper(int k) {
    const bool left = k == 0;
    gx::Sprite* chest =
        addObject("Sea_bonus_sunduk_2_1.png", {0.5f, 0.0f},
                  left ? gx::Vec2{w / 2 - 0.175f * w, 0.31f * h} : gx::Vec2{w / 2 + 0.15f * w, 0.18f * h});
    gx::Sprite* shadow = addChildSprite(chest, left ? "Sea_bonus_sunduk_teni_1.png" : "Sea_bonus_sunduk_teni_2.png", -1,
                                        left ? gx::Vec2{1.0f, 0.22f} : gx::Vec2{0.0f, 0.1f}, {});
    // Mirroring the chest also flips its child, so the shadow's own mirroring cancels that and it
    // is drawn unflipped.
    if (left) {
        mirror(chest);
        mirror(shadow);
    }
    return chest;
}

void MoreBonus::showRegularPick(int i, bool won) {
    // A won animal keeps its picture; only the pop-up and sound mark the win.
    if (!won) showFrame(regular(i), "Sea_bonus_meduza.png");
}

void MoreBonus::showSuperPick(int k, bool won) {
    showFrame(superSprite(k), won ? "Sea_bonus_sunduk_2_2.png" : "Sea_bonus_sunduk_2_3.png");
}

void MoreBonus::onSuperStart() { showFrame(background, kDeepSea); }
