/*
 * Adapts the pick flow of PickBonusLayer to games that make new objects for each bonus. onOpen
 * makes the four regular objects, showSuperObjects replaces them with two super ones, and the
 * reveal methods combine a pop-up, the game's own picture change and a sound. The arrays hold
 * references to the current objects, and the base reaches them through regularObject and
 * superObject.
 */
#include "bonus/EightEntryBonus.h"

namespace {

constexpr uint8_t kBright = 255;
constexpr uint8_t kDim = 127;

}  // namespace

// The previous bonus's objects went with the tag clean-up; this one's are made new.
void EightEntryBonus::onOpen() {
    onOpening();
    for (int i = 0; i < 4; ++i) regulars_[static_cast<size_t>(i)] = makeRegular(i);
    // Until the super start superSprite returns null, which hitsSuper treats as a miss.
    supers_ = {};
}

void EightEntryBonus::revealRegular(int i, const PickResult& result) {
    gx::Sprite* object = regular(i);
    // The pop-up comes before showRegularPick because a new frame could change the bounding box it
    // is measured from.
    showPopup(result.shown, object, result.won ? popups_.win : popups_.loss, !result.won);
    showRegularPick(i, result.won);
    playRegularSound(result.won);
}

void EightEntryBonus::revealSuper(int k, const PickResult& result) {
    gx::Sprite* object = superSprite(k);
    showPopup(result.shown, object, result.won ? popups_.superWin : popups_.superLoss, false);
    showSuperPick(k, result.won);
    playResultSound(result.won, true);
}

// The regular objects leave the layer (those tagged as pop-ups have left with them already).
void EightEntryBonus::showSuperObjects() {
    for (const gx::RefPtr<gx::Sprite>& object : regulars_) {
        if (object) object->removeFromParent();
    }
    rules.viborIndex = -1;
    for (int k = 0; k < 2; ++k) supers_[static_cast<size_t>(k)] = makeSuper(k);
    onSuperStart();
}

// The pop-up's place is measured on the object as it stands when picked.
void EightEntryBonus::showPopup(int value, gx::Sprite* object, const PopupPlace& place, bool bright) {
    // The bounding box includes the object's scale: with up = 0.6, an object drawn 100 high starts
    // its pop-up 60 above its position.
    const gx::Size size = object->boundingBox().size;
    const gx::Vec2 offset{place.across * size.width, place.up * size.height};
    if (gx::Node* popup = showViborValue(value, object, offset, place.rise * h))
        popup->setOpacity(bright ? kBright : kDim);
}

gx::Sprite* EightEntryBonus::addObject(const std::string& frame, gx::Vec2 anchor, gx::Vec2 position, float scale,
                                       int tag, int z) {
    gx::Sprite* object = addSprite(this, frame, z, position, scale);
    object->setAnchorPoint(anchor);
    object->setTag(tag);
    return object;
}

gx::Vec2 EightEntryBonus::squarePlace(int i, gx::Vec2 first, gx::Vec2 step) const {
    // Integer division gives the row: object 3 is row 1, column 1, so first {-0.23, 0.3} and step
    // {0.42, 0.37} put it at w/2 + 0.19h, 0.67h.
    const auto row = static_cast<float>(i / 2);
    const auto column = static_cast<float>(i % 2);
    return {w / 2 + (first.x + step.x * column) * h, (first.y + step.y * row) * h};
}

gx::Sprite* EightEntryBonus::addCentredBackground(const std::string& frame) {
    return addSprite(this, frame, -1, gx::Vec2{w / 2, h / 2});
}

gx::Sprite* EightEntryBonus::addChildSprite(gx::Node* parent, const std::string& frame, int z, gx::Vec2 anchor,
                                            gx::Vec2 position) {
    gx::Sprite* sprite = gx::Sprite::createWithSpriteFrameName(frame);
    sprite->setAnchorPoint(anchor);
    sprite->setPosition(position);
    parent->addChild(sprite, z);
    return sprite;
}
