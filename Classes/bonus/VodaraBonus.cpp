/*
 * Builds all the sprites once and then shows, hides and repositions them, the caskets for the
 * regular game and two scrolls for the super game. resetObjects draws a jewel for each casket and
 * lays out the parts from the measured size of the bottom, so sizes must be set before positions.
 * A regular pick opens the lid over the jewel chosen then; a super pick unrolls a scroll and, on a
 * win, brings up the map and its turning rays.
 */
#include "bonus/VodaraBonus.h"

#include <string>

#include "engine/Actions.h"
#include "engine/Log.h"

namespace {

constexpr int kCandleTag = 200;
// Separate from the candle's tag; resetObjects stops the glows by this one.
constexpr int kGlowTag = 300;
// Added to the layer of every part of a casket, so the first casket, with 2, lies in front of the
// others where they overlap.
constexpr std::array<int, 4> kDepth = {2, 0, 1, 0};
// Belongs to the casket's place and not to the jewel: whatever is drawn for the last casket is
// shown at 0.7.
constexpr std::array<float, 4> kJewelScale = {1.1f, 0.9f, 0.9f, 0.7f};

struct Jewel {
    const char* jewel;
    const char* glow;
    // The glow's offset from the jewel, in glow widths.
    float dx, dy;
};
constexpr std::array<Jewel, 4> kJewels = {{
    {"Vodara_bonus_braslet.png", "Vodara_bonus_braslet_cvecenie.png", 0.03f, 0.14f},
    {"Vodara_bonus_cepocka.png", "Vodara_bonus_cepocka_cvet.png", 0.14f, 0.06f},
    {"Vodara_bonus_kolco.png", "Vodara_bonus_kolco_blesk.png", 0.0f, 0.0f},
    {"Vodara_bonus_ojerelie.png", "Vodara_bonus_ojerelie_ciyanie.png", 0.0f, 0.0f},
}};

// The casket's bottom (fractions of w and h), the jewel's x (of w) and height (of the bottom's height) over
// it, and the lid's offset (of the bottom's size).
struct CasketPlace {
    float x, y, jewelX, jewelDy, lidDx, lidDy;
};
constexpr std::array<CasketPlace, 4> kCaskets = {{
    {0.45f, 0.25f, 0.465f, 0.47f, 0.06f, 0.57f},
    {0.17f, 0.37f, 0.17f, 0.47f, 0.01f, 0.55f},
    {0.8f, 0.37f, 0.8f, 0.47f, 0.03f, 0.54f},
    {0.47f, 0.5f, 0.47f, 0.48f, 0.02f, 0.58f},
}};

// One pulse lasts a second, half of it fading in and half fading out, and repeats until it is
// stopped by its tag.
gx::Action* pulseForever(int tag) {
    gx::Action* pulse =
        gx::RepeatForever::create(gx::Sequence::create(gx::FadeIn::create(0.5), gx::FadeOut::create(0.5)));
    pulse->setTag(tag);
    return pulse;
}

}  // namespace

BonusGameLayer* VodaraBonus::create() { return make<VodaraBonus>(); }

// The candle's light and flame loop from the build on, once for the machine's visit.
void VodaraBonus::buildObjects() {
    addBackground("Vodara_bonus_fon.png");
    for (size_t i = 0; i < 4; ++i) {
        const int b = kDepth[i];
        const int n = static_cast<int>(i) + 1;
        // Bottom, lid, jewel and glow are stacked in that order: depth 2 gives layers 4 to 7 and
        // depth 0 gives 2 to 5.
        casketBottoms[i] = addSprite(this, numbered("Vodara_bonus_shkatulka_dno_%d.png", n), b + 2, {});
        casketLids[i] = addSprite(this, numbered("Vodara_bonus_shkatulka_krishka_zakrita_%d_1.png", n), b + 3, {});
        // The first jewel is only a starting picture; resetObjects puts the drawn one in its
        // place.
        casketJewels[i] = addSprite(this, kJewels[0].jewel, b + 4, {});
        jewelGlows[i] = addSprite(this, kJewels[0].glow, b + 5, {});
    }
    candleFlame = addSprite(this, "Vodara_bonus_anim_ogonek_1.png", 3, {0.63f * w, 0.62f * h});
    candleLight = addSprite(this, "Vodara_bonus_cvet_sveci.png", 4, {0.63f * w, 0.62f * h});
    candleLight->runAction(pulseForever(kCandleTag));
    // The frames run 1, 2, 3, 2, so the loop returns to 1 without a jump, every 0.4 s.
    candleFlame->runAction(
        gx::RepeatForever::create(frames({"Vodara_bonus_anim_ogonek_1.png", "Vodara_bonus_anim_ogonek_2.png",
                                          "Vodara_bonus_anim_ogonek_3.png", "Vodara_bonus_anim_ogonek_2.png"},
                                         0.1f)));
    // Layers 26 to 28 lie over the caskets, whose highest is 7, with the rays between the scroll
    // and the map.
    scrollLeft = addSprite(this, "Vodara_bonus_svitok.png", 26, {0.35f * w, 0.35f * h});
    scrollRight = addSprite(this, "Vodara_bonus_svitok.png", 26, {0.65f * w, 0.35f * h});
    newWorldMap = addSprite(this, "Vodara_bonus_svitok_new_world.png", 28, {0.65f * w, 0.35f * h});
    scrollRays = addSprite(this, "Vodara_bonus_svitok_luci.png", 27, {0.65f * w, 0.35f * h});
    for (gx::Sprite* hidden : {scrollLeft, scrollRight, newWorldMap, scrollRays}) hidden->setVisible(false);
}

// The glows of the last bonus stop pulsing here, so no casket gathers pulses over the visit.
void VodaraBonus::resetObjects() {
    for (size_t i = 0; i < 4; ++i) {
        const int n = static_cast<int>(i) + 1;
        showFrame(casketLids[i], numbered("Vodara_bonus_shkatulka_krishka_zakrita_%d_1.png", n));
        casketLids[i]->setVisible(true);
        casketJewels[i]->setVisible(false);
        jewelGlows[i]->stopActionByTag(kGlowTag);
        jewelGlows[i]->setVisible(false);
        casketBottoms[i]->setVisible(true);
        // Each casket draws for itself, so nothing here keeps two of them from showing the same
        // jewel.
        const Jewel& jewel = kJewels[static_cast<size_t>(rules.drawDecoration(4))];
        showFrame(casketJewels[i], jewel.jewel);
        showFrame(jewelGlows[i], jewel.glow);
        casketJewels[i]->setScale(s * kJewelScale[i]);
        jewelGlows[i]->setScale(s * kJewelScale[i]);
        // A pulse stopped part-way leaves the glow half faded, so full opacity is set again.
        jewelGlows[i]->setOpacity(255);

        const CasketPlace& place = kCaskets[i];
        // The bottom goes first, because the jewel and the lid are placed from its position and
        // size.
        casketBottoms[i]->setPosition(place.x * w, place.y * h);
        const gx::Size box = casketBottoms[i]->boundingBox().size;
        const gx::Vec2 bottom = casketBottoms[i]->getPosition();
        // With a bottom at 100 that is 50 high, a share of 0.47 puts the jewel at 100 + 23.5 =
        // 123.5.
        casketJewels[i]->setPosition(place.jewelX * w, bottom.y + place.jewelDy * box.height);
        casketLids[i]->setPosition(bottom.x + place.lidDx * box.width, bottom.y + place.lidDy * box.height);
        // Measured after the new picture and scale are set, as both change the width. The width
        // serves for both directions: a glow 100 wide on the bracelet moves 3 across and 14 up.
        const float glowWidth = jewelGlows[i]->boundingBox().size.width;
        jewelGlows[i]->setPosition(casketJewels[i]->getPosition() +
                                   gx::Vec2{jewel.dx * glowWidth, jewel.dy * glowWidth});
    }
    for (gx::Sprite* scroll : {scrollLeft, scrollRight}) {
        showFrame(scroll, "Vodara_bonus_svitok.png");
        scroll->setVisible(false);
    }
    newWorldMap->setVisible(false);
    scrollRays->setVisible(false);
}

void VodaraBonus::logPick() const { gx::log("BONUS VODARA %d", rules.firstChance); }

void VodaraBonus::revealRegular(int i, const PickResult& result) {
    logPick();
    const auto index = static_cast<size_t>(i);
    showFrame(casketLids[index], numbered("Vodara_bonus_shkatulka_krishka_raspahnuta_%d_3.png", i + 1));
    after(0.2f, [this] { soundBoom(false); });
    playSound("Vodara_bonus_sunduk_open.wav");
    // The value is shown on a loss too; only the jewel and its glow depend on a win.
    showViborValue(result.shown, casketLids[index], {}, 50 * s);
    casketJewels[index]->setVisible(result.won);
    jewelGlows[index]->setVisible(result.won);
    if (result.won) jewelGlows[index]->runAction(pulseForever(kGlowTag));
}

// The scroll's casket number (1 or 2) opens its hidden lid too, as the regular pick's index would.
void VodaraBonus::revealSuper(int k, const PickResult& result) {
    logPick();
    gx::Sprite* scroll = k == 0 ? scrollLeft : scrollRight;
    scroll->runAction(
        frames({"Vodara_bonus_svitok.png", "Vodara_bonus_svitok_2.png", "Vodara_bonus_svitok_3.png"}, 0.3f));
    // The index is k + 1 but the pictures count from 1, so scroll 0 changes lid 1 with picture
    // number 2.
    showFrame(casketLids[static_cast<size_t>(k + 1)],
              numbered("Vodara_bonus_shkatulka_krishka_raspahnuta_%d_3.png", k + 2));
    after(0.2f, [this] { soundBoom(true); });
    showViborValue(result.shown, scroll, {0.0f, 0.6f * scroll->boundingBox().size.height}, 50 * s);
    // The map and the rays follow the picked scroll even on a loss, when they simply stay hidden.
    newWorldMap->setPosition(scroll->getPosition());
    scrollRays->setPosition(scroll->getPosition());
    if (!result.won) return;
    newWorldMap->runAction(
        gx::Sequence::create(gx::DelayTime::create(0.3), gx::Show::create(), gx::FadeIn::create(0.5)));
    // A full turn in 2.5 s brings the rays back to the angle they started from, so no angle has to
    // be reset for the next bonus.
    scrollRays->runAction(
        gx::Sequence::create(gx::DelayTime::create(0.3), gx::Show::create(), gx::RotateBy::create(2.5, 360)));
}

// The outcome is read when the 0.2 s delay ends, not at the pick, so rules.isWin must hold until
// then.
void VodaraBonus::soundBoom(bool super) { playResultSound(rules.isWin, super); }

void VodaraBonus::showSuperObjects() {
    for (size_t i = 0; i < 4; ++i) {
        // The jewel and glow of a won casket would otherwise stay on screen behind the scrolls;
        // resetObjects brings the bottoms and lids back.
        for (gx::Sprite* part : {casketBottoms[i], casketJewels[i], casketLids[i], jewelGlows[i]})
            part->setVisible(false);
    }
    scrollLeft->setVisible(true);
    scrollRight->setVisible(true);
}
