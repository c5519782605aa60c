#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "support/ReelsTest.h"
#include "engine/Inspector.h"
#include "engine/LabelBMFont.h"
#include "lobby/OknoManager.h"
#include "machine/BigWinManager.h"
#include "machine/EffectFreeSpinStar.h"
#include "machine/GameManager.h"
#include "machine/KorobkaLoad.h"
#include "machine/LinesManager.h"
#include "machine/NodeNames.h"
#include "machine/PodshetWin.h"
#include "machine/SlotsGame.h"
#include "machine/SymbolSlots.h"
#include "rules/ConfigText.h"
#include "rules/LevelRules.h"
#include "shell/GoldManager.h"
#include "shell/LevelManager.h"
#include "shell/SM.h"
#include "shell/UserSettings.h"

namespace machine_test {
namespace {

constexpr int S = kScatterCode;
constexpr int E = kGemCode;

const SymbolGrid kFiveOfAKind = fromTop({2, 3, 4, 2, 3}, {5, 5, 5, 5, 5}, {7, 8, 7, 8, 9});
const SymbolGrid kTwoGems = fromTop({2, 5, 7, 3, 5}, {E, 4, E, 2, 7}, {1, 3, 6, 1, 4});

constexpr int kSecond = 60;

// The name of the window open now, empty when none is.
std::string currentWindow() {
    const OknoManager* window = SM::shared()->returnOkno();
    return window ? window->getName() : std::string();
}

class EndOfSpinFlow : public ReelsTest {
protected:
    int spinsStarted() const { return countLog(" endConnectParse 1"); }
    // Steps frames until `done`, a minute at most; false when it did not come.
    bool stepUntil(const std::function<bool()>& done) {
        for (int i = 0; i < 60 * kSecond && !done(); ++i) step();
        return done();
    }
    // Steps frames until the spin's reels have all come to rest: the frame of the last reel's stop.
    int stepUntilTheReelsStop() {
        reelTimes();
        return frame;
    }
    // From the reels' stop, steps frames until the winning-line show (its lines, then any scatter or bonus
    // highlight) has handed on: the frame on which the sequence takes its next step.
    int stepUntilTheShowEnds() {
        stepUntilTheReelsStop();
        stepUntil([&] { return !machineScene->paylines->showRunning; });
        return frame;
    }
    void expectIdleAndPlayable() {
        EXPECT_FALSE(slots->busy);
        const int started = spinsStarted();
        machineScene->StartGameInput();
        EXPECT_EQ(spinsStarted(), started + 1) << "the machine takes the next spin";
        EXPECT_TRUE(runUntilIdle());
    }
};

TEST_F(EndOfSpinFlow, ASpinWithoutAWinIsSavedAtTheTapAndEndsIdleWithTheMusicBack) {
    open(1);
    const int64_t balance = gold->get_gold();
    const int flushes = flushCount();
    logLines.clear();
    const int tap = frame;
    spinWith(kNothing);
    EXPECT_EQ(gold->get_gold(), balance - gold->get_stavka());
    EXPECT_EQ(flushCount(), flushes + 1);
    EXPECT_EQ(UserSettings::shared()->getStringForKey("USER_DATA").rfind(std::to_string(gold->get_gold()) + ",", 0), 0u);
    const std::vector<std::string> save(logLines.end() - 4, logLines.end());
    EXPECT_EQ(save, (std::vector<std::string>{"ЗАшЕЛ", " endConnectParse 1", " endConnectParse 2", " endConnectParse 3"}))
        << "the save answers inside the spin's start, before the lift";
    EXPECT_EQ(heard("playEffect", "Slots_spin.wav loop=1", tap).size(), 1u);
    EXPECT_TRUE(slots->busy);

    const std::array<ReelTimes, kMaxReels> times = reelTimes();
    const int stop = frame;
    EXPECT_EQ(heard("playEffect", "Slots_baraban.wav loop=0", tap).size(), 5u);
    EXPECT_NEAR(stop - tap, 1.6 * kSecond, 0.15 * kSecond) << "the reels stop about 1.6 s after the tap";
    EXPECT_EQ(times[4].rested, stop - tap);
    EXPECT_FALSE(slots->busy) << "no win, nothing pending: straight to idle";
    expectLandedGrid();

    step(2 * kSecond);
    const std::vector<HeardSound> music = heard("playBackgroundMusic", "davar_irezov_melody.mp3 loop=0", stop);
    ASSERT_EQ(music.size(), 1u);
    EXPECT_NEAR(music[0].frame - stop, 1.5 * kSecond, 1);
    step(14 * kSecond);
    EXPECT_EQ(heard("playBackgroundMusic", "davar_irezov_melody.mp3 loop=0", stop).size(), 2u) << "again 14 s later";
}

// The sequence's idle step can come twice without a spin between (the social-network answers call it); the
// machine's music still plays once every 14 s.
TEST_F(EndOfSpinFlow, AnIdleStepAgainKeepsOneMusicChain) {
    open(1);
    spinWith(kNothing);
    ASSERT_TRUE(runUntilIdle());
    const int from = frame;
    slots->stopGameEffect();
    slots->stopGameEffect();
    EXPECT_FALSE(slots->busy);
    step(30 * kSecond);
    EXPECT_EQ(heard("playBackgroundMusic", "_melody.mp3", from).size(), 3u) << "at 1.5 s, 15.5 s and 29.5 s";
}

// Auto spin with five of a kind that is a big win: the line show (one line, 1 s), 0.5 s later the two
// celebrations of 5.5 s each, 0.2 s to the sequence, and 2 s to the next spin; the machine stays busy all the
// while.
TEST_F(EndOfSpinFlow, ABigWinDuringAutoSpinIsCelebratedBeforeTheNextSpin) {
    open(1);
    slots->autoSpin = true;
    spinWith(kFiveOfAKind);
    EXPECT_TRUE(bigWin->fiveOfAKind);
    const int stop = stepUntilTheReelsStop();
    const int started = spinsStarted();
    ASSERT_TRUE(stepUntil([&] { return spinsStarted() > started; }));
    EXPECT_NEAR(frame - stop, 14.7 * kSecond, 1);
    EXPECT_FALSE(bigWin->isEnbledWin()) << "the celebration was played";
    EXPECT_TRUE(slots->busy);

    slots->stopDelayAutoSpin();
    EXPECT_FALSE(slots->autoSpin);
    ASSERT_TRUE(runUntilIdle());
    step(5 * kSecond);
    EXPECT_EQ(spinsStarted(), started + 1) << "no spin after auto spin went off";
}

TEST_F(EndOfSpinFlow, SwitchingAutoSpinOffCancelsTheNextSpinAndFreesTheMachine) {
    open(1);
    slots->autoSpin = true;
    spinWith(kNothing);
    stepUntilTheReelsStop();
    EXPECT_TRUE(slots->autoPending);
    EXPECT_NE(slots->getActionByTag(SlotsGame::kAutoSpinTag), nullptr);
    EXPECT_TRUE(slots->busy);
    const int started = spinsStarted();
    slots->stopDelayAutoSpin();
    EXPECT_FALSE(slots->autoPending);
    EXPECT_EQ(slots->getActionByTag(SlotsGame::kAutoSpinTag), nullptr);
    EXPECT_FALSE(slots->busy);
    step(5 * kSecond);
    EXPECT_EQ(spinsStarted(), started);
    expectIdleAndPlayable();
}

// The level-up window holds the sequence until it closes; meanwhile a tap on the spin button starts nothing.
TEST_F(EndOfSpinFlow, ALevelUpEndsAutoSpinAndWaitsForItsWindow) {
    open(1);
    level->setParseLevel(0, 2);
    level->setParseLevel(level->getExpNextLevel() - 1, level->getLevel());
    const int levelBefore = level->getLevel();
    slots->autoSpin = true;
    spinWith(kNothing);
    stepUntilTheReelsStop();
    EXPECT_EQ(level->getLevel(), levelBefore + 1);
    EXPECT_EQ(currentWindow(), "LevelUp");
    EXPECT_FALSE(slots->autoSpin);
    EXPECT_FALSE(level->levelUpToShow);
    const int started = spinsStarted();
    const int64_t balance = gold->get_gold();
    step(10 * kSecond);
    machineScene->StartGameInput();
    EXPECT_TRUE(slots->busy);
    EXPECT_EQ(spinsStarted(), started);
    EXPECT_EQ(gold->get_gold(), balance);

    // The new level opens no machine, so the window's close hands straight back.
    ASSERT_EQ(level->getLevel(), 3);
    SM::shared()->returnOkno()->closeOknoLevelUp();
    expectIdleAndPlayable();
}

// Machine 30 has no bonus game yet: after the bonus symbols' 3 s highlight the bonus step ends auto spin,
// 2 s later the bonus-start window opens, and at its Start the bonus is skipped and play goes on.
TEST_F(EndOfSpinFlow, ABonusWithoutABonusGameIsSkippedAndPlayGoesOn) {
    open(30);
    slots->autoSpin = true;
    spinWith(kThreeBonusSymbols);
    EXPECT_TRUE(game->bonusWon);
    const int stop = stepUntilTheReelsStop();
    EXPECT_TRUE(slots->autoSpin) << "the bonus symbols' highlight comes first";
    const int showEnd = stepUntilTheShowEnds();
    EXPECT_NEAR(showEnd - stop, 3 * kSecond, 1);
    EXPECT_FALSE(slots->autoSpin) << "the bonus step ends auto spin";
    ASSERT_TRUE(stepUntil([&] { return currentWindow() == "BonusGameStart"; }));
    EXPECT_NEAR(frame - showEnd, 2 * kSecond, 1);
    EXPECT_TRUE(machineScene->bonusRunning);
    SM::shared()->returnOkno()->closeBonusGameStart();
    EXPECT_EQ(logsContaining("machine 30 (\"vazorarav\") has no bonus game; the bonus of 3 symbols is skipped"), 1);
    EXPECT_FALSE(game->bonusWon);
    EXPECT_FALSE(machineScene->bonusRunning);
    expectIdleAndPlayable();
}

// Three scatters win three free spins (a machine whose spins win no more): the window and the star curtain,
// then Start plays the first free spin for no stake, each next one 2 s after the previous one ends with the
// count going 3, 2, 1, and the result window shows the series' win exactly, in 64 bits.
TEST_F(EndOfSpinFlow, AFreeSpinSeriesPlaysItsSpinsAndShowsItsWin) {
    setMachineKey(1, "setting_array_scatter", "3,3,3");
    withoutScattersOrBonus(1);
    open(1);
    slots->autoSpin = true;
    spinWith(kThreeScatters);
    ASSERT_TRUE(stepUntil([&] { return currentWindow() == "ScatterStart"; }));
    EXPECT_EQ(game->freeSpinsLeft, 3);
    const gx::Node* curtain = machineScene->getChildByTag(EffectFreeSpinStar::kTag);
    ASSERT_NE(curtain, nullptr);
    EXPECT_EQ(curtain->getChildrenCount(), 40u);
    EXPECT_TRUE(slots->freeSpinMode);
    EXPECT_TRUE(game->freeSpinSession);
    EXPECT_FALSE(slots->autoSpin) << "free spins end auto spin";
    EXPECT_TRUE(slots->busy);

    const int64_t earlier = int64_t{1} << 40;
    podshet->seriesWin = earlier;
    std::vector<int> counts;
    int64_t wins = 0;
    const int64_t balance = gold->get_gold();
    SM::shared()->returnOkno()->closeScatterStart();
    EXPECT_EQ(gold->get_gold(), balance + podshet->win) << "a free spin takes no stake";
    for (int spin = 0; spin < 10; ++spin) {
        counts.push_back(game->freeSpinsLeft);
        wins += podshet->win;
        const int showEnd = stepUntilTheShowEnds();
        const int started = spinsStarted();
        ASSERT_TRUE(stepUntil([&] { return spinsStarted() > started || currentWindow() == "ScatterWin"; }));
        if (currentWindow() == "ScatterWin") break;
        EXPECT_NEAR(frame - showEnd, 2 * kSecond, 1);
    }
    EXPECT_EQ(counts, (std::vector<int>{3, 2, 1}));
    EXPECT_EQ(slots->seriesFreeSpins, 3);
    const std::vector<std::string> texts = gx::Inspector::visibleTexts(SM::shared()->returnOkno());
    EXPECT_NE(std::find(texts.begin(), texts.end(), std::to_string(earlier + wins)), texts.end())
        << "the series' win, exactly";
    EXPECT_EQ(podshet->seriesWin, 0);
    EXPECT_EQ(machineScene->getChildByTag(EffectFreeSpinStar::kTag), nullptr) << "the curtain goes with the series";
    EXPECT_FALSE(slots->freeSpinMode);
    EXPECT_FALSE(game->freeSpinSession);
    EXPECT_EQ(game->freeSpinsLeft, 0);
    EXPECT_TRUE(slots->busy) << "the result window holds the sequence";

    SM::shared()->returnOkno()->closeOknoWinScatterShare2();
    EXPECT_EQ(slots->seriesFreeSpins, 0);
    expectIdleAndPlayable();
}

// The lobby button during a free-spin series. Between two free spins it opens the quit window, and the next
// spin waits for its answer: its close plays on at once, its Lobby leaves. Once no free spin remains the button
// leaves as after a paid spin, also while the free-spin panel fades, and the quit window never opens.
TEST_F(EndOfSpinFlow, TheLobbyButtonAsksBetweenFreeSpinsAndLeavesOnceNoneRemain) {
    auto tapNamed = [&](gx::Node* in, const char* name) {
        gx::Node* node = gx::Inspector::findByName(in, name);
        ASSERT_NE(node, nullptr) << name;
        ASSERT_TRUE(gx::Inspector::tapNode(node));
        step();
    };
    auto startSeriesOfTwo = [&] {
        setMachineKey(1, "setting_array_scatter", "2,2,2");
        withoutScattersOrBonus(1);
        open(1);
        spinWith(kThreeScatters);
        ASSERT_TRUE(stepUntil([&] { return currentWindow() == "ScatterStart"; }));
        SM::shared()->returnOkno()->closeScatterStart();
        ASSERT_TRUE(stepUntil([&] { return slots->waitsForNextFreeSpin(); }));
    };

    startSeriesOfTwo();
    EXPECT_EQ(game->freeSpinsLeft, 1);
    const int lobbySounds = static_cast<int>(heard("playEffect", "Menu_btn_lobby.wav").size());
    tapNamed(machineScene, node_names::kLobby);
    EXPECT_EQ(heard("playEffect", "Menu_btn_lobby.wav").size(), static_cast<size_t>(lobbySounds + 1));
    ASSERT_EQ(currentWindow(), "ExitScatter");
    const int started = spinsStarted();
    step(5 * kSecond);
    EXPECT_EQ(spinsStarted(), started) << "no free spin starts under the quit window";
    EXPECT_EQ(game->freeSpinsLeft, 1);
    const int playOn = frame;
    tapNamed(SM::shared()->returnOkno(), "close");
    EXPECT_EQ(currentWindow(), "");
    ASSERT_TRUE(stepUntil([&] { return spinsStarted() > started; }));
    EXPECT_LT(frame - playOn, kSecond) << "the play-on starts the held spin at once";

    // The series' last spin: its result window, and after it the machine at rest with nothing left to ask.
    ASSERT_TRUE(stepUntil([&] { return currentWindow() == "ScatterWin"; }));
    SM::shared()->returnOkno()->closeOknoWinScatterShare2();
    ASSERT_TRUE(stepUntil([&] { return !slots->busy; }));
    EXPECT_GT(machineScene->freeSpinPanel->getOpacity(), 0) << "the panel still fades";
    tapNamed(machineScene, node_names::kLobby);
    EXPECT_EQ(currentWindow(), "") << "no quit window once no free spin remains";
    EXPECT_EQ(SM::shared()->returnKorobka(), nullptr) << "the machine is left at once";
    waitForLobby();

    startSeriesOfTwo();
    tapNamed(machineScene, node_names::kLobby);
    ASSERT_EQ(currentWindow(), "ExitScatter");
    tapNamed(SM::shared()->returnOkno(), "closeExitScatter");
    EXPECT_EQ(SM::shared()->returnKorobka(), nullptr) << "the quit window's Lobby leaves mid-series";
    waitForLobby();
}

// A configuration that gives a single free spin for three scatters: outside a series that one spin starts a
// series of one, instead of leaving the machine busy for good.
TEST_F(EndOfSpinFlow, OneFreeSpinWonOutsideASeriesIsPlayedAsASeries) {
    setMachineKey(1, "setting_array_scatter", "1,1,1");
    withoutScattersOrBonus(1);
    open(1);
    spinWith(kThreeScatters);
    ASSERT_TRUE(stepUntil([&] { return currentWindow() == "ScatterStart"; }));
    EXPECT_EQ(game->freeSpinsLeft, 1);
    SM::shared()->returnOkno()->closeScatterStart();
    ASSERT_TRUE(stepUntil([&] { return currentWindow() == "ScatterWin"; }));
    EXPECT_EQ(slots->seriesFreeSpins, 1);
    SM::shared()->returnOkno()->closeOknoWinScatterShare2();
    expectIdleAndPlayable();
}

TEST_F(EndOfSpinFlow, ABalanceShortOfTheBetOpensTheNeedCoinsWindowAndEndsAutoSpin) {
    open(1);
    gold->setGoldParse(gold->get_stavka() - 1);
    slots->autoSpin = true;
    const int started = spinsStarted();
    machineScene->StartGameInput();
    EXPECT_EQ(spinsStarted(), started);
    EXPECT_EQ(currentWindow(), "NeedGold");
    EXPECT_FALSE(slots->busy);
    EXPECT_FALSE(slots->autoSpin);
}

// The spin's start draws the labels from the bet alone; with gems the level takes more, and the end of the
// spin shows what was saved.
TEST_F(EndOfSpinFlow, TheEndOfASpinShowsTheExperienceThatWasSaved) {
    open(1);
    const gx::LabelBMFont* percentLabel = machineScene->expPercentLabel;
    spinWith(kTwoGems);
    const std::string shownAtTheTap = percentLabel->getString();
    stepUntilTheReelsStop();
    const std::string saved = progressText(level->getLevelExp(), level->getExpNextLevel());
    EXPECT_NE(shownAtTheTap, saved) << "two gems triple the experience";
    EXPECT_EQ(percentLabel->getString(), saved);
}

// The evaluation marks special cells by grid row and reel; the landed cell of that row and reel shows the
// symbol, whatever the line table (here every line moved one row up).
TEST_F(EndOfSpinFlow, TheMarkedCellsAreTheLandedCellsThatShowTheScatters) {
    std::string lines = UserSettings::shared()->getStringForKey(machineSettingKey(1, "set_line_all"));
    for (char& c : lines) {
        if (c >= '0' && c <= '2') c = static_cast<char>('0' + (c - '0' + 1) % 3);
    }
    setMachineKey(1, "set_line_all", lines);
    open(1);
    ASSERT_EQ(game->lineTable[0], (LineRows{2, 2, 2, 2, 2}));
    spinWith(fromTop({S, 5, 7, 3, 5}, {8, 4, 9, 2, 7}, {1, 3, S, 1, 4}));
    ASSERT_TRUE(runUntilIdle());
    int marked = 0;
    for (int reel = 0; reel < kMaxReels; ++reel) {
        for (int row = 0; row < kMaxRows; ++row) {
            const bool mark = game->specialMarks()[static_cast<size_t>(row)][static_cast<size_t>(reel)];
            const SymbolSlots* cell = slots->landedSprites[static_cast<size_t>(reel)][static_cast<size_t>(row)];
            EXPECT_EQ(mark, cell->code == S) << "reel " << reel + 1 << ", row " << row;
            marked += mark ? 1 : 0;
        }
    }
    EXPECT_EQ(marked, 2);
}

// The winning cells still play their highlights (the idle display) when the next spin starts: the lift stops
// every highlight, the highlights' pieces go, and the spin lands as usual.
TEST_F(EndOfSpinFlow, ASpinStartedDuringTheHighlightsStopsThemAndLands) {
    open(7);
    spinWith(fromTop({2, 5, 7, 1, 5}, {3, 3, 3, 2, 8}, {1, 4, 6, 9, 4}));
    ASSERT_TRUE(runUntilIdle());
    for (int reel = 0; reel < 3; ++reel) slots->landedSprites[static_cast<size_t>(reel)][1]->startAnimation(false);
    step(kSecond / 2);
    ASSERT_GT(slots->landedSprites[0][1]->getChildrenCount(), 0u) << "the highlight has its pieces";
    lines->showRunning = true;
    machineScene->StartGameInput();
    ASSERT_TRUE(slots->busy);
    for (const auto& strip : slots->strips) {
        for (const auto& sprite : strip) {
            if (!sprite) continue;
            EXPECT_EQ(sprite->getChildrenCount(), 0u);
            EXPECT_FLOAT_EQ(sprite->getScale(), 1.0f);
        }
    }
    ASSERT_TRUE(runUntilIdle());
    EXPECT_FALSE(lines->showRunning);
    expectLandedGrid();
}

}  // namespace
}  // namespace machine_test
