/*
 * Stages a round of four mine carts and a super round of two chests on top of the pick rules in
 * PickBonusLayer. onOpen lays out the regular scene and showSuperObjects replaces it; a pick then
 * enters revealRegular or revealSuper, which start chains of timed actions. Those chains finish
 * with endStade(), because the constructor sets timing.showEndsStage. Later steps find their cart
 * or chest through rules.viborIndex, so it has to keep the current pick until the chain is over.
 * The carts vector holds the carts first and the chests afterwards, which lets both rounds share
 * the same lookup.
 */
#include "bonus/RadirBonus.h"

#include "engine/Actions.h"

namespace {

constexpr int kArrowTag = 0;
// Seconds from the pick: the lever flips at 0.4, the cart tips at 1.5 and the load starts to move
// at 1.6.
constexpr float kLeverDelay = 0.4f;
constexpr float kRevealDelay = 1.6f;
constexpr float kTipDelay = 1.5f;
constexpr float kGemAfterTip = 0.3f;
constexpr float kSlimeAfterTip = 0.9f;
constexpr float kGemFall = 0.5f;
constexpr float kPainToStade = 2.0f;
constexpr float kBlink = 0.5f;
constexpr float kCrownFlight = 1.0f;
constexpr float kCrownToStade = 2.0f;
constexpr float kBonesToStade = 3.0f;

}  // namespace

BonusGameLayer* RadirBonus::create() { return make<RadirBonus>(); }

void RadirBonus::buildObjects() {
    background = addBackground("Radir_bonus_fon.png", 1.237f);
    // Raises the picture from the helper's z -1 to 1, still below the chests (4), the carts (7)
    // and the gnome (5 or 9).
    reorderChild(background, 1);
}

gx::Node* RadirBonus::regularObject(int i) const {
    // A negative i becomes a huge index, so one comparison rejects both ends. The list is empty
    // once the bonus has ended, and every index then gives nullptr.
    const auto index = static_cast<size_t>(i);
    return index < carts.size() ? carts[index].get() : nullptr;
}

void RadirBonus::onOpen() {
    carts.clear();
    levers.clear();
    for (int i = 0; i < 4; ++i) {
        // Steps of a quarter height put the carts at -0.3h, -0.05h, 0.2h and 0.45h from the
        // middle, each lever 0.06h to the right of its cart.
        const float step = 0.25f * h * static_cast<float>(i);
        gx::Sprite* cartSprite = addSprite(this, "Radir_bonus1_tachka1.png", 7, {w / 2 - 0.3f * h + step, 0.76f * h});
        cartSprite->setTag(kDecorationTag);
        carts.emplace_back(cartSprite);
        gx::Sprite* lever = addSprite(this, "Radir_bonus1_richag_3.png", 7, {w / 2 - 0.24f * h + step, 0.22f * h});
        // Anchored at its foot, the lever stays planted at 0.22h when its picture changes.
        lever->setAnchorPoint(gx::Vec2{0.5f, 0.0f});
        lever->setTag(kDecorationTag);
        levers.emplace_back(lever);
    }
    gnome = addSprite(this, "Radir_bonus1_gnom_s_kamnem_1.png", 9, {w / 2, 0.18f * h});
    gnome->setTag(kDecorationTag);
    gnome->setOpacity(255);
    // The background outlives a bonus, so the super game's picture has to be undone here.
    showFrame(background, "Radir_bonus_fon.png");
}

// Takes back what the last pick did to the gnome, which pullLever moved under a cart and the
// animations redrew. It needs the gnome from onOpen, so it cannot run after dropObjects.
void RadirBonus::onRearm() {
    showFrame(gnome.get(), "Radir_bonus1_gnom_s_kamnem_1.png");
    gnome->setScale(s);
    gnome->setPosition(w / 2, 0.15f * h);
}

bool RadirBonus::hitsRegular(int i, gx::Vec2 p) const {
    // Only the size of carts is checked, so levers must have an entry for each cart, as onOpen
    // ensures. During the super game levers is empty, and chests are tested through hitsSuper
    // instead.
    const auto index = static_cast<size_t>(i);
    return index < carts.size() &&
           (strictlyInside(carts[index]->boundingBox(), p) || strictlyInside(levers[index]->boundingBox(), p));
}

// ---- A regular pick ----

gx::Sprite* RadirBonus::pullLever(size_t i, float gnomeY, const char* frame, gx::Vec2 at, int z) {
    const float cx = cart(i)->getPosition().x;
    gnome->setPosition(cx, gnomeY);
    gnome->runAction(namedAnimation("Radir_bonus_select"));
    after(kLeverDelay, [this] { animSeletedDisplay(); });
    gx::Sprite* spill = addSprite(this, frame, z, at);
    // Created hidden so that the caller can queue its actions right away; the caller shows it when
    // the cart tips.
    spill->setVisible(false);
    return spill;
}

void RadirBonus::revealRegular(int i, const PickResult& result) {
    playSound("Gnome_bonus_dergaet_ruchku.wav");
    const auto index = static_cast<size_t>(i);
    const gx::Vec2 c = cart(index)->getPosition();
    if (result.won) {
        gx::Sprite* diamond = pullLever(index, 0.3f * h, "Radir_bonus1_almaz_1.png", {c.x, c.y - 0.02f * h}, 8);
        diamond->setRotation(-86.0f);
        // Two sequences run side by side on the diamond: this one changes its frames while the
        // next drops it from 1.6 s and removes it at 2.1 s.
        diamond->runAction(gx::Sequence::create(gx::DelayTime::create(kRevealDelay), namedAnimation("Radir_bonus_almaz")));
        diamond->runAction(gx::Sequence::create(gx::DelayTime::create(kRevealDelay),
                                                gx::MoveTo::create(kGemFall, gx::Vec2{c.x, 0.32f * h}), gx::RemoveSelf::create()));
        // Runs on the layer, so it does not depend on the diamond staying alive. The captured
        // pointer is used at 1.5 s, before the removal at 2.1 s; changed delays must keep that
        // order.
        runAction(gx::Sequence::create(gx::DelayTime::create(kTipDelay), gx::CallFunc::create([this] { animDisplayTelega(); }),
                                       gx::CallFunc::create([diamond] { diamond->setVisible(true); }),
                                       gx::DelayTime::create(kGemAfterTip), gx::CallFunc::create([this] { animRadirGem(); })));
        return;
    }
    gx::Sprite* slime = pullLever(index, 0.28f * h, "Radir_bonus1_zhizha_sverhy_1.png", {c.x, c.y + 0.035f * h}, 9);
    slime->setScale(1.05f * s);
    // The anchor lies just above the top edge, so the slime hangs down from the cart whatever the
    // height of its frame.
    slime->setAnchorPoint(gx::Vec2{0.5f, 1.07f});
    slime->runAction(gx::Sequence::create(gx::DelayTime::create(kRevealDelay), namedAnimation("Radir_bonus_shit"),
                                          gx::RemoveSelf::create()));
    runAction(gx::Sequence::create(gx::DelayTime::create(kTipDelay), gx::CallFunc::create([this] { animDisplayTelega(); }),
                                   gx::CallFunc::create([slime] { slime->setVisible(true); }),
                                   gx::DelayTime::create(kSlimeAfterTip), gx::CallFunc::create([this] { animRadirLose(); })));
}

void RadirBonus::animSeletedDisplay() {
    showFrame(levers[static_cast<size_t>(rules.viborIndex)].get(), "Radir_bonus1_richag_1.png");
}

void RadirBonus::animDisplayTelega() {
    gx::Sprite* tipped = cart(static_cast<size_t>(rules.viborIndex));
    // A higher anchor draws the tipped cart lower without changing its position, which pullLever
    // and the reveals read.
    tipped->setAnchorPoint(gx::Vec2{0.5f, 0.6f});
    showFrame(tipped, "Radir_bonus1_tachka2.png");
}

void RadirBonus::animRadirGem() {
    // The stage ends with the catch animation; a missing animation counts as no time, so the stage
    // still ends.
    gnome->runAction(animationThen("Radir_bonus_catch", [this] { endStade(); }));
    playSound("Gnome_bonus_vagonetka_oprokidivaetsa.wav");
}

void RadirBonus::animRadirLose() {
    gnome->runAction(gx::Sequence::create(namedAnimation("Radir_bonus_pain"), gx::DelayTime::create(kPainToStade),
                                          gx::CallFunc::create([this] { endStade(); })));
    playSound("Gnome_bonus_fail.wav");
}

// ---- The super game ----

// The carts went with the layer's tag-65 children just before.
void RadirBonus::showSuperObjects() {
    levers.clear();
    carts.clear();
    // This removes the regular gnome too, which is why a new one is created below.
    removeChildrenByTag(this, kDecorationTag);
    showFrame(background, "Radir_superbonus_fon.png");
    gnome = addSprite(this, "Radir_superbonus_gnom_5.png", 5, {w / 2, 0.25f * h});
    gnome->setTag(kDecorationTag);
    gnome->runAction(foreverAnimation("Radir_bonus2_start"));
    for (int k = 0; k < 2; ++k) {
        const float fk = static_cast<float>(k);
        gx::Sprite* chest = addSprite(this, "Radir_superbonus_sunduc_zakritii.png", 4,
                                      {w / 2 - 0.11f * h + 0.34f * h * fk, 0.55f * h - 0.01f * h * fk});
        chest->setTag(kDecorationTag);
        carts.emplace_back(chest);
        gx::Sprite* arrow = gx::Sprite::createWithSpriteFrameName("Radir_bonus_arrow.png");
        arrow->setPosition(60.0f, 150.0f);
        arrow->setRotation(180.0f);
        chest->addChild(arrow, 1, kArrowTag);
        // Fades of zero length act as switches. Arrow 0 is on for 0.5 s and then off for 0.5 s,
        // arrow 1 the other way round, so they blink in turn.
        gx::FiniteTimeAction* first = k == 0 ? static_cast<gx::FiniteTimeAction*>(gx::FadeIn::create(0.0)) : gx::FadeOut::create(0.0);
        gx::FiniteTimeAction* second = k == 0 ? static_cast<gx::FiniteTimeAction*>(gx::FadeOut::create(0.0)) : gx::FadeIn::create(0.0);
        arrow->runAction(gx::RepeatForever::create(
            gx::Sequence::create(first, gx::DelayTime::create(kBlink), second, gx::DelayTime::create(kBlink))));
    }
}

void RadirBonus::revealSuper(int k, const PickResult&) {
    for (const gx::RefPtr<gx::Sprite>& chest : carts) chest->removeAllChildren();
    // The idle animation repeats for ever and would go on changing frames under the key animation.
    gnome->stopAllActions();
    const gx::Vec2 at = cart(static_cast<size_t>(k))->getPosition();
    gnome->setPosition(at.x - 0.128f * h, at.y - 0.08f * h);
    gnome->runAction(animationThen("Radir_bonus_key", [this] {
        // The outcome is read when the key animation ends, not from the result passed in, so
        // rules.isWin must still describe this pick.
        if (rules.isWin) {
            animChestWin();
        } else {
            animChestLose();
        }
    }));
}

void RadirBonus::animChestWin() {
    gx::Sprite* chest = cart(static_cast<size_t>(rules.viborIndex));
    showFrame(chest, "Radir_superbonus_sunduc_otkritiii.png");
    animRadirSuperWin();
    const gx::Vec2 at = chest->getPosition();
    addSprite(this, "Radir_superbonus_sunduc_otkritii_zoloto.png", 4, {at.x - 0.02f * h, at.y})->setTag(kDecorationTag);
    playSound("Gnome_super_bonus_win.wav");
}

void RadirBonus::animRadirSuperWin() { gnome->runAction(animationThen("Radir_superbonus_korona", [this] { animCrownSuper(); })); }

void RadirBonus::animCrownSuper() {
    showFrame(gnome.get(), "Radir_superbonus_gnome_s_koronoi_4.png");
    const gx::Vec2 g = gnome->getPosition();
    // At z 4 the crown flies behind the gnome, who stands at 5.
    gx::Sprite* crown = addSprite(this, "Radir_superbonus_korona.png", 4, {g.x + 0.055f * h, g.y + 0.095f * h});
    crown->setTag(kDecorationTag);
    crown->setRotation(-30.0f);
    const gx::BezierConfig flight{{g.x + 0.05f * h, g.y + 0.21f * h}, {g.x - 0.03f * h, g.y + 0.21f * h},
                                  {g.x - 0.035f * h, g.y + 0.09f * h}};
    // The full turn brings the crown back to its -30 degree tilt. It is then made transparent
    // rather than removed, because its own sequence still has to wait 2 s and call endStade(), 3 s
    // after take-off.
    crown->runAction(gx::Sequence::create(
        gx::Spawn::create(gx::RotateBy::create(kCrownFlight, -360.0f), gx::BezierTo::create(kCrownFlight, flight)),
        gx::FadeOut::create(0.0), gx::CallFunc::create([this] { postKorona(); }), gx::DelayTime::create(kCrownToStade),
        gx::CallFunc::create([this] { endStade(); })));
}

void RadirBonus::postKorona() { showFrame(gnome.get(), "Radir_superbonus_gnome_s_koronoi_5.png"); }

void RadirBonus::animChestLose() {
    gx::Sprite* chest = cart(static_cast<size_t>(rules.viborIndex));
    showFrame(chest, "Radir_superbonus_sunduc_otkritiii.png");
    animRadirSuperLose();
    const gx::Vec2 at = chest->getPosition();
    addSprite(this, "Radir_superbonus_sunduc_otkritii_kosti.png", 4, {at.x - 0.02f * h, at.y})->setTag(kDecorationTag);
    playSound("Gnome_super_bonus_fail.wav");
}

void RadirBonus::animRadirSuperLose() {
    showFrame(gnome.get(), "Radir_superbonus_gnom_9.png");
    // The wait runs on the layer and matches the 3 s between the crown's take-off and the end of a
    // won stage.
    after(kBonesToStade, [this] { endStade(); });
}

// Releases the references when the bonus ends. The background is kept, since buildObjects makes it
// once for all bonuses.
void RadirBonus::dropObjects() {
    carts.clear();
    levers.clear();
    gnome = nullptr;
}
