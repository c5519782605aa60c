#include "bonus/ZezazaBonus.h"

#include <array>

#include "rules/StagePictures.h"

namespace {

// Where the geisha's item of each stage shows: across from the middle and up, in window heights.
constexpr std::array<gx::Vec2, 4> kItemPlaces = {
    {{0.025f, 0.105f}, {0.274f, 0.477f}, {0.553f, 0.473f}, {0.442f, 0.642f}}};

}  // namespace

BonusGameLayer* ZezazaBonus::create() { return make<ZezazaBonus>(); }

ZezazaBonus::ZezazaBonus() : EightEntryBonus(23, {{0.3f, 0.095f}, {0.3f, 0.095f}, {0.6f, 0.19f}, {0.6f, 0.19f}}) {}

void ZezazaBonus::buildFixedSprites() { addBackground("zezaza_bonus_fon.png"); }

void ZezazaBonus::onOpening() { removeChildrenByTag(this, kCollectedTag); }

gx::Sprite* ZezazaBonus::makeRegular(int i) {
    return addObject("zezaza_bonus_svitok.png", {0.5f, 0.5f}, squarePlace(i, {-0.4f, 0.33f}, {0.4f, 0.37f}));
}

gx::Sprite* ZezazaBonus::makeSuper(int k) {
    const auto step = static_cast<float>(k);
    return addObject("zezaza_bonus_svitok_2.png", {0.5f, 0.0f},
                     {w / 2 - 0.4f * h + 0.33f * h * step, 0.15f * h + 0.33f * h * step});
}

// A won scroll shows the stage's item, and the geisha gets it; the items stay while the bonus lasts.
void ZezazaBonus::showRegularPick(int i, bool won) {
    if (!won) {
        showFrame(regular(i), "zezaza_bonus_game_over.png");
        return;
    }
    const CollectedItem item = collectedItem(rules.stade);
    if (item.scroll.empty()) return;
    showFrame(regular(i), item.scroll);
    const gx::Vec2 place = kItemPlaces[static_cast<size_t>(rules.stade)];
    addObject(item.item, {0.5f, 0.5f}, {w / 2 + place.x * h, place.y * h}, 1.0f, kCollectedTag, 0);
}

void ZezazaBonus::showSuperPick(int k, bool won) {
    showFrame(superSprite(k), won ? "zezaza_bonus_cvetok_1.png" : "zezaza_bonus_game_over_2.png");
}

void ZezazaBonus::onEndGame() { removeChildrenByTag(this, kCollectedTag); }
