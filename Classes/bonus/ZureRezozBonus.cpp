/*
 * Runs a pick game of four covered dishes and a super stage of two plates with one set of sprites.
 * buildObjects creates them, and showSuperObjects rearranges the two middle dishes for the second
 * stage. That stage moves and reframes shared sprites, so onOpen must put back places and anchors,
 * and resetObjects frames and visibility. A pick goes in two steps: the reveal method plays a
 * sound and waits, then its endAnim method shows the result.
 */
#include "bonus/ZureRezozBonus.h"

#include <string>

#include "engine/Actions.h"
#include "rules/PlateDigits.h"

namespace {

constexpr int kDigitZ = 17;
// Depth orders whole dishes: 4 gives plate, food and cover z 13, 14 and 15, while 3 gives 10, 11
// and 12, so dishes of different depth don't interleave. The highest cover, at 15, stays below
// kDigitZ.
constexpr std::array<int, 4> kDepth = {4, 3, 2, 4};
// Offsets from the middle in units of h, not w: with w 1200 and h 800 the first dish stands at 600
// - 336 = 264.
constexpr std::array<float, 4> kPlateX = {-0.42f, -0.14f, 0.14f, 0.42f};
constexpr float kRevealDelay = 0.1f;
constexpr float kSuperRevealDelay = 0.2f;
const gx::Vec2 kCentre{0.5f, 0.5f};

}  // namespace

BonusGameLayer* ZureRezozBonus::create() { return make<ZureRezozBonus>(); }

ZureRezozBonus::ZureRezozBonus() : PickBonusLayer(10) {
    timing.pickWin = 0.5f;
    timing.lossSave = kRevealDelay;
    timing.superSave = kSuperRevealDelay;
}

std::string ZureRezozBonus::getNameSpriteLabel(int digit) {
    return "Revod azozoze_bonus_" + std::to_string(digit) + ".png";
}

void ZureRezozBonus::buildObjects() {
    tavernBackground = addBackground("Revod azozoze_fon.png");
    for (size_t i = 0; i < 4; ++i) {
        dishPlates[i] = addSprite(this, "Revod azozoze_bonus_tarelka.png", 3 * kDepth[i] + 1, {});
        dishFoods[i] = addSprite(this, "Revod azozoze_bonus_kurica.png", 3 * kDepth[i] + 2, {});
        dishCovers[i] = addSprite(this, "Revod azozoze_bonus_krishka_2.png", 3 * kDepth[i] + 3, {});
    }
}

// The covers stand centred again after the super game's anchor.
void ZureRezozBonus::onOpen() {
    showFrame(tavernBackground, "Revod azozoze_fon.png");
    for (size_t i = 0; i < 4; ++i) {
        const gx::Vec2 at{0.5f * w + kPlateX[i] * h, 0.5f * h};
        for (gx::Sprite* part : {dishPlates[i], dishFoods[i], dishCovers[i]}) part->setPosition(at);
        dishCovers[i]->setAnchorPoint(kCentre);
        dishFoods[i]->setAnchorPoint(kCentre);
    }
}

// Plates and food stay hidden through the regular game, since endAnimGame just swaps the cover's
// frame and lays the digits over it.
void ZureRezozBonus::resetObjects() {
    for (size_t i = 0; i < 4; ++i) {
        showFrame(dishCovers[i], "Revod azozoze_bonus_krishka_2.png");
        dishCovers[i]->setVisible(true);
        dishFoods[i]->setVisible(false);
        dishPlates[i]->setVisible(false);
    }
}

void ZureRezozBonus::revealRegular(int i, const PickResult& result) {
    playSound("daza_vezad_Bonus_open_probka.wav");
    const auto dish = static_cast<size_t>(i);
    // The result is captured by value, because the callback runs after this method and its
    // reference parameter are gone.
    after(kRevealDelay, [this, dish, result] { endAnimGame(dish, result); });
}

void ZureRezozBonus::endAnimGame(size_t dish, const PickResult& result) {
    showFrame(dishCovers[dish], "Revod azozoze_bonus_krishka_1.png");
    labelBeer(dishCovers[dish]->getPosition(), result.shown, result.won);
    playResultSound(result.won, false);
    if (result.won) refreshLabel();
}

void ZureRezozBonus::revealSuper(int k, const PickResult& result) {
    playSound("daza_vezad_Bonus_open_bludo.wav");
    // The super picks are the middle dishes: k 0 and 1 become dishes 1 and 2, the same shift as in
    // superObject. The two must change together.
    const auto dish = static_cast<size_t>(k + 1);
    after(kSuperRevealDelay, [this, dish, result] { endAnimSuperGame(dish, result); });
}

void ZureRezozBonus::endAnimSuperGame(size_t dish, const PickResult& result) {
    dishCovers[dish]->setVisible(false);
    showViborValue(result.shown, dishCovers[dish], {0.0f, 10 * s}, 50 * s);
    gx::Sprite* food = dishFoods[dish];
    // showSuperObjects moved the plate but not the food, which still stands where onOpen put it.
    food->setPosition(dishPlates[dish]->getPosition());
    food->setVisible(true);
    showFrame(food, result.won ? "Revod azozoze_bonus_kurica.png" : "Revod azozoze_bonus_kostocki.png");
    // The lower anchor lifts the chicken: 17% of its height lies below the plate's point, against
    // 30% for the bones.
    food->setAnchorPoint(gx::Vec2{0.5f, result.won ? 0.17f : 0.3f});
    if (result.won) refreshLabel();
    playResultSound(result.won, true);
}

void ZureRezozBonus::labelBeer(gx::Vec2 point, int value, bool won) {
    Notes notes;
    const std::vector<DigitPiece> pieces = plateDigits(value, won, notes);
    log(notes);
    const gx::Vec2 at = point + gx::Vec2{0.007f * h, 0.005f * h};
    float digitWidth = 0.0f;
    for (const DigitPiece& piece : pieces) {
        gx::Sprite* picture = gx::Sprite::createWithSpriteFrameName(piece.digit < 0 ? "Revod azozoze_bonus_EXIT.png"
                                                                                    : getNameSpriteLabel(piece.digit));
        picture->setScale(s);
        // The first picture's scaled width serves as the unit for the whole row, so digits of
        // unequal width still stand at even steps: with a width of 40, a step of 1.5 lies 60 to
        // the right.
        if (digitWidth == 0.0f) digitWidth = picture->boundingBox().size.width;
        picture->setAnchorPoint(gx::Vec2{piece.anchorX, 0.5f});
        const gx::Vec2 exitOffset = piece.digit < 0 ? gx::Vec2{0.003f * h, 0.001f * h} : gx::Vec2{};
        picture->setPosition(at + exitOffset + gx::Vec2{piece.step * digitWidth, 0.0f});
        addChild(picture, kDigitZ, kPopupTag);
    }
}

void ZureRezozBonus::showSuperObjects() {
    showFrame(tavernBackground, "Revod azozoze_bonus_fon_2.png");
    for (size_t i = 0; i < 4; ++i) {
        // Hiding everything first drops the outer dishes, and the loop below brings back the
        // plates and covers of the middle two. Their food waits for endAnimSuperGame.
        for (gx::Sprite* part : {dishPlates[i], dishFoods[i], dishCovers[i]}) part->setVisible(false);
        showFrame(dishCovers[i], "Revod azozoze_bonus_krishka.png");
    }
    for (size_t i = 1; i <= 2; ++i) {
        const float x = 0.5f * w + (i == 1 ? -0.32f : 0.32f) * h;
        dishPlates[i]->setPosition(x, 0.4f * h);
        dishCovers[i]->setPosition(x, 0.54f * h);
        dishCovers[i]->setAnchorPoint(gx::Vec2{0.53f, 0.5f});
        dishPlates[i]->setVisible(true);
        dishCovers[i]->setVisible(true);
    }
}
