/*
 * Builds the lobby's bottom panel and runs two independent clocks on it as delayed actions of the
 * layer. The jackpot clock re-arms itself every second. The bonus clock is driven by
 * BonusCountdown: TimeBonus, RunTime and collectMegaBonus pass its steps to show, which sets the
 * label and schedules the next second or a new request. initManager has to run before the others,
 * because they use the labels and the sprite it creates. The jackpot and the time of leaving go to
 * UserSettings in onExit and are read back by startJackpot.
 */
#include "lobby/FriendListManager.h"

#include "lobby/OknoManager.h"

#include <ctime>

#include "engine/Actions.h"
#include "engine/Animate.h"
#include "engine/AnimationCache.h"
#include "engine/Log.h"
#include "engine/Menu.h"
#include "engine/MenuItemSprite.h"
#include "engine/Platform.h"
#include "engine/SpriteFrameCache.h"
#include "lobby/MainMenuLayer.h"
#include "lobby/OknoManager.h"
#include "rules/LobbyJackpot.h"
#include "shell/AudioManager.h"
#include "shell/ButtonPicture.h"
#include "shell/GoldManager.h"
#include "shell/HelloWorld.h"
#include "shell/NativeCallListener.h"
#include "shell/ParseManagerPlus.h"
#include "shell/SM.h"
#include "shell/ScreenMetrics.h"
#include "shell/UserSettings.h"

namespace {

// The two tags let a bonus step or a pending request be stopped by itself. The jackpot action
// carries no tag, so stopping these leaves it running.
constexpr int kCountdownTag = 777;
constexpr int kTimerRequestTag = 778;
constexpr float kCountdownStep = 1.0f;
constexpr float kTimerRequestDelay = 2.0f;
constexpr float kJackpotStep = 1.0f;
constexpr int kPanelZ = 10;
constexpr int kPlateZ = 4;
constexpr int kStoreMenuZ = 6;
constexpr int kStoreMenuPriority = -1;
constexpr int kButtonMenuPriority = 0;
constexpr const char* kMegaBonusFrame = "mega_bonus_Circle0.png";
constexpr const char* kMegaBonusAnimation = "anim_mega_bonus_btn";
constexpr const char* kJackpotKey = "jackpot_sum";
constexpr const char* kDayKey = "prev_days";
constexpr const char* kHourKey = "prev_hours";
constexpr const char* kMinuteKey = "prev_mins";
constexpr gx::Color3B kJackpotColour{234, 96, 228};

JackpotMoment utcNow() {
    // tm_yday counts from 0 and starts again at New Year, and no year is kept, so a stored day can
    // be greater than today's.
    const std::tm now = gx::platform().gmtime(gx::platform().time());
    return JackpotMoment{now.tm_yday, now.tm_hour, now.tm_min};
}

// The jackpot only decorates: its draws leave the outcome stream alone.
uint32_t decorativeDraw() { return gx::platform().arc4randomCosmetic(); }

gx::Menu* addMenu(gx::Node* parent, gx::MenuItem* item, int z, int priority) {
    gx::Menu* menu = menuOf(item);
    menu->setTouchPriority(priority);
    parent->addChild(menu, z);
    return menu;
}

bool networkUp() { return NativeCallListener::getListener()->getConnectNetwork(); }

}  // namespace

FriendListManager* FriendListManager::create() { return make<FriendListManager>(); }

// SM holds the registered panel, so it is told to drop it before the object is gone.
FriendListManager::~FriendListManager() { SM::forget(this); }

// The order matters: the plates and the jackpot are placed from the store button's box, the
// jackpot label takes its first text from the value startJackpot sets, and the first step needs
// that label.
void FriendListManager::initManager() {
    const gx::Node* store = addStoreButton();
    addPlates(store);
    startJackpot();
    addJackpot(store);
    scheduleJackpotStep();
}

const gx::Node* FriendListManager::addStoreButton() {
    const ScreenMetrics m = screenMetrics();
    gx::MenuItemSprite* item = gx::MenuItemSprite::create(frameSprite("Store_norm.png", gx::Vec2{0.0f, 0.0f}),
                                                          frameSprite("Store_act.png", gx::Vec2{0.0f, 0.0f}),
                                                          [this](gx::MenuItem*) { openGift(); });
    item->setName("openGift");
    item->setAnchorPoint(gx::Vec2{0.5f, 0.5f});
    item->setPosition(0.5f * m.w, 0.1f * m.h);
    item->setScale(m.s);
    addMenu(this, item, kStoreMenuZ, kStoreMenuPriority);
    return item;
}

void FriendListManager::addPlates(const gx::Node* store) {
    const ScreenMetrics m = screenMetrics();
    const gx::Rect box = store->boundingBox();
    // The plates start 0.42 of the button's width from its centre, inside its edge at 0.5, and lie
    // under it at z 4 against 6. With a button 200 wide they start at 84, which tucks 16 beneath
    // it and leaves no gap.
    const float offset = 0.42f * box.size.width;
    gx::Sprite* left = frameSprite("Panel_Down_menu_Left.png", gx::Vec2{1.0f, 0.5f});
    left->setPosition(store->getPositionX() - offset, store->getPositionY());
    gx::Sprite* right = frameSprite("Panel_Down_menu_Right.png", gx::Vec2{0.0f, 0.5f});
    right->setPosition(store->getPositionX() + offset, store->getPositionY());
    for (gx::Sprite* plate : {left, right}) {
        plate->setScale(m.s);
        addChild(plate, kPlateZ);
    }
    const gx::Rect rightBox = right->boundingBox();
    // The right-hand buttons share the space from just inside the plate to the screen's right
    // edge. With that edge at 1000 and leftEdge at 600, the VIP button stands at 900 and the Mega
    // Bonus button at 716.
    const float leftEdge = rightBox.getMinX() + 0.05f * rightBox.size.width;
    addVipButton(leftEdge);
    addMegaBonusButton(leftEdge);
}

void FriendListManager::addVipButton(float leftEdge) {
    const ScreenMetrics m = screenMetrics();
    gx::Sprite* pressed = frameSprite("BTN_menu_VIP.png", gx::Vec2{0.5f, 0.5f});
    pressed->setScale(0.95f);
    pressed->setPosition(0.5f * pressed->getContentSize().width, 0.5f * pressed->getContentSize().height);
    // The pressed picture is shrunk inside a holder of the full size, so it shrinks about its
    // centre. Passed directly at 0.95, it would shrink towards its corner.
    gx::Node* pressedImage = gx::Node::create();
    pressedImage->setContentSize(pressed->getContentSize());
    pressedImage->addChild(pressed);
    gx::MenuItemSprite* item = gx::MenuItemSprite::create(frameSprite("BTN_menu_VIP.png", gx::Vec2{0.0f, 0.0f}),
                                                          pressedImage, [this](gx::MenuItem*) { openStatus(); });
    item->setName("openStatus");
    item->setAnchorPoint(gx::Vec2{0.5f, 0.5f});
    item->setPosition(leftEdge + 0.75f * (m.w - leftEdge), 0.1f * m.h);
    item->setScale(m.s);
    addMenu(this, item, kPanelZ, kButtonMenuPriority);
}

void FriendListManager::addMegaBonusButton(float leftEdge) {
    const ScreenMetrics m = screenMetrics();
    // The normal picture is kept in a field because animationBtnMegaBonus animates it in place;
    // the pressed one stays still.
    megaBonusSprite = frameSprite(kMegaBonusFrame, gx::Vec2{0.0f, 0.0f});
    gx::MenuItemSprite* item = gx::MenuItemSprite::create(
        megaBonusSprite, frameSprite(kMegaBonusFrame, gx::Vec2{0.0f, 0.0f}), [this](gx::MenuItem*) { collectBonus(); });
    item->setName("collectBonus");
    item->setAnchorPoint(gx::Vec2{0.5f, 0.5f});
    item->setPosition(leftEdge + 0.29f * (m.w - leftEdge), 0.14f * m.h);
    item->setScale(m.s);
    addMenu(this, item, kPanelZ, kButtonMenuPriority);

    timerLabel = gx::LabelBMFont::create("OFFLINE", "FranklinGitikDemi40pt.fnt");
    timerLabel->setName("timer");
    timerLabel->setAnchorPoint(gx::Vec2{0.5f, 0.5f});
    // The box is read after setScale, so the label follows the button's size on screen. It sits an
    // eighth of the height above the button's lower edge.
    timerLabel->setPosition(item->getPositionX(), item->getPositionY() - 0.375f * item->boundingBox().size.height);
    timerLabel->setScale(0.7f * m.s);
    addChild(timerLabel, kPanelZ);
}

void FriendListManager::addJackpot(const gx::Node* store) {
    const ScreenMetrics m = screenMetrics();
    const gx::Rect box = store->boundingBox();
    // The store button is centred, so the space to its right equals that to its left, and the
    // jackpot stands slightly right of the middle of the left one. With a width of 1000 and a
    // button from 400 to 600, x is 400 - 0.46 * 400 = 216.
    const gx::Vec2 at{box.getMinX() - 0.46f * (m.w - box.getMaxX()), store->getPositionY()};
    gx::Sprite* plate = frameSprite("Jackpot.png", gx::Vec2{0.5f, 0.5f});
    gx::Sprite* title = frameSprite("Jackpot_txt.png", gx::Vec2{0.5f, 0.5f});
    for (gx::Sprite* sprite : {plate, title}) {
        sprite->setPosition(at);
        sprite->setScale(m.s);
        addChild(sprite, kPanelZ);
    }
    jackpotLabel = gx::LabelBMFont::create(jackpotText(jackpot), "score30pt.fnt");
    jackpotLabel->setName("jackpot");
    jackpotLabel->setColor(kJackpotColour);
    jackpotLabel->setAnchorPoint(gx::Vec2{0.5f, 0.5f});
    jackpotLabel->setPosition(at.x, at.y - 0.35f * plate->boundingBox().size.height);
    jackpotLabel->setScale(m.s);
    addChild(jackpotLabel, kPanelZ);
}

void FriendListManager::startJackpot() {
    UserSettings* settings = UserSettings::shared();
    const JackpotMoment left{settings->getIntegerForKey(kDayKey), settings->getIntegerForKey(kHourKey),
                             settings->getIntegerForKey(kMinuteKey)};
    // Growth is worked out from the moment stored on leaving to now, then applied to the stored
    // sum. The draw function is handed over for the rules to call as they need.
    const int64_t growth = jackpotGrowth(utcNow(), left);
    jackpot = jackpotAtStart(settings->getIntegerForKey(kJackpotKey), growth, decorativeDraw);
}

// Schedules a single step, which updateJackpotCounter follows with another, so the chain lasts as
// long as the layer runs its actions.
void FriendListManager::scheduleJackpotStep() {
    runAction(gx::Sequence::create(gx::DelayTime::create(kJackpotStep),
                                   gx::CallFunc::create([this] { updateJackpotCounter(); })));
}

// A direct call advances the jackpot at once and also starts a second chain, since the step
// already pending isn't stopped.
void FriendListManager::updateJackpotCounter() {
    jackpot = jackpotAfterStep(jackpot, decorativeDraw);
    jackpotLabel->setString(jackpotText(jackpot));
    scheduleJackpotStep();
}

void FriendListManager::onExit() {
    // A panel that outlives its game (the process ends) has nothing left to store into: the settings store
    // would be made afresh from the file.
    if (SM::sharedIfCreated()) storeJackpot();
    gx::Layer::onExit();
}

void FriendListManager::storeJackpot() const {
    UserSettings* settings = UserSettings::shared();
    // Always a valid 32-bit value: the counter starts fresh rather than pass it.
    settings->setIntegerForKey(kJackpotKey, static_cast<int>(jackpot));
    // The moment is stored together with the sum, so the next growth covers just the time since
    // this value was current.
    const JackpotMoment now = utcNow();
    settings->setIntegerForKey(kDayKey, now.day);
    settings->setIntegerForKey(kHourKey, now.hour);
    settings->setIntegerForKey(kMinuteKey, now.minute);
}

// An answer replaces whatever was pending: both the running count and a request not yet sent are
// stopped first, or the old count would go on beside the new one.
void FriendListManager::TimeBonus(int seconds) {
    stopActionByTag(kCountdownTag);
    stopActionByTag(kTimerRequestTag);
    const BonusCountdown::Step step = countdown.answer(seconds);
    show(step);
    animationBtnMegaBonus(step.animated);
}

void FriendListManager::RunTime() {
    // Clearing the tag first keeps a single chain even when this is called directly while a step
    // is pending. The button's animation isn't touched here; it changes with an answer or a
    // collected bonus.
    stopActionByTag(kCountdownTag);
    show(countdown.step());
}

void FriendListManager::show(const BonusCountdown::Step& step) {
    // An empty label means that the text stays as it is.
    if (!step.label.empty()) timerLabel->setString(step.label);
    if (step.nextStep) {
        gx::Action* next = runAction(
            gx::Sequence::create(gx::DelayTime::create(kCountdownStep), gx::CallFunc::create([this] { RunTime(); })));
        // The tag is what lets TimeBonus, RunTime and collectMegaBonus find this step and stop it.
        next->setTag(kCountdownTag);
    }
    if (step.askAgain) {
        gx::Action* request =
            runAction(gx::Sequence::create(gx::DelayTime::create(kTimerRequestDelay), gx::CallFunc::create([] {
                                               // The request manager is looked up when the delay
                                               // ends, not when it starts, as it may be missing or
                                               // have changed by then. Without one, no request is
                                               // sent.
                                               if (ParseManagerPlus* parsed = SM::shared()->returnPrPlus()) {
                                                   parsed->zaprosBonusTimeNoOffline();
                                               }
                                           })));
        request->setTag(kTimerRequestTag);
    }
}

void FriendListManager::collectBonus() {
    // Without the network, or while the count is blocked, the press does nothing and makes no
    // sound. A count still running does open the wheel, but without the free spin.
    if (!networkUp() || countdown.isBlocked()) return;
    AudioManager::play("Menu_btn_Mega_bonus.wav");
    openPrizeWheel(countdown.isReady());
}

void FriendListManager::openPrizeWheel(bool canSpin) {
    if (OknoManager* wheel = OknoManager::create()) wheel->createCollectMegaBonus(canSpin);
}

void FriendListManager::collectMegaBonus(int64_t coins) {
    // This check comes before any credit, so without the network no coins are added and the
    // countdown keeps its state.
    if (!networkUp()) return;
    SM* sm = SM::shared();
    // The three receivers are looked up and checked separately, so a missing one skips its own
    // part and the others still run.
    if (GoldManager* gold = sm->returnGoldM()) gold->Gold_plus(coins);
    if (MainMenuLayer* lobby = sm->returnMenu()) lobby->parseSaveMoneyCollectBonus(coins);
    if (ParseManagerPlus* parsed = sm->returnPrPlus()) parsed->collectBonus();
    // Paid once: the next bonus waits for the server's new countdown.
    stopActionByTag(kCountdownTag);
    stopActionByTag(kTimerRequestTag);
    // The countdown learns of the payment here, so isBonusReady and the next press of the button
    // work from the new state. Its step may also ask for the timer again through show.
    show(countdown.collected());
    animationBtnMegaBonus(false);
}

void FriendListManager::animationBtnMegaBonus(bool on) {
    // Stopping first keeps repeated calls from stacking animations on the sprite.
    megaBonusSprite->stopAllActions();
    if (!on) {
        // A stopped animation leaves its last picture on the sprite, so the still frame is put
        // back.
        megaBonusSprite->setDisplayFrame(gx::SpriteFrameCache::instance().spriteFrameOrPlaceholder(kMegaBonusFrame));
        return;
    }
    if (gx::Animation* animation = gx::AnimationCache::instance().animationByName(kMegaBonusAnimation)) {
        megaBonusSprite->runAction(gx::RepeatForever::create(gx::Animate::create(animation)));
    } else {
        gx::log("FriendListManager: no animation \"%s\"; the Mega Bonus button stays still", kMegaBonusAnimation);
    }
}

void FriendListManager::openStatus() {
    if (MainMenuLayer* lobby = SM::shared()->returnMenu()) lobby->openSatus();
}

void FriendListManager::openGift() {
    if (HelloWorld* root = SM::shared()->returnHello()) root->openMagazin();
}

void FriendListManager::onTouchFrList() { setMenusEnabled(true); }

void FriendListManager::offTouchFrList() { setMenusEnabled(false); }

void FriendListManager::setMenusEnabled(bool enabled) {
    // Just the direct children are searched, which suffices because addMenu puts the panel's menus
    // straight on this layer; a menu nested deeper would be missed. Plates and labels fail the
    // cast and are passed over, and the two clocks run on while the menus are off.
    for (const gx::RefPtr<gx::Node>& child : getChildren()) {
        if (auto* menu = dynamic_cast<gx::Menu*>(child.get())) menu->setEnabled(enabled);
    }
}
