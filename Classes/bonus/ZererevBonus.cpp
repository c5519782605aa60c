/*
 * Opens four shells on a pearl or on bubbles, then two chests in the super round, using sprites
 * that stay on the layer and change by frame and visibility. resetObjects closes and places the
 * shells, and showSuperObjects trades them for the chests. The shine and the rays or bubbles are
 * instead made at reveal time, each kept in one slot, so a new one detaches the last and onEndGame
 * empties both. The result sounds read rules.isWin, while the pictures follow the PickResult
 * passed in.
 */
#include "bonus/ZererevBonus.h"

#include "engine/Actions.h"

namespace {

// Across from the middle and up from the bottom, both in window heights: in an 800 by 600 window
// shell 0 goes to x 400 - 198 = 202 and y 288.
constexpr std::array<gx::Vec2, 4> kShells = {{{-0.33f, 0.48f}, {-0.1f, 0.32f}, {0.2f, 0.28f}, {0.42f, 0.63f}}};
// The pearl in its shell, as divisors of the shell's width and height.
constexpr std::array<gx::Vec2, 4> kPearls = {{{2.5f, 1.8f}, {1.8f, 3.0f}, {1.8f, 3.0f}, {1.5f, 2.5f}}};
// The pop-up's offset from its shell, in shell widths.
constexpr std::array<float, 4> kPopupOffset = {-0.17f, -0.04f, 0.0f, 0.07f};
// A shell is hit in the lower left part of its box only.
constexpr float kHitWidth = 0.8f;
// hitsRegular and regularTapPoint share these two limits, so a change here moves the tap point
// along with the hit area.
constexpr float kHitHeight = 0.5f;

}  // namespace

BonusGameLayer* ZererevBonus::create() { return make<ZererevBonus>(); }

ZererevBonus::ZererevBonus() : PickBonusLayer(7) { timing.pickWin = 1.0f; }

// The pearls are children of their shells at their own scale; their places are in the shell's frame.
void ZererevBonus::buildObjects() {
    addBackground("Duzevo_rivov_Bonus_fon.png");
    for (size_t i = 0; i < 4; ++i) {
        const int n = static_cast<int>(i) + 1;
        // Shell 2 gets a higher z-order than the other three, so it is drawn over a neighbour it
        // overlaps.
        shells[i] = addSprite(this, numbered("Duzevo_rivov_Bonus_rakushka_%d_1.png", n), i == 2 ? 5 : 3, {});
        pearls[i] = gx::Sprite::createWithSpriteFrameName("Duzevo_rivov_Bonus_schemcushina.png");
        // The content size is unscaled, which is what a child's position is measured in; the
        // bounding box would bring in the shell's scale.
        const gx::Size shell = shells[i]->getContentSize();
        // The middle is a first place only; resetObjects moves each pearl to its own spot.
        pearls[i]->setPosition(shell.width / 2, shell.height / 2);
        shells[i]->addChild(pearls[i], 1);
    }
    // The chests are offset from the middle in window heights, so their spacing does not stretch
    // with a wider window.
    chests[0] = addSprite(this, "Duzevo_rivov_Bonus_sunduk_1_1.png", 2, {0.5f * w - 0.17f * h, 0.38f * h});
    chests[1] = addSprite(this, "Duzevo_rivov_Bonus_sunduk_2_1.png", 2, {0.5f * w + 0.36f * h, 0.41f * h});
    for (gx::Sprite* chest : chests) chest->setVisible(false);
}

// Looks in three kinds of parent, the pearls, the shells and the layer itself, because removing by
// tag is done per parent.
void ZererevBonus::removePopups() {
    for (size_t i = 0; i < 4; ++i) {
        removeChildrenByTag(pearls[i], kPopupTag);
        removeChildrenByTag(shells[i], kPopupTag);
    }
    removeChildrenByTag(this, kPopupTag);
}

void ZererevBonus::onOpen() { removePopups(); }

void ZererevBonus::resetObjects() {
    for (size_t i = 0; i < 4; ++i) {
        showFrame(shells[i], numbered("Duzevo_rivov_Bonus_rakushka_%d_1.png", static_cast<int>(i) + 1));
        shells[i]->setVisible(true);
        showFrame(pearls[i], "Duzevo_rivov_Bonus_schemcushina.png");
        pearls[i]->setVisible(false);
        shells[i]->setPosition(0.5f * w + kShells[i].x * h, kShells[i].y * h);
        // Read after the closed frame is back, since an open shell's frame may differ in size. The
        // divisors then place the pearl: in a shell 250 by 180, pearl 0 goes to 250 / 2.5 = 100
        // and 180 / 1.8 = 100.
        const gx::Size shell = shells[i]->getContentSize();
        pearls[i]->setPosition(shell.width / kPearls[i].x, shell.height / kPearls[i].y);
    }
    for (gx::Sprite* chest : chests) chest->setVisible(false);
}

// For a box 100 by 100 at the origin, points with x between 0 and 80 and y between 0 and 50 hit;
// the edges themselves miss.
bool ZererevBonus::hitsRegular(int i, gx::Vec2 p) const {
    const gx::Rect box = shells[static_cast<size_t>(i)]->boundingBox();
    return p.x > box.getMinX() && p.x < box.getMinX() + kHitWidth * box.size.width && p.y > box.getMinY() &&
           p.y < box.getMinY() + kHitHeight * box.size.height;
}

// The centre of the area hitsRegular accepts, not of the whole shell: (40, 25) for a box 100 by
// 100 at the origin.
gx::Vec2 ZererevBonus::regularTapPoint(int i) const {
    const gx::Rect box = shells[static_cast<size_t>(i)]->boundingBox();
    return {box.getMinX() + 0.5f * kHitWidth * box.size.width, box.getMinY() + 0.5f * kHitHeight * box.size.height};
}

void ZererevBonus::soundBoomNextFrame(bool super) {
    // Read now and carried in the lambda, so a later change to rules cannot alter the sound.
    // rules.isWin must therefore already hold this pick's result when a reveal calls this.
    const bool won = rules.isWin;
    after(0.0f, [this, won, super] { playResultSound(won, super); });
}

gx::Sprite* ZererevBonus::newShine(gx::Node* parent, gx::Vec2 local) {
    // The RefPtr keeps the old sprite alive even after its parent has dropped it, so the pointer
    // can still be used here.
    if (pearlShine) pearlShine->removeFromParent();
    pearlShine = gx::Sprite::createWithSpriteFrameName("Duzevo_rivov_Bonus_blesk.png");
    pearlShine->setPosition(local);
    parent->addChild(pearlShine.get(), 1);
    return pearlShine.get();
}

gx::Sprite* ZererevBonus::newEffect(gx::Node* parent, const char* frame, gx::Vec2 local, float scale) {
    // Rays and bubbles share this slot, so a lost pick's bubbles also clear the rays of an earlier
    // win.
    if (pearlEffect) pearlEffect->removeFromParent();
    pearlEffect = gx::Sprite::createWithSpriteFrameName(frame);
    pearlEffect->setPosition(local);
    pearlEffect->setScale(scale);
    parent->addChild(pearlEffect.get(), 1);
    return pearlEffect.get();
}

// Bubbles rise from the bottom of `parent`, swell and fade.
void ZererevBonus::bubbles(gx::Node* parent, gx::Vec2 local) {
    // The scale goes from 0.35 to 1.4 (times 4) and then to 0.7 (times 0.5), over two stages of
    // 0.7 s. Each stage climbs h / 2, counted in the parent's own units.
    gx::Sprite* effect = newEffect(parent, "Duzevo_rivov_Bonus_puziri.png", local, 0.35f);
    // Starts transparent so that the fade-in has something to do.
    effect->setOpacity(0);
    effect->runAction(gx::Sequence::create(gx::Spawn::create(gx::ScaleBy::create(0.7, 4.0f), gx::FadeIn::create(0.7),
                                                             gx::MoveBy::create(0.7, {0.0f, h / 2})),
                                           gx::Spawn::create(gx::ScaleBy::create(0.7, 0.5f), gx::FadeOut::create(0.7),
                                                             gx::MoveBy::create(0.7, {0.0f, h / 2})),
                                           gx::Hide::create()));
}

void ZererevBonus::revealRegular(int i, const PickResult& result) {
    const auto index = static_cast<size_t>(i);
    soundBoomNextFrame(false);
    gx::Sprite* shell = shells[index];
    showFrame(shell, numbered("Duzevo_rivov_Bonus_rakushka_%d_2.png", i + 1));
    // Follows the frame change, so the offset is taken from the open shell's width.
    showViborValue(result.shown, shell, {kPopupOffset[index] * shell->boundingBox().size.width, 0.0f}, 100 * s);
    pearls[index]->setVisible(result.won);
    if (!result.won) {
        // The bubbles start under the pearl's place, at the shell's lower edge.
        bubbles(shell, {pearls[index]->getPosition().x, 0.0f});
        return;
    }
    // The pearls share one frame, so pearl 0 can stand for any of them. On a pearl 50 by 60 the
    // light sits at (10, 40), up and to the left.
    const gx::Size pearl = pearls[0]->getContentSize();
    const gx::Vec2 at{pearl.width / 5, pearl.height / 1.5f};
    // The rays burst at once and the shine follows a second later.
    newShine(pearls[index], at)->runAction(gx::Sequence::create(gx::DelayTime::create(1.0), shineBurst(1.0f)));
    newEffect(pearls[index], "Duzevo_rivov_Bonus_schemcushina_luci.png", at, 0.5f)->runAction(shineBurst(0.5f));
}

// The label counts a lost pick too (it adds nothing).
void ZererevBonus::regularOutcome(int i, const PickResult& result) {
    refreshLabel();
    PickBonusLayer::regularOutcome(i, result);
}

// Super object k is chest k; its frames are numbered from 1.
void ZererevBonus::revealSuper(int k, const PickResult& result) {
    soundBoomNextFrame(true);
    gx::Sprite* chest = chests[static_cast<size_t>(k)];
    // Frame 1 is the closed chest, 2 a won one and 3 a lost one: chest 1 lost gives "sunduk_2_3".
    showFrame(chest, numbered("Duzevo_rivov_Bonus_sunduk_%d_%d.png", k + 1, result.won ? 2 : 3));
    showViborValue(result.shown, chest, {}, 100 * s);
    const gx::Size box = chest->getContentSize();
    if (!result.won) {
        bubbles(chest, {0.5f * box.width, 0.0f});
        return;
    }
    gx::Sprite* shine = newShine(chest, {0.35f * box.width, 0.55f * box.height});
    // Kept hidden through the one-second wait, then shown just as its burst begins.
    shine->setVisible(false);
    shine->runAction(gx::Sequence::create(gx::DelayTime::create(1.0), gx::Show::create(), shineBurst(1.0f)));
    newEffect(chest, "Duzevo_rivov_Bonus_schemcushina_luci.png", {0.5f * box.width, 0.5f * box.height}, 0.5f)
        ->runAction(shineBurst(0.5f));
}

void ZererevBonus::showSuperObjects() {
    showFrame(chests[0], "Duzevo_rivov_Bonus_sunduk_1_1.png");
    showFrame(chests[1], "Duzevo_rivov_Bonus_sunduk_2_1.png");
    for (size_t i = 0; i < 4; ++i) {
        shells[i]->setVisible(false);
        pearls[i]->setVisible(false);
    }
    // Clears the regular round's pop-ups before the chests appear.
    removePopups();
    for (gx::Sprite* chest : chests) chest->setVisible(true);
}

void ZererevBonus::onEndGame() {
    for (gx::RefPtr<gx::Sprite>* effect : {&pearlShine, &pearlEffect}) {
        // A slot is empty if no reveal has filled it, hence the test. Setting it to null then
        // releases the sprite.
        if (*effect) (*effect)->removeFromParent();
        *effect = nullptr;
    }
    removePopups();
}
