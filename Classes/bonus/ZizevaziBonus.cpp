/*
 * Plays a round of four safes and a super round of two doors, with a spy who goes to the picked
 * safe and later answers the result with face and hand. A reveal stores its outcome in reaction
 * (-1 none, 0 lost, 1 won), and react, called from onRearm, acts on it and makes the save that
 * ends the play. The long-lived sprites are reset by frame, place and visibility. What a pick adds
 * is removed in resetObjects, either through pickObjects or by tag.
 */
#include "bonus/ZizevaziBonus.h"

#include <string>

#include "engine/Actions.h"

namespace {

constexpr int kBackgroundTag = 123;
constexpr int kSpyTag = 219;
// Soot, hearts and pop-ups on the layer are found by tag in removePickObjects, so a sprite added
// there without one of those tags would stay on into the next bonus.
constexpr int kSootTag = 2000;
// Also serves as the hearts' z-order, which puts them in front of the spy at 10.
constexpr int kHeartsTag = 333;
constexpr int kThugTag = 444;
constexpr float kSafeScale = 0.85f;
constexpr float kReactionDelay = 3.0f;
// Safes 0, 1, 3, 2 from left to right, in heights from the centre.
constexpr std::array<float, 4> kSafeX = {-0.39f, -0.12f, 0.41f, 0.14f};
// Goes by the same index as kContentHeight, so the two arrays must keep the same order.
constexpr std::array<const char*, 3> kContents = {"Vorozava_bonus_zoloto.png", "Vorozava_bonus_sekretnaya_papka.png",
                                                  "Vorozava_bonus_koniyak_bokal.png"};
// How far the content sits above the safe's centre, in heights of the safe's body.
constexpr std::array<float, 3> kContentHeight = {0.02f, 0.1f, 0.1f};
constexpr std::array<float, 2> kDoorX = {-0.24f, 0.33f};

// Step "9" gives "Vorozava_bonus_vorozava_1_fase_st_9.png"; steps such as "4_yes" work as well,
// which is why they are strings.
std::vector<std::string> faceFrames(std::initializer_list<const char*> steps) {
    std::vector<std::string> names;
    for (const char* step : steps) names.push_back(std::string("Vorozava_bonus_vorozava_1_fase_st_") + step + ".png");
    return names;
}

std::vector<std::string> prefixed(const char* prefix, std::initializer_list<const char*> steps) {
    std::vector<std::string> names;
    for (const char* step : steps) names.push_back(std::string(prefix) + step + ".png");
    return names;
}

}  // namespace

BonusGameLayer* ZizevaziBonus::create() { return make<ZizevaziBonus>(); }

ZizevaziBonus::ZizevaziBonus() : PickBonusLayer(6) { timing.pickWin = 1.6f; }

void ZizevaziBonus::buildObjects() {
    addBackground("Vorozava_bonus_fon.png")->setTag(kBackgroundTag);
    for (size_t i = 0; i < 4; ++i) {
        // The z-orders 3 to 6 stack body, content, door and dial, so a closed door covers its
        // content. The places are left for resetObjects to fill in.
        safeBodies[i] = addSprite(this, "Vorozava_bonus_seif.png", 3, {}, kSafeScale);
        safeContents[i] = addSprite(this, kContents[0], 4, {}, kSafeScale);
        safeDoors[i] = addSprite(this, "Vorozava_bonus_seif_dver_zakrita.png", 5, {}, kSafeScale);
        safeDials[i] = addSprite(this, "Vorozava_bonus_seif_krutilka_st_1.png", 6, {}, kSafeScale);
    }
    pedestal = addSprite(this, "Vorozava_bonus_postament.png", 2, {0.49f * w, 0.19f * h}, 2.0f);
    buildDoors();
    alarmLamps = addSprite(this, "Vorozava_bonus_cvetilniki_ahtung.png", 3, {0.51f * w, 0.85f * h});
    buildSpy();
}

// Leaves and panel are children of a door node and placed relative to its centre. The lamp and the
// lit panel are children of the layer, so hiding the node does not hide them and they are switched
// separately.
void ZizevaziBonus::buildDoors() {
    for (size_t k = 0; k < 2; ++k) {
        gx::Node* door = gx::Node::create();
        const float x = 0.5f * w + kDoorX[k] * h;
        door->setPosition(x, 0.45f * h);
        addChild(door, 3);
        doorGroups[k] = door;
        // Door k owns leaves 2k and 2k + 1, the left one first.
        doorLeaves[2 * k] = addSprite(door, "Vorozava_bonus_anim_dveri_st_4.png", 1, {});
        // The left leaf hangs by a point near its right edge and the right leaf by one near its
        // left edge, both at the door's centre. They thus lie side by side and overlap by a tenth
        // of a leaf's width.
        doorLeaves[2 * k]->setAnchorPoint(gx::Vec2{0.95f, 0.5f});
        doorLeaves[2 * k + 1] = addSprite(door, "Vorozava_bonus_anim_dveri_st_4.png", 2, {});
        doorLeaves[2 * k + 1]->setAnchorPoint(gx::Vec2{0.05f, 0.5f});
        doorLeaves[2 * k + 1]->setFlipX(true);
        doorPanels[k] = addSprite(door, "Vorozava_bonus_d_1.png", 3, {});
        doorPanels[k]->setAnchorPoint(gx::Vec2{0.5f, 0.535f});
        doorLamps[k] = addSprite(this, "Vorozava_bonus_cvetilnik.png", 3, {x - 0.01f * h, 0.85f * h});
        doorPanelsLit[k] = addSprite(this, "Vorozava_bonus_pult_1.png", 3, {x - 0.26f * h, 0.45f * h});
        door->setVisible(false);
    }
}

void ZizevaziBonus::buildSpy() {
    // The figure's parts hang on one node, so moving the node moves the whole spy. The body is at
    // 10 and the other parts at 9, so they show from behind it.
    spyGroup = gx::Node::create();
    spyGroup->setPosition(0.15f * w, 0.1f * h);
    addChild(spyGroup, 10, kSpyTag);
    spyBody = addSprite(spyGroup, "Vorozava_bonus_vorozava_1.png", 10, {});
    spyBody->setTag(220);
    spyFace = addSprite(spyGroup, "Vorozava_bonus_vorozava_1_fase_st_9.png", 9, {});
    spyFace->setTag(221);
    spyHand = addSprite(spyGroup, "Vorozava_bonus_vorozava_1_no.png", 9, {});
    spyHand->setTag(223);
    spyForearm = addSprite(spyGroup, "Vorozava_bonus_vorozava_2_predplecie.png", 9, {});
    spyForearm->setTag(223);
    spyForearm->setVisible(false);
    placeSpy();
}

// The spy's standing pose in front of the pedestal.
void ZizevaziBonus::placeSpy() {
    // Undoes what walkTo and showSuperObjects change: frames, places, the hand's anchor, mirroring
    // and the visible forearm. The face is left as hidden or shown, since react shows it.
    spyGroup->setPosition(0.15f * w, 0.2f * h);
    showFrame(spyBody, "Vorozava_bonus_vorozava_1.png");
    spyBody->setPosition(0.0f, 0.0f);
    // Measured after the frame change, because the walking body may have another size and the hand
    // and face are placed by it.
    const gx::Size body = spyBody->boundingBox().size;
    showFrame(spyHand, "Vorozava_bonus_vorozava_1_no.png");
    // Held at its lower end, so the turn in react swings the hand up from there.
    spyHand->setAnchorPoint(gx::Vec2{0.5f, 0.0f});
    spyHand->setPosition(body.width / 3, body.height / 20);
    showFrame(spyFace, "Vorozava_bonus_vorozava_1_fase_st_9.png");
    // With a body 300 high and a face 90 high the face sits at 150 + 30 = 180 above the body's
    // centre.
    spyFace->setPosition(0.0f, body.height / 2 + spyFace->boundingBox().size.height / 3);
    spyForearm->setVisible(false);
    for (gx::Sprite* part : {spyBody, spyHand, spyForearm}) part->setFlipX(false);
}

void ZizevaziBonus::removePickObjects() {
    // pickObjects holds counted references, so an object stays valid while its parent lets go of
    // it, and clear then drops the list's hold.
    for (const gx::RefPtr<gx::Node>& object : pickObjects) object->removeFromParent();
    pickObjects.clear();
    for (int tag : {kPopupTag, kSootTag, kHeartsTag, kThugTag}) removeChildrenByTag(this, tag);
}

// The figures of the last super game leave the door groups with the rest of the last bonus.
void ZizevaziBonus::resetObjects() {
    removePickObjects();
    // No result yet, so the first react plays the idle face and saves nothing.
    reaction = -1;
    for (size_t i = 0; i < 4; ++i) {
        // One draw picks both the picture and its height, and it must lie in 0 to 2 to index the
        // two arrays.
        const size_t kind = static_cast<size_t>(rules.drawDecoration(3));
        showFrame(safeContents[i], kContents[kind]);
        // Stays hidden until crack shows it.
        safeContents[i]->setVisible(false);
        showFrame(safeDoors[i], "Vorozava_bonus_seif_dver_zakrita.png");
        showFrame(safeDials[i], "Vorozava_bonus_seif_krutilka_st_1.png");
        const gx::Vec2 at{0.5f * w + kSafeX[i] * h, 0.46f * h};
        for (gx::Sprite* part : {safeBodies[i], safeDoors[i], safeDials[i]}) {
            part->setPosition(at);
            part->setVisible(true);
        }
        // Safes share a scale and frame. With a body 200 high, gold sits 4 above the centre and
        // the other two contents 20 above.
        safeContents[i]->setPosition(at.x, at.y + kContentHeight[kind] * safeBodies[i]->boundingBox().size.height);
    }
    pedestal->setVisible(true);
    for (gx::Sprite* leaf : doorLeaves) leaf->setVisible(false);
    for (size_t k = 0; k < 2; ++k) {
        doorPanels[k]->setVisible(false);
        doorGroups[k]->setVisible(false);
        doorPanelsLit[k]->setVisible(false);
        showFrame(doorLamps[k], "Vorozava_bonus_cvetilnik.png");
    }
    alarmLamps->setVisible(true);
}

void ZizevaziBonus::onRearm() {
    // Comes before react, which moves and turns the hand starting from the standing pose.
    placeSpy();
    react();
}

// The face and hand answer the last result; a lost pick, or the super game once won, is saved here.
void ZizevaziBonus::react() {
    // walkTo hides the face, so it is shown again before it plays.
    spyFace->setVisible(true);
    if (reaction < 0) {
        // Runs out to frame 5 and back to 9, the frame placeSpy sets, so the idle look ends where
        // it began.
        spyFace->runAction(frames(faceFrames({"9", "7", "5", "5", "5", "7", "9"}), 0.15f));
        return;
    }
    const bool won = reaction == 1;
    spyFace->runAction(gx::Sequence::create(frames(faceFrames({"9", "7", "5", won ? "4_yes" : "3_no"}), 0.15f),
                                            gx::DelayTime::create(2.0)));
    const gx::Size body = spyBody->boundingBox().size;
    if (won) {
        showFrame(spyHand, "Vorozava_bonus_vorozava_1_yes.png");
    } else {
        spyHand->setPosition(spyBody->getPosition() + gx::Vec2{body.width / 2.5f, body.height / 20});
    }
    spyHand->runAction(gx::Sequence::create(gx::DelayTime::create(0.3), gx::RotateTo::create(0.3, won ? 60.0f : -15.0f),
                                            gx::DelayTime::create(1.7)));
    // A win with rules.stade at 5 or less only plays the answer and leaves touch alone, so the
    // game can go on. A loss at any stage, or a win above 5, switches touch off first and then
    // saves.
    if (!won || rules.stade > 5) {
        touchOn = false;
        save();
    }
}

// The area is the panel's size centred on the door node, and a door whose node is hidden cannot be
// hit. This keeps the doors out of play during the safes round.
bool ZizevaziBonus::hitsSuper(int k, gx::Vec2 p) const {
    const gx::Node* door = doorGroups[static_cast<size_t>(k)];
    if (!door->isVisible()) return false;
    const gx::Size panel = doorPanels[static_cast<size_t>(k)]->boundingBox().size;
    const gx::Vec2 centre = door->getPosition();
    return p.x > centre.x - panel.width / 2 && p.x < centre.x + panel.width / 2 && p.y > centre.y - panel.height / 2 &&
           p.y < centre.y + panel.height / 2;
}

// The centre of the area that hitsSuper tests, so a tap here lands on the door once it is visible.
gx::Vec2 ZizevaziBonus::superTapPoint(int k) const { return doorGroups[static_cast<size_t>(k)]->getPosition(); }

// The spy stands beside the safe, on its right for safes 0 and 1 (mirrored), on its left for 2 and 3.
void ZizevaziBonus::walkTo(size_t safe) {
    const bool leftSafe = safe < 2;
    const float d = leftSafe ? -1.0f : 1.0f;
    showFrame(spyBody, "Vorozava_bonus_vorozava_2.png");
    // Taken from the walking frame just set, as the distances below depend on it.
    const gx::Size body = spyBody->boundingBox().size;
    // With a body 120 wide, a safe at x 300 on the left puts the spy at 420, and one at 700 on the
    // right puts him at 580.
    spyGroup->setPosition(safeBodies[safe]->getPosition().x - d * body.width, 0.6f * h);
    spyForearm->setPosition(d * body.width / 2.5f, spyForearm->boundingBox().size.height / 3);
    spyFace->setVisible(false);
    showFrame(spyHand, "Vorozava_bonus_vorozava_2_ruka.png");
    // The arm is held by the edge nearer the spy, so it turns about that end and reaches out
    // towards the safe.
    const gx::Vec2 anchor{leftSafe ? 1.0f : 0.0f, 0.5f};
    spyHand->setAnchorPoint(anchor);
    spyForearm->setAnchorPoint(anchor);
    spyHand->setPosition(d * body.width / 1.3f, 0.07f * body.height);
    // The hand starts a quarter turn away and swings to 4 degrees in 0.2 s while the forearm
    // settles from 15 to 0; on the right-hand safes the signs are reversed.
    spyHand->setRotation(leftSafe ? 90.0f : -90.0f);
    spyForearm->setVisible(true);
    spyForearm->setRotation(leftSafe ? 15.0f : -15.0f);
    for (gx::Sprite* part : {spyBody, spyHand, spyForearm}) part->setFlipX(leftSafe);
    spyForearm->runAction(gx::RotateTo::create(0.2, 0.0f));
    const float handHeight = spyHand->boundingBox().size.height;
    // The move draws the hand a little back towards the body and down.
    spyHand->runAction(gx::Spawn::create(gx::RotateTo::create(0.2, leftSafe ? 4.0f : -4.0f),
                                         gx::MoveBy::create(0.2, {-d * 0.25f * handHeight, -0.1f * handHeight})));
}

void ZizevaziBonus::crack(size_t safe, bool won) {
    // The dial hides once its frames have run; resetObjects shows it again.
    safeDials[safe]->runAction(
        gx::Sequence::create(frames(prefixed("Vorozava_bonus_seif_krutilka_st_", {"1", "2", "3", "4", "5", "6"}), 0.1f),
                             gx::Hide::create()));
    gx::Sprite* door = safeDoors[safe];
    // The closed door's size, read before the delayed frame change, sets the shift below.
    const gx::Size doorSize = door->boundingBox().size;
    // The door swaps to its open picture at 0.81 s and jumps sideways in no time, since the move
    // has zero length. The lambda holds a plain pointer, which relies on the door sprite staying
    // on the layer.
    door->runAction(
        gx::Sequence::create(gx::DelayTime::create(0.8), gx::DelayTime::create(0.01),
                             gx::CallFunc::create([door] { showFrame(door, "Vorozava_bonus_seif_dver_otkrita.png"); }),
                             gx::MoveBy::create(0.0, {0.65f * doorSize.width, -0.08f * doorSize.height})));
    playSound("Vorozava_bonus_open.wav");
    gx::Sprite* content = safeContents[safe];
    if (won) {
        // Falls just after the door opens at 0.81 s.
        after(0.85f, [this] { soundBoom(true); });
        // Shown at 0.6 s while the door is still closed in front of it, so it is already there
        // when the door opens.
        content->runAction(gx::Sequence::create(gx::DelayTime::create(0.6), gx::Show::create()));
        return;
    }
    after(1.5f, [this] { soundBoom(false); });
    // The bomb takes over the content sprite; resetObjects gives that sprite a new drawn picture
    // for the next bonus.
    showFrame(content, "Vorozava_bonus_bomba_st_1.png");
    content->runAction(gx::Sequence::create(
        gx::DelayTime::create(0.7), gx::Show::create(), gx::DelayTime::create(0.3),
        frames(prefixed("Vorozava_bonus_bomba_",
                        {"st_1", "st_4", "st_6", "vzriv_st_2", "vzriv_st_3", "vzriv_st_5", "vzriv_st_7", "vzriv_st_9"}),
               0.1f)));
    gx::Sprite* soot = addSprite(this, "Vorozava_bonus_vorozava_2_mundir_v_saje.png", 10, {}, 2.0f);
    soot->setTag(kSootTag);
    const float d = safe < 2 ? -1.0f : 1.0f;
    const float sootWidth = soot->boundingBox().size.width;
    // Uses the spy's place and, below, his mirroring, so walkTo must already have moved him.
    // revealRegular calls it before crack for this reason.
    soot->setPosition(spyGroup->getPosition() + gx::Vec2{d * 0.25f * sootWidth, -0.03f * sootWidth});
    soot->setFlipX(spyBody->isFlipX());
    soot->setVisible(false);
    soot->runAction(gx::Sequence::create(gx::DelayTime::create(1.9), gx::Show::create()));
}

void ZizevaziBonus::soundBoom(bool won) { playSound(won ? "Bonus_win.wav" : "Vorozava_bonus_fail.wav"); }

void ZizevaziBonus::revealRegular(int i, const PickResult& result) {
    const auto safe = static_cast<size_t>(i);
    // Kept for react, which reads it at the next onRearm.
    reaction = result.won ? 1 : 0;
    showViborValue(result.shown, safeBodies[safe], {0.0f, 0.8f * safeBodies[safe]->boundingBox().size.height}, 50 * s);
    walkTo(safe);
    crack(safe, result.won);
}

// Whatever a super pick hangs on a door should go through here, because being listed in
// pickObjects is what gets it removed by the next resetObjects.
gx::Sprite* ZizevaziBonus::addToDoor(size_t door, const char* frame, int z, gx::Vec2 local) {
    gx::Sprite* sprite = addSprite(doorGroups[door], frame, z, local);
    pickObjects.emplace_back(sprite);
    return sprite;
}

void ZizevaziBonus::revealSuper(int k, const PickResult& result) {
    const auto door = static_cast<size_t>(k);
    reaction = result.won ? 1 : 0;
    gx::Sprite* panel = doorPanels[door];
    const gx::Size panelSize = panel->boundingBox().size;
    showViborValue(result.shown, doorGroups[door], {0.0f, 0.4f * panelSize.height}, 50 * s);
    showFrame(doorPanelsLit[door], "Vorozava_bonus_pult_2.png");
    showFrame(doorLamps[door], "Vorozava_bonus_lampa_2.png");
    // The current scale is read so that the squeeze works from it and can be undone exactly.
    const float sx = panel->getScaleX();
    const float sy = panel->getScaleY();
    // A panel 100 high shrinks to 80 and rises 10, so its top edge barely moves while its bottom
    // lifts. Once hidden it gets its full scale back in a zero-length step; its place is restored
    // in showSuperObjects.
    panel->runAction(gx::Sequence::create(gx::Spawn::create(gx::ScaleTo::create(0.1, sx, 0.8f * sy),
                                                            gx::MoveBy::create(0.1, {0.0f, panelSize.height / 10})),
                                          gx::Hide::create(), gx::ScaleTo::create(0.0, sx, sy)));
    playResultSound(result.won, true);
    // z-order 0 in the door node puts the figure behind the leaves at 1 and 2 and the panel at 3.
    gx::Sprite* figure =
        addToDoor(door, result.won ? "Vorozava_bonus_radistka.png" : "Vorozava_bonus_gromilla.png", 0, {});
    const gx::Size figureSize = figure->boundingBox().size;
    const gx::Vec2 doorAt = doorGroups[door]->getPosition();
    if (result.won) {
        // Counts the super win before react looks at rules.stade, which has to be above 5 for a
        // win to be saved.
        ++rules.stade;
        gx::Sprite* part = addToDoor(door, "Vorozava_bonus_radistka_anim_grudi_1.png", 0,
                                     {figureSize.width / 40, figureSize.height / 2.4f});
        part->runAction(gx::Sequence::create(
            gx::DelayTime::create(0.5),
            frames(prefixed("Vorozava_bonus_radistka_anim_grudi_", {"1", "2", "3", "2", "1", "2", "3", "2", "1"}),
                   0.1f)));
        // Hung on the layer rather than the door node, so the hearts need their tag to be cleaned
        // up and are placed from the door's position.
        gx::Sprite* hearts = addSprite(this, "Vorozava_bonus_radistka_anim_serdecki_1.png", kHeartsTag,
                                       {doorAt.x, doorAt.y + 0.3f * figureSize.height});
        hearts->setTag(kHeartsTag);
        hearts->setOpacity(0);
        const float rise = 2.0f * hearts->boundingBox().size.height;
        // Transparent for the first second, then they fade in while climbing twice their own
        // height.
        hearts->runAction(
            gx::Sequence::create(gx::DelayTime::create(1.0),
                                 gx::Spawn::create(gx::FadeIn::create(1.0), gx::MoveBy::create(1.0, {0.0f, rise}))));
        return;
    }
    for (int side : {-1, 1}) {
        gx::Sprite* arm = addToDoor(door, "Vorozava_bonus_gromilla_anim_ruki_1_1.png", 0, {});
        const gx::Size armSize = arm->boundingBox().size;
        // Held at the middle of the top edge, so each arm swings from its upper end, the left one
        // by -90 degrees and the right one by 90, while both move outward.
        arm->setAnchorPoint(gx::Vec2{0.5f, 1.0f});
        arm->setFlipX(side > 0);
        arm->setPosition(static_cast<float>(side) * 1.2f * armSize.width, armSize.height / 10);
        arm->runAction(gx::Sequence::create(
            gx::DelayTime::create(1.0),
            gx::Spawn::create(gx::RotateBy::create(0.3, static_cast<float>(side) * 90.0f),
                              gx::MoveBy::create(0.3, {static_cast<float>(side) * armSize.width / 3, 0.0f})),
            gx::Hide::create()));
    }
    gx::Sprite* thug = addToDoor(door, "Vorozava_bonus_gromilla_anim_ruki_4.png", 0, {});
    thug->setTag(kThugTag);
    thug->setPosition(0.0f, -0.3f * thug->boundingBox().size.height);
    thug->setVisible(false);
    // The arms hide at 1.0 + 0.3 = 1.3 s. This sprite shows a hundredth of a second earlier, so
    // there is no moment with neither.
    thug->runAction(gx::Sequence::create(gx::DelayTime::create(1.29), gx::Show::create()));
}

// The reaction 3 s after the super pick makes its save.
void ZizevaziBonus::superOutcome(int, const PickResult& result) {
    // The label changes only on a win, but the delayed restart comes after a loss too.
    if (result.won) refreshLabel();
    after(kReactionDelay, [this] { restartVibor(); });
}

void ZizevaziBonus::showSuperObjects() {
    // Cleared before restartVibor so that a react at this point plays the idle face instead of
    // answering the last safe a second time.
    reaction = -1;
    restartVibor();
    for (size_t i = 0; i < 4; ++i) {
        for (gx::Sprite* part : {safeBodies[i], safeContents[i], safeDoors[i], safeDials[i]}) part->setVisible(false);
    }
    for (gx::Sprite* lamp : doorLamps) showFrame(lamp, "Vorozava_bonus_lampa_1.png");
    alarmLamps->setVisible(false);
    // Moves the body inside the group and not the group itself, so the hand and face must be
    // placed again from the body's new position. placeSpy later sets the body back to zero.
    spyBody->setPositionX(0.4f * w);
    const gx::Vec2 body = spyBody->getPosition();
    const gx::Size bodySize = spyBody->boundingBox().size;
    spyHand->setPosition(body + gx::Vec2{bodySize.width / 3, bodySize.height / 20});
    spyFace->setPosition(body + gx::Vec2{0.0f, bodySize.height / 2 + spyFace->boundingBox().size.height / 3});
    for (size_t k = 0; k < 2; ++k) {
        doorGroups[k]->setVisible(true);
        // Takes back the small rise a picked panel made in the last super game.
        doorPanels[k]->setPosition(0.0f, 0.0f);
        doorPanels[k]->setVisible(true);
        showFrame(doorPanelsLit[k], "Vorozava_bonus_pult_1.png");
        doorPanelsLit[k]->setVisible(true);
    }
    for (gx::Sprite* leaf : doorLeaves) leaf->setVisible(true);
    pedestal->setVisible(false);
}
