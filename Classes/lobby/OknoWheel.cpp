// The prize wheel: a window of OknoManager with a sixteen-segment wheel, an outer ring that shows the
// multiplier, the free spin of the time bonus and three paid spins.
#include "engine/Actions.h"
#include "engine/LayerColor.h"
#include "engine/Log.h"
#include "engine/Platform.h"
#include "lobby/FriendListManager.h"
#include "lobby/OknoManager.h"
#include "lobby/WindowPieces.h"
#include "machine/EffectCollectCoinWin.h"
#include "rules/PrizeWheel.h"
#include "rules/SaveType.h"
#include "shell/AudioManager.h"
#include "shell/GoldManager.h"
#include "shell/NativeCallListener.h"
#include "shell/ParseManager.h"
#include "shell/ParseManagerPlus.h"
#include "shell/SM.h"
#include "shell/ScreenMetrics.h"
#include "shell/StatusManager.h"
#include "shell/UserSettings.h"

namespace {

constexpr const char* kTurnSound = "Mega_bonus_koleso.wav";
constexpr const char* kResultSound = "Mega_bonus_vipadenie_chisla.wav";
constexpr double kRingTurnSeconds = 0.5;
constexpr double kWheelTurnSeconds = 5.3;
constexpr double kResultSeconds = 5.1;
constexpr float kPaidPressedScale = 0.98f;
// The drawing order from back to front: ring, wheel, then hub and paid buttons, pointer, free spin
// button, and the result shade over them all. The free spin button sits at the wheel's centre, so
// it has to stay above the hub.
constexpr int kRingZ = 51;
constexpr int kWheelZ = 53;
constexpr int kPaidZ = 55;
constexpr int kHubZ = 55;
constexpr int kPointerZ = 56;
constexpr int kSpinZ = 60;
constexpr int kResultShadeZ = 61;
constexpr uint8_t kResultShadeOpacity = 120;

// Indexed by the position in ScriptedStartRearm::spinNumbers, so that list must not grow past four
// entries without more keys here.
constexpr const char* kSpinNumberKeys[4] = {"USER_SETTING_3", "USER_SETTING_4", "USER_SETTING_5", "USER_SETTING_6"};

bool networkUp() { return NativeCallListener::getListener()->getConnectNetwork(); }

// Falls back to status 0 without a StatusManager, and the ring angle and the win are then both
// worked out for status 0.
int vipStatus() {
    const StatusManager* status = SM::shared()->returnStatus();
    return status ? status->statusLevel() : 0;
}

// Every free spin counts towards re-arming the scripted start of the outcome generator. The save that
// follows the spin flushes these writes.
void countFreeSpinForScriptedStart() {
    UserSettings* settings = UserSettings::shared();
    const WheelSpinCount keys{settings->getIntegerForKey("USER_SETTING_9"),
                              settings->getIntegerForKey("USER_SETTING_8")};
    // The random source is passed as a function, so the rule itself decides when to draw and how
    // many numbers.
    const ScriptedStartRearm result = countFreeWheelSpin(keys, [] { return gx::platform().arc4random(); });
    // The limit is written only when the rule chose to store one, while the count is written after
    // each free spin. Everything below the rearmed check is left untouched on an ordinary spin.
    if (result.limitStored) settings->setIntegerForKey("USER_SETTING_8", result.limit);
    settings->setIntegerForKey("USER_SETTING_9", result.count);
    if (!result.rearmed) return;
    settings->setBoolForKey("USER_SETTING_1", true);
    settings->setIntegerForKey("USER_SETTING_2", 0);
    settings->setIntegerForKey("USER_SETTING_7", kRearmedEndCount);
    // Seeds the drand48 family with the time in seconds. The wheel's own segment is drawn with
    // arc4random and doesn't depend on this seed.
    gx::platform().srand48(static_cast<long>(gx::platform().time()));
    for (size_t k = 0; k < result.spinNumbers.size(); ++k) {
        settings->setIntegerForKey(kSpinNumberKeys[k], result.spinNumbers[k]);
    }
}

// The time bonus is paid: the coins, their save and the Java side's note that the bonus was collected. In the
// lobby its bottom panel pays it and waits for the next countdown; a wheel without the panel pays it the same
// way itself, so what the wheel shows is always paid, and asks for the timer again.
void payTimeBonus(int64_t coins) {
    SM* sm = SM::shared();
    // The panel takes over the whole payment, so the return is needed: going on would credit the
    // same coins a second time.
    if (FriendListManager* panel = sm->returnFrListM()) {
        panel->collectMegaBonus(coins);
        return;
    }
    GoldManager* gold = sm->returnGoldM();
    ParseManager* parse = sm->returnParse();
    // Both are checked before either is used, so coins are not added to the balance when there is
    // no way to save them.
    if (!gold || !parse) {
        gx::log("OknoManager: no coin balance or save call; the time bonus is not paid");
        return;
    }
    gold->Gold_plus(coins);
    parse->setDataParse(0, coins, 0, SaveType::TimeBonus);
    // Optional, unlike the two above: the coins are already credited and handed to the save by
    // now. Without it the note of the collection and the new timer request are skipped.
    if (ParseManagerPlus* parsePlus = sm->returnPrPlus()) {
        parsePlus->collectBonus();
        parsePlus->zaprosBonusTimeNoOffline();
    }
}

}  // namespace

void OknoManager::createCollectMegaBonus(bool canSpin) {
    isRotateKoleso = false;
    freeSpinAvailable = canSpin;
    openKind(WindowKind::CollectMegaBonus);
    // startRotateKoleso and startPaidSpin return at once unless oknoKind has this value, which
    // keeps them away from ring and wheel pointers in windows that have no wheel.
    oknoKind = kPrizeWheelKind;
    const gx::Vec2 ring = fb(0.5f, 0.62f);
    wheelRing = addPicture(this, "circle_Out_circle.png", ring, 1.0f, kRingZ);
    // The ring already shows the free spin's multiplier for the player's status, so a free spin
    // moves it visibly only after a paid spin has turned it elsewhere.
    wheelRing->setRotation(wheelRingAngle(WheelSpinKind::Free, vipStatus()));
    wheelInner = addPicture(this, "circle_inner_circle.png", ring, 1.0f, kWheelZ);
    addFreeSpinButton(ring, canSpin);
    addPaidSpinButtons(ring);
    gx::Sprite* pointer = addPicture(this, "circle_Arrow.png", ring, 1.0f, kPointerZ);
    // An anchor of -1 lies one picture height below the bottom edge, which lifts the arrow off the
    // centre: at a drawn height of 40 it covers 40 to 80 above the middle of the ring.
    pointer->setAnchorPoint(gx::Vec2{0.5f, -1.0f});
    addPicture(this, "circle_center.png", ring, 1.0f, kHubZ);
}

void OknoManager::addFreeSpinButton(gx::Vec2 ring, bool canSpin) {
    spinButton = gx::MenuItemImage::create("circle_Spin_Btn_normal.png", "circle_Spin_Btn_active.png",
                                           "circle_Spin_Btn_disable.png", guarded(&OknoManager::startRotateKoleso));
    spinButton->setName("startRotateKoleso");
    spinButton->setScale(screenMetrics().s);
    spinButton->setPosition(ring);
    spinMenu = gx::Menu::create({spinButton});
    spinMenu->setTouchPriority(kWindowButtonPriority);
    addChild(spinMenu, kSpinZ);
    // Button and menu are switched together, here and again when the spin starts. Changing just
    // one would leave the two in different states.
    spinButton->setEnabled(canSpin);
    spinMenu->setEnabled(canSpin);
}

// Silver, gold and platinum side by side below the wheel, a button's width and a fifth apart, each with
// what it pays under it.
void OknoManager::addPaidSpinButtons(gx::Vec2 ring) {
    // Placed on the ring only to be measured. The screen scale is set inside addPaidSpinButton, so
    // the box below has the size on screen, and the button then moves to its real place.
    silverButton = addPaidSpinButton("circle_SilverSpin.png", ring, &OknoManager::zapros_MegaBonus_Silver,
                                     "zapros_MegaBonus_Silver", silverMenu);
    const gx::Size box = silverButton->boundingBox().size;
    // With a box of 100 by 40 and the ring at (400, 500), the buttons stand at y 380, their labels
    // at y 355.2, and the outer columns at x 280 and 520.
    const float buttonY = ring.y - 3.0f * box.height;
    const float labelY = ring.y - 3.62f * box.height;
    const float left = ring.x - 1.2f * box.width;
    const float right = ring.x + 1.2f * box.width;
    silverButton->setPosition(left, buttonY);
    goldButton = addPaidSpinButton("circle_GoldSpin.png", {ring.x, buttonY}, &OknoManager::zapros_MegaBonus_Gold,
                                   "zapros_MegaBonus_Gold", goldMenu);
    platinumButton = addPaidSpinButton("circle_PlatinumSpin.png", {right, buttonY},
                                       &OknoManager::zapros_MegaBonus_Diamond, "zapros_MegaBonus_Diamond", platinumMenu);
    addText(this, "Pays 10 to 1", {left, labelY}, 0.6f, kPaidZ);
    addText(this, "Pays 50 to 1", {ring.x, labelY}, 0.6f, kPaidZ);
    addText(this, "Pays 250 to 1", {right, labelY}, 0.6f, kPaidZ);
}

gx::MenuItemImage* OknoManager::addPaidSpinButton(const char* frame, gx::Vec2 at, Handler handler, const char* name,
                                                  gx::Menu*& menu) {
    gx::MenuItemImage* item = gx::MenuItemImage::create(frame, frame, frame, guarded(handler));
    item->setName(name);
    item->setScale(screenMetrics().s);
    item->setPosition(at);
    // The three states share one picture, so this slight shrinking is the only sign of a press.
    if (gx::Node* pressed = item->getSelectedImage()) pressed->setScale(kPaidPressedScale);
    // Written through the reference, so the caller's own field (silverMenu, goldMenu or
    // platinumMenu) receives the menu.
    menu = gx::Menu::create({item});
    menu->setTouchPriority(kWindowButtonPriority);
    addChild(menu, kPaidZ);
    return item;
}

void OknoManager::startRotateKoleso() {
    if (oknoKind != kPrizeWheelKind || !freeSpinStarts(networkUp(), isRotateKoleso, freeSpinAvailable)) return;
    // Cleared before anything else happens, so a second press can't start another free spin in
    // this window.
    freeSpinAvailable = false;
    // Read once, so the ring angle and the win are worked out from the same status.
    const int status = vipStatus();
    turnRingTo(wheelRingAngle(WheelSpinKind::Free, status));
    spinButton->setEnabled(false);
    spinMenu->setEnabled(false);
    isRotateKoleso = true;
    // The result is settled before the wheel moves. The win is computed and paid from this
    // segment, and the turn only carries the wheel to it, so the payment doesn't wait for the
    // animation.
    const int segment = drawnWheelSegment(gx::platform().arc4random());
    winKoleso = wheelWin(WheelSpinKind::Free, status, segment);
    // Must come before payTimeBonus, whose save is the one that flushes the counters written here.
    countFreeSpinForScriptedStart();
    payTimeBonus(winKoleso);
    turnWheelTo(segment);
}

void OknoManager::startRotateKoleso_Silver(int segment) { startPaidSpin(WheelSpinKind::Silver, segment); }

void OknoManager::startRotateKoleso_Gold(int segment) { startPaidSpin(WheelSpinKind::Gold, segment); }

void OknoManager::startRotateKoleso_Diamond(int segment) { startPaidSpin(WheelSpinKind::Platinum, segment); }

// The coins are credited before the turn. A turn already under way is left alone: its result stays the
// one shown, and the new coins reach the balance label when the wheel closes.
void OknoManager::startPaidSpin(WheelSpinKind kind, int segment) {
    if (oknoKind != kPrizeWheelKind) return;
    if (isRotateKoleso) {
        gx::log("OknoManager: the wheel is turning; the paid spin on segment %d is credited without a turn", segment);
        return;
    }
    // Nothing is credited in this method; winKoleso is kept for the result display. The segment is
    // the caller's and is not drawn here, so the picture matches a result settled elsewhere.
    turnRingTo(wheelRingAngle(kind, vipStatus()));
    isRotateKoleso = true;
    winKoleso = wheelWin(kind, vipStatus(), segment);
    turnWheelTo(segment);
}

void OknoManager::turnRingTo(float angle) {
    // Stops a ring turn that may still be running, so two rotations don't pull against each other.
    // RotateTo aims at an absolute angle, so it ends correctly from wherever the ring was stopped.
    wheelRing->stopAllActions();
    wheelRing->runAction(gx::RotateTo::create(kRingTurnSeconds, angle));
    AudioManager::play(kTurnSound);
}

void OknoManager::turnWheelTo(int segment) {
    // The turn is relative, so it is worked out from the wheel's present rotation; a second spin
    // starts where the first one stopped. With sixteen segments, one segment is 22.5 degrees.
    const float turn = wheelTurnDegrees(wheelInner->getRotation(), segment);
    wheelInner->stopAllActions();
    wheelInner->runAction(gx::Sequence::create(gx::EaseSineOut::create(gx::RotateBy::create(kWheelTurnSeconds, turn)),
                                               gx::CallFunc::create([this] { endRotateKoleso(); })));
}

void OknoManager::endRotateKoleso() {
    AudioManager::play(kResultSound);
    const ScreenMetrics m = screenMetrics();
    gx::LayerColor* shade = gx::LayerColor::create(gx::Color4B{0, 0, 0, kResultShadeOpacity}, m.w, m.h);
    addChild(shade, kResultShadeZ);
    // The shade and the timer below run for the same 5.1 seconds, so the wheel becomes usable
    // again as the shade goes. Change both together.
    shade->runAction(gx::Sequence::create(gx::DelayTime::create(kResultSeconds), gx::RemoveSelf::create()));
    runAction(gx::Sequence::create(gx::DelayTime::create(kResultSeconds),
                                   gx::CallFunc::create([this] { endRotateKoleso2(); })));
    EffectCollectCoinWin::createCollectCoinWin(this, gx::Vec2{m.w / 2.0f, 0.3f * m.h}, winKoleso, true);
}

// Allows closing and buying again. The free spin button stays disabled, because freeSpinAvailable
// is not restored.
void OknoManager::endRotateKoleso2() { isRotateKoleso = false; }

void OknoManager::zapros_MegaBonus_Silver() { askForPaidSpin(WheelSpinKind::Silver); }

void OknoManager::zapros_MegaBonus_Gold() { askForPaidSpin(WheelSpinKind::Gold); }

void OknoManager::zapros_MegaBonus_Diamond() { askForPaidSpin(WheelSpinKind::Platinum); }

void OknoManager::askForPaidSpin(WheelSpinKind kind) {
    // The turning state is read at the moment of the press. The kind is captured by value, and its
    // product is looked up only if the step turns out to be Buy. No wheel turns here: a paid turn
    // begins with the startRotateKoleso_ calls.
    pressStoreButton(isRotateKoleso, [kind](ParseManagerPlus& store) { store.buyInApp(wheelProductId(kind)); });
}

void OknoManager::pressStoreButton(bool busy, const std::function<void(ParseManagerPlus&)>& buy) {
    ParseManagerPlus* store = SM::shared()->returnPrPlus();
    if (!store) return;
    // The rule picks one step per press. When the product list is not loaded yet, the press just
    // requests it and buys nothing, so the player has to press again. The offline case opens a
    // notice as a separate window.
    switch (storeButtonStep(networkUp(), store->inAppLoaded, busy)) {
        case StoreButtonStep::NoConnection:
            if (OknoManager* notice = OknoManager::create()) notice->createNoConnect();
            break;
        case StoreButtonStep::LoadList:
            store->getLoadInApp();
            break;
        case StoreButtonStep::Nothing:
            break;
        case StoreButtonStep::Buy:
            buy(*store);
            break;
    }
}

void OknoManager::closeOknoMegaBonus() {
    // Refuses to close until endRotateKoleso2 has run, so the win stays on show for its full time.
    // The balance label is refreshed after the close, which is when coins credited during a turn
    // become visible.
    if (isRotateKoleso) return;
    closeOkno();
    if (GoldManager* gold = SM::shared()->returnGoldM()) gold->Gold_plus_label();
}
