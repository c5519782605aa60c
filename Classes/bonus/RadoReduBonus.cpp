/*
 * Stages a pick round over four boxes and a super round over the middle two. Each box is a bottom,
 * a charm and a lid, created once in buildObjects and reused, so both rounds change the same
 * sprites. onOpen therefore restores positions and resetObjects restores pictures and visibility.
 * The reveals show the result and schedule no later step of the game.
 */
#include "bonus/RadoReduBonus.h"

#include "engine/Actions.h"

namespace {

constexpr int kShineTag = 123;
// Base depths to which buildObjects adds 2, 3 and 4: the outer boxes use z 1 to 3 and the inner
// ones 3 to 5, so an inner charm and lid lie above the outer boxes.
constexpr std::array<int, 4> kDepth = {-1, 1, 1, -1};
// Fractions of the layer's height: x counts from the middle, y from the bottom edge.
constexpr std::array<gx::Vec2, 4> kBottoms = {{{-0.4f, 0.43f}, {-0.14f, 0.5f}, {0.14f, 0.5f}, {0.4f, 0.43f}}};
constexpr std::array<const char*, 4> kCharms = {"Zore_varev_bonus_boshya_korovka.png", "Zore_varev_bonus_brosh.png",
                                                "Zore_varev_bonus_klever.png", "Zore_varev_bonus_lapka.png"};
// A box is hit up to this many of its bottom's heights above the bottom's lower edge.
constexpr float kHitHeight = 1.4f;

}  // namespace

BonusGameLayer* RadoReduBonus::create() { return make<RadoReduBonus>(); }

void RadoReduBonus::buildObjects() {
    addBackground("Zore_varev_bonus_fon.png");
    for (size_t i = 0; i < 4; ++i) {
        boxBottoms[i] = addSprite(this, "Zore_varev_bonus_dno_shkatulki.png", kDepth[i] + 2, {});
        boxCharms[i] = addSprite(this, kCharms[0], kDepth[i] + 3, {});
        boxLids[i] = addSprite(this, "Zore_varev_bonus_krishka.png", kDepth[i] + 4, {});
    }
}

// The shines hang on charms that outlive the bonus, so without this they would pile up from one
// opening to the next.
void RadoReduBonus::removeShines() {
    removeChildrenByTag(this, kShineTag);
    for (gx::Sprite* charm : boxCharms) removeChildrenByTag(charm, kShineTag);
}

// The boxes are laid out at each opening, since the super game moves two of them.
void RadoReduBonus::onOpen() {
    removeShines();
    for (size_t i = 0; i < 4; ++i) boxBottoms[i]->setPosition(0.5f * w + kBottoms[i].x * h, kBottoms[i].y * h);
    // Box 0 is measured because its bottom keeps the same picture, while showSuperObjects gives
    // boxes 1 and 2 another.
    const gx::Size box = boxBottoms[0]->boundingBox().size;
    for (size_t i = 0; i < 4; ++i) {
        const float y0 = boxBottoms[i == 0 || i == 3 ? 0 : 1]->getPosition().y;
        const float x = boxBottoms[i]->getPosition().x + 0.05f * box.width;
        boxCharms[i]->setPosition(x, y0 + 0.42f * box.height);
        boxLids[i]->setPosition(x, y0 + 0.33f * box.height);
    }
}

void RadoReduBonus::resetObjects() {
    for (size_t i = 0; i < 4; ++i) {
        showFrame(boxLids[i], "Zore_varev_bonus_krishka.png");
        boxLids[i]->setVisible(true);
        boxCharms[i]->setVisible(false);
        showFrame(boxBottoms[i], "Zore_varev_bonus_dno_shkatulki.png");
        boxBottoms[i]->setVisible(true);
        // A charm is drawn for every box, won or not; revealCharm shows it on a win. The draw must
        // lie within 0 to 3 to index kCharms.
        showFrame(boxCharms[i], kCharms[static_cast<size_t>(rules.drawDecoration(4))]);
    }
}

bool RadoReduBonus::hitsBox(size_t box, gx::Vec2 p) const {
    // This keeps boxes 0 and 3 out of reach in the super game, where they stay hidden.
    if (!boxBottoms[box]->isVisible()) return false;
    const gx::Rect rect = boxBottoms[box]->boundingBox();
    // The area reaches above the bottom to take in the lid: a bottom 100 high starting at y 200 is
    // hit between 200 and 340, edges excluded.
    return p.x > rect.getMinX() && p.x < rect.getMaxX() && p.y > rect.getMinY() &&
           p.y < rect.getMinY() + kHitHeight * rect.size.height;
}

void RadoReduBonus::revealCharm(size_t box, const PickResult& result) {
    gx::Sprite* bottom = boxBottoms[box];
    // The value pops up on a loss as well, while the charm stays hidden then.
    showViborValue(result.shown, bottom, {0.0f, 0.6f * bottom->boundingBox().size.height}, 50 * s);
    boxCharms[box]->setVisible(result.won);
}

void RadoReduBonus::revealRegular(int i, const PickResult& result) {
    const auto box = static_cast<size_t>(i);
    boxLids[box]->setVisible(false);
    revealCharm(box, result);
    playResultSound(result.won, false);
    if (!result.won) return;
    gx::Sprite* charm = boxCharms[box];
    const gx::Size size = charm->getContentSize();
    gx::Sprite* shine = gx::Sprite::createWithSpriteFrameName("Zore_varev_bonus_blesk.png");
    // As a child of the charm, the shine is placed in the charm's own unscaled space, hence the
    // content size and not the bounding box.
    shine->setPosition(0.6f * size.width, 0.6f * size.height);
    shine->setVisible(false);
    charm->addChild(shine, 1, kShineTag);
    // Hidden for 0.5 s, then the burst plays and hides it again; the sprite stays on the charm
    // until removeShines.
    shine->runAction(gx::Sequence::create(gx::DelayTime::create(0.5), gx::Show::create(), shineBurst(1.0f)));
}

// Super object k is box k + 1, whose lid lifts by half its height.
void RadoReduBonus::revealSuper(int k, const PickResult& result) {
    const auto box = static_cast<size_t>(k + 1);
    gx::Sprite* lid = boxLids[box];
    showFrame(lid, "Zore_varev_bonus_krishka_otkrita.png");
    // The open picture must be set first, as the lift is half of that picture's height.
    lid->setPosition(lid->getPosition() + gx::Vec2{0.0f, 0.5f * lid->boundingBox().size.height});
    playResultSound(result.won, true);
    if (result.won) showFrame(boxCharms[box], "Zore_varev_bonus_podkova.png");
    revealCharm(box, result);
    if (!result.won) return;
    gx::Sprite* charm = boxCharms[box];
    const gx::Size size = charm->getContentSize();
    gx::Sprite* glow = gx::Sprite::createWithSpriteFrameName("Zore_varev_bonus_zvezdi_cvecenie.png");
    glow->setPosition(0.7f * size.width, 0.7f * size.height);
    // Starts transparent so that the fade in has no flash before it; the glow lasts 2 s in all.
    glow->setOpacity(0);
    charm->addChild(glow, 1, kShineTag);
    glow->runAction(gx::Sequence::create(gx::FadeIn::create(1.0), gx::FadeOut::create(1.0)));
}

void RadoReduBonus::showSuperObjects() {
    for (size_t i = 0; i < 4; ++i) {
        // Everything is hidden first, then the bottoms and lids of boxes 1 and 2 come back. Their
        // charms wait for revealCharm.
        for (gx::Sprite* part : {boxBottoms[i], boxCharms[i], boxLids[i]}) part->setVisible(false);
    }
    const gx::Size box = boxBottoms[0]->boundingBox().size;
    for (size_t i = 1; i <= 2; ++i) {
        const float side = i == 1 ? -1.0f : 1.0f;
        showFrame(boxBottoms[i], "Zore_varev_bonus_shkatulkaaa_dno.png");
        showFrame(boxLids[i], "Zore_varev_bonus_krishka_zakrita.png");
        showFrame(boxCharms[i], "Zore_varev_bonus_podkova.png");
        boxBottoms[i]->setPosition(0.5f * w + side * 0.24f * h, 0.43f * h);
        boxBottoms[i]->setVisible(true);
        boxLids[i]->setVisible(true);
    }
    // Both boxes stand at 0.43h, so one height serves the two. Charm and lid share a point, and
    // the lid covers the charm by its higher z.
    const float y = boxBottoms[1]->getPosition().y + 0.28f * box.height;
    for (size_t i = 1; i <= 2; ++i) {
        const float x = boxBottoms[i]->getPosition().x + 0.05f * box.width;
        boxCharms[i]->setPosition(x, y);
        boxLids[i]->setPosition(x, y);
    }
}
