/*
 * Runs a two-phase pick game on one set of members: four swimming fins with arrows, then two
 * pieces of meat kept in the same fins vector while arrows stays empty. onOpen builds the first
 * phase and showSuperObjects the second; a reveal starts named animations and timers whose last
 * callback is endStade(), which closes the step. Those callbacks read the pick from
 * rules.viborIndex, so it must keep its value until they have run.
 */
#include "bonus/VodozizeBonus.h"

#include "engine/Actions.h"
#include "engine/Platform.h"

namespace {

constexpr int kPanelZ = 10;
constexpr int kLabelZ = 9;
constexpr float kArrowMargin = 40.0f;
constexpr float kSwimArc = 2.0f;
constexpr float kTurn = 0.9f;
constexpr float kTurnPause = 0.2f;
// The picked sprite's Show and the sound wait on separate timers and meet because they share this
// constant.
constexpr float kRevealDelay = 1.8f;
constexpr float kFrightPause = 1.1f;
constexpr float kMeatDelay = 0.28f;
constexpr float kMeatMove = 0.4f;
// Falls inside the meat's first move, which lasts from 0.28 s to 0.68 s, so the castaway changes
// animation while the meat is still moving.
constexpr float kChestDelay = 0.4f;
constexpr float kChestWinToStade = 4.0f;
constexpr float kHatDelay = 0.6f;
constexpr float kHauledToStade = 2.0f;
constexpr float kSway = 0.55f;

}  // namespace

BonusGameLayer* VodozizeBonus::create() { return make<VodozizeBonus>(); }

// The panel stands over the island's scene, the bet label under its frame.
void VodozizeBonus::buildObjects() {
    background = addBackground("Vodozize_bonus_fon.png");
    reorderChild(background, 1);
    gx::Node* panel = stavkaLabel->getParent();
    reorderChild(panel, kPanelZ);
    panel->reorderChild(stavkaLabel.get(), kLabelZ);
}

// A negative index turns into a huge size_t and gets null like one past the end. The super game
// comes here too, when fins holds two entries.
gx::Node* VodozizeBonus::regularObject(int i) const {
    const auto index = static_cast<size_t>(i);
    return index < fins.size() ? fins[index].get() : nullptr;
}

void VodozizeBonus::onOpen() {
    // The super game changes this sprite's frame, so a new bonus has to put the regular one back.
    showFrame(background, "Vodozize_bonus_fon.png");
    addSprite(this, "Vodozize_bonus_ostrov.png", 19, {w / 2, 0.655f * h})->setTag(kPopupTag);
    // The loop fills both vectors in step: index i must mean the same place in each.
    fins.clear();
    arrows.clear();
    for (int i = 0; i < 4; ++i) {
        const float x = 0.2f * w + 0.2f * w * static_cast<float>(i);
        gx::Sprite* finSprite = addSprite(this, "Vodozize_bonus_plavnik.png", 5, {x, 0.45f * h});
        finSprite->setAnchorPoint(gx::Vec2{0.5f, 0.0f});
        // Starts edge-on with no width; the first ScaleTo in swim opens it out. Until then the
        // arrow's box is what a tap can hit.
        finSprite->setScaleX(0.0f);
        finSprite->setTag(kPopupTag);
        fins.emplace_back(finSprite);
        gx::Sprite* arrow = addSprite(this, "Varoru_bonus_strelka.png", 5, {x, 0.4f * h});
        arrow->setAnchorPoint(gx::Vec2{0.5f, 0.0f});
        arrow->setTag(kPopupTag);
        arrows.emplace_back(arrow);
        swim(finSprite);
    }
    hero = addSprite(this, "Vodozize_bonus_moryak_grebet_1.png", 2, {w / 2, 0.15f * h});
    hero->setTag(kPopupTag);
    hero->runAction(foreverAnimation("Vodozize_bonus_moryak_pokazivaet"));
}

// Two arcs to and fro about the start place, shifted by a small drawn offset, while the fin turns.
void VodozizeBonus::swim(gx::Sprite* finSprite) {
    gx::Platform& platform = gx::platform();
    // n runs from 0 to 11 (0 to 9 plus two single bits), so k lies between 0.01 and 1.11; n = 5
    // gives 0.51. One draw serves both arcs.
    const int n = static_cast<int>(platform.arc4random() % 10u) + static_cast<int>(platform.arc4random() & 1u) +
                  static_cast<int>(platform.arc4random() & 1u);
    const float k = (static_cast<float>(n) + 0.1f) * 0.1f;
    const gx::Vec2 at = finSprite->getPosition();
    // The arcs are absolute points worked out from the position read above, so the fin must be in
    // place before swim is called, and repeated laps do not drift.
    const gx::BezierConfig away{{at.x + 0.01f * h, at.y + 0.02f * h}, {at.x - 0.03f * h, at.y + 0.02f * h},
                                {at.x - 0.1f * h + k, at.y}};
    const gx::BezierConfig back{{at.x - 0.01f * h, at.y - 0.02f * h}, {at.x + 0.03f * h, at.y - 0.02f * h},
                                {at.x + 0.1f * h + k, at.y}};
    finSprite->runAction(gx::RepeatForever::create(
        gx::Sequence::create(gx::BezierTo::create(kSwimArc, away), gx::BezierTo::create(kSwimArc, back))));
    const float y = finSprite->getScaleY();
    // The width goes 0, s, 0, -s, 0, the negative half showing the mirrored side. A turn takes 4 *
    // 0.9 + 2 * 0.2 = 4 s, the same as two arcs of 2 s, so the fin is edge-on when an arc ends;
    // change one time and the two fall out of step.
    finSprite->runAction(gx::RepeatForever::create(gx::Sequence::create(
        gx::ScaleTo::create(kTurn, s, y), gx::DelayTime::create(kTurnPause), gx::ScaleTo::create(kTurn, 0.0f, y),
        gx::ScaleTo::create(kTurn, -s, y), gx::DelayTime::create(kTurnPause), gx::ScaleTo::create(kTurn, 0.0f, y))));
}

// The bound is checked on fins alone, so this relies on arrows having the same length, as it does
// in the regular phase.
bool VodozizeBonus::hitsRegular(int i, gx::Vec2 p) const {
    const auto index = static_cast<size_t>(i);
    if (index >= fins.size()) return false;
    if (strictlyInside(fins[index]->boundingBox(), p)) return true;
    const gx::Rect arrow = arrows[index]->boundingBox();
    const float margin = kArrowMargin * s;
    // The origin moves back by one margin and the size grows by two, which keeps the centre. At a
    // scale of 0.5 the margin is 20, and a 60 by 80 arrow takes taps over 100 by 120.
    const gx::Rect grown{arrow.origin.x - margin, arrow.origin.y - margin, arrow.size.width + 2 * margin,
                         arrow.size.height + 2 * margin};
    return strictlyInside(grown, p);
}

// The arrow stands still while its fin swims, so its centre stays a valid target.
gx::Vec2 VodozizeBonus::regularTapPoint(int i) const {
    const gx::Rect arrow = arrows[static_cast<size_t>(i)]->boundingBox();
    return {arrow.getMidX(), arrow.getMidY()};
}

// ---- A regular pick ----

void VodozizeBonus::revealRegular(int i, const PickResult& result) {
    gx::Sprite* picked = fin(static_cast<size_t>(i));
    // The swim has to stop first, or it would go on overwriting the scale and place set here. The
    // scale may be zero or mirrored at this moment, hence the reset.
    picked->stopAllActions();
    picked->setScale(s);
    for (const gx::RefPtr<gx::Sprite>& arrow : arrows) arrow->setVisible(false);
    hero->stopAllActions();
    hero->setPosition(arrows[static_cast<size_t>(i)]->getPosition().x, 0.15f * h);
    picked->setPositionY(0.3f * h);
    // The fin's own sprite plays the dolphin or the shark, so it stays hidden until the reveal
    // delay is over.
    picked->setVisible(false);
    reorderChild(picked, 6);
    if (result.won) {
        animObaregenGem();
    } else {
        animObaregenLose();
    }
}

// The sequence ends hidden, and the sprite stays in fins so that the other indices hold. The
// choice is restored before endStade() closes the step.
void VodozizeBonus::animObaregenGem() {
    hero->runAction(namedAnimation("Vodozize_bonus_moryak_grebet"));
    fin(static_cast<size_t>(rules.viborIndex))
        ->runAction(gx::Sequence::create(gx::DelayTime::create(kRevealDelay), gx::Show::create(),
                                         namedAnimation("Vodozize_bonus_delfin"), gx::Hide::create(),
                                         gx::CallFunc::create([this] {
                                             obaregenStade();
                                             endStade();
                                         })));
    after(kRevealDelay, [this] { soundChange(); });
}

// The step ends with the sailor's chain of rowing, fright and pause; the shark's sequence has no
// callback.
void VodozizeBonus::animObaregenLose() {
    fin(static_cast<size_t>(rules.viborIndex))
        ->runAction(gx::Sequence::create(gx::DelayTime::create(kRevealDelay), gx::Show::create(),
                                         namedAnimation("Vodozize_bonus_akula")));
    after(kRevealDelay, [this] { soundLose(); });
    hero->runAction(gx::Sequence::create(namedAnimation("Vodozize_bonus_moryak_grebet"),
                                         namedAnimation("Vodozize_bonus_moryak_pugaesyat"),
                                         gx::DelayTime::create(kFrightPause), gx::CallFunc::create([this] { endStade(); })));
}

// Back to the choice: the arrows of the fins still in the sea, the sailor pointing.
void VodozizeBonus::obaregenStade() {
    // The pick just made must already be marked in isOpened, or its arrow would come back.
    for (size_t i = 0; i < arrows.size(); ++i) arrows[i]->setVisible(!rules.isOpened[i]);
    hero->stopAllActions();
    hero->setPosition(w / 2, 0.15f * h);
    hero->runAction(foreverAnimation("Vodozize_bonus_moryak_pokazivaet"));
}

// ---- The super game ----

// The island's scene went with the layer's tag-81 children just before.
void VodozizeBonus::showSuperObjects() {
    fins.clear();
    arrows.clear();
    showFrame(background, "Zadadivu_SuperBonus_fon.png");
    hero = addSprite(this, "Vodozize_superbonus_man_1.png", 5, {w / 2, 0.1f * h});
    hero->setAnchorPoint(gx::Vec2{0.5f, 0.0f});
    hero->setTag(kDecorationTag);
    hero->runAction(foreverAnimation("Vodozize_superbonus_man"));
    for (int k = 0; k < 2; ++k) {
        // The pieces hang 0.3 of the height left and right of the middle, index 0 on the left.
        gx::Sprite* meat = addSprite(this, "Vodozize_superbonus_myaso.png", 7, {w / 2 - 0.3f * h + 0.6f * h * static_cast<float>(k), h / 1.2f});
        meat->setTag(kDecorationTag);
        fins.emplace_back(meat);
    }
}

// The meat runs two sequences at once; where their moves overlap the later one places it.
void VodozizeBonus::revealSuper(int k, const PickResult& result) {
    gx::Sprite* meat = fin(static_cast<size_t>(k));
    const gx::Vec2 at = meat->getPosition();
    hero->stopAllActions();
    if (k == 1) {
        hero->setPosition(at.x - 0.18f * h, 0.1f * h);
    } else {
        // Mirrored about a left-edge anchor, the image reaches leftwards from its position, so the
        // castaway is set well to the right of the meat.
        hero->setScaleX(-s);
        hero->setAnchorPoint(gx::Vec2{0.0f, 0.0f});
        hero->setPosition(at.x + 0.42f * h, 0.1f * h);
    }
    hero->runAction(namedAnimation("Vodozize_superbonus_man_tyanet_verevku"));
    meat->runAction(gx::Sequence::create(gx::DelayTime::create(kMeatDelay),
                                         gx::MoveTo::create(kMeatMove, gx::Vec2{at.x, 0.65f * at.y}), gx::Hide::create()));
    if (result.won) {
        // Same delay and duration as the sequence above, so this one decides: meat hanging at 500
        // comes down to 425, not 325.
        meat->runAction(gx::Sequence::create(gx::DelayTime::create(kMeatDelay),
                                             gx::MoveTo::create(kMeatMove, gx::Vec2{at.x, 0.85f * at.y}), gx::Hide::create()));
        after(kChestDelay, [this] { animChestWin(); });
        return;
    }
    meat->runAction(gx::Sequence::create(gx::DelayTime::create(kMeatDelay),
                                         gx::MoveTo::create(0.1, gx::Vec2{at.x, 0.85f * at.y}), gx::DelayTime::create(0.38),
                                         gx::MoveTo::create(kMeatMove, gx::Vec2{at.x, 2.65f * at.y}), gx::Hide::create()));
    after(kChestDelay, [this] { animChestLose(); });
}

void VodozizeBonus::animChestWin() {
    hero->stopAllActions();
    hero->runAction(namedAnimation("Vodozize_superbonus_myaso"));
    soundWin();
    // A fixed time, not the animation's length, ends the step, 4.4 s after the reveal began.
    after(kChestWinToStade, [this] { endStade(); });
}

void VodozizeBonus::animChestLose() {
    soundLose();
    const bool right = rules.viborIndex == 1;
    // Takes the castaway's place now, before the haul moves him to the top edge.
    gx::Sprite* hat = addSprite(this, "Vodozize_superbonus_man_padaet_shapka.png", 5, hero->getPosition());
    hat->setAnchorPoint(gx::Vec2{right ? 0.0f : 1.2f, 1.0f});
    hat->setTag(kDecorationTag);
    hat->setVisible(false);
    hat->runAction(gx::Sequence::create(gx::DelayTime::create(kHatDelay), gx::Show::create()));
    hero->stopAllActions();
    // The sway started by cut() runs beside this sequence. Neither callback may stop the hero's
    // actions, since that would also drop the endStade() still waiting here.
    hero->runAction(gx::Sequence::create(namedAnimation("Vodozize_superbonus_man_padaet"), gx::CallFunc::create([this] { cut(); }),
                                         gx::CallFunc::create([this] { animObaregenSuperLose(); }),
                                         gx::DelayTime::create(kHauledToStade), gx::CallFunc::create([this] { endStade(); })));
}

void VodozizeBonus::cut() {
    hero->runAction(gx::RepeatForever::create(
        gx::Sequence::create(gx::RotateTo::create(kSway, 2.0f), gx::RotateTo::create(kSway, -2.0f))));
}

// Hauled up to the top edge.
void VodozizeBonus::animObaregenSuperLose() {
    // With the anchor 0.7 of the way up and placed at the top edge, the upper 0.3 of the frame
    // lies beyond it.
    hero->setAnchorPoint(gx::Vec2{0.0f, 0.7f});
    hero->setPosition(hero->getPosition().x, h);
}

// Afterwards regularObject gives null until onOpen fills the vectors again.
void VodozizeBonus::dropObjects() {
    fins.clear();
    arrows.clear();
    hero = nullptr;
}
