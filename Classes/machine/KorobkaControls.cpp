/*
 * Answers the taps on the scene's buttons and takes the machine down on the way back to the lobby.
 * The handlers for bets, lines and windows return at once while slots->busy is set; the lobby
 * button instead passes that flag to lobbyButtonEffect, which decides what the tap does. Bet
 * changes go to the GoldManager and line changes to the evaluator. Leaving ends in leaveMachine,
 * which removes the scene and gives the last steps to the root layer.
 */
#include "machine/KorobkaLoad.h"

#include "bonus/BonusGameLayer.h"
#include "engine/Actions.h"
#include "lobby/OknoManager.h"
#include "machine/DoubleManager.h"
#include "machine/GameManager.h"
#include "machine/LinesManager.h"
#include "machine/PlayTableManager.h"
#include "machine/PodshetWin.h"
#include "machine/SlotsGame.h"
#include "rules/LineCount.h"
#include "rules/LobbyButton.h"
#include "shell/AudioManager.h"
#include "shell/GoldManager.h"
#include "shell/HelloWorld.h"
#include "shell/Loader.h"
#include "shell/LoaderLayer.h"
#include "shell/ParseManagerPlus.h"
#include "shell/SM.h"

namespace {

constexpr const char* kBetSound = "Slots_bet.wav";
// The steps of the way back to the lobby, each after the one before.
constexpr float kLeaveStep = 0.5f;

}  // namespace

// ---- The buttons ----

void KorobkaLoad::set_stavka_plus() {
    if (slots->busy) return;
    AudioManager::play(kBetSound);
    paylines->stopStartVisibleLine();
    if (GoldManager* gold = SM::shared()->returnGoldM()) gold->set_gold_stavla(1, true, false);
}

void KorobkaLoad::set_stavka_minus() {
    if (slots->busy) return;
    AudioManager::play(kBetSound);
    paylines->stopStartVisibleLine();
    if (GoldManager* gold = SM::shared()->returnGoldM()) gold->set_gold_stavla(-1, true, false);
}

void KorobkaLoad::set_line_kol_plus() {
    if (slots->busy) return;
    AudioManager::play(kBetSound);
    evaluator->set_line_kol(1, false);
}

void KorobkaLoad::set_line_kol_minus() {
    if (slots->busy) return;
    AudioManager::play(kBetSound);
    evaluator->set_line_kol(-1, false);
}

void KorobkaLoad::StartGameInputMaxLine() {
    if (slots->busy) return;
    evaluator->set_line_kol(kAllLines, false);
    // With false as its second argument the call takes a position counted from 1, not a step, so
    // the number of line bets selects the highest one: with 5 bets, position 5.
    if (GoldManager* gold = SM::shared()->returnGoldM()) gold->set_gold_stavla(gold->get_kol_stavok(), false, false);
    // takeStake checks the balance against the stake just selected, so lines and bet have to be
    // set before it.
    if (takeStake()) playSpin();
}

void KorobkaLoad::StartGameDouble() {
    if (slots->busy || winCounter->win <= 0) return;
    AudioManager::play("btn_duble.wav");
    if (doubleLayer) doubleLayer->openDouble(winCounter->win);
}

void KorobkaLoad::openPlayTable() {
    if (slots->busy) return;
    AudioManager::play("pay_table_open.wav");
    if (HelloWorld* root = SM::shared()->returnHello()) root->offTouchGame();
    if (playTable) playTable->OpenPlayTable();
}

void KorobkaLoad::openMagazin() {
    if (slots->busy) return;
    if (HelloWorld* root = SM::shared()->returnHello()) root->openMagazin();
}

void KorobkaLoad::openOknoSettings() {
    if (slots->busy) return;
    if (OknoManager* window = OknoManager::create()) window->createSettings();
}

void KorobkaLoad::ExitLobby() {
    const LobbyButtonEffect effect =
        lobbyButtonEffect(slots->busy, bonusRunning, evaluator->freeSpinsLeft, slots->waitsForNextFreeSpin());
    // An ignored tap returns before the sound, so the player hears nothing.
    if (effect == LobbyButtonEffect::Ignored) return;
    AudioManager::play("Menu_btn_lobby.wav");
    if (effect == LobbyButtonEffect::Leave) leaveMachine();
    if (effect == LobbyButtonEffect::AskToQuit) {
        // The next free spin is held before the window opens, so the series does not play on while
        // the player decides.
        slots->holdNextFreeSpin();
        if (OknoManager* window = OknoManager::create()) window->createExitScatter();
    }
}

// Runs inside the lobby button's call-back, the quit window's or the build: the scene removes itself, so what
// follows its removal runs on the root layer with copies of what it needs.
void KorobkaLoad::leaveMachine() {
    SM* sm = SM::shared();
    const int number = machineNumber;
    if (Loader* loader = sm->returnLoader()) loader->BOXAnim(number, false);
    if (bonusLayer) {
        bonusLayer->removeAllChildrenWithCleanup(true);
        bonusLayer->removeFromParentAndCleanup(true);
        // The pointer is cleared with the layer, because otvetParseBonusGame and others test it
        // before use.
        bonusLayer = nullptr;
    }
    for (const gx::RefPtr<gx::Node>& child : getChildren()) child->stopAllActions();
    sm->Exit_lobby();
    // Leaving the running scene also takes the scene and its layers off the touch dispatcher.
    removeAllChildrenWithCleanup(true);
    removeFromParentAndCleanup(true);
    if (ParseManagerPlus* parsePlus = sm->returnPrPlus()) parsePlus->closeKorobka();
    LoaderLayer::createK(number);
    HelloWorld* root = sm->returnHello();
    // Without a root layer the machine is still removed, but no menu is opened.
    if (!root) return;
    auto withLoader = [](void (Loader::*step)()) {
        // The loader is looked up again when the step runs, half a second or more later, and the
        // step is skipped if there is none.
        return gx::CallFunc::create([step] {
            if (Loader* loader = SM::shared()->returnLoader()) (loader->*step)();
        });
    };
    // The steps fall at 0.5 s (removeAtlas), 1.0 s (onAtlasMenu) and 1.5 s (openMenu).
    root->runAction(gx::Sequence::create(gx::DelayTime::create(kLeaveStep), withLoader(&Loader::removeAtlas),
                                         gx::DelayTime::create(kLeaveStep), withLoader(&Loader::onAtlasMenu),
                                         gx::DelayTime::create(kLeaveStep),
                                         gx::CallFunc::create([root] { root->openMenu(); })));
}
