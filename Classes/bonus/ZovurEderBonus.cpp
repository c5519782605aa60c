/*
 * Animates a crossing in which the frog swims to and fro along a lane until a pick sends it up to
 * a lily. revealRegular() stores the row and starts the hop, and animViborBonus() shows the
 * outcome when the hop lands. A win ends the stage and starts the swim again from the new row; a
 * loss brings up the crocodile and then ends the stage. The super game hides the frog and swings
 * the pointer until revealSuper() stops it on the chosen side. Sprites are built once and reused,
 * so resetObjects() has to undo what the fades and hops changed.
 */
#include "bonus/ZovurEderBonus.h"

#include <algorithm>

#include "engine/Actions.h"

namespace {

// The frog's own lily and its two ripples have no fields; they are found again among the frog's
// children by these tags.
constexpr int kFrogLilyTag = 123;
constexpr int kLeftRippleTag = 121;
constexpr int kRightRippleTag = 122;
constexpr float kHopSeconds = 0.2f;
constexpr float kFadeSeconds = 0.3f;
constexpr float kWinToStade = 0.3f;
constexpr float kCrocodileFade = 0.2f;
constexpr float kCrocodileToStade = 0.5f;
constexpr float kSwingSeconds = 1.0f;
constexpr float kRippleFade = 0.5f;
constexpr float kLegSeconds = 5.0f;
constexpr std::array<const char*, 3> kLilyLooks = {"zovureder_bonus_S_4.png", "zovureder_bonus_S_5.png",
                                                   "zovureder_bonus_S_6.png"};

}  // namespace

BonusGameLayer* ZovurEderBonus::create() { return make<ZovurEderBonus>(); }

void ZovurEderBonus::buildObjects() {
    background = addBackground("zovureder_bonus_S_fon.png");
    for (size_t i = 0; i < kFrogRows; ++i) {
        for (size_t j = 0; j < kFrogLilies; ++j) {
            // Column 2 falls on w / 2, as -0.4 + 0.2 * 2 = 0. Row 0 lies at 0.28 * h and row 3 at
            // 0.82 * h.
            const gx::Vec2 at{w / 2 - 0.4f * h + 0.2f * h * static_cast<float>(j), 0.28f * h + 0.18f * h * static_cast<float>(i)};
            lilies[i][j] = addSprite(this, kLilyLooks[0], 1, at);
        }
    }
    for (size_t k = 0; k < 2; ++k) {
        const float dx = k == 0 ? -0.33f * h : 0.33f * h;
        superObjects[k] = addSprite(this, "zovureder_bonus_6.png", 2, {w / 2 + dx, 0.31f * h});
        superObjects[k]->setVisible(false);
    }
    superObjects[0]->setFlipX(true);
    frog = addSprite(this, "zovureder_bonus_S_2.png", 4, {w / 2 - 0.39f * h, 0.1f * h});
    // Children are placed in the frog's own coordinates, so its content size is the measure here,
    // not its size on screen.
    const gx::Size body = frog->getContentSize();
    gx::Sprite* ownLily = gx::Sprite::createWithSpriteFrameName(kLilyLooks[0]);
    ownLily->setPosition(body.width / 2, body.height / 2);
    // The negative orders draw the children behind the frog: the lily at -1 and the ripples at -2,
    // below the lily.
    frog->addChild(ownLily, -1, kFrogLilyTag);
    for (const int tag : {kLeftRippleTag, kRightRippleTag}) {
        gx::Sprite* ripple = gx::Sprite::createWithSpriteFrameName("zovureder_bonus_S_3.png");
        ripple->setPosition(tag == kLeftRippleTag ? 0.0f : body.width, 0.62f * body.height);
        ripple->setFlipX(tag == kRightRippleTag);
        ripple->setOpacity(0);
        frog->addChild(ripple, -2, tag);
    }
    pointer = addSprite(this, "zovureder_bonus_5.png", 1, {w / 2, 0.15f * h});
    pointer->setAnchorPoint(gx::Vec2{0.5f, 0.4f});
    pointer->setVisible(false);
}

// The last super game's result pictures went with the layer's pop-ups; those on the super objects go here.
void ZovurEderBonus::onOpen() {
    for (gx::Sprite* object : superObjects) removeChildrenByTag(object, kPopupTag);
}

// Actions are stopped before visibility and opacity are restored, because a fade still running
// would overwrite the new values. The lilies also get a freshly drawn look each time.
void ZovurEderBonus::resetObjects() {
    for (auto& row : lilies) {
        for (gx::Sprite* lily : row) {
            lily->stopAllActions();
            lily->setVisible(true);
            lily->setOpacity(255);
            showFrame(lily, kLilyLooks[static_cast<size_t>(rules.drawDecoration(3))]);
        }
    }
    for (gx::Sprite* object : superObjects) object->setVisible(false);
    pointer->stopAllActions();
    pointer->setVisible(false);
    frog->stopAllActions();
    frog->setVisible(true);
    frog->setOpacity(255);
    frog->getChildByTag(kFrogLilyTag)->setVisible(true);
    frog->getChildByTag(kFrogLilyTag)->setOpacity(255);
    stopRipples();
    showFrame(background, "zovureder_bonus_S_fon.png");
    frog->setPosition(w / 2 - 0.39f * h, 0.1f * h);
}

gx::Node* ZovurEderBonus::regularObject(int j) const {
    // The stage counter can already stand past the last row, so it is capped: with four rows,
    // stade 4 still gives row 3.
    const size_t row = static_cast<size_t>(std::min(rules.stade, kFrogRows - 1));
    return lilies[row][static_cast<size_t>(j)];
}

// The middle of each half, so the point lies well inside the side it stands for.
gx::Vec2 ZovurEderBonus::superTapPoint(int k) const { return {k == 0 ? w / 4 : 3 * w / 4, h / 2}; }

// ---- Swimming ----

void ZovurEderBonus::startMoveFrog() {
    moveFrogWaterL();
    const gx::Vec2 at = frog->getPosition();
    const float seconds = frogSwimSeconds(at.x, frogLaneLeft(w, h), h);
    frog->runAction(gx::Sequence::create(gx::MoveTo::create(seconds, gx::Vec2{frogLaneRight(w, h), at.y}),
                                         gx::CallFunc::create([this] { moveFrogRepeat(); })));
}

void ZovurEderBonus::moveFrogRepeat() {
    // The frog has reached the right end of the lane, so the loop opens with the leg to the left.
    // Its y is kept, which holds the frog in the row it last hopped to.
    frog->stopAllActions();
    moveFrogWaterR();
    const float y = frog->getPosition().y;
    frog->runAction(gx::RepeatForever::create(gx::Sequence::create(
        gx::MoveTo::create(kLegSeconds, gx::Vec2{frogLaneLeft(w, h), y}), gx::CallFunc::create([this] { moveFrogWaterL(); }),
        gx::MoveTo::create(kLegSeconds, gx::Vec2{frogLaneRight(w, h), y}), gx::CallFunc::create([this] { moveFrogWaterR(); }))));
}

void ZovurEderBonus::stopRipples() {
    for (const int tag : {kLeftRippleTag, kRightRippleTag}) {
        gx::Node* ripple = frog->getChildByTag(tag);
        // The ripple's endless fade has to stop first, or it would raise the opacity again after
        // it is set to 0.
        ripple->stopAllActions();
        static_cast<gx::Sprite*>(ripple)->setOpacity(0);
    }
}

// The left ripple goes with swimming right and the right one with swimming left, so the ripple
// trails the frog. Clearing both first keeps only one side pulsing.
void ZovurEderBonus::moveFrogWaterL() {
    stopRipples();
    frog->getChildByTag(kLeftRippleTag)->runAction(gx::RepeatForever::create(
        gx::Sequence::create(gx::FadeIn::create(kRippleFade), gx::FadeOut::create(kRippleFade))));
}

void ZovurEderBonus::moveFrogWaterR() {
    stopRipples();
    frog->getChildByTag(kRightRippleTag)->runAction(gx::RepeatForever::create(
        gx::Sequence::create(gx::FadeIn::create(kRippleFade), gx::FadeOut::create(kRippleFade))));
}

// ---- A hop ----

gx::Sprite* ZovurEderBonus::pickedLily() const {
    return lilies[static_cast<size_t>(hopRow)][static_cast<size_t>(rules.viborIndex)];
}

void ZovurEderBonus::revealRegular(int, const PickResult&) {
    // Kept for animViborBonus() and pickedLily(), which run later, when rules.stade may already
    // name the next row.
    hopRow = rules.stade;
    gx::Sprite* lily = pickedLily();
    frog->stopAllActions();
    stopRipples();
    // The frog jumps to the lily's x at once, so the hop itself is a straight move upwards. Its
    // own lily is hidden and stays behind.
    frog->setPosition(lily->getPosition().x, frog->getPosition().y);
    frog->getChildByTag(kFrogLilyTag)->setVisible(false);
    frog->runAction(gx::Sequence::create(gx::MoveTo::create(kHopSeconds, lily->getPosition()),
                                         gx::CallFunc::create([this] { animViborBonus(); })));
}

// Runs when the hop lands and reads the outcome and the picked index from rules, so both must
// still describe this pick at that moment.
void ZovurEderBonus::animViborBonus() {
    gx::Sprite* lily = pickedLily();
    if (rules.isWin) {
        playResultSound(true, false);
        // The whole row fades, the picked lily included, and the frog's own lily takes its place
        // under the frog, ready for the next swim.
        frog->getChildByTag(kFrogLilyTag)->setVisible(true);
        for (gx::Sprite* rowLily : lilies[static_cast<size_t>(hopRow)]) rowLily->runAction(gx::FadeOut::create(kFadeSeconds));
        showViborValue(rules.prizes[static_cast<size_t>(hopRow)], lily, {}, -90 * s);
        // The wait equals the fade time, so the row is gone when the frog swims off along it.
        after(kWinToStade, [this] {
            endStade();
            startMoveFrog();
        });
        return;
    }
    playResultSound(false, false);
    gx::Sprite* crocodile = addSprite(this, "zovureder_bonus_S_7.png", 1, lily->getPosition(), 0.8f);
    crocodile->setTag(kPopupTag);
    crocodile->setOpacity(0);
    // The stage ends only after the fade in, the full animation and a half-second hold. The frog
    // and the lily fade out meanwhile, within the first 0.3 seconds.
    crocodile->runAction(gx::Sequence::create(gx::FadeIn::create(kCrocodileFade), namedAnimation("bonus_zovurEder_kroko"),
                                              gx::DelayTime::create(kCrocodileToStade),
                                              gx::CallFunc::create([this] { endStade(); })));
    frog->runAction(gx::FadeOut::create(kFadeSeconds));
    lily->runAction(gx::FadeOut::create(kFadeSeconds));
}

// ---- The super game ----

void ZovurEderBonus::showSuperObjects() {
    stopRipples();
    pointer->stopAllActions();
    pointer->setVisible(true);
    pointer->setRotation(frogPointerAngle(0));
    pointer->runAction(gx::RepeatForever::create(gx::Sequence::create(
        gx::RotateTo::create(kSwingSeconds, frogPointerAngle(1)), gx::RotateTo::create(kSwingSeconds, frogPointerAngle(0)))));
    frog->stopAllActions();
    frog->setVisible(false);
    showFrame(background, "zovureder_bonus_fon.png");
}

void ZovurEderBonus::revealSuper(int k, const PickResult& result) {
    gx::Sprite* object = superObjects[static_cast<size_t>(k)];
    object->setVisible(true);
    pointer->stopAllActions();
    pointer->setRotation(frogPointerAngle(k));
    playResultSound(result.won, true);
    gx::Sprite* shown = addSprite(this, result.won ? "zovureder_bonus_2.png" : "zovureder_bonus_3.png", 1, object->getPosition());
    shown->setTag(kPopupTag);
    // An anchor off the middle shifts the picture outwards: 0.35 on the right side moves it right
    // by 0.15 of its width, and 0.65 on the left moves it left by as much. The prize value below
    // is shifted the same way.
    shown->setAnchorPoint(gx::Vec2{k == 1 ? 0.35f : 0.65f, 0.5f});
    if (!result.won) return;
    const gx::Size box = object->boundingBox().size;
    showViborValue(result.shown, object, {(k == 1 ? 0.15f : -0.15f) * box.width, 0.5f * box.height}, 120 * s);
}

// The super pick's stage ends at once, and its end saves.
void ZovurEderBonus::superOutcome(int, const PickResult& result) {
    if (result.won) refreshLabel();
    endStade();
}
