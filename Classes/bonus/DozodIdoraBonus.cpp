/*
 * Supplies the pictures for a pick game of four objects and a two-object super stage, while
 * PickBonusLayer runs the stages, touches and payouts. Sprites are built once and reused: onOpen
 * strips old value labels, resetObjects restores the glasses, and showSuperObjects swaps them for
 * the super items. Each reveal plays its sound, changes the frame and, on a win, adds a label to
 * the picked sprite.
 */
#include "bonus/DozodIdoraBonus.h"

#include "engine/Actions.h"

namespace {

constexpr std::array<float, 4> kGlassX = {-0.42f, -0.14f, 0.14f, 0.42f};
constexpr float kGlassY = 0.28f;
constexpr float kValueGrowth = 0.4f;
constexpr float kValueScale = 1.7f;
constexpr float kBob = 1.5f;
const gx::Color3B kRed{255, 0, 0};

}  // namespace

BonusGameLayer* DozodIdoraBonus::create() { return make<DozodIdoraBonus>(); }

void DozodIdoraBonus::buildObjects() {
    addBackground("dozodidora_bonus_fon.png");
    // The glasses start at the origin and get their real places in resetObjects; the third is
    // drawn above its neighbours.
    for (size_t i = 0; i < 4; ++i) glasses[i] = addSprite(this, "dozodidora_bonus_1.png", i == 2 ? 5 : 3, {});
    for (size_t k = 0; k < 2; ++k) {
        const float dx = k == 0 ? -0.24f : 0.24f;
        superItems[k] = addSprite(this, "dozodidora_bonus_1.png", 2, {w / 2 + dx * h, 0.3f * h}, 1.5f);
        superItems[k]->setVisible(false);
    }
    const float x = w / 2 + 0.35f * h;
    floater = addSprite(this, "dozodidora_bonus_2.png", 4, {x, 0.7f * h});
    const gx::BezierConfig up{{w / 2 + 0.32f * h, 0.716f * h}, {w / 2 + 0.32f * h, 0.732f * h}, {x, 0.75f * h}};
    // The down curve ends at the floater's starting point, 0.7h, so the three-second loop closes
    // without a jump.
    const gx::BezierConfig down{{w / 2 + 0.38f * h, 0.732f * h}, {w / 2 + 0.38f * h, 0.716f * h}, {x, 0.7f * h}};
    floater->runAction(gx::RepeatForever::create(gx::Sequence::create(gx::BezierTo::create(kBob, up), gx::BezierTo::create(kBob, down))));
}

void DozodIdoraBonus::onOpen() {
    // The labels are children of the sprites, so the layer's own clean-up in openBonusGame, which
    // looks only at direct children, does not reach them.
    for (gx::Sprite* glass : glasses) removeChildrenByTag(glass, kPopupTag);
    for (gx::Sprite* item : superItems) removeChildrenByTag(item, kPopupTag);
}

void DozodIdoraBonus::resetObjects() {
    for (size_t i = 0; i < 4; ++i) {
        showFrame(glasses[i], "dozodidora_bonus_1.png");
        glasses[i]->setVisible(true);
        glasses[i]->setPosition(w / 2 + kGlassX[i] * h, kGlassY * h);
    }
    for (gx::Sprite* item : superItems) item->setVisible(false);
}

void DozodIdoraBonus::showValue(gx::Sprite* object, int value) {
    gx::LabelBMFont* label = gx::LabelBMFont::create(std::to_string(value), "FranklinGitikDemi40pt.fnt");
    label->setColor(kRed);
    const gx::Size size = object->getContentSize();
    label->setPosition(size.width / 2, size.height / 2);
    // The scale goes from 0 to 1.7 in 0.4 seconds, multiplied by the parent sprite's own scale.
    label->setScale(0.0f);
    object->addChild(label, 1, kPopupTag);
    label->runAction(gx::ScaleTo::create(kValueGrowth, kValueScale));
}

void DozodIdoraBonus::revealRegular(int i, const PickResult& result) {
    gx::Sprite* glass = glasses[static_cast<size_t>(i)];
    playResultSound(result.won, false);
    if (!result.won) {
        showFrame(glass, "dozodidora_bonus_4.png");
        return;
    }
    showFrame(glass, rules.drawDecoration(2) == 0 ? "dozodidora_bonus_5.png" : "dozodidora_bonus_6.png");
    showValue(glass, result.shown);
}

// The bet label follows every pick, a lost one too.
void DozodIdoraBonus::regularOutcome(int i, const PickResult& result) {
    // The base refreshes the label only for a win, so a loss needs this call.
    refreshLabel();
    PickBonusLayer::regularOutcome(i, result);
}

void DozodIdoraBonus::showSuperObjects() {
    for (gx::Sprite* glass : glasses) {
        // A hidden sprite fails hitsRegular, and the hidden super items likewise could not be hit
        // before this point.
        glass->setVisible(false);
        removeChildrenByTag(glass, kPopupTag);
    }
    for (gx::Sprite* item : superItems) {
        showFrame(item, "dozodidora_bonus_1.png");
        item->setVisible(true);
    }
}

void DozodIdoraBonus::revealSuper(int k, const PickResult& result) {
    gx::Sprite* item = superItems[static_cast<size_t>(k)];
    playResultSound(result.won, true);
    if (!result.won) {
        showFrame(item, "dozodidora_bonus_4.png");
        return;
    }
    showFrame(item, "dozodidora_bonus_3.png");
    showValue(item, result.shown);
}
