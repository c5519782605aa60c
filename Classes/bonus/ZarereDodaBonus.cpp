/*
 * Stages a pick round of four baskets and a super round of two shakers with sprites that are built
 * once, then re-framed, moved, shown and hidden. resetObjects places the baskets with freshly
 * drawn fruit, and showSuperObjects trades them for the glass, shakers and flowers. The reveals
 * start animations that run on their own, while the regular result sound and the super save wait
 * on timers. One stream sprite serves both super endings, pour and drop, so its frame, place and
 * flip have to be set anew for every super round.
 */
#include "bonus/ZarereDodaBonus.h"

#include <string>

#include "engine/Actions.h"

namespace {

// Used both as z-order and as tag, which draws the stream in front of the flowers at 33 and 34.
constexpr int kStreamTag = 123;
// Marks the star that a lost super pick hangs on the stream, so that bokalPopolnit can find and
// remove it.
constexpr int kStarTag = 1003;
// Added to 2, 3 and 4 for bottom, fruit and lid: the outer baskets get 1, 2, 3 and the inner ones
// 3, 4, 5, so the inner pair overlaps the outer.
constexpr std::array<int, 4> kDepth = {-1, 1, 1, -1};
// Basket x from the centre in bottom widths, and bottom y in window heights.
constexpr std::array<float, 4> kBasketX = {-1.65f, -0.55f, 0.55f, 1.65f};
constexpr std::array<float, 4> kBasketY = {0.24f, 0.19f, 0.19f, 0.24f};
constexpr std::array<const char*, 4> kFruits = {
    "Veruzo_ze_Diruro_bonus_grusha.png", "Veruzo_ze_Diruro_bonus_persiki.png", "Veruzo_ze_Diruro_bonus_banani.png",
    "Veruzo_ze_Diruro_bonus_vinograd.png"};
// A basket is hit up to this many of its bottom's heights above the bottom's lower edge.
constexpr float kHitHeight = 1.3f;
constexpr float kSaveDelay = 2.0f;

// With this anchor a position names the middle of a sprite's foot, so objects of different heights
// can stand on one line.
const gx::Vec2 kAnchorBottom{0.5f, 0.0f};

}  // namespace

BonusGameLayer* ZarereDodaBonus::create() { return make<ZarereDodaBonus>(); }

// The baskets get no place here and all start with the first fruit; resetObjects has to run before
// they are fit to show.
void ZarereDodaBonus::buildObjects() {
    addBackground("Veruzo_ze_Diruro_bonus_fon.png");
    for (size_t i = 0; i < 4; ++i) {
        basketBottoms[i] = addSprite(this, "Veruzo_ze_Diruro_bonus_korzina_dno.png", kDepth[i] + 2, {});
        basketFruits[i] = addSprite(this, kFruits[0], kDepth[i] + 3, {});
        basketLids[i] = addSprite(this, "Veruzo_ze_Diruro_bonus_korzina_krishka.png", kDepth[i] + 4, {});
        for (gx::Sprite* part : {basketBottoms[i], basketFruits[i], basketLids[i]}) part->setAnchorPoint(kAnchorBottom);
    }
    cocktailGlass = addSprite(this, "Veruzo_ze_Diruro_bonus_bokal_pust.png", 3, {});
    shakerLeft = addSprite(this, "Veruzo_ze_Diruro_bonus_sheiker.png", 3, {});
    shakerRight = addSprite(this, "Veruzo_ze_Diruro_bonus_sheiker.png", 3, {});
    // Both shakers use the same picture, so the left one is mirrored to face the other.
    shakerLeft->setFlipX(true);
    for (gx::Sprite* part : {cocktailGlass, shakerLeft, shakerRight}) part->setAnchorPoint(kAnchorBottom);
    // Made without addSprite, so the scale is set by hand; the same goes for the flowers below.
    pourStream = gx::Sprite::createWithSpriteFrameName("Veruzo_ze_Diruro_bonus_ctruya_st_1.png");
    pourStream->setScale(s);
    addChild(pourStream, kStreamTag, kStreamTag);
    for (size_t k = 0; k < 2; ++k) {
        flowers[k] = gx::Sprite::createWithSpriteFrameName("Veruzo_ze_Diruro_bonus_gavaiskie_cveti.png");
        flowers[k]->setScale(s);
        flowers[k]->setAnchorPoint(kAnchorBottom);
        addChild(flowers[k], 33 + static_cast<int>(k), 33 + static_cast<int>(k));
    }
    flowers[0]->setFlipX(true);
    placeSuperObjects();
}

// Puts the super objects at rest and hides them, so a caller that wants them seen must show them
// afterwards. The shakers need it because openSheiker leaves the opened one raised. The stream is
// hidden but not placed, since openSheiker works out its place.
void ZarereDodaBonus::placeSuperObjects() {
    cocktailGlass->setPosition(0.5f * w, 0.22f * h);
    shakerLeft->setPosition(0.35f * w, 0.22f * h);
    shakerRight->setPosition(0.65f * w, 0.22f * h);
    flowers[0]->setPosition(0.24f * w, 0.24f * h);
    flowers[1]->setPosition(0.76f * w, 0.24f * h);
    for (gx::Sprite* part : {cocktailGlass, shakerLeft, shakerRight, pourStream, flowers[0], flowers[1]}) {
        part->setVisible(false);
    }
}

void ZarereDodaBonus::resetObjects() {
    // One basket's size serves all four, as their bottoms share a frame. With a bottom 100 wide,
    // basket 0 stands 165 left of the middle and basket 1 stands 55 left.
    const gx::Size box = basketBottoms[0]->boundingBox().size;
    for (size_t i = 0; i < 4; ++i) {
        showFrame(basketBottoms[i], "Veruzo_ze_Diruro_bonus_korzina_dno.png");
        // The drawn number indexes kFruits directly, so it has to lie in 0 to 3.
        showFrame(basketFruits[i], kFruits[static_cast<size_t>(rules.drawDecoration(4))]);
        // Takes back the half turn that revealRegular gives a lid.
        basketLids[i]->setRotation(0.0f);
        basketBottoms[i]->setPosition(0.5f * w + kBasketX[i] * box.width, kBasketY[i] * h);
    }
    for (size_t i = 0; i < 4; ++i) {
        // The outer baskets stand on basket 0's line, the inner ones on basket 1's.
        const float y = basketBottoms[i == 0 || i == 3 ? 0 : 1]->getPosition().y;
        const float x = basketBottoms[i]->getPosition().x;
        basketFruits[i]->setPosition(x, y + 0.56f * box.height);
        basketLids[i]->setPosition(x, y + 0.545f * box.height);
        for (gx::Sprite* part : {basketBottoms[i], basketFruits[i], basketLids[i]}) part->setVisible(true);
    }
    showFrame(shakerLeft, "Veruzo_ze_Diruro_bonus_sheiker.png");
    showFrame(shakerRight, "Veruzo_ze_Diruro_bonus_sheiker.png");
    placeSuperObjects();
}

// The area starts at the bottom's lower edge and rises past its top to take in the fruit and lid:
// a bottom 50 high standing at y 100 is hit up to 165. The comparisons are strict, so a point
// right on an edge misses.
bool ZarereDodaBonus::hitsRegular(int i, gx::Vec2 p) const {
    const gx::Rect box = basketBottoms[static_cast<size_t>(i)]->boundingBox();
    return p.x > box.getMinX() && p.x < box.getMaxX() && p.y > box.getMinY() &&
           p.y < box.getMinY() + kHitHeight * box.size.height;
}

void ZarereDodaBonus::revealRegular(int i, const PickResult& result) {
    const auto index = static_cast<size_t>(i);
    // Baskets 0 and 1 throw their lids to the left, 2 and 3 to the right.
    const float d = i < 2 ? -1.0f : 1.0f;
    gx::Sprite* lid = basketLids[index];
    // Measured before the lid starts to turn, because a turned sprite has a different bounding
    // box.
    const gx::Size lidSize = lid->boundingBox().size;
    // The lid hops up and outward, then drops. In all it travels one lid width sideways and 4.5
    // lid heights down (1.5 up, 6 down) and turns 180 degrees.
    lid->runAction(gx::Sequence::create(
        gx::Spawn::create(gx::MoveBy::create(0.2, {d * 0.5f * lidSize.width, 1.5f * lidSize.height}),
                          gx::RotateBy::create(0.2, d * 90.0f)),
        gx::Spawn::create(gx::MoveBy::create(0.3, {d * 0.5f * lidSize.width, -6.0f * lidSize.height}),
                          gx::RotateBy::create(0.3, d * 90.0f))));
    gx::Sprite* fruit = basketFruits[index];
    showViborValue(result.shown, fruit, {0.0f, 1.5f * fruit->boundingBox().size.height}, 50 * s);
    // A lost basket opens empty.
    fruit->setVisible(result.won);
    playSound("dedivi_dave_bonus_open.wav");
    // The flag is copied because result is a reference and the lambda runs 0.4 s later.
    const bool won = result.won;
    after(0.4f, [this, won] { playResultSound(won, false); });
}

// Turns the pick index into a side, -1 for left and 1 for right, matching the order in
// superObject.
void ZarereDodaBonus::revealSuper(int k, const PickResult& result) { openSheiker(k == 0 ? -1 : 1, result.won); }

void ZarereDodaBonus::openSheiker(int side, bool won) {
    gx::Sprite* shaker = side < 0 ? shakerLeft : shakerRight;
    // Taken before the frame changes, so the jump and the stream's place are measured by the
    // closed shaker.
    const gx::Size size = shaker->boundingBox().size;
    showFrame(shaker, "Veruzo_ze_Diruro_bonus_sheiker_1.png");
    shaker->runAction(gx::Sequence::create(
        gx::DelayTime::create(0.2), gx::MoveBy::create(0.05, {0.0f, 0.8f * size.height}),
        frames({"Veruzo_ze_Diruro_bonus_sheiker_st_1.png", "Veruzo_ze_Diruro_bonus_sheiker_st_2.png",
                "Veruzo_ze_Diruro_bonus_sheiker_st_3.png"},
               0.2f)));
    pourStream->setFlipX(side < 0);
    // The shaker's actions begin with a delay, so this is still its resting place.
    const gx::Vec2 at = shaker->getPosition();
    // The minus sign sends the stream towards the glass: right of the left shaker, left of the
    // right one.
    pourStream->setPosition(at.x - static_cast<float>(side) * 1.05f * size.width, at.y + 0.75f * size.height);
    showViborValue(won ? kSuperPoints : 0, shaker, {0.0f, 0.5f * size.height}, 50 * s);
    playResultSound(won, true);
    if (won) {
        // The stream and the glass both wait one second, so pouring and filling start together.
        // The stream hides itself at the end, while the glass keeps its last frame until
        // showSuperObjects resets it.
        pourStream->runAction(gx::Sequence::create(
            gx::DelayTime::create(1.0), gx::Show::create(),
            frames({"Veruzo_ze_Diruro_bonus_ctruya_st_1.png", "Veruzo_ze_Diruro_bonus_ctruya_st_2.png",
                    "Veruzo_ze_Diruro_bonus_ctruya_st_3.png", "Veruzo_ze_Diruro_bonus_ctruya_st_2.png",
                    "Veruzo_ze_Diruro_bonus_ctruya_st_1.png"},
                   0.1f),
            gx::Hide::create()));
        cocktailGlass->runAction(
            gx::Sequence::create(gx::DelayTime::create(1.0),
                                 frames({"Veruzo_ze_Diruro_bonus_bokal_01.png", "Veruzo_ze_Diruro_bonus_bokal_02.png",
                                         "Veruzo_ze_Diruro_bonus_bokal_04.png", "Veruzo_ze_Diruro_bonus_bokal_05.png"},
                                        0.2f)));
        return;
    }
    // A drop in place of the stream, mirrored the other way, with a star that twinkles over it.
    showFrame(pourStream, "Veruzo_ze_Diruro_bonus_kaplya.png");
    pourStream->setFlipX(!pourStream->isFlipX());
    // Shifts the drop slightly back towards its shaker and up from where the stream would have
    // been.
    pourStream->setPosition(pourStream->getPosition() +
                            gx::Vec2{static_cast<float>(side) * 0.04f * size.height, 0.24f * size.height});
    // The drop is not hidden again here; it stays until placeSuperObjects runs.
    pourStream->runAction(gx::Sequence::create(gx::DelayTime::create(1.0), gx::Show::create()));
    // The star is a child of the drop, so its place is in the drop's own frame. Its 1.2 s wait
    // lets the drop appear first, at 1.0 s.
    gx::Sprite* star = gx::Sprite::createWithSpriteFrameName("Star_free_spins.png");
    const gx::Size starSize = star->getContentSize();
    star->setPosition((side < 0 ? 0.2f : 0.4f) * starSize.width, 0.3f * starSize.height);
    pourStream->addChild(star, 3, kStarTag);
    star->runAction(gx::Sequence::create(
        gx::DelayTime::create(1.2),
        gx::Spawn::create(gx::Sequence::create(gx::ScaleTo::create(0.5, 2.0f * s), gx::ScaleTo::create(0.5, s)),
                          gx::RotateBy::create(1.0, 180.0f)),
        gx::Hide::create()));
}

void ZarereDodaBonus::superOutcome(int, const PickResult& result) {
    // A lost super pick leaves the label as it is, but the save follows either way.
    if (result.won) refreshLabel();
    after(kSaveDelay, [this] { bokalPopolnit(); });
}

// The save answers within the call, so the star goes after it.
void ZarereDodaBonus::bokalPopolnit() {
    save();
    pourStream->removeChildByTag(kStarTag);
}

void ZarereDodaBonus::showSuperObjects() {
    for (size_t i = 0; i < 4; ++i) {
        for (gx::Sprite* part : {basketBottoms[i], basketFruits[i], basketLids[i]}) part->setVisible(false);
    }
    // The last super round may have left the glass filled and the stream as a drop, so both get
    // their first frames back.
    showFrame(cocktailGlass, "Veruzo_ze_Diruro_bonus_bokal_pust.png");
    showFrame(pourStream, "Veruzo_ze_Diruro_bonus_ctruya_st_1.png");
    placeSuperObjects();
    // Has to follow placeSuperObjects, which hides these sprites. The stream is left out because
    // openSheiker shows it later.
    for (gx::Sprite* part : {cocktailGlass, shakerLeft, shakerRight, flowers[0], flowers[1]}) part->setVisible(true);
}
