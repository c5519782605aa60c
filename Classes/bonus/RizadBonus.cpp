/*
 * Builds the objects from small tables and shows a pick's result by swapping the picked object's
 * own picture, with no extra sprite. The base class asks for each object by index and later hands
 * the same index back with the outcome.
 */
#include "bonus/RizadBonus.h"

#include <array>

namespace {

// Across from the middle and up, in window heights; the third object is the first one facing the other way.
constexpr std::array<gx::Vec2, 4> kPlaces = {{{-0.3f, 0.25f}, {0.0f, 0.1f}, {0.3f, 0.22f}, {0.05f, 0.4f}}};
constexpr std::array<const char*, 4> kObjects = {"rizad_bonus_6.png", "rizad_bonus_7.png", "rizad_bonus_6.png",
                                                 "rizad_bonus_7.png"};

}  // namespace

BonusGameLayer* RizadBonus::create() { return make<RizadBonus>(); }

RizadBonus::RizadBonus() : EightEntryBonus(24, kUsualPopups) {}

void RizadBonus::buildFixedSprites() { addBackground("rizad_bonus_fon.JPG"); }

gx::Sprite* RizadBonus::makeRegular(int i) {
    // The across offset is scaled by the height, so the spacing follows the window's height and
    // only the middle follows its width.
    const gx::Vec2 place = kPlaces[static_cast<size_t>(i)];
    gx::Sprite* object =
        addObject(kObjects[static_cast<size_t>(i)], {0.5f, 0.0f}, {w / 2 + place.x * h, place.y * h}, 1.0f, kPopupTag);
    if (i == 2) mirror(object);
    return object;
}

gx::Sprite* RizadBonus::makeSuper(int k) {
    // Pictures count down as k goes up: k 0 takes number 5 and k 1 takes number 4.
    return addObject(numbered("rizad_bonus_%d.png", 5 - k), {0.5f, 0.0f},
                     {0.3f * w + 0.4f * w * static_cast<float>(k), 0.2f * w});
}

void RizadBonus::showRegularPick(int i, bool won) {
    showFrame(regular(i), won ? "rizad_bonus_9.png" : "rizad_bonus_10.png");
}

void RizadBonus::showSuperPick(int k, bool won) {
    showFrame(superSprite(k), won ? "rizad_bonus_3.png" : "rizad_bonus_2.png");
}
