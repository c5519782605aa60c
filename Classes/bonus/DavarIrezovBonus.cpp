/*
 * Plays a rope pick as a chain of timed animations on one set of sprites that is built once and
 * reused. A pick sends the monkey to the rope, the arm reaches, grabs and lets go, and then
 * bananas or an anvil fall. The outcome hangs on that last step: the banana branch refreshes the
 * label and later ends the stage, the anvil branch saves. The steps are joined by matching delays
 * rather than by signals, so a changed duration has to be carried through the others. Resetting
 * and re-arming put back what the animations moved, hid or reframed.
 */
#include "bonus/DavarIrezovBonus.h"

#include <cmath>
#include <string>
#include <vector>

#include "engine/Actions.h"

namespace {

constexpr int kMonkeyTag = 2;
constexpr int kStarsTag = 150;
constexpr int kFaceTag = 12;
constexpr int kForearmTag = 41;
constexpr int kArmTag = 40;
constexpr int kHandTag = 42;
constexpr int kDropZ = 1000;

// The monkey's parts: frame, place in units of the global scale, z, tag.
struct Part {
    const char* frame;
    float x, y;
    int z, tag;
};
// Tags are how the animations find a piece again, so those that are looked up must stay unique.
// Negative z puts the legs behind the arm at 0 to 2, and the body and face lie in front of both.
constexpr std::array<Part, 18> kParts = {{
    {"Monkey_bonus_zvezdi_nakovalni_1.png", 0, 200, 15, kStarsTag},
    {"Monkey_bonus_tuloviche.png", 0, 0, 9, 0},
    {"Monkey_bonus_lico_face.png", 0, 120, 10, 1},
    {"Monkey_bonus_lico_face_3_3_2.png", -38, 160, 22, 101},
    {"Monkey_bonus_lico_face_3_3_1.png", 0, 100, 21, 102},
    {"Monkey_bonus_zrachki.png", 5, 130, 11, 11},
    {"Monkey_bonus_lico_face_1.png", 0, 85, 12, kFaceTag},
    {"Monkey_bonus_pravaya_ikra_1_1.png", 40, -90, -3, 21},
    {"Monkey_bonus_pravaya_ikra_1_2.png", 40, -150, -2, 22},
    {"Monkey_bonus_pravaya_stupnia.png", 40, -180, -1, 23},
    {"Monkey_bonus_lev_ikra1_1.png", -20, -90, -6, 31},
    {"Monkey_bonus_lev_ikra1_2.png", -20, -150, -5, 32},
    {"Monkey_bonus_levaya_stupnia.png", -18, -180, -4, 33},
    {"Monkey_bonus_pravaya_predplecie.png", 60, 90, 0, kForearmTag},
    {"Monkey_bonus_pravaya_ruka.png", 95, -20, 1, kArmTag},
    {"Monkey_bonus_kist_1.png", 125, 80, 2, kHandTag},
    {"Monkey_bonus_lev_predplecie.png", -80, 25, 13, 51},
    {"Monkey_bonus_lev_ruka.png", -80, -50, 14, 50},
}};

// Counts from 1 and includes `count`: "Monkey_bonus_diim_" with 3 gives the names ending in
// _1.png, _2.png and _3.png.
std::vector<std::string> numberedFrames(const char* prefix, int count) {
    std::vector<std::string> names;
    for (int n = 1; n <= count; ++n) names.push_back(prefix + std::to_string(n) + ".png");
    return names;
}

// How long after the pick of rope i its drop comes.
float pullTime(int i) { return 0.1f + 0.1f * static_cast<float>(i); }

}  // namespace

BonusGameLayer* DavarIrezovBonus::create() { return make<DavarIrezovBonus>(); }

void DavarIrezovBonus::buildObjects() {
    gx::Sprite* background = addBackground("Monkey_bonus_fon.png");
    // Cuts the middle down to a whole coordinate with integer division: a width of 1025.5 gives
    // 512, not 512.75.
    background->setPositionX(static_cast<float>(static_cast<int>(w) / 2));
    for (size_t i = 0; i < ropes.size(); ++i) {
        // The ropes hang at 0.3, 0.44, 0.58, 0.72 and 0.86 of the width; resetObjects repeats this
        // formula, so the two must change together.
        ropes[i] =
            addSprite(this, "Monkey_bonus_verevka_1.png", 0, {(0.3f + 0.14f * static_cast<float>(i)) * w, 0.75f * h});
    }
    buildMonkey();
    // One sprite serves as both bananas and anvil. It waits hidden above the top edge, and
    // animateVipadaet gives it its frame for each drop.
    dropSprite = addSprite(this, "Monkey_bonus_banani.png", 100, {0.35f * w, 1.1f * h});
    dropSprite->setVisible(false);
    for (size_t k = 0; k < 2; ++k) {
        const gx::Vec2 at{(k == 0 ? 0.3f : 0.7f) * w, 0.5f * h};
        // Each mark shares its box's place and lies one z above it. Both stay hidden until
        // showSuperObjects.
        boxes[k] = addSprite(this, "Monkey_bonus_yashik.png", 1, at);
        boxes[k]->setTag(1001 + static_cast<int>(k));
        questionMarks[k] = addSprite(this, "Monkey_bonus_vopros.png", 2, at);
        questionMarks[k]->setTag(1003 + static_cast<int>(k));
        boxes[k]->setVisible(false);
        questionMarks[k]->setVisible(false);
    }
}

void DavarIrezovBonus::buildMonkey() {
    monkey = gx::Node::create();
    monkey->setPosition(0.1f * w, 0.4f * h);
    addChild(monkey, 4, kMonkeyTag);
    for (const Part& piece : kParts) {
        gx::Sprite* sprite = addSprite(monkey, piece.frame, piece.z, {piece.x * s, piece.y * s});
        sprite->setTag(piece.tag);
    }
    // 101 and 102 are the face pieces that animateEstBanani swaps in for a moment, so they start
    // hidden.
    part(101)->setRotation(5.0f);
    part(101)->setVisible(false);
    part(102)->setVisible(false);
    part(kStarsTag)->setVisible(false);
    // The forearm turns about its upper end and the arm about its lower end, so the rotations of
    // the pull bend them like joints rather than spin them about their centres.
    part(kForearmTag)->setAnchorPoint(gx::Vec2{0.5f, 1.0f});
    part(kArmTag)->setAnchorPoint(gx::Vec2{0.5f, 0.0f});
    part(kHandTag)->setFlipX(true);
    part(kHandTag)->setFlipY(true);
}

// The cast is unchecked and callers use the result at once, so a tag passed here has to be one in
// kParts, and buildMonkey must have run.
gx::Sprite* DavarIrezovBonus::part(int tag) const { return static_cast<gx::Sprite*>(monkey->getChildByTag(tag)); }

void DavarIrezovBonus::faceRight(bool right) {
    // Only the sign changes. Taking the absolute value first makes the call give the same result
    // whichever way the monkey faced before.
    const float scale = std::fabs(monkey->getScaleX());
    monkey->setScaleX(right ? scale : -scale);
}

// Every re-arm: the monkey's face and right arm as they were, the drop away, the boxes closed and hidden.
void DavarIrezovBonus::onRearm() {
    showFrame(part(kFaceTag), "Monkey_bonus_lico_face_1.png");
    dropSprite->setVisible(false);
    // The same rest places as in kParts. They are set outright, so an arm caught in the middle of
    // a pull does not carry its offset into the next one.
    const std::array<std::pair<int, gx::Vec2>, 3> arm = {
        {{kForearmTag, {60, 90}}, {kArmTag, {95, -20}}, {kHandTag, {125, 80}}}};
    for (const auto& [tag, place] : arm) {
        part(tag)->setPosition(place.x * s, place.y * s);
        part(tag)->setRotation(0.0f);
    }
    for (size_t k = 0; k < 2; ++k) {
        showFrame(boxes[k], "Monkey_bonus_yashik.png");
        boxes[k]->setVisible(false);
        questionMarks[k]->setVisible(false);
    }
    monkey->setPosition(0.1f * w, 0.4f * h);
}

void DavarIrezovBonus::resetObjects() {
    for (size_t i = 0; i < ropes.size(); ++i) {
        // Stopped before being placed, or a pull still running would go on moving the rope. A
        // finished pull leaves it 1.5 rope heights too high.
        ropes[i]->stopAllActions();
        ropes[i]->setPosition((0.3f + 0.14f * static_cast<float>(i)) * w, 0.75f * h);
        ropes[i]->setScale(s);
    }
    // The super game's turning loop may still be running and may have left the monkey mirrored, so
    // it is stopped before the facing is set.
    monkey->stopAllActions();
    faceRight(true);
}

// A rope's zone reaches a rope width to its left and one to its right beyond its box.
bool DavarIrezovBonus::hitsRegular(int i, gx::Vec2 p) const {
    const gx::Rect box = ropes[static_cast<size_t>(i)]->boundingBox();
    const float firstWidth = ropes[0]->boundingBox().size.width;
    // With a left edge at 300 and both widths 20, x must lie between 280 and 340. The edges
    // themselves do not count, and the height gets no margin.
    return p.x > box.getMinX() - firstWidth && p.x < box.getMinX() + 2 * box.size.width && p.y > box.getMinY() &&
           p.y < box.getMaxY();
}

// regularOutcome is empty in this class, so what follows from the pick comes from the end of the
// animation chain started here.
void DavarIrezovBonus::revealRegular(int i, const PickResult& result) { animSymbol(i, result); }

void DavarIrezovBonus::animSymbol(int i, const PickResult& result) {
    const float d = pullTime(i);
    gx::Sprite* rope = ropes[static_cast<size_t>(i)];
    // Stops 200 units left of the rope because the hand rests 125 units right of the monkey and
    // reaches 80 further, which brings it to 205, about on the rope.
    monkey->runAction(gx::MoveTo::create(d, {rope->getPosition().x - 200 * s, monkey->getPosition().y}));
    after(d, [this] {
        part(kForearmTag)->runAction(gx::RotateBy::create(0.2, -30.0f));
        part(kArmTag)->runAction(
            gx::Spawn::create(gx::MoveBy::create(0.2, {30 * s, 10 * s}), gx::RotateBy::create(0.2, 30.0f)));
        part(kHandTag)->runAction(gx::Sequence::create(gx::MoveBy::create(0.2, {80 * s, 0.0f}),
                                                       gx::CallFunc::create([this] { animateRukaHvat(); })));
    });
    const float ropeHeight = rope->boundingBox().size.height;
    // The rope waits for the walk and the reach, dips and rises with the grabbing hand, then flies
    // off. For rope 2, d is 0.3: the dip starts at 0.5 s and the rope is gone at 1.1 s, just when
    // the drop comes at d + 0.8.
    rope->runAction(gx::Sequence::create(
        gx::DelayTime::create(d + 0.2), gx::MoveBy::create(0.2, {0.0f, -0.15f * ropeHeight}),
        gx::MoveBy::create(0.2, {0.0f, 0.15f * ropeHeight}), gx::MoveBy::create(0.2, {0.0f, 1.5f * ropeHeight})));
    showViborValue(result.shown, rope, {-2.5f * rope->boundingBox().size.width, 0.0f}, 50 * s);
    // The result is captured by value, since the reference may no longer be valid when the delay
    // has passed.
    after(d + 0.8f, [this, result] { animateVipadaet(result); });
}

void DavarIrezovBonus::animateRukaHvat() {
    showFrame(part(kHandTag), "Monkey_bonus_kist_hvat.png");
    showFrame(part(kFaceTag), "Monkey_bonus_lico_face_2.png");
    // The turns and moves in this step cancel out, so the arm is back in its stretched pose when
    // animateRukaOthvat starts.
    part(kForearmTag)
        ->runAction(gx::Sequence::create(gx::RotateBy::create(0.2, 20.0f), gx::RotateBy::create(0.2, -20.0f)));
    part(kArmTag)->runAction(gx::Sequence::create(
        gx::Spawn::create(gx::MoveBy::create(0.2, {-20 * s, -20 * s}), gx::RotateBy::create(0.2, 15.0f)),
        gx::Spawn::create(gx::MoveBy::create(0.2, {20 * s, 20 * s}), gx::RotateBy::create(0.2, -15.0f))));
    part(kHandTag)->runAction(gx::Sequence::create(gx::MoveBy::create(0.2, {0.0f, -45 * s}),
                                                   gx::MoveBy::create(0.2, {0.0f, 45 * s}),
                                                   gx::CallFunc::create([this] { animateRukaOthvat(); })));
}

void DavarIrezovBonus::animateRukaOthvat() {
    gx::Sprite* hand = part(kHandTag);
    showFrame(hand, "Monkey_bonus_kist_1.png");
    hand->setFlipX(true);
    hand->setFlipY(true);
    // Undoes the reach made in animSymbol: the forearm's -30 degrees, the arm's 30 degrees and
    // {30, 10}, and the hand's 80 units. The arm thus ends at rest without being set there.
    part(kForearmTag)->runAction(gx::RotateBy::create(0.2, 30.0f));
    part(kArmTag)->runAction(
        gx::Spawn::create(gx::MoveBy::create(0.2, {-30 * s, -10 * s}), gx::RotateBy::create(0.2, -30.0f)));
    hand->runAction(gx::MoveBy::create(0.2, {-80 * s, 0.0f}));
}

void DavarIrezovBonus::animateVipadaet(const PickResult& result) {
    // The walk has ended by now, so this is the spot beside the pulled rope, and the drop is aimed
    // at it.
    const gx::Vec2 at = monkey->getPosition();
    reorderChild(dropSprite, kDropZ);
    if (result.won) {
        showFrame(dropSprite, "Monkey_bonus_banani.png");
        showFrame(part(kFaceTag), "Monkey_bonus_lico_face_3.png");
        // Adds its own actions to the drop sprite, which run alongside the fall started below. The
        // hide after 0.5 s matches the 0.5 s fall.
        animateEstBanani();
        dropSprite->setPosition(at.x + 40 * s, 1.1f * h);
        dropSprite->runAction(gx::MoveTo::create(0.5, {at.x, at.y + 160 * s}));
    } else {
        showFrame(dropSprite, "Monkey_bonus_nakovalnya.png");
        showFrame(part(kFaceTag), "Monkey_bonus_lico_face_5.png");
        animateNakovalnya();
        dropSprite->setPosition(at.x, 1.1f * h);
        // The fall takes 0.3 + 0.1 = 0.4 s, which is the delay animateNakovalnya waits before its
        // bounce. The last stretch is faster, 80 units in 0.1 s.
        dropSprite->runAction(gx::Sequence::create(gx::MoveTo::create(0.3, {at.x, at.y + 240 * s}),
                                                   gx::MoveTo::create(0.1, {at.x, at.y + 160 * s})));
    }
    dropSprite->setVisible(true);
    // The walk home takes longer for a higher index: with viborIndex 4 it lasts 0.7 s and ends 2.4
    // s after the drop began, before the won stage ends at 2.5 s.
    monkey->runAction(gx::Sequence::create(gx::DelayTime::create(1.7),
                                           gx::MoveTo::create(0.3 + 0.1 * rules.viborIndex, {0.1f * w, at.y})));
}

// The pick's prize shows on the bet label as the bananas land; the stage ends 2.5 s later.
void DavarIrezovBonus::animateEstBanani() {
    playSound(rules.def().winSound);
    dropSprite->runAction(gx::Sequence::create(gx::DelayTime::create(0.5), gx::Hide::create()));
    // Both loops use the same delays, so the ordinary face pieces vanish at 0.15 s just as 101 and
    // 102 appear, and return at 0.45 s as those go.
    for (int tag : {kFaceTag, 11, 1}) {
        part(tag)->runAction(gx::Sequence::create(gx::DelayTime::create(0.15), gx::Hide::create(),
                                                  gx::DelayTime::create(0.3), gx::Show::create()));
    }
    for (int tag : {101, 102}) {
        part(tag)->runAction(gx::Sequence::create(gx::DelayTime::create(0.15), gx::Show::create(),
                                                  gx::DelayTime::create(0.3), gx::Hide::create()));
    }
    refreshLabel();
    after(2.5f, [this] { endStade(); });
}

// The anvil bounces off and the stars circle the monkey's head; the bonus is saved now.
void DavarIrezovBonus::animateNakovalnya() {
    dropSprite->runAction(gx::Sequence::create(gx::DelayTime::create(0.4), gx::MoveBy::create(0.1, {-50.0f, 30.0f}),
                                               gx::MoveBy::create(0.2, {-100.0f, -400.0f}), gx::Hide::create()));
    part(kStarsTag)->runAction(gx::Sequence::create(
        gx::DelayTime::create(0.3), gx::Show::create(), frames(numberedFrames("Monkey_bonus_diim_", 3), 0.1f),
        gx::Repeat::create(frames(numberedFrames("Monkey_bonus_zvezdi_nakovalni_", 4), 0.1f), 3), gx::Hide::create()));
    playSound(rules.def().failSound);
    // A lost pick saves and schedules no endStade, while a won one schedules endStade and does not
    // save here.
    save();
}

void DavarIrezovBonus::revealSuper(int k, const PickResult& result) {
    const auto box = static_cast<size_t>(k);
    boxes[box]->setVisible(false);
    questionMarks[box]->setVisible(false);
    // The turning loop has to stop first, or it would mirror the monkey again after it has been
    // faced towards the chosen box, left for 0 and right for 1.
    monkey->stopAllActions();
    faceRight(k == 1);
    showViborValue(result.shown, boxes[box], {}, 0.08f * h);
    playResultSound(result.won, true);
}

void DavarIrezovBonus::showSuperObjects() {
    for (size_t k = 0; k < 2; ++k) {
        boxes[k]->setVisible(true);
        questionMarks[k]->setVisible(true);
    }
    monkey->setPositionX(0.5f * w);
    // A scale by -1 across in no time mirrors the monkey at once, so it looks from one box to the
    // other every 1.9 s until revealSuper or resetObjects stops it.
    monkey->runAction(gx::RepeatForever::create(
        gx::Sequence::create(gx::DelayTime::create(1.9), gx::ScaleBy::create(0.0, -1.0f, 1.0f))));
}
