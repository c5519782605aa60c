#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "support/ReelsTest.h"
#include "engine/Director.h"
#include "engine/Inspector.h"
#include "engine/LabelBMFont.h"
#include "engine/Menu.h"
#include "engine/MenuItemSprite.h"
#include "lobby/MagazinManager.h"
#include "lobby/OknoManager.h"
#include "machine/BtnLineManager.h"
#include "machine/GameManager.h"
#include "machine/KorobkaLoad.h"
#include "machine/PodshetWin.h"
#include "machine/RandomSymbol.h"
#include "machine/SlotsGame.h"
#include "shell/GoldManager.h"
#include "shell/HelloWorld.h"
#include "shell/LevelManager.h"
#include "shell/Loader.h"
#include "shell/LoaderLayer.h"
#include "shell/SM.h"
#include "shell/SymbolBox.h"

namespace machine_test {
namespace {

constexpr int kSecond = 60;

// The windows of machine play on machine 1, opened and answered as a player meets them: each spin is the
// spin button's paid spin with its grid fixed through the generator, the engine's clock runs at 1/60 s,
// and every button is tapped on its node.
class PlayWindowsFlow : public ReelsTest {
protected:
    void SetUp() override {
        ReelsTest::SetUp();
        // Three free spins for three scatters, and free spins that win no more.
        setMachineKey(1, "setting_array_scatter", "3,3,3");
    }

    OknoManager* window() const { return SM::shared()->returnOkno(); }
    std::string windowName() const { return window() ? window()->getName() : std::string(); }
    std::vector<std::string> texts() const { return gx::Inspector::visibleTexts(window()); }
    bool shows(const std::string& text) const {
        const std::vector<std::string> shown = texts();
        return std::find(shown.begin(), shown.end(), text) != shown.end();
    }
    bool machineInputOn() const { return machineScene->lineMarkers->enabled; }
    int spinsStarted() const { return countLog(" endConnectParse 1"); }

    // The spin button's spin, showing `grid`.
    void spinShowing(const SymbolGrid& grid) {
        generator->presetNextSpin(grid);
        machineScene->StartGameInput();
    }
    bool stepUntil(const std::function<bool()>& done) {
        for (int i = 0; i < 60 * kSecond && !done(); ++i) step();
        return done();
    }
    bool stepUntilWindow(const std::string& name) {
        return stepUntil([&] { return windowName() == name; });
    }
    // A tap on the node named `name` of `in` (the current window unless given), delivered in the next frame.
    void press(const std::string& name, OknoManager* in = nullptr) {
        gx::Node* node = gx::Inspector::findByName(in ? in : window(), name);
        ASSERT_NE(node, nullptr) << "no button named " << name;
        ASSERT_TRUE(gx::Inspector::tapNode(node));
        step();
    }
    // The player one experience point short of the next level, at `level`.
    void oneStepBelowLevelUpFrom(int from) {
        level->setParseLevel(0, from);
        level->setParseLevel(level->getExpNextLevel() - 1, from);
    }
    // The machine has left; its objects are gone with it.
    void forgetMachine() {
        machineScene = nullptr;
        slots = nullptr;
        game = nullptr;
    }
    // The machine has gone at once behind its loading screen, and a new lobby stands 1.5 s later.
    void expectTheMachineLeftForTheLobby() {
        forgetMachine();
        EXPECT_EQ(SM::shared()->returnKorobka(), nullptr);
        ASSERT_NE(SM::shared()->returnLoadLayer(), nullptr);
        EXPECT_EQ(SM::shared()->returnLoadLayer()->getKind(), LoaderLayer::Kind::Machine);
        step(kSecond + kSecond / 2 + 1);
        EXPECT_NE(SM::shared()->returnMenu(), nullptr);
        EXPECT_EQ(SM::shared()->returnLoadLayer(), nullptr);
    }
    std::vector<OknoManager*> windowsOnRoot() const {
        std::vector<OknoManager*> windows;
        for (const gx::RefPtr<gx::Node>& child : root->getChildren()) {
            if (auto* found = dynamic_cast<OknoManager*>(child.get())) windows.push_back(found);
        }
        return windows;
    }
    // The current window's child sprite that shows `frame`, and its child label that reads `text`; null
    // when there is none.
    const gx::Sprite* pictureShowing(const std::string& frame) const {
        for (const gx::RefPtr<gx::Node>& child : window()->getChildren()) {
            const auto* sprite = dynamic_cast<const gx::Sprite*>(child.get());
            if (sprite && sprite->getDisplayFrameName() == frame) return sprite;
        }
        return nullptr;
    }
    const gx::LabelBMFont* labelReading(const std::string& text) const {
        for (const gx::RefPtr<gx::Node>& child : window()->getChildren()) {
            const auto* label = dynamic_cast<const gx::LabelBMFont*>(child.get());
            if (label && label->getString() == text) return label;
        }
        return nullptr;
    }
    std::string packageText(int machine, const char* key) const {
        return SM::shared()->returnLoader()->getSettingsDictionary().at(std::to_string(machine)).at(key).asString();
    }
};

// The windows the machine opens, each as its kind has it: z 50 on the root layer, the window's layer at
// -2000 and its buttons at -2200, a close button where the kind has one, and the machine's input off where
// the kind switches it off.
TEST_F(PlayWindowsFlow, EachWindowStandsAsItsKind) {
    open(1);
    struct Case {
        const char* name;
        std::function<void(OknoManager*)> open;
        bool closeButton;
        bool inputOff;
    };
    const Case cases[] = {
        {"ScatterStart", [](OknoManager* w) { w->createScatterStart(3); }, false, true},
        {"ScatterWin", [](OknoManager* w) { w->createScatterWin(nullptr, 0); }, true, true},
        {"BonusGameStart", [](OknoManager* w) { w->createBonusGameStart(); }, false, true},
        {"BonusWin", [](OknoManager* w) { w->createBonusWin(1, 10, false); }, false, true},
        {"LevelUp", [](OknoManager* w) { w->createLevelUp(2); }, true, true},
        {"LevelOpenKorobka", [](OknoManager* w) { w->createLevelOpenKorobka(0); }, true, false},
        {"NeedGold", [](OknoManager* w) { w->createNeedGold(); }, true, true},
        {"ExitScatter", [](OknoManager* w) { w->createExitScatter(); }, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.open(OknoManager::create());
        OknoManager* opened = window();
        ASSERT_NE(opened, nullptr);
        EXPECT_EQ(opened->getName(), c.name);
        EXPECT_EQ(opened->getZOrder(), 50);
        EXPECT_EQ(opened->getTouchPriority(), -2000);
        gx::Node* close = gx::Inspector::findByName(opened, "close");
        EXPECT_EQ(close != nullptr, c.closeButton);
        const gx::Node* answer = gx::Inspector::findByName(opened, "ok");
        if (!answer) answer = gx::Inspector::findByName(opened, "closeLevelOpenKorobka1");
        if (!answer) answer = gx::Inspector::findByName(opened, "closeExitScatter");
        ASSERT_NE(answer, nullptr);
        EXPECT_EQ(dynamic_cast<const gx::Menu*>(answer->getParent())->getTouchPriority(), -2200);
        EXPECT_EQ(machineInputOn(), !c.inputOff);
        opened->closeOkno();
        EXPECT_TRUE(machineInputOn());
    }
}

// Three scatters: the free-spins-won window, whose Start plays the first free spin even before it has
// faded in; after the series its result window shows the count and the series' win, and either of its
// buttons ends the series and lets play go on.
TEST_F(PlayWindowsFlow, FreeSpinsWonStartAtOnceAndTheirResultHandsBackEitherWay) {
    for (const char* button : {"ok", "close"}) {
        SCOPED_TRACE(button);
        withoutScattersOrBonus(1);
        open(1);
        const int tap = frame;
        spinShowing(kThreeScatters);
        ASSERT_TRUE(stepUntilWindow("ScatterStart"));
        EXPECT_FALSE(machineInputOn());
        EXPECT_TRUE(shows("3"));
        EXPECT_EQ(heard("playEffect", "okno_free_spin.wav", tap).size(), 1u);
        EXPECT_EQ(heard("playEffect", "okno_free_spin_voice.wav", tap).size(), 1u);
        const gx::Node* start = gx::Inspector::findByName(window(), "ok");
        ASSERT_NE(start, nullptr);
        EXPECT_EQ(start->getOpacity(), 0) << "still to fade in";

        const int64_t balance = gold->get_gold();
        const int spins = spinsStarted();
        press("ok");
        EXPECT_EQ(spinsStarted(), spins + 1);
        EXPECT_EQ(gold->get_gold(), balance + podshet->win) << "a free spin takes no stake";
        EXPECT_EQ(window(), nullptr);

        ASSERT_TRUE(stepUntilWindow("ScatterWin"));
        EXPECT_EQ(spinsStarted(), spins + 3);
        EXPECT_TRUE(slots->busy) << "the window holds the end of the spin";
        EXPECT_TRUE(shows("3 Free spins completed!"));
        EXPECT_NE(pictureShowing(slots->symbolFrames->at("66").asString()), nullptr) << "the machine's scatter";
        EXPECT_TRUE(shows("Your win:"));
        const int64_t seriesWin = gold->get_gold() - balance;
        EXPECT_TRUE(shows(std::to_string(seriesWin)));
        // The win and its coin stand centred as a group on the frame's middle.
        const gx::LabelBMFont* amount = labelReading(std::to_string(seriesWin));
        const gx::Sprite* coin = pictureShowing("interface_coin.png");
        ASSERT_NE(amount, nullptr);
        ASSERT_NE(coin, nullptr);
        EXPECT_NEAR(coin->getPositionX(), amount->boundingBox().getMaxX(), 0.01f);
        const float groupMiddle = (amount->boundingBox().getMinX() + coin->boundingBox().getMaxX()) / 2.0f;
        EXPECT_NEAR(groupMiddle, window()->fb(0.5f, 0.5f).x, 0.01f);

        press(button);
        EXPECT_EQ(window(), nullptr);
        EXPECT_EQ(slots->seriesFreeSpins, 0);
        ASSERT_TRUE(runUntilIdle());
        EXPECT_TRUE(machineInputOn());
    }
}

// A level-up to level 2, which opens the lobby's second position (machine 3) and the bet 5: the level-up
// window, then the new-machine window with the input still off; its close lets play go on, its go button
// leaves for the lobby.
TEST_F(PlayWindowsFlow, ALevelUpThatOpensAMachineShowsTheNewMachineWindowNext) {
    for (const char* button : {"close", "closeLevelOpenKorobka1"}) {
        SCOPED_TRACE(button);
        open(1);
        oneStepBelowLevelUpFrom(1);
        const int tap = frame;
        spinShowing(kNothing);
        ASSERT_TRUE(stepUntilWindow("LevelUp"));
        EXPECT_EQ(level->getLevel(), 2);
        EXPECT_EQ(heard("playEffect", "okno_level_complited.wav", tap).size(), 1u);
        for (const char* text : {"2", "New max bet: ", "5", "Level up reward: ", "1600"}) {
            EXPECT_TRUE(shows(text)) << text;
        }
        EXPECT_FALSE(machineInputOn());

        press("ok");
        ASSERT_EQ(windowName(), "LevelOpenKorobka");
        EXPECT_EQ(windowsOnRoot().size(), 1u) << "the level-up window went";
        EXPECT_FALSE(machineInputOn()) << "the input stays off";
        EXPECT_TRUE(shows(packageText(3, "name_slots")));
        const SymbolBox* icon = nullptr;
        for (const gx::RefPtr<gx::Node>& child : window()->getChildren()) {
            if (const auto* found = dynamic_cast<const SymbolBox*>(child.get())) icon = found;
        }
        ASSERT_NE(icon, nullptr);
        EXPECT_EQ(icon->getMachineId(), 3);
        EXPECT_TRUE(slots->busy);

        press(button);
        EXPECT_EQ(window(), nullptr);
        if (std::string(button) == "close") {
            ASSERT_TRUE(runUntilIdle());
            EXPECT_TRUE(machineInputOn());
            continue;
        }
        expectTheMachineLeftForTheLobby();
    }
}

// Level 31 opens no machine and no bet: the reward row stands alone, and the close lets play go on.
TEST_F(PlayWindowsFlow, ALevelUpWithoutANewMachineOrBetShowsTheRewardAlone) {
    open(1);
    oneStepBelowLevelUpFrom(30);
    spinShowing(kNothing);
    ASSERT_TRUE(stepUntilWindow("LevelUp"));
    EXPECT_FALSE(shows("New max bet: "));
    EXPECT_TRUE(shows("Level up reward: "));
    EXPECT_TRUE(shows("24800"));
    const gx::LabelBMFont* reward = labelReading("Level up reward: ");
    ASSERT_NE(reward, nullptr);
    EXPECT_NEAR(reward->getPositionY(), window()->fb(0.5f, 0.29f).y, 0.01f);
    press("close");
    EXPECT_EQ(window(), nullptr);
    ASSERT_TRUE(runUntilIdle());
    EXPECT_TRUE(machineInputOn());
}

// A spin that levels up and wins free spins: the level-up's close hands back to the sequence, which opens
// the free-spins-won window at once. That window stays the current one and the machine's input stays off,
// whether the level-up window or the new-machine window after it handed back; with free spins to play the
// go-to-the-game button is grey and does nothing.
TEST_F(PlayWindowsFlow, TheWindowThatAHandBackOpensKeepsTheSlotAndTheInputOff) {
    for (int from : {2, 1}) {
        SCOPED_TRACE(::testing::Message() << "level " << from << " to " << from + 1);
        withoutScattersOrBonus(1);
        open(1);
        oneStepBelowLevelUpFrom(from);
        spinShowing(kThreeScatters);
        ASSERT_TRUE(stepUntilWindow("LevelUp"));
        press("ok");
        if (from == 1) {
            ASSERT_EQ(windowName(), "LevelOpenKorobka");
            gx::MenuItemSprite* go =
                dynamic_cast<gx::MenuItemSprite*>(gx::Inspector::findByName(window(), "closeLevelOpenKorobka1"));
            ASSERT_NE(go, nullptr);
            EXPECT_EQ(go->getNormalImage()->getColor(), (gx::Color3B{128, 128, 128}));
            press("closeLevelOpenKorobka1");
            EXPECT_EQ(windowName(), "LevelOpenKorobka") << "the go button does nothing";
            EXPECT_NE(SM::shared()->returnKorobka(), nullptr);
            press("close");
        }
        EXPECT_EQ(windowName(), "ScatterStart");
        EXPECT_EQ(windowsOnRoot().size(), 1u);
        EXPECT_FALSE(machineInputOn());
        press("ok");
        ASSERT_TRUE(stepUntilWindow("ScatterWin"));
        press("ok");
        ASSERT_TRUE(runUntilIdle());
    }
}

// Two fingers on the level-up window's OK and close in the same frame: one close, one new-machine window.
TEST_F(PlayWindowsFlow, TwoFingersOnTheLevelUpWindowCloseItOnce) {
    open(1);
    oneStepBelowLevelUpFrom(1);
    spinShowing(kNothing);
    ASSERT_TRUE(stepUntilWindow("LevelUp"));
    const gx::Vec2 ok = gx::Inspector::worldCentre(gx::Inspector::findByName(window(), "ok"));
    const gx::Vec2 close = gx::Inspector::worldCentre(gx::Inspector::findByName(window(), "close"));
    gx::TouchDispatcher& touches = gx::Director::instance().getTouchDispatcher();
    touches.queueTouch(gx::TouchPhase::Began, 1, ok);
    touches.queueTouch(gx::TouchPhase::Began, 2, close);
    touches.queueTouch(gx::TouchPhase::Ended, 1, ok);
    const int taps = frame;
    touches.queueTouch(gx::TouchPhase::Ended, 2, close);
    step();
    ASSERT_EQ(windowsOnRoot().size(), 1u);
    EXPECT_EQ(windowName(), "LevelOpenKorobka");
    EXPECT_EQ(heard("playEffect", "Menu_btn_close_okno.wav", taps).size(), 1u);
}

// A notice over a machine window takes every touch but its own button's; once it has closed, the window
// under it answers again.
TEST_F(PlayWindowsFlow, ANoticeOverAMachineWindowLeavesOnlyItsOwnButtonLive) {
    open(1);
    oneStepBelowLevelUpFrom(2);
    spinShowing(kNothing);
    ASSERT_TRUE(stepUntilWindow("LevelUp"));
    OknoManager* levelUp = window();
    OknoManager::create()->createNoConnect();
    OknoManager* notice = window();
    ASSERT_NE(notice, levelUp);
    press("ok", levelUp);
    press("close", levelUp);
    EXPECT_EQ(windowsOnRoot().size(), 2u);
    EXPECT_TRUE(slots->busy);
    press("ok", notice);
    EXPECT_EQ(windowsOnRoot(), (std::vector<OknoManager*>{levelUp}));
    press("ok", levelUp);
    EXPECT_TRUE(windowsOnRoot().empty());
    ASSERT_TRUE(runUntilIdle());
}

// Three bonus symbols: 2 s after their highlight the bonus-start window, with the machine's bonus title,
// symbol and description; the machine's input stays off under it, even when a notice over it closes. Machine
// 30 has no bonus game yet, so its Start ends the bonus and play goes on.
TEST_F(PlayWindowsFlow, TheBonusStartWindowKeepsTheMachineOffUntilItsStart) {
    open(30);
    spinShowing(kThreeBonusSymbols);
    ASSERT_TRUE(stepUntilWindow("BonusGameStart"));
    EXPECT_TRUE(machineScene->bonusRunning);
    EXPECT_FALSE(machineInputOn());
    const std::string description = packageText(30, "bonus_game_opisanie");
    EXPECT_TRUE(shows("\"" + packageText(30, "name_bonus_game") + "\""));
    EXPECT_TRUE(shows(description));
    EXPECT_EQ(countLog("DEBUG OKNO " + description), 1);
    EXPECT_FALSE(heard("playEffect", "okno_bonus_game.wav").empty());
    EXPECT_NE(pictureShowing(slots->symbolFrames->at("77").asString()), nullptr) << "the bonus symbol";

    OknoManager* start = window();
    OknoManager::create()->createNoConnect();
    press("ok", start);
    EXPECT_TRUE(machineScene->bonusRunning) << "the notice took the tap";
    press("ok");
    EXPECT_EQ(window(), start) << "the notice closed and the window beneath is current again";
    EXPECT_FALSE(machineInputOn()) << "the bonus keeps the machine's input off";

    press("ok", start);
    EXPECT_EQ(logsContaining("machine 30 (\"vazorarav\") has no bonus game; the bonus of 3 symbols is skipped"), 1);
    EXPECT_FALSE(machineScene->bonusRunning);
    EXPECT_TRUE(machineInputOn());
    ASSERT_TRUE(runUntilIdle());
}

// A bonus game ends as the machine's bonus layer ends it, after a spin: the result window shows points
// times the total bet exactly, the sum the bonus game credited, and its button adds it to the spin's win.
TEST_F(PlayWindowsFlow, TheBonusResultShowsItsExactTotalAndAddsItToTheSpinsWin) {
    open(1);
    for (bool completed : {true, false}) {
        SCOPED_TRACE(completed ? "completed" : "not completed");
        spinShowing(kNothing);
        ASSERT_TRUE(runUntilIdle());
        const int64_t bet = gold->get_stavka();
        const int64_t spinWin = podshet->win;
        machineScene->initOknoWinBonusGame(12, completed);
        ASSERT_EQ(windowName(), "BonusWin");
        EXPECT_FALSE(machineInputOn());
        const std::string total = std::to_string(bet * 12);
        for (const std::string& text :
             {std::string("YOUR WIN:"), total, "12 x " + std::to_string(bet) + " = " + total,
              packageText(1, completed ? "bonus_game_opisanie_finish_2" : "bonus_game_opisanie_finish_1"),
              std::string("Winnings = Bonus game points x bet"), std::string("Come back again and win more prizes!")}) {
            EXPECT_TRUE(shows(text)) << text;
        }
        EXPECT_NE(pictureShowing(completed ? "txt_congr_end_bonus.png" : "txt_bonusgame_finish.png"), nullptr);
        press("ok");
        EXPECT_EQ(window(), nullptr);
        EXPECT_EQ(podshet->win, spinWin + bet * 12);
        EXPECT_EQ(machineScene->pendingBonusWin, 0);
        ASSERT_TRUE(runUntilIdle());
        EXPECT_TRUE(machineInputOn());
    }
}

// A balance short of the stake: with one that still covers the lowest bet on 20 lines, Play spins at that
// stake; with none, only Buy coins, which opens the shop; the close leaves the machine as it is.
TEST_F(PlayWindowsFlow, NeedCoinsPlaysOnAtAStakeTheBalanceCoversOrOffersCoins) {
    struct Case {
        int lines;
        const char* button;
        bool playOn;
    };
    for (const Case& c : {Case{20, "ok", true}, Case{20, "close", true}, Case{0, "closeNeedGold", false}}) {
        SCOPED_TRACE(c.button);
        open(1);
        ASSERT_EQ(game->activeLines, 25);
        const int lowestBet = gold->get_stavka_array().front();
        gold->setGoldParse(int64_t{lowestBet} * c.lines);
        const int spins = spinsStarted();
        machineScene->StartGameInput();
        ASSERT_EQ(windowName(), "NeedGold");
        EXPECT_FALSE(slots->busy);
        EXPECT_EQ(gx::Inspector::findByName(window(), "ok") != nullptr, c.playOn);
        EXPECT_NE(gx::Inspector::findByName(window(), "closeNeedGold"), nullptr);
        EXPECT_EQ(shows("Buy more coins or select \"Play\"\nto automatically change the bet."), c.playOn);
        EXPECT_EQ(shows("Buy coins now or come back \n if four hours to collect your bonus. \n Se when the bonus is "
                        "expected \n in the lobby."),
                  !c.playOn);
        press(c.button);
        EXPECT_EQ(window(), nullptr);
        if (std::string(c.button) == "ok") {
            EXPECT_EQ(spinsStarted(), spins + 1);
            EXPECT_EQ(game->activeLines, 20);
            EXPECT_EQ(gold->get_bet(), lowestBet);
            EXPECT_EQ(gold->get_gold(), podshet->win);
            ASSERT_TRUE(runUntilIdle());
        } else {
            EXPECT_EQ(spinsStarted(), spins);
            EXPECT_EQ(game->activeLines, 25);
        }
        MagazinManager* shop = SM::shared()->returnMagazin();
        EXPECT_EQ(shop != nullptr, !c.playOn) << "Buy coins opens the coin shop";
        if (shop) {
            EXPECT_FALSE(machineInputOn()) << "the shop keeps the machine's input off";
            shop->closeMagazin();
        }
        EXPECT_TRUE(machineInputOn());
    }
}

// The quit window over a machine with free spins to play: its close keeps them and the machine; its Lobby
// leaves, and the lobby comes 1.5 s later. Without free spins the lobby button leaves at once.
TEST_F(PlayWindowsFlow, TheQuitWindowKeepsTheFreeSpinsOrLeavesTheMachine) {
    SM::shared()->giftFreeSpins = 3;
    open(1);
    EXPECT_EQ(game->freeSpinsLeft, 3);
    OknoManager::create()->createExitScatter();
    EXPECT_TRUE(shows("Your free spins won't be saved\nif you quit the game.\n\nDo you really want to quit the game?"));
    press("close");
    EXPECT_EQ(window(), nullptr);
    EXPECT_EQ(game->freeSpinsLeft, 3);
    EXPECT_NE(SM::shared()->returnKorobka(), nullptr);
    // The lobby button asks only between the spins of a series, and no series plays the gift yet.
    machineScene->ExitLobby();
    EXPECT_EQ(window(), nullptr);
    EXPECT_NE(SM::shared()->returnKorobka(), nullptr);

    OknoManager::create()->createExitScatter();
    press("closeExitScatter");
    expectTheMachineLeftForTheLobby();

    SM::shared()->giftFreeSpins = 0;
    open(1);
    const int tap = frame;
    machineScene->ExitLobby();
    EXPECT_EQ(heard("playEffect", "Menu_btn_lobby.wav", tap).size(), 1u);
    EXPECT_EQ(window(), nullptr);
    expectTheMachineLeftForTheLobby();
}

}  // namespace
}  // namespace machine_test
