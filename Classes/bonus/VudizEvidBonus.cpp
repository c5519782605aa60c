/*
 * Plays a bear through two phases: it robs one of four hives, then opens one of two barrels.
 * onOpen makes the bear for both phases, with its head and arms hidden until showSuperObjects
 * needs them. A regular pick ends in one animation that calls endStade(); a super pick takes two,
 * as revealSuper opens the barrel and normalHead then shows the outcome and ends the step.
 * normalHead reads the pick and the result from rules, so both must still stand when the first
 * animation is over.
 */
#include "bonus/VudizEvidBonus.h"

#include "engine/Actions.h"

namespace {

constexpr int kLabelZ = 10;
constexpr int kBarrelZ = 65;
constexpr float kHiveDelay = 0.35f;

gx::Vec2 topCentre(const gx::Rect& box) { return {box.getMidX(), box.getMaxY()}; }

}  // namespace

BonusGameLayer* VudizEvidBonus::create() { return make<VudizEvidBonus>(); }

void VudizEvidBonus::buildObjects() {
    background = addBackground("vudizevid_bonus_fon.png");
    stavkaLabel->getParent()->reorderChild(stavkaLabel.get(), kLabelZ);
}

// Gives null once showSuperObjects has emptied hives; superObject does the same for barrels before
// they are built.
gx::Node* VudizEvidBonus::regularObject(int i) const {
    const auto index = static_cast<size_t>(i);
    return index < hives.size() ? hives[index].get() : nullptr;
}

gx::Node* VudizEvidBonus::superObject(int k) const {
    const auto index = static_cast<size_t>(k);
    return index < barrels.size() ? barrels[index].get() : nullptr;
}

// The bear carries its tag from the start, so the end of every bonus takes it with the rest.
void VudizEvidBonus::onOpen() {
    hives.clear();
    for (int i = 0; i < 4; ++i) {
        // The hives stand at -0.32, -0.07, 0.18 and 0.43 of the height from the middle.
        gx::Sprite* hive = addSprite(this, "Zavod_uvod_hive_1.png", 2, {w / 2 - 0.32f * h + 0.25f * h * static_cast<float>(i), 0.4f * h});
        hive->setTag(kPopupTag);
        hives.emplace_back(hive);
        gx::Sprite* swarm = gx::Sprite::createWithSpriteFrameName("Zavod_uvod_bonus_pcheli_1.png");
        swarm->setScale(0.8f);
        swarm->setAnchorPoint(gx::Vec2{-0.5f, -0.9f});
        // As a child of the hive the swarm shares its place and scale, and removeAllChildren on
        // the hive takes it away.
        hive->addChild(swarm, 36);
        swarm->runAction(foreverAnimation("Zavod_uvod_bonus_pcheli"));
    }
    // The position is left to onRearm, which also starts the idle loop.
    bear = addSprite(this, "Zavod_uvod_bonus_bear_15.png", 4, {});
    bear->setAnchorPoint(gx::Vec2{0.0f, 0.0f});
    bear->setTag(kDecorationTag);
    head = addSprite(this, "Zavod_uvod_bonus_bear_11.png", 81, {w / 2 + 0.01f * h, 0.477f * h});
    head->setAnchorPoint(gx::Vec2{0.5f, 1.0f});
    head->setTag(kDecorationTag);
    rightArm = addSprite(this, "Zavod_uvod_bonus_bear_arm_1.png", 65, {w / 2 + 0.03f * h, 0.41f * h});
    rightArm->setAnchorPoint(gx::Vec2{0.0f, 1.0f});
    rightArm->setTag(kDecorationTag);
    leftArm = addSprite(this, "Zavod_uvod_bonus_bear_arm_1.png", 65, {w / 2 - 0.265f * h, 0.41f * h});
    leftArm->setAnchorPoint(gx::Vec2{1.0f, 1.0f});
    // Mirrors the frame used for the right arm. With the anchor on the right edge, the flipped
    // image reaches rightwards from its position.
    leftArm->setScaleX(-s);
    leftArm->setTag(kDecorationTag);
    for (gx::Sprite* hidden : {leftArm.get(), rightArm.get(), head.get()}) hidden->setVisible(false);
    bear->setOpacity(255);
}

void VudizEvidBonus::onRearm() {
    bear->stopAllActions();
    // Takes off the paw added by the last pick; without this a new one would join it at the next
    // stage.
    bear->removeAllChildren();
    bear->runAction(foreverAnimation("Zavod_uvod_bonus_state"));
    bear->setPosition(0.0f, 0.0f);
}

// ---- A regular pick ----

void VudizEvidBonus::revealRegular(int i, const PickResult& result) {
    gx::Sprite* hive = hives[static_cast<size_t>(i)].get();
    const gx::Rect box = hive->boundingBox();
    bear->stopAllActions();
    // The bear's anchor is its lower left corner, so its left edge moves half a hive's width left
    // of the hive's place: a hive at 300 and 80 wide puts it at 260.
    bear->setPosition(hive->getPosition().x - box.size.width / 2, bear->getPosition().y);
    gx::Sprite* paw = gx::Sprite::createWithSpriteFrameName("Zavod_uvod_bonus_bear_1.png");
    paw->setAnchorPoint(gx::Vec2{0.85f, -0.08f});
    bear->addChild(paw, -1);
    // Lies at depth 1 under the hive at 2, so the hive's animation uncovers it.
    gx::Sprite* content = addSprite(this, result.won ? "Zavod_uvod_bonus_combs.png" : "Zavod_uvod_wasp_1.png", 1,
                                    {box.getMidX(), box.getMidY()});
    content->setTag(kPopupTag);
    hive->removeAllChildren();
    hive->runAction(gx::Sequence::create(gx::DelayTime::create(kHiveDelay), namedAnimation("Zavod_uvod_hive")));
    if (result.won) {
        playResultSound(true, false);
        content->setAnchorPoint(gx::Vec2{0.55f, 0.5f});
        bear->runAction(animationThen("Zavod_uvod_bonus_win", [this] { endStade(); }));
        return;
    }
    bear->runAction(animationThen("Zavod_uvod_bonus_lose", [this] { endStade(); }));
    playResultSound(false, false);
    content->setAnchorPoint(gx::Vec2{0.55f, 0.2f});
    content->runAction(foreverAnimation("Zavod_uvod_wasp"));
}

// ---- The super game ----

// The hives and their contents went with the layer's tag-81 children just before.
void VudizEvidBonus::showSuperObjects() {
    hives.clear();
    for (gx::Sprite* shown : {leftArm.get(), rightArm.get(), head.get()}) shown->setVisible(true);
    // The bear outlives the regular phase, so its loop and paw have to be cleared by hand before
    // it takes a still frame.
    bear->stopAllActions();
    bear->removeAllChildren();
    showFrame(bear.get(), "Zavod_uvod_bonus_bear_13.png");
    bear->setAnchorPoint(gx::Vec2{0.5f, 0.0f});
    bear->setPosition(w / 2, 0.05f * h);
    barrels.clear();
    lids.clear();
    for (int k = 0; k < 2; ++k) {
        gx::Sprite* barrel = addSprite(this, "Zavod_uvod_barrel.png", kBarrelZ, {w / 2 - 0.2f * h + 0.4f * h * static_cast<float>(k), 0.12f * h});
        barrel->setTag(kDecorationTag);
        barrels.emplace_back(barrel);
        // Placed from the barrel's box, so the barrel must be set up first; at equal depth the
        // lid, added later, is drawn over it.
        gx::Sprite* lid = addSprite(this, "Zavod_uvod_bonus_lid.png", kBarrelZ, topCentre(barrel->boundingBox()));
        lid->setAnchorPoint(gx::Vec2{0.5f, 0.78f});
        lid->setTag(kDecorationTag);
        lids.emplace_back(lid);
    }
}

void VudizEvidBonus::revealSuper(int k, const PickResult& result) {
    head->runAction(animationThen("Zavod_uvod_super_bonus_open", [this] { normalHead(); }));
    // The arms go by opacity and stay visible nodes; normalHead brings them back on a win.
    leftArm->setOpacity(0);
    rightArm->setOpacity(0);
    if (k == 1) {
        head->setAnchorPoint(gx::Vec2{0.311f, 1.0f});
    } else {
        // The head turns to the left barrel by mirroring, with an anchor of its own for that side.
        head->setAnchorPoint(gx::Vec2{0.269f, 1.0f});
        head->setScaleX(-s);
    }
    gx::Sprite* barrel = barrels[static_cast<size_t>(k)].get();
    gx::Sprite* lid = lids[static_cast<size_t>(k)].get();
    const gx::Rect box = barrel->boundingBox();
    if (result.won) {
        playResultSound(true, true);
        // The lid's sprite becomes the honey or the wasp, so lids[k] is no longer a lid after
        // this.
        showFrame(lid, "Zavod_uvod_bonus_honey.png");
        lid->setPosition(topCentre(box));
        lid->setAnchorPoint(gx::Vec2{0.5f, 1.2f});
        return;
    }
    showFrame(lid, "Zavod_uvod_wasp_1.png");
    // Half a barrel above the rim: a top at 200 and a height of 100 give 250.
    lid->setPosition(box.getMidX(), box.getMaxY() + box.size.height / 2);
    lid->setAnchorPoint(gx::Vec2{0.5f, 0.0f});
    lid->runAction(foreverAnimation("Zavod_uvod_wasp"));
    // Kept out of sight until normalHead shows it, after the head has finished opening the barrel.
    lid->setVisible(false);
    playResultSound(false, true);
}

void VudizEvidBonus::normalHead() {
    showFrame(head.get(), "Zavod_uvod_bonus_bear_11.png");
    // Also undoes the mirroring set for the left barrel.
    head->setScale(s);
    head->setAnchorPoint(gx::Vec2{0.5f, 1.0f});
    const size_t k = static_cast<size_t>(rules.viborIndex);
    if (rules.isWin) {
        leftArm->setOpacity(255);
        rightArm->setOpacity(255);
        gx::Sprite* arm = k == 1 ? rightArm.get() : leftArm.get();
        arm->runAction(animationThen("Zavod_uvod_super_bonus_win", [this] { endStade(); }));
        return;
    }
    gx::Sprite* wasp = lids[k].get();
    wasp->setVisible(true);
    if (k == 0) wasp->setScaleX(-s);
    // The anchor moves from the top edge into the head, so the height is set anew from the top of
    // the bear's box.
    head->setAnchorPoint(gx::Vec2{0.55f, 0.4f});
    head->setPosition(head->getPosition().x, bear->boundingBox().getMaxY());
    head->runAction(animationThen("Zavod_uvod_super_bonus_lose", [this] { endStade(); }));
}

// Releases the sprites held here; onOpen makes new ones, which is why changed anchors and scales
// are not restored.
void VudizEvidBonus::dropObjects() {
    hives.clear();
    barrels.clear();
    lids.clear();
    bear = nullptr;
    head = nullptr;
    leftArm = nullptr;
    rightArm = nullptr;
}
