/*
 * Drives whole spins on the package's machines and measures them in frames. The fixture launches
 * the game, opens a machine, starts a spin with a fixed grid and steps frames, while a listener
 * stores each audio line with the current frame number. The run functions step until the spin is
 * over, reelTimes notes when the reels stop, and expectLandedGrid compares the sprites with the
 * grid. Frames must go through step(), or the sounds' frame numbers fall behind.
 */
#include "support/ReelsTest.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "bonus/PickBonusLayer.h"
#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "machine/GameManager.h"
#include "engine/Inspector.h"
#include "lobby/OknoManager.h"
#include "lobby/PlayerView.h"
#include "engine/TouchDispatcher.h"
#include "machine/SlotsGame.h"
#include "machine/SymbolSlots.h"
#include "rules/ConfigText.h"
#include "shell/GoldManager.h"
#include "shell/SM.h"
#include "shell/UserSettings.h"

namespace machine_test {
namespace {

// 60 seconds of 60 frames, so 3600 steps; it bounds the waiting loops, and a spin that hangs ends
// them instead of blocking the test run.
constexpr int kMinute = 60 * 60;

}  // namespace

void ReelsTest::SetUp() {
    // Names ShellTest's SetUp directly, so MachineTest's own does not run; the package directory
    // is in place before launch().
    shell::test::ShellTest::SetUp();
    gx::FileUtils::instance().setPackageDirectory(SLOTS_ASSETS_DIR);
    launch();
    gx::setPlatform(&draws);
    // Attached after launch(), so the launch's own sounds are not kept.
    gx::AudioEngine::instance().setListener([this](const std::string& line) { sounds.push_back({frame, line}); });
}

void ReelsTest::TearDown() {
    // The listener captures this fixture, and the audio engine is shared, so it is detached before
    // the fixture goes away.
    gx::AudioEngine::instance().setListener(nullptr);
    MachineTest::TearDown();
}

void ReelsTest::open(int number, float width, float height) {
    // The window gets its size before the machine builds itself.
    gx::Director::instance().setView(gx::Size{width, height});
    openMachine(number);
    endScriptedStart();
}

void ReelsTest::setMachineKey(int number, const char* base, const std::string& value) {
    UserSettings::shared()->setStringForKey(machineSettingKey(number, base), value);
}

void ReelsTest::withoutScattersOrBonus(int number) {
    UserSettings* settings = UserSettings::shared();
    const size_t regular = static_cast<size_t>(settings->getIntegerForKey(machineSettingKey(number, "kol_vo_symbol")));
    for (const char* table : {"setting_rnd", "setting_rnd_2"}) {
        std::vector<std::string> weights = splitString(settings->getStringForKey(machineSettingKey(number, table)), "#");
        // The two entries zeroed are at regular + 1 and regular + 2: with 9 regular symbols these
        // are indexes 10 and 11, so the table needs at least 12 weights.
        ASSERT_GT(weights.size(), regular + 2);
        weights[regular + 1] = "0";
        weights[regular + 2] = "0";
        std::string text;
        for (const std::string& weight : weights) text += (text.empty() ? "" : "#") + weight;
        setMachineKey(number, table, text);
    }
}

void ReelsTest::step(int count) {
    for (int i = 0; i < count; ++i) {
        // Counted before the frame runs, so a sound played during the first step carries frame 1.
        ++frame;
        frames(1);
    }
}

bool ReelsTest::runUntilIdle() {
    for (int i = 0; i < kMinute && slots->busy; ++i) step();
    return !slots->busy;
}

bool ReelsTest::runUntilIdleAnsweringWindows() {
    // Each pass steps once and then answers at most one thing; the limit is 18000 frames.
    for (int i = 0; i < 5 * kMinute && slots->busy; ++i) {
        step();
        // A bonus game on offer is handled before any window. The tap is only queued, so it takes
        // effect in the next pass's step; front() needs at least one object still open.
        if (const PickBonusLayer* bonus = PlayerView::now().bonusOnOffer) {
            tapAt(bonus->openObjects().front().tap);
            continue;
        }
        OknoManager* window = SM::shared()->returnOkno();
        if (!window) continue;
        gx::Node* button = gx::Inspector::findByName(window, "ok");
        // "close" is tried only where there is no "ok". A window with neither is left alone, and
        // the loop runs on until the spin ends or the limit is reached.
        if (!button) button = gx::Inspector::findByName(window, "close");
        if (button) gx::Inspector::tapNode(button);
    }
    return !slots->busy;
}

void ReelsTest::tapAt(gx::Vec2 point) {
    gx::TouchDispatcher& touches = gx::Director::instance().getTouchDispatcher();
    touches.queueTouch(gx::TouchPhase::Began, gx::Inspector::kTapTouchId, point);
    touches.queueTouch(gx::TouchPhase::Ended, gx::Inspector::kTapTouchId, point);
}

void ReelsTest::spinWith(const SymbolGrid& grid) {
    // Keeps the order of a paid spin: the stake, the grid, its count, and only then the reels'
    // start.
    gold->Gold_minus();
    game->grid = grid;
    for (int row = 0; row < kMaxRows; ++row) {
        for (int reel = 0; reel < kMaxReels; ++reel) {
            // The grid is indexed by row first and the targets by reel first, so grid[2][0], the
            // top left cell, goes to targets[0][2].
            slots->targets[static_cast<size_t>(reel)][static_cast<size_t>(row)] =
                grid[static_cast<size_t>(row)][static_cast<size_t>(reel)];
        }
    }
    game->proverkaLine();
    slots->StartGame();
}

std::array<ReelTimes, kMaxReels> ReelsTest::reelTimes(const std::function<void(int)>& beforeFrame) {
    std::array<ReelTimes, kMaxReels> times;
    for (int t = 1; t <= kMinute; ++t) {
        // The callback gets the frames already gone, 0 on the first pass, while the times noted
        // below start at 1.
        if (beforeFrame) beforeFrame(t - 1);
        step();
        bool allResting = true;
        for (int reel = 0; reel < kMaxReels; ++reel) {
            ReelTimes& reelTime = times[static_cast<size_t>(reel)];
            // releasedReels is a count: the reel at index 2 is released once it reaches 3. The -1
            // check keeps the first frame on which each event is seen.
            if (reelTime.released < 0 && slots->releasedReels > reel) reelTime.released = t;
            if (reelTime.landed < 0 && slots->landed[static_cast<size_t>(reel)]) reelTime.landed = t;
            // Rest is looked for only after landing, since a strip still moving could pass through
            // the resting height. A reel that never gets there within the limit keeps -1.
            if (reelTime.landed >= 0 && reelTime.rested < 0 && reelAtRest(reel)) reelTime.rested = t;
            allResting = allResting && reelTime.rested >= 0;
        }
        if (allResting) break;
    }
    return times;
}

// At rest once the landing's bounce has brought the reel's lowest sprite up to row 0's height; a highlight of
// a landed cell may run actions on it by then, so the actions do not tell.
bool ReelsTest::reelAtRest(int reel) const {
    // Only bottomY loses its fraction, towards zero: a pitch of 150 and a bottomY of 20.7 give
    // 170.
    const float rowZero = slots->pitch + std::trunc(slots->bottomY);
    // Starting from the largest float means a strip without sprites never counts as at rest.
    float lowest = std::numeric_limits<float>::max();
    for (const auto& sprite : slots->strips[static_cast<size_t>(reel)]) {
        if (sprite) lowest = std::min(lowest, sprite->getPositionY());
    }
    return std::fabs(lowest - rowZero) < 0.01f;
}

void ReelsTest::expectLandedGrid() const {
    const float rowZero = slots->pitch + std::trunc(slots->bottomY);
    for (int reel = 0; reel < slots->reels; ++reel) {
        SCOPED_TRACE(::testing::Message() << "reel " << reel + 1);
        std::vector<const SymbolSlots*> byHeight;
        for (const auto& sprite : slots->strips[static_cast<size_t>(reel)]) {
            if (sprite) byHeight.push_back(sprite.get());
        }
        // Sorting by height makes index 0 the bottom row, which is also how the grid numbers its
        // rows. The strip must hold at least as many sprites as there are rows.
        std::sort(byHeight.begin(), byHeight.end(),
                  [](const SymbolSlots* a, const SymbolSlots* b) { return a->getPositionY() < b->getPositionY(); });
        for (int row = 0; row < slots->rows; ++row) {
            SCOPED_TRACE(::testing::Message() << "row " << row);
            const SymbolSlots* cell = byHeight[static_cast<size_t>(row)];
            const int code = game->grid[static_cast<size_t>(row)][static_cast<size_t>(reel)];
            EXPECT_EQ(cell, slots->landedSprites[static_cast<size_t>(reel)][static_cast<size_t>(row)]);
            EXPECT_EQ(cell->code, code);
            EXPECT_EQ(cell->getDisplayFrameName(), slots->symbolFrames->at(std::to_string(code)).asString());
            EXPECT_NEAR(cell->getPositionY(), rowZero + static_cast<float>(row) * slots->pitch, 0.01f);
        }
    }
}

std::vector<HeardSound> ReelsTest::heard(const std::string& call, const std::string& file, int from) const {
    std::vector<HeardSound> calls;
    for (const HeardSound& sound : sounds) {
        // The added space makes the call's whole name match, so a longer name with the same
        // beginning is not taken.
        const bool named = sound.line.rfind(call + " ", 0) == 0 && sound.line.find(file) != std::string::npos;
        if (named && sound.frame >= from) calls.push_back(sound);
    }
    return calls;
}

int ReelsTest::callsOf(const std::string& line) const {
    return static_cast<int>(
        std::count_if(sounds.begin(), sounds.end(), [&line](const HeardSound& sound) { return sound.line == line; }));
}

int ReelsTest::logsContaining(const std::string& text) const {
    return static_cast<int>(std::count_if(logLines.begin(), logLines.end(), [&text](const std::string& line) {
        return line.find(text) != std::string::npos;
    }));
}

}  // namespace machine_test
