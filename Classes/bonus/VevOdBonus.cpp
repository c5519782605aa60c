/*
 * Shows every pick as a card turning over: the card narrows to nothing, changes its picture and
 * widens again. Both games go through cast, which takes the outcome as a loss flag, so the callers
 * pass the win inverted. The winning face is chosen by the current stage.
 */
#include "bonus/VevOdBonus.h"

#include "engine/Actions.h"
#include "rules/StagePictures.h"

namespace {

constexpr float kHalfTurn = 0.25f;
constexpr float kRegularCardScale = 1.0f / 1.1f;

}  // namespace

BonusGameLayer* VevOdBonus::create() { return make<VevOdBonus>(); }

VevOdBonus::VevOdBonus() : EightEntryBonus(19, {{0.6f, 0.15f}, {0.5f, 0.15f}, {0.6f, 0.15f}, {0.6f, 0.15f}}) {}

void VevOdBonus::buildFixedSprites() { addCentredBackground("Vevod_bonus_fon.png"); }

gx::Sprite* VevOdBonus::makeRegular(int i) {
    return addObject("Vevod_bonus_rubashka_1.png", {0.5f, 0.0f},
                     {0.22f * w + 0.2f * w * static_cast<float>(i), 0.1f * h}, kRegularCardScale);
}

gx::Sprite* VevOdBonus::makeSuper(int k) {
    return addObject("Vevod_bonus_rubashka_2.png", {0.5f, 0.0f},
                     {0.3f * w + 0.4f * w * static_cast<float>(k), 0.1f * h});
}

void VevOdBonus::showRegularPick(int i, bool won) { cast(regular(i), !won); }

void VevOdBonus::showSuperPick(int k, bool won) { cast(superSprite(k), !won); }

// The card comes back to the global scale across, as its super cards stand.
void VevOdBonus::cast(gx::Sprite* card, bool lost) {
    // The height is read before the turn and passed to both halves, so only the width changes. The
    // turn takes 0.25 + 0.25 = 0.5 s.
    const float tall = card->getScaleY();
    card->runAction(gx::Sequence::create(gx::ScaleTo::create(kHalfTurn, 0.0f, tall),
                                         gx::CallFunc::create([this, card, lost] {
                                             // The picture is swapped while the card has no width,
                                             // so the change itself is not seen.
                                             if (lost) {
                                                 displayLose(card);
                                             } else {
                                                 displayWin(card);
                                             }
                                         }),
                                         gx::ScaleTo::create(kHalfTurn, s, tall)));
}

void VevOdBonus::displayWin(gx::Sprite* card) {
    // The stage is read half-way through the turn, 0.25 s after the pick, and must still be the
    // picked one then. An empty name leaves the card's back showing.
    const std::string face = cardFace(rules.stade);
    if (!face.empty()) showFrame(card, face);
}

void VevOdBonus::displayLose(gx::Sprite* card) { showFrame(card, "Vevod_bonus_koshka.png"); }
