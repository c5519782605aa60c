/*
 * Supplies the pictures and motion of a pick game whose flow is left to EightEntryBonus. The
 * overrides build the backdrop, make the balloons of the ordinary and the super picks, and swap a
 * balloon's frame once its pick is won or lost. The swinging parts and the glows run on endless
 * actions started when they are built, so no later call has to drive them.
 */
#include "bonus/CirkBonus.h"

#include <array>

#include "engine/Actions.h"
#include "engine/Platform.h"

namespace {

constexpr int kGlowTag = 123;
constexpr int kGlowZ = 5;
// Across from the middle and up, in window heights.
constexpr std::array<gx::Vec2, 4> kBalloons = {{{-0.1f, 0.08f}, {-0.3f, 0.15f}, {0.1f, 0.08f}, {0.3f, 0.15f}}};

// A decoration that turns to `first` and back to `second` for ever.
struct Swing {
    const char* frame;
    gx::Vec2 anchor;
    gx::Vec2 place;  // across from the middle and up, in window heights
    // Used once: the tail starts at 90 degrees, turns to 10 in its first 2 s and from then on
    // swings between 10 and 0.
    float startRotation;
    // The time of one turn, so a whole swing takes twice as long: 4 s for the tail, 6 s for a
    // hand.
    float seconds;
    float first;
    float second;
};
constexpr std::array<Swing, 3> kSwings = {{
    {"bonus_cirk_hwost.png", {0.98f, 0.98f}, {-0.295f, 0.73f}, 90.0f, 2.0f, 10.0f, 0.0f},
    {"bonus_cirk_ruka_1.png", {0.9f, 0.5f}, {-0.18f, 0.43f}, 0.0f, 3.0f, 0.0f, 10.0f},
    {"bonus_cirk_ruka_2.png", {0.1f, 0.5f}, {0.2f, 0.45f}, 0.0f, 3.0f, 10.0f, 0.0f},
}};

}  // namespace

BonusGameLayer* CirkBonus::create() { return make<CirkBonus>(); }

CirkBonus::CirkBonus() : EightEntryBonus(21, {{0.6f, 0.17f}, {0.5f, 0.17f}, {0.6f, 0.17f}, {0.6f, 0.17f}}) {}

void CirkBonus::buildFixedSprites() {
    addBackground("Zuravo_bonus_fon.png");
    for (const Swing& swing : kSwings) {
        gx::Sprite* part = addSprite(this, swing.frame, 1, {w / 2 + swing.place.x * h, swing.place.y * h});
        // The anchor is the point the part turns about, so it lies near an edge of the frame:
        // {0.1, 0.5} swings the second hand about its left end.
        part->setAnchorPoint(swing.anchor);
        part->setRotation(swing.startRotation);
        part->runAction(gx::RepeatForever::create(gx::Sequence::create(
            gx::RotateTo::create(swing.seconds, swing.first), gx::RotateTo::create(swing.seconds, swing.second))));
    }
}

gx::Sprite* CirkBonus::makeRegular(int i) {
    const gx::Vec2 place = kBalloons[static_cast<size_t>(i)];
    // Anchored at the bottom middle, so the place is where the balloon's lower end stands,
    // whatever the frame's height.
    gx::Sprite* balloon = addObject("bonus_cirk_shar_2.png", {0.5f, 0.0f}, {w / 2 + place.x * h, place.y * h});
    addGlow(balloon, "bonus_cirk_svet_1.png", {0.479f, 0.464f});
    return balloon;
}

gx::Sprite* CirkBonus::makeSuper(int k) {
    // Puts the two balloons evenly about the middle: k = 0 gives -0.2 h and k = 1 gives +0.2 h.
    gx::Sprite* balloon = addObject("bonus_cirk_shar_2_2.png", {0.5f, 0.0f},
                                    {w / 2 - 0.2f * h + 0.4f * h * static_cast<float>(k), 0.12f * h});
    addGlow(balloon, "bonus_cirk_svet_2.png", {0.49f, 0.439f});
    return balloon;
}

void CirkBonus::showRegularPick(int i, bool won) {
    showFrame(regular(i), won ? "bonus_cirk_shar_1.png" : "bonus_cirk_shar_3.png");
}

void CirkBonus::showSuperPick(int k, bool won) {
    showFrame(superSprite(k), won ? "bonus_cirk_shar_2_1.png" : "bonus_cirk_shar_2_3.png");
}

void CirkBonus::addGlow(gx::Sprite* balloon, const char* frame, gx::Vec2 anchor) {
    const gx::Size size = balloon->getContentSize();
    gx::Sprite* glow = addChildSprite(balloon, frame, kGlowZ, anchor, {size.width / 2, size.height / 2});
    glow->setTag(kGlowTag);
    // The remainder is 0 to 4, so a fade takes 1.5 to 5.5 s. The draw is made for each glow, which
    // keeps the balloons from pulsing in step.
    const double pace = static_cast<double>(gx::platform().arc4randomCosmetic() % 5u) + 1.5;
    glow->runAction(
        gx::RepeatForever::create(gx::Sequence::create(gx::FadeIn::create(pace), gx::FadeOut::create(pace))));
}
