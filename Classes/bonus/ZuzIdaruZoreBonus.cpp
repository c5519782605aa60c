/*
 * Runs a pick game of four cases and a super stage of two doors with dials on shared sprites: the
 * lids and contents of the two middle cases become the doors and the gold. showSuperObjects makes
 * that change, and onOpen and resetObjects undo it. A case shows its result at once, while a door
 * goes through startAnimSuperGame, a wait and endAnimSuperGame, which takes the pick and its
 * outcome from rules and saves.
 */
#include "bonus/ZuzIdaruZoreBonus.h"

#include "engine/Actions.h"

namespace {

constexpr std::array<float, 4> kCaseX = {-0.46f, -0.16f, 0.16f, 0.46f};
constexpr std::array<float, 4> kCaseY = {0.55f, 0.5f, 0.5f, 0.55f};
constexpr std::array<float, 2> kDoorX = {-0.31f, 0.3f};
constexpr float kLidFrame = 0.3f;
constexpr float kContentsFade = 0.3f;
constexpr float kDialSpin = 0.5f;
// In degrees: from rest at 0 the dial makes two full turns and 280 degrees more.
constexpr float kDialTurn = 1000.0f;
constexpr float kDialEase = 3.0f;
// Counted from the start of the spin, which lasts 0.5 s, so the dial rests for 0.7 s before the
// door opens.
constexpr float kDoorOpens = 1.2f;

bool middle(size_t i) { return i == 1 || i == 2; }

// The outer cases have pictures of their own, numbered 2.
const char* caseFrame(size_t i, const char* middleFrame, const char* outerFrame) {
    return middle(i) ? middleFrame : outerFrame;
}

}  // namespace

BonusGameLayer* ZuzIdaruZoreBonus::create() { return make<ZuzIdaruZoreBonus>(); }

void ZuzIdaruZoreBonus::buildObjects() {
    background = addBackground("Money_game_bonus_2_fon.png");
    for (size_t i = 0; i < 4; ++i) {
        // Bottom, contents and lid take z 3, 4 and 5 in the middle cases and 1, 2 and 3 in the
        // outer ones. The dials at 15 lie above them, as they must when the lids serve as doors.
        const int z = middle(i) ? 3 : 1;
        caseBottoms[i] = addSprite(this, "Money_game_bonus_keis_dno.png", z, {});
        contents[i] = addSprite(this, "Money_game_bonus_dengi.png", z + 1, {});
        contents[i]->setOpacity(0);
        caseLids[i] = addSprite(this, "Money_game_bonus_keis_krushka_zakrita_1.png", z + 2, {});
    }
    // A negative x scale mirrors a picture. The flips are set once here, and no later step of this
    // class sets a scale, so they last through frame changes.
    caseBottoms[0]->setScaleX(-s);
    caseLids[0]->setScaleX(-s);
    contents[3]->setScaleX(-s);
    for (size_t k = 0; k < 2; ++k) {
        // Each dial sits 0.02 h to the right of its door's point and 0.04 h above it, so these
        // numbers must follow kDoorX and the door height in showSuperObjects.
        const float dx = k == 0 ? -0.29f : 0.32f;
        dials[k] = addSprite(this, "Money_game_bonus_anim_krutilka_1.png", 15, {w / 2 + dx * h, 0.51f * h});
    }
}

void ZuzIdaruZoreBonus::onOpen() {
    showFrame(background, "Money_game_bonus_fon.png");
    for (size_t i = 0; i < 4; ++i) {
        const gx::Vec2 at{w / 2 + kCaseX[i] * h, kCaseY[i] * h};
        for (gx::Sprite* part : {caseBottoms[i], contents[i], caseLids[i]}) part->setPosition(at);
        caseBottoms[i]->setAnchorPoint(gx::Vec2{0.5f, 0.5f});
        // The anchor at 0.7 drops the contents by a fifth of their height below the centre of the
        // case.
        contents[i]->setAnchorPoint(gx::Vec2{0.5f, 0.7f});
        caseLids[i]->setAnchorPoint(gx::Vec2{0.5f, 0.5f});
    }
    for (gx::Sprite* dial : dials) {
        // The spin has to stop before the rotation is cleared, or a running one would turn the
        // dial on from 0.
        dial->stopAllActions();
        dial->setVisible(false);
        dial->setRotation(0.0f);
    }
}

void ZuzIdaruZoreBonus::resetObjects() {
    for (size_t i = 0; i < 4; ++i) {
        showFrame(caseLids[i], caseFrame(i, "Money_game_bonus_keis_krushka_zakrita_1.png", "Money_game_bonus_keis_krushka_zakrita_2.png"));
        showFrame(contents[i], caseFrame(i, "Money_game_bonus_dengi.png", "Money_game_bonus_dengi_2.png"));
        showFrame(caseBottoms[i], caseFrame(i, "Money_game_bonus_keis_dno.png", "Money_game_bonus_keis_dno_2.png"));
        caseLids[i]->setVisible(true);
        caseBottoms[i]->setVisible(true);
        contents[i]->setVisible(true);
        // The contents are visible but transparent, so a winning pick needs no more than a
        // fade-in.
        contents[i]->setOpacity(0);
    }
}

void ZuzIdaruZoreBonus::revealRegular(int i, const PickResult& result) {
    const auto index = static_cast<size_t>(i);
    gx::Sprite* lid = caseLids[index];
    lid->runAction(frames({caseFrame(index, "Money_game_bonus_keis_krishka_priotkrita_1.png", "Money_game_bonus_keis_krishka_priotkrita_2.png"),
                           caseFrame(index, "Money_game_bonus_keis_krishka_otkritaya_1.png", "Money_game_bonus_keis_krishka_otkritaya_2.png")},
                          kLidFrame));
    showViborValue(result.shown, lid, {0.0f, 0.6f * lid->boundingBox().size.height}, 50 * s);
    playSound("Zir_Izuva_dedu_bonus_sunduk_open.wav");
    playResultSound(result.won, false);
    if (result.won) contents[index]->runAction(gx::FadeIn::create(kContentsFade));
}

void ZuzIdaruZoreBonus::showSuperObjects() {
    showFrame(background, "Money_game_bonus_2_fon.png");
    for (size_t i = 0; i < 4; ++i) {
        for (gx::Sprite* part : {caseBottoms[i], contents[i], caseLids[i]}) part->setVisible(false);
        showFrame(caseLids[i], "Money_game_bonus_zakritaya_dver.png");
        showFrame(contents[i], "Monkey_game_bonus_2_gora_zolota.png");
    }
    for (size_t k = 0; k < 2; ++k) {
        // Doors 0 and 1 are lids 1 and 2, matching superObject. The dials keep the places given in
        // buildObjects.
        gx::Sprite* door = caseLids[k + 1];
        door->setPosition(w / 2 + kDoorX[k] * h, 0.47f * h);
        door->setVisible(true);
        dials[k]->setVisible(true);
    }
}

// The arguments are not needed, as both animation steps read the pick from rules.viborIndex, which
// must be 0 or 1 by now.
void ZuzIdaruZoreBonus::revealSuper(int, const PickResult&) { startAnimSuperGame(); }

// The dial of the picked door spins fast, on from its rest at 0.
void ZuzIdaruZoreBonus::startAnimSuperGame() {
    playSound("Zir_Izuva_dedu_Bonus_open_safe.wav");
    gx::Sprite* dial = dials[static_cast<size_t>(rules.viborIndex)];
    dial->runAction(gx::EaseOut::create(gx::RotateBy::create(kDialSpin, kDialTurn - dial->getRotation()), kDialEase));
    after(kDoorOpens, [this] { endAnimSuperGame(); });
}

void ZuzIdaruZoreBonus::endAnimSuperGame() {
    playSound("Zir_Izuva_dedu_Bonus_open_door.wav");
    const auto k = static_cast<size_t>(rules.viborIndex);
    gx::Sprite* door = caseLids[k + 1];
    gx::Sprite* gold = contents[k + 1];
    // The contents still stand at their case's place from onOpen, since showSuperObjects moved
    // just the lids.
    gold->setPosition(door->getPosition());
    gold->setAnchorPoint(gx::Vec2{0.45f, k == 0 ? 0.5f : 0.525f});
    showFrame(door, "Money_game_bonus_otkritaya_dver_2.png");
    // An anchor beyond the picture swings the open door to the left without moving its position:
    // at 200 wide it spans from 300 to 100 left of the point.
    door->setAnchorPoint(gx::Vec2{1.5f, 0.45f});
    dials[k]->setVisible(false);
    showViborValue(rules.isWin ? rules.superPrizeValue() : 0, door, {0.0f, 0.6f * door->boundingBox().size.height}, 50 * s);
    if (rules.isWin) {
        // showSuperObjects hid the contents, and they may still be transparent from the regular
        // game, so both have to be set.
        gold->setVisible(true);
        gold->setOpacity(255);
        refreshLabel();
    }
    playResultSound(rules.isWin, true);
    save();
}
