/*
 * Plays a bonus in which the grandmother opens one of five doors, and a super game in which she
 * strikes one of two bushes. Each pick runs in two steps: a reveal method moves her and starts her
 * animation, then a delayed call shows the result and finally ends the stage. The super game
 * borrows the same grandmother with other anchors and positions, so grandmaIdle() puts her back to
 * a known state. Pictures added to doors, bushes and the grandmother carry kPopupTag, by which
 * they are found and removed.
 */
#include "bonus/ZozaBonus.h"

#include "engine/Actions.h"

namespace {

// Door places: x from the centre and y, in window heights; doors 0, 2 and 4 form the upper row.
constexpr std::array<gx::Vec2, 5> kDoors = {
    {{-0.346f, 0.515f}, {-0.169f, 0.376f}, {0.005f, 0.516f}, {0.173f, 0.376f}, {0.338f, 0.516f}}};
constexpr std::array<const char*, 4> kDishes = {"Zoza_bonus_2_kurica.png", "Zoza_bonus_2_riba.png",
                                                "Zoza_bonus_2_svinya.png", "Zoza_bonus_2_tort.png"};
constexpr float kGrandmaScale = 1.24f;
constexpr float kRevealDelay = 0.6f;
const gx::Vec2 kAnchorBottom{0.5f, 0.0f};

bool upperDoor(size_t door) { return door % 2 == 0; }

}  // namespace

BonusGameLayer* ZozaBonus::create() { return make<ZozaBonus>(); }

void ZozaBonus::buildObjects() {
    background = addBackground("Zoza_bonus_2_fon.png", 1.237f);
    for (gx::Sprite*& door : doors) {
        // Doors get no place here; resetObjects() sets it. The grandmother likewise gets hers from
        // grandmaIdle().
        door = addSprite(this, "Zoza_bonus_zaslonka.png", 3, {});
        door->setAnchorPoint(kAnchorBottom);
    }
    for (size_t k = 0; k < 2; ++k) {
        bushes[k] = addSprite(this, "Zoza_bonus_kust.png", 2, {w / 2 + (k == 0 ? -0.26f : 0.26f) * h, 0.38f * h});
        bushes[k]->setVisible(false);
    }
    grandma = addSprite(this, "Zoza_bonus_2_babka_1.png", 4, {}, kGrandmaScale);
    grandma->setAnchorPoint(kAnchorBottom);
    cat = addSprite(this, "Zoza_bonus_kotik_1.png", 4, {w / 2 - 0.03f * h, 0.79f * h});
    // This loop is started once and never stopped here; the cat is only hidden and shown, so
    // onOpen() need not start it again.
    cat->runAction(gx::RepeatForever::create(namedAnimation("bonus_zoza_kote")));
}

// Clears children of these sprites only. The wolf carries the same tag but is a child of the
// layer, so it is not covered.
void ZozaBonus::removePopups() {
    for (gx::Sprite* door : doors) removeChildrenByTag(door, kPopupTag);
    for (gx::Sprite* bush : bushes) removeChildrenByTag(bush, kPopupTag);
    removeChildrenByTag(grandma, kPopupTag);
}

void ZozaBonus::grandmaIdle(gx::Vec2 at) {
    grandma->stopAllActions();
    // The super game leaves her with a corner anchor, which would shift her sideways from the
    // given point if it were kept.
    grandma->setAnchorPoint(kAnchorBottom);
    grandma->setPosition(at);
    grandma->runAction(gx::RepeatForever::create(namedAnimation("bonus_zoza_babka_1")));
}

// The cat that the last super game sent away is back for the new bonus.
void ZozaBonus::onOpen() {
    removePopups();
    grandmaIdle({w / 2 - 0.37f * h, 0.09f * h});
    showFrame(background, "Zoza_bonus_2_fon.png");
    cat->setVisible(true);
}

void ZozaBonus::resetObjects() {
    for (size_t i = 0; i < doors.size(); ++i) {
        gx::Sprite* door = doors[i];
        door->stopAllActions();
        showFrame(door, "Zoza_bonus_zaslonka.png");
        door->setVisible(true);
        // A lost pick moved the anchor to 0.28 of the height. With it restored, door 0 stands with
        // its foot at w / 2 - 0.346 * h, 0.515 * h.
        door->setAnchorPoint(kAnchorBottom);
        door->setPosition(w / 2 + kDoors[i].x * h, kDoors[i].y * h);
    }
    for (gx::Sprite* bush : bushes) bush->setVisible(false);
}

void ZozaBonus::revealRegular(int i, const PickResult& result) {
    const auto door = static_cast<size_t>(i);
    grandma->stopAllActions();
    // Only x changes: she stays on the floor, and the animation differs for the upper and the
    // lower row.
    grandma->setPositionX(doors[door]->getPosition().x - 0.04f * h);
    grandma->runAction(namedAnimation(upperDoor(door) ? "bonus_zoza_babka_2_2" : "bonus_zoza_babka_2_1"));
    // The result is captured by value, since the reference may no longer be valid when the delay
    // ends.
    after(kRevealDelay, [this, door, result] { animViborBonus(door, result); });
}

void ZozaBonus::animViborBonus(size_t door, const PickResult& result) {
    playResultSound(result.won, false);
    gx::Sprite* object = doors[door];
    if (!result.won) {
        // The position stays the same, so the higher anchor draws the smoke 0.28 of its height
        // lower than the door's foot. The loop runs until resetObjects() stops it.
        object->setAnchorPoint(gx::Vec2{0.5f, 0.28f});
        object->runAction(gx::RepeatForever::create(namedAnimation("bonus_zoza_smoke")));
        after(0.5f, [this] { endStade(); });
        return;
    }
    refreshLabel();
    // The dish is set before the box is measured, so the value is placed by the dish's height and
    // not the door's.
    showFrame(object, kDishes[static_cast<size_t>(rules.drawDecoration(4))]);
    showViborValue(result.shown, object, {0.0f, 0.6f * object->boundingBox().size.height}, 25 * s);
    after(0.3f, [this] { endStade(); });
}

void ZozaBonus::revealSuper(int k, const PickResult& result) {
    const auto bush = static_cast<size_t>(k);
    // The eyes in both bushes stop and return to their resting frame, not just those in the picked
    // one.
    for (gx::Sprite* other : bushes) {
        if (gx::Node* eyes = other->getChildByTag(kPopupTag)) {
            eyes->stopAllActions();
            showFrame(static_cast<gx::Sprite*>(eyes), "Zoza_bonus_kustik_glaza_2.png");
        }
    }
    grandma->stopAllActions();
    // With the anchor at her lower left corner, bush 0 puts that corner at w / 2 - 0.51 * h and
    // bush 1 at w / 2 + 0.01 * h, both at 0.15 * h.
    const gx::Vec2 at = bushes[bush]->getPosition();
    grandma->setPosition(at.x - 0.25f * h, at.y - 0.23f * h);
    grandma->setAnchorPoint(gx::Vec2{0.0f, 0.0f});
    grandma->runAction(
        gx::Sequence::create(namedAnimation("bonus_zoza_babka_3"),
                             gx::CallFunc::create([this, bush, result] { animViborSuperBonus(bush, result); })));
}

// The stick plays the grandmother's strike while she steps back and the wolf jumps out.
void ZozaBonus::animViborSuperBonus(size_t bush, const PickResult& result) {
    playResultSound(result.won, true);
    if (result.won) {
        refreshLabel();
        showViborValue(result.shown, bushes[bush], {0.0f, 0.6f * bushes[bush]->boundingBox().size.height}, 25 * s);
        grandma->runAction(gx::Sequence::create(namedAnimation("bonus_zoza_babka_4_1"), gx::DelayTime::create(1.0),
                                                gx::CallFunc::create([this] { endStade(); })));
        return;
    }
    grandma->runAction(gx::Sequence::create(namedAnimation("bonus_zoza_babka_4_2"), gx::DelayTime::create(2.0),
                                            gx::CallFunc::create([this] { endStade(); })));
    gx::Sprite* stick = gx::Sprite::createWithSpriteFrameName("Zoza_bonus_palka_16.png");
    stick->setAnchorPoint(gx::Vec2{0.0f, 0.0f});
    stick->setVisible(false);
    grandma->addChild(stick, 1, kPopupTag);
    // The stick's animation starts at once but unseen, so it is already 0.4 seconds in when the
    // stick is shown.
    stick->runAction(gx::Spawn::create(gx::Sequence::create(gx::DelayTime::create(0.4), gx::Show::create(),
                                                            gx::CallFunc::create([this] { setBabkaAnPoint(); })),
                                       namedAnimation("bonus_zoza_babka_4_3")));
    const gx::Vec2 at = grandma->getPosition();
    // Runs beside her frame animation; one changes the position and the other the picture, so they
    // do not disturb each other.
    grandma->runAction(
        gx::Sequence::create(gx::DelayTime::create(0.4), gx::MoveTo::create(0.4, {at.x - 0.07f * h, at.y})));
    // Order 1 hides the wolf behind the bush, which is at 2, until setDisplayVolk1() brings it
    // forward.
    gx::Sprite* wolf = addSprite(this, "Zoza_bonus_volk_1.png", 1, bushes[bush]->getPosition(), kGrandmaScale);
    wolf->setAnchorPoint(kAnchorBottom);
    wolf->setTag(kPopupTag);
    const gx::Vec2 from = wolf->getPosition();
    wolf->runAction(gx::Sequence::create(gx::DelayTime::create(0.4),
                                         gx::MoveTo::create(0.2, {from.x + 0.05f * h, from.y + 0.18f * h}),
                                         gx::CallFunc::create([this, wolf] { setDisplayVolk1(wolf); })));
}

void ZozaBonus::setDisplayVolk1(gx::Sprite* wolf) {
    showFrame(wolf, "Zoza_bonus_volk_2.png");
    // Order 3 is in front of the bushes but still behind the grandmother at 4.
    reorderChild(wolf, 3);
    wolf->runAction(gx::Spawn::create(
        gx::MoveTo::create(0.3, {wolf->getPosition().x + 0.05f * h, grandma->getPosition().y + 0.03f * h}),
        namedAnimation("bonus_zoza_volk_1")));
}

// Draws her lower by 0.11 of her height without touching her position, so the step back that
// starts at the same time still ends where planned.
void ZozaBonus::setBabkaAnPoint() { grandma->setAnchorPoint(gx::Vec2{0.0f, 0.11f}); }

void ZozaBonus::showSuperObjects() {
    showFrame(background, "Zoza_bonus_fon.png");
    for (gx::Sprite* door : doors) {
        door->setVisible(false);
        removeChildrenByTag(door, kPopupTag);
    }
    for (size_t k = 0; k < 2; ++k) {
        gx::Sprite* bush = bushes[k];
        bush->setVisible(true);
        const gx::Size size = bush->getContentSize();
        gx::Sprite* eyes = gx::Sprite::createWithSpriteFrameName("Zoza_bonus_kustik_glaza_2.png");
        eyes->setPosition(size.width / 2, 0.6f * size.height);
        bush->addChild(eyes, 1, kPopupTag);
        // Both loops last the animation plus two seconds, but the second bush starts its animation
        // one second earlier, so the two pairs of eyes keep a steady offset and do not move
        // together.
        eyes->runAction(gx::RepeatForever::create(
            k == 0 ? gx::Sequence::create(gx::DelayTime::create(2.0), namedAnimation("bonus_zoza_glaza"))
                   : gx::Sequence::create(gx::DelayTime::create(1.0), namedAnimation("bonus_zoza_glaza"),
                                          gx::DelayTime::create(1.0))));
    }
    cat->setVisible(false);
    grandmaIdle({w / 2, 0.04f * h});
}
