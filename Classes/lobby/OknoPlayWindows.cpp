/*
 * Builds the windows shown during machine play, for free spins, the bonus game, levelling up, a
 * newly opened machine and a lack of coins, and passes the player's answer back to the game. A
 * create method opens its kind of window and lays pictures, texts and buttons at fractions of its
 * size; the button's handler takes the window away and then calls the machine, the slots or the
 * root scene. Those objects come from SM when needed and are checked for null, so a window can be
 * built with default values when one is absent. Closing comes before the hand-off, because the
 * call may lead straight on to further play or another window.
 */
#include "engine/Actions.h"
#include "engine/Log.h"
#include "engine/Menu.h"
#include "lobby/OknoManager.h"
#include "lobby/WindowPieces.h"
#include "machine/EffectPieces.h"
#include "machine/EffectStarsMenu.h"
#include "machine/GameManager.h"
#include "machine/KorobkaLoad.h"
#include "machine/SlotsGame.h"
#include "rules/PlayWindows.h"
#include "rules/SymbolCode.h"
#include "shell/AudioManager.h"
#include "shell/GoldManager.h"
#include "shell/HelloWorld.h"
#include "shell/LevelManager.h"
#include "shell/Loader.h"
#include "shell/ParseManagerPlus.h"
#include "shell/SM.h"
#include "shell/ScreenMetrics.h"
#include "shell/SymbolBox.h"

// The machine-play windows, opened by the machine scene and its end-of-spin sequence, and the hand-offs to
// the machine that the other windows make.

namespace {

constexpr const char* kLevelFont = "LevelNUMBER_SD.fnt";
constexpr const char* kFreeSpinSound = "okno_free_spin.wav";
// Puts the stars beneath the window pieces added here, which sit at z-order 51 and above.
constexpr int kStarsZ = 30;
constexpr const char* kStartNormal = "StartBtn_normal.png";
constexpr const char* kStartPressed = "StartBtn_active.png";
constexpr const char* kBuyNormal = "BuyCoinsBtn_normal.png";
constexpr const char* kBuyPressed = "BuyCoinsBtn_active.png";
constexpr const char* kExitNotice = "Exit_GoldBonus_Notice.png";
// Shared by the growing pictures and the light behind them, so that they reach full size together.
constexpr float kGrowTime = 0.4f;

// The point (fx, fy) of the window.
gx::Vec2 windowPoint(float fx, float fy) {
    const ScreenMetrics m = screenMetrics();
    return gx::Vec2{fx * m.w, fy * m.h};
}

// Without a machine the result is an empty string, and the window is built with blank text in that
// place.
std::string machineText(const char* key) {
    const KorobkaLoad* korobka = SM::shared()->returnKorobka();
    return korobka ? korobka->machineDictionary.at(key).asString() : std::string();
}

// A picture of the free-spins-won window: it grows from `fromScale` to the global scale while it fades in.
gx::Sprite* addGrowingPicture(gx::Node* parent, const std::string& frame, gx::Vec2 at, gx::Vec2 anchor,
                              float fromScale, int z) {
    // The end scale is the global scale whatever `fromScale` is: 0.4 starts the picture at 0.4 * s
    // and ends it at s. Opacity starts at 0 so that nothing shows before the fade begins. The
    // sprite is returned so that a caller can run a further action on it, as the turning picture
    // does.
    const float s = screenMetrics().s;
    gx::Sprite* picture = placedSprite(frame, anchor, at, fromScale * s);
    picture->setOpacity(0);
    parent->addChild(picture, z);
    picture->runAction(gx::Spawn::create(gx::ScaleTo::create(kGrowTime, s), gx::FadeIn::create(kGrowTime)));
    return picture;
}

// A row at `at`: the text, anchored at `textAnchorX`, then the amount, then the coin, each at the right edge
// of the one before.
void addAmountRow(gx::Node* parent, const std::string& text, float textAnchorX, int64_t amount, gx::Vec2 at) {
    // Each piece is measured after it has been created and scaled, so the order of these steps
    // matters. `textAnchorX` shifts the whole row: with 0.8, four fifths of the text lies left of
    // `at`, which leaves room on the right for the amount and the coin.
    const float s = screenMetrics().s;
    gx::LabelBMFont* label = addText(parent, text, at, 1.0f / 1.4f, 51, {textAnchorX, 0.5f});
    const float y = label->getPositionY();
    gx::LabelBMFont* number = addLabel(parent, std::to_string(amount), kNumberFont,
                                       {label->boundingBox().getMaxX(), y}, 0.3f, 51, {0.0f, 0.5f});
    // The negative anchor leaves a gap of a twentieth of the coin's width after the number.
    gx::Sprite* coin = placedSprite(kCoinFrame, {-0.05f, 0.5f}, {number->boundingBox().getMaxX(), y}, 0.2f * s);
    parent->addChild(coin, 51);
}

}  // namespace

// The parts follow one another by fixed delays. From 0 to 0.4 s the pictures and the light grow;
// from 0.4 to 0.7 s the caption fades in and grows; at 1.0 s the count appears, swells until 1.2 s
// and settles by 1.3 s; from 1.3 to 1.6 s the start button fades in. Changing one duration means
// moving the delays after it.
void OknoManager::createScatterStart(int count) {
    openKind(WindowKind::ScatterStart);
    AudioManager::play(kFreeSpinSound);
    if (AudioManager* audio = SM::shared()->returnAudio()) audio->playVoice("okno_free_spin_voice.wav");
    const float s = screenMetrics().s;
    const gx::Vec2 centre = windowPoint(0.5f, 0.5f);
    addGrowingPicture(this, "Start_free_spins_youwin.png", windowPoint(0.5f, 0.69f), {0.52f, 0.5f}, 0.4f, 53);
    addGrowingPicture(this, "Start_free_spins_fs.png", windowPoint(0.5f, 0.34f), {0.52f, 0.5f}, 0.4f, 53);

    gx::Sprite* light = addLight(this, centre, 51, 2.5f);
    // Replaces the scale addLight left, so the light grows from 0.3 to 2.0 of the global scale.
    light->setScale(0.3f * s);
    light->runAction(gx::ScaleTo::create(kGrowTime, 2.0f * s));
    turnForever(addGrowingPicture(this, "Start_free_spins_uporotiy.png", centre, {0.5f, 0.5f}, 0.3f, 52), -360.0f, 1.5f);

    gx::Sprite* caption =
        placedSprite("Start_free_spins_freespins.png", {0.5f, 0.5f}, windowPoint(0.5f, 0.5f), 0.4f * s);
    caption->setOpacity(0);
    addChild(caption, 53);
    // Two sequences run side by side on the caption, each with its own equal delay, so that the
    // fade and the growth start together.
    caption->runAction(gx::Sequence::create(gx::DelayTime::create(0.4), gx::FadeIn::create(0.3)));
    caption->runAction(gx::Sequence::create(gx::DelayTime::create(0.4), gx::ScaleTo::create(0.3, s)));

    // The count shows at once after 1 s and jumps: it is drawn opaque from then on.
    gx::LabelBMFont* number =
        addLabel(this, std::to_string(count), kNumberFont, windowPoint(0.5f, 0.55f), 0.85f, 54, {0.5f, 0.5f});
    number->setOpacity(0);
    number->runAction(gx::Sequence::create(gx::DelayTime::create(1.0), gx::FadeTo::create(0.0, 255),
                                           gx::ScaleTo::create(0.2, 2.0f * s), gx::ScaleTo::create(0.1, 0.85f * s)));

    // It takes taps while it is still fading in.
    gx::MenuItemImage* start = addButton(this, kStartNormal, kStartPressed, windowPoint(0.5f, 0.18f), 55,
                                         guarded(&OknoManager::closeScatterStart), kAnswerButton);
    start->setOpacity(0);
    start->runAction(gx::Sequence::create(gx::DelayTime::create(1.3), gx::FadeIn::create(0.3)));
}

// After closeOkno the handler uses only what SM returns and no field of this window, so the
// hand-off does not depend on the window still being there. The other handlers that close through
// closeOkno keep to the same pattern.
void OknoManager::closeScatterStart() {
    closeOkno();
    if (KorobkaLoad* korobka = SM::shared()->returnKorobka()) korobka->StartGameAuto(true);
}

// `scatter` is a sprite made by the caller, or null. A given sprite is scaled, moved and made a
// child of this window; with null the light and the star burst still mark the empty place. The
// layers from back to front are burst 51, light 52 and sprite 53.
void OknoManager::createScatterWin(gx::Sprite* scatter, int64_t win) {
    openKind(WindowKind::ScatterWin);
    AudioManager::play(kFreeSpinSound);
    addPicture(this, "HeadShareYouLuck.png", fb(0.5f, 0.9f), 1.0f, 53);
    addText(this, std::to_string(seriesFreeSpins()) + " Free spins completed!", fb(0.5f, 0.82f),
            1.0f / 1.5f, 52);
    const gx::Vec2 picture = fb(0.5f, 0.6f);
    if (scatter) {
        scatter->setScale(screenMetrics().s);
        scatter->setPosition(picture);
        addChild(scatter, 53);
    }
    addLight(this, picture, 52, 7.0f);
    addStarBurst(this, picture, 51, 0.7f);
    addText(this, "Your win:", fb(0.5f, 0.37f), 1.0f / 1.5f, 53, {0.5f, 1.0f});
    addCentredAmount(this, win, fb(0.5f, 0.27f), 0.62f, 0.4f, 53, 53);
    addButton(this, kOkNormal, kOkPressed, fb(0.5f, 0.12f), 51, guarded(&OknoManager::closeOknoWinScatterShare2), kAnswerButton);
}

// The slot is left to the close, which clears it only while it holds this window: a window opened over this
// one keeps it.
void OknoManager::closeOknoWinScatterShare2() {
    closeOkno();
    if (KorobkaLoad* korobka = SM::shared()->returnKorobka()) korobka->closeOknoWinGoldScatter();
}

void OknoManager::createBonusGameStart() {
    openKind(WindowKind::BonusGameStart);
    AudioManager::play("okno_bonus_game.wav");
    addPicture(this, "txt_bonusgame.png", fb(0.5f, 0.89f), 1.0f, 53);
    std::string title = "\"";
    title.append(machineText("name_bonus_game")).append("\"");
    addText(this, title, fb(0.5f, 0.81f), 1.0f / 1.5f, 54);
    const SlotsGame* slots = SM::shared()->returnSlots();
    // The frame name is looked up under the bonus symbol's code written as text. With no slots or
    // no frame table it stays empty and the picture is left out.
    const std::string symbol =
        slots && slots->symbolFrames ? slots->symbolFrames->at(std::to_string(kBonusCode)).asString() : "";
    if (!symbol.empty()) addPicture(this, symbol, fb(0.5f, 0.63f), 1.0f, 52);
    const std::string description = machineText("bonus_game_opisanie");
    gx::log("DEBUG OKNO %s", description.c_str());
    addLabel(this, description, kTextFont, fb(0.5f, 0.35f), 1.0f / 1.5f, 54, {0.5f, 0.5f}, 380.0f * screenMetrics().s);
    addButton(this, kStartNormal, kStartPressed, fb(0.5f, 0.132f), 51, guarded(&OknoManager::closeBonusGameStart), kAnswerButton);
}

void OknoManager::closeBonusGameStart() {
    closeOkno();
    if (KorobkaLoad* korobka = SM::shared()->returnKorobka()) korobka->closeOknoBonusGameStart();
}

// `completed` chooses the heading and the closing text, and nothing else. The sum text and the
// large amount are both worked out from the same `points` and `totalBet`, so they have to be
// changed together or the shown sum would not match its total.
void OknoManager::createBonusWin(int points, int64_t totalBet, bool completed) {
    openKind(WindowKind::BonusWin);
    addPicture(this, completed ? "txt_congr_end_bonus.png" : "txt_bonusgame_finish.png", fb(0.5f, 0.87f), 1.1f, 52);
    // An anchor below zero lifts the text off its point: with -0.7 the lower edge sits 0.7 of the
    // text's height above the 0.54 line, clear of the amount underneath.
    addText(this, "YOUR WIN:", fb(0.5f, 0.54f), 1.0f, 52, {0.5f, -0.7f});
    addText(this, machineText(completed ? "bonus_game_opisanie_finish_2" : "bonus_game_opisanie_finish_1"),
            fb(0.5f, 0.79f), 0.6f, 52, {0.5f, 1.0f});
    addText(this, bonusSumText(points, totalBet), fb(0.5f, 0.39f), 0.55f, 52, {0.5f, 1.0f});
    addCentredAmount(this, bonusGameTotal(points, totalBet), fb(0.5f, 0.49f), 0.8f, 0.5f, 52, 53);
    addLight(this, fb(0.5f, 0.5f), 51, 7.0f)->setOpacity(128);
    addText(this, "Winnings = Bonus game points x bet", fb(0.5f, 0.34f), 0.55f, 52, {0.5f, 1.0f});
    addText(this, "Come back again and win more prizes!", fb(0.5f, 0.11f), 0.5f, 52, {0.5f, 1.0f});
    addButton(this, "BackToGame_Btn_normal.png", "BackToGame_Btn_Active.png", fb(0.5f, 0.2f), 52,
              guarded(&OknoManager::closeOknoWinBonus), kAnswerButton);
}

void OknoManager::closeOknoWinBonus() {
    closeOkno();
    if (KorobkaLoad* korobka = SM::shared()->returnKorobka()) korobka->closeOknoWinBonusGame();
}

void OknoManager::createLevelUp(int level) {
    addStarsMenu();
    AudioManager::play("okno_level_complited.wav");
    openKind(WindowKind::LevelUp);
    addPicture(this, "Text_Level_up.png", fb(0.5f, 0.86f), 1.0f, 53);
    gx::Sprite* chip = addPicture(this, "LU_Circle_1.png", fb(0.5f, 0.6f), 1.0f, 54);
    runNamedAnimation(chip, "anim_level_up_fishka", true);
    const gx::Vec2 at = chip->getPosition();
    addLabel(this, std::to_string(level), kLevelFont, at, 1.1f, 55, {0.5f, 0.55f});
    addLight(this, at, 53, 7.0f)->setColor(gx::Color3B{35, 70, 0});
    addStarBurst(this, at, 52, 0.5f);
    SM* sm = SM::shared();
    const GoldManager* gold = sm->returnGoldM();
    // A next bet of 0, which also stands for a missing gold manager, leaves out the whole row. The
    // reward row keeps its own place at 0.29 and is shown either way, with 0 when there is no
    // level manager.
    if (const int nextBet = gold ? gold->getNextStavkaLevelUp() : 0; nextBet != 0) {
        addAmountRow(this, "New max bet: ", 0.8f, nextBet, fb(0.5f, 0.36f));
    }
    const LevelManager* levels = sm->returnLevelM();
    addAmountRow(this, "Level up reward: ", 0.75f, levels ? levels->getBonusLevelMoney() : 0, fb(0.5f, 0.29f));
    addButton(this, kOkNormal, kOkPressed, fb(0.5f, 0.13f), 51, guarded(&OknoManager::closeOknoLevelUp), kAnswerButton);
}

// Its own close: the window goes as closeOkno takes a window away; then, when the new level opens a lobby
// position, the new-machine window follows with the input still off, else the input comes back on and play
// goes on.
void OknoManager::closeOknoLevelUp() {
    // This handler does not go through closeOkno, so it has to turn away a window that is already
    // closing and play the close sound itself.
    if (closing) return;
    AudioManager::play(kCloseSound);
    removeWindow();
    SM* sm = SM::shared();
    const ParseManagerPlus* parsed = sm->returnPrPlus();
    const LevelManager* levels = sm->returnLevelM();
    // -1 means that no machine opens, and it is also the result when either manager is missing, so
    // play then simply goes on. Position 0 is a real lobby position, which is why the test below
    // is >= 0.
    const int position = parsed && levels ? newMachinePosition(parsed->global.lobbyLevels, parsed->global.lobbyCount,
                                                               levels->getLevel())
                                          : -1;
    // Comes before the branch so that it runs whether or not another window follows.
    if (GoldManager* gold = sm->returnGoldM()) gold->Gold_plus_label();
    if (position >= 0) {
        if (OknoManager* window = OknoManager::create()) window->createLevelOpenKorobka(position);
        // Leaves before the machine is told that the level-up window has closed. That call is then
        // up to the new window's handlers: closeLevelOpenKorobka2 makes it, while
        // closeLevelOpenKorobka1 leaves for the new machine instead.
        return;
    }
    switchGameInputOn();
    if (KorobkaLoad* korobka = sm->returnKorobka()) korobka->closeOknoLevelUp();
}

// `position` is an index into the lobby's list, not a machine number: position 2 shows the machine
// held in lobbyNumbers[2]. An index outside the list, or missing parsed data, gives machine 0. The
// number found then selects both the icon and the name.
void OknoManager::createLevelOpenKorobka(int position) {
    openKind(WindowKind::LevelOpenKorobka);
    addStarsMenu();
    addPicture(this, "newBox_txt.png", fb(0.5f, 0.86f), 1.0f, 53);
    SM* sm = SM::shared();
    const ParseManagerPlus* parsed = sm->returnPrPlus();
    int machine = 0;
    if (parsed && position >= 0 && static_cast<size_t>(position) < parsed->global.lobbyNumbers.size()) {
        machine = parsed->global.lobbyNumbers[static_cast<size_t>(position)];
    }
    SymbolBox* icon = SymbolBox::createSymbolMenu(this, 52, machine, false);
    icon->setPosition(fb(0.5f, 0.53f));
    // Multiplies the scale the icon already has, so its own fitting is kept: an icon at 0.5 ends
    // at 0.35.
    icon->setScale(0.7f * icon->getScale());
    addLight(this, icon->getPosition(), 51, 7.0f);
    const Loader* loader = sm->returnLoader();
    const std::string name =
        loader ? loader->getSettingsDictionary().at(std::to_string(machine)).at("name_slots").asString() : "";
    addText(this, name, fb(0.5f, 0.25f), 1.0f, 53);
    gx::MenuItemImage* go = addButton(this, "go_to_the_game_btn_normal.png", "go_to_the_game_btn_active.png",
                                      fb(0.5f, 0.13f), 51, guarded(&OknoManager::closeLevelOpenKorobka1),
                                      "closeLevelOpenKorobka1");
    // Free spins still to play keep the player in the machine.
    const GameManager* game = sm->returnGM();
    if (game && game->freeSpinsLeft != 0) {
        // The button stays visible but grey. Taps are switched off on the menu that holds it, not
        // on the item.
        if (gx::Node* normal = go->getNormalImage()) normal->setColor(gx::Color3B{128, 128, 128});
        if (auto* menu = dynamic_cast<gx::Menu*>(go->getParent())) menu->setEnabled(false);
    }
}

void OknoManager::closeLevelOpenKorobka1() {
    closeOkno();
    if (KorobkaLoad* korobka = SM::shared()->returnKorobka()) korobka->ExitNewBoxOpen();
}

// Staying in the machine ends in the same call that closeOknoLevelUp makes when no machine has
// opened, so play resumes by the same path.
void OknoManager::closeLevelOpenKorobka2() {
    closeOkno();
    if (KorobkaLoad* korobka = SM::shared()->returnKorobka()) korobka->closeOknoLevelUp();
}

// The answer to isLastShans(true) picks one of two layouts. If it is true, the player may either
// play on with a changed bet or buy coins; otherwise, or with no machine, only buying is offered.
void OknoManager::createNeedGold() {
    openKind(WindowKind::NeedGold);
    KorobkaLoad* korobka = SM::shared()->returnKorobka();
    if (korobka && korobka->isLastShans(true)) {
        addPicture(this, "text_need_money_1.png", fb(0.5f, 0.8f), 0.9f, 52);
        addText(this, "Buy more coins or select \"Play\"\nto automatically change the bet.", fb(0.5f, 0.52f), 1.0f / 1.5f,
                51);
        // Both buttons stand at the middle of the width and are parted by their anchors. With 1.1
        // the play button ends a tenth of its width left of the middle, and with -0.1 the buy
        // button begins a tenth of its width right of it.
        addButton(this, "PlayBtn_normal.png", "PlayBtn_active.png", fb(0.5f, 0.18f), 51, guarded(&OknoManager::closeNeedGoldPlay),
                  kAnswerButton, kWindowButtonPriority, {1.1f, 0.5f});
        addButton(this, kBuyNormal, kBuyPressed, fb(0.5f, 0.18f), 51, guarded(&OknoManager::closeNeedGold), "closeNeedGold",
                  kWindowButtonPriority, {-0.1f, 0.5f});
        return;
    }
    addPicture(this, "text_need_money_2.png", fb(0.5f, 0.82f), 1.0f, 52);
    addText(this, "Buy coins now or come back \n if four hours to collect your bonus. \n Se when the bonus is expected \n "
            "in the lobby.",
            fb(0.5f, 0.52f), 1.0f / 1.5f, 51);
    addButton(this, kBuyNormal, kBuyPressed, fb(0.5f, 0.15f), 51, guarded(&OknoManager::closeNeedGold), "closeNeedGold");
    for (float fx : {0.2f, 0.8f}) {
        spinForever(addPicture(this, "1_coin_1.png", fb(fx, 0.15f), 1.0f, 52), "anim_effect_coin_1", 0.025f);
    }
}

// The same method that createNeedGold asks with true is called here with false, for its effect:
// the result is dropped.
void OknoManager::closeNeedGoldPlay() {
    closeOkno();
    if (KorobkaLoad* korobka = SM::shared()->returnKorobka()) korobka->isLastShans(false);
}

void OknoManager::closeCloseNeedGold() { closeOkno(); }

// The shop is opened through the root scene, not the machine, so this answer works without a
// machine too.
void OknoManager::closeNeedGold() {
    closeOkno();
    if (HelloWorld* root = SM::shared()->returnHello()) root->openMagazin();
}

// The only button added here is the one that leaves, and it leads to closeExitScatter.
void OknoManager::createExitScatter() {
    openKind(WindowKind::ExitScatter);
    addText(this, "Your free spins won't be saved\nif you quit the game.\n\nDo you really want to quit the game?",
            fb(0.5f, 0.58f), 1.0f / 1.5f, 51);
    addPicture(this, kExitNotice, fb(0.5f, 0.85f), 1.0f, 53);
    addButton(this, "Exit_free_spins_Lobby_btn_normal.png", "Exit_free_spins_Lobby_btn_active.png", fb(0.5f, 0.22f), 54,
              guarded(&OknoManager::closeExitScatter), "closeExitScatter");
}

void OknoManager::closeExitScatter() {
    closeOkno();
    if (KorobkaLoad* korobka = SM::shared()->returnKorobka()) korobka->CloseOknoScatter();
}

// The answer that stays: it goes to the slots to carry on with the free spins, where
// closeExitScatter goes to the machine.
void OknoManager::closeExitScatter2() {
    closeOkno();
    if (SlotsGame* slots = SM::shared()->returnSlots()) slots->playOnFreeSpins();
}

// ---------------------------------------------------------------------------------------------------------
// The hand-offs to the machine

void OknoManager::restartMachineMusic() {
    // The options window calls this whenever music is turned on, in the lobby as well, so having
    // no machine is an ordinary case.
    KorobkaLoad* korobka = SM::shared()->returnKorobka();
    if (!korobka) return;
    // The music reschedules itself under its tag: every running chain stops before it starts again, so
    // turning it on never leaves two chains restarting the track.
    while (korobka->getActionByTag(KorobkaLoad::kMusicTag)) korobka->stopActionByTag(KorobkaLoad::kMusicTag);
    korobka->BoxMusic();
}

void OknoManager::continueEndOfSpin() {
    if (SlotsGame* slots = SM::shared()->returnSlots()) slots->stopGameEffect();
}

// Gives 0 when there are no slots, and createScatterWin then prints that 0 in its line of text.
int OknoManager::seriesFreeSpins() {
    const SlotsGame* slots = SM::shared()->returnSlots();
    return slots ? slots->seriesFreeSpins : 0;
}

void OknoManager::addStarsMenu() { EffectStarsMenu::createStarsMenu(this, kStarsZ, 1); }
