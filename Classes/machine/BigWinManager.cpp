/*
 * Runs the show of win celebrations as a loop driven by a timer. Flags collect what is pending;
 * openBigWinManager clears the stage, lets play draw the next celebration and drop its flag, and
 * schedules itself again. When no flag is left, or on a touch, closeBigWinManager resets the
 * state, gives touches back to the game and lets the reel controller carry on after a short delay.
 * The flags have to be set before the show opens, because closing wipes them.
 */
#include "machine/BigWinManager.h"

#include "engine/Actions.h"
#include "machine/Effect5King.h"
#include "machine/EffectBigWin.h"
#include "machine/EffectBrilliantWin.h"
#include "machine/EffectCollectCoinWin.h"
#include "machine/EffectDownGems.h"
#include "machine/EffectDownMoney.h"
#include "machine/EffectMegaWin.h"
#include "machine/EffectStarsMenu.h"
#include "machine/PodshetWin.h"
#include "machine/SlotsGame.h"
#include "rules/PayTable.h"
#include "shell/AudioManager.h"
#include "shell/GoldManager.h"
#include "shell/HelloWorld.h"
#include "shell/SM.h"
#include "shell/ScreenMetrics.h"

namespace {

constexpr float kCelebrationTime = 5.5f;
constexpr float kSequenceAfterClose = 0.2f;
constexpr int kCoinRainZ = -2;
constexpr int kGemFountainZ = -2;
constexpr int kStarsZ = -1;
constexpr int kColouredStars = 2;
constexpr float kCounterHeightShare = 0.18f;

}  // namespace

BigWinManager* BigWinManager::create() { return make<BigWinManager>(); }

BigWinManager::~BigWinManager() { SM::forget(this); }

bool BigWinManager::init() {
    if (!gx::Layer::init()) return false;
    // Only the priority is set here. Touches are switched on when a show opens and off when it
    // closes, so the hidden layer does not block the game.
    setTouchPriority(kTouchPriority);
    return true;
}

void BigWinManager::initBigWinManager() { setVisible(false); }

void BigWinManager::is_big_win(int64_t win) {
    const GoldManager* gold = SM::shared()->returnGoldM();
    // Without the gold manager there is no bet to compare with, so the flags stay as they are.
    if (!gold) return;
    switch (celebrationFor(win, gold->get_bet())) {
        case Celebration::BigWin:
            bigWin = true;
            megaWin = false;
            break;
        case Celebration::MegaWin:
            bigWin = false;
            megaWin = true;
            break;
        case Celebration::None:
            break;
    }
}

CelebrationFlags BigWinManager::flags() const { return CelebrationFlags{fiveOfAKind, bigWin, megaWin, brilliantWin}; }

// Serves as both the first opening and each later step. With two celebrations pending, the first
// plays at 0 s, the second at 5.5 s, and the call at 11 s finds nothing and closes.
void BigWinManager::openBigWinManager() {
    // Guards the part that belongs to the whole show, so the game's touches are turned off once
    // and matched by the single onTouchGame at the close.
    if (!showing_) {
        showing_ = true;
        setTouchEnabled(true);
        if (HelloWorld* root = SM::shared()->returnHello()) root->offTouchGame();
    }
    removeAllChildrenWithCleanup(true);
    // Drops a timer still waiting from an earlier call, so two of them can't advance the show at
    // once.
    stopAllActions();
    setVisible(true);
    const std::optional<CelebrationKind> next = nextCelebration(flags());
    if (!next) {
        // Even a show with nothing to play gets here with showing_ already true, so the close runs
        // in full and the end-of-spin sequence still continues.
        closeBigWinManager();
        return;
    }
    play(*next);
    gx::Action* again = gx::Sequence::create(gx::DelayTime::create(kCelebrationTime),
                                             gx::CallFunc::create([this] { openBigWinManager(); }));
    again->setTag(kNextTag);
    runAction(again);
}

void BigWinManager::play(CelebrationKind kind) {
    // The flag is cleared before anything is drawn; if it stayed set, the next step could choose
    // the same celebration again.
    const CelebrationFlags left = withoutCelebration(flags(), kind);
    fiveOfAKind = left.fiveOfAKind;
    bigWin = left.bigWin;
    megaWin = left.megaWin;
    brilliantWin = left.brilliantWin;
    playing_ = kind;
    ++celebrationsPlayed_;
    const CelebrationSounds sounds = celebrationSounds(kind);
    if (AudioManager* audio = SM::shared()->returnAudio()) {
        audio->playSound(sounds.jingle);
        audio->playVoice(sounds.voice);
    }
    switch (kind) {
        case CelebrationKind::FiveOfAKind: Effect5King::create5King(this); break;
        case CelebrationKind::BigWin: EffectBigWin::createBigWin(this); break;
        case CelebrationKind::MegaWin: EffectMegaWin::createMegaWin(this); break;
        case CelebrationKind::BrilliantWin:
            EffectBrilliantWin::createBrilliantWin(this);
            EffectStarsMenu::createStarsMenu(this, kStarsZ, kColouredStars);
            EffectDownGems::createEffectDownGems(this, kGemFountainZ);
            break;
    }
    // The brilliant win has its gem fountain in place of the coin rain.
    if (kind != CelebrationKind::BrilliantWin) EffectDownMoney::createEffectDownMoney(this, kCoinRainZ);
    if (countsTheWin(kind)) addCounter();
}

// The spin's win in 64 bits, so any win counts up to itself.
void BigWinManager::addCounter() {
    const PodshetWin* count = SM::shared()->returnPodshet();
    const ScreenMetrics window = screenMetrics();
    // The horizontal place is cut to a whole point: a width of 1025 gives 512.
    const gx::Vec2 place{static_cast<float>(static_cast<int>(window.w / 2)), kCounterHeightShare * window.h};
    EffectCollectCoinWin::createCollectCoinWin(this, place, count ? count->win : 0, false);
}

void BigWinManager::closeBigWinManager() {
    if (!showing_) return;
    showing_ = false;
    playing_.reset();
    setTouchEnabled(false);
    stopActionByTag(kNextTag);
    setVisible(false);
    if (AudioManager* audio = SM::shared()->returnAudio()) {
        audio->stopMusic();
        audio->stopEffect();
    }
    // A touch can close the show in the middle of a celebration. The effects are then only hidden
    // until the next opening removes them, and an invisible counter would go on counting.
    if (gx::Node* counter = getChildByTag(EffectCollectCoinWin::kTag)) counter->unscheduleAllSelectors();
    // Ending the show also discards celebrations that have not played yet, so one touch skips all
    // of them.
    fiveOfAKind = bigWin = megaWin = brilliantWin = false;
    if (SlotsGame* slots = SM::shared()->returnSlots()) {
        // The delay runs on the reel controller and not on this layer, so the stopAllActions of a
        // new opening can't cancel it, and the captured pointer is used only by an action of that
        // same node.
        slots->runAction(gx::Sequence::create(gx::DelayTime::create(kSequenceAfterClose),
                                              gx::CallFunc::create([slots] { slots->stopGameEffect(); })));
    }
    if (HelloWorld* root = SM::shared()->returnHello()) root->onTouchGame();
}

bool BigWinManager::onTouchBegan(gx::Touch* /*touch*/) {
    closeBigWinManager();
    return true;
}
