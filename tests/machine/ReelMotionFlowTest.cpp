#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/ReelsTest.h"
#include "engine/AudioEngine.h"
#include "machine/KorobkaLoad.h"
#include "machine/SlotsGame.h"
#include "machine/SymbolSlots.h"
#include "rules/ReelMotion.h"
#include "rules/SaveType.h"
#include "shell/AppDelegate.h"
#include "shell/ParseManager.h"

namespace machine_test {
namespace {

constexpr int S = kScatterCode;
const SymbolGrid kNothing = fromTop({2, 5, 7, 3, 5}, {8, 4, 9, 2, 7}, {1, 3, 6, 1, 4});
// Reels 2, 3 and 4 of an anticipating machine wait for more scatters; reel 5 needs two before it.
const SymbolGrid kScatterOnReelOne = fromTop({2, 5, 7, 3, 5}, {S, 4, 9, 2, 7}, {1, 3, 6, 1, 4});

// The lift lasts 0.2 s; reel 1 goes on the first spinning frame after it.
constexpr int kFirstRelease = 12;
constexpr int kNoHurry = -1;

using ReelMotionFlow = ReelsTest;

// Frames at 1/60 s from the tap: when each reel is let go, lands and rests, normal and hurried, with and
// without anticipation. A hurry comes before the frame it names (0: at the tap).
TEST_F(ReelMotionFlow, EachReelStartsStopsAndBouncesOnItsFrame) {
    struct Case {
        const char* what;
        int machine;
        const SymbolGrid* grid;
        int hurryAt;
        std::vector<int> releaseGaps;  // frames between the releases of reels 1 and 2, 2 and 3, ...
        int fallMin, fallMax;          // frames from a release to its landing
        int bounce;                    // frames from a landing to the rest
    };
    const Case cases[] = {
        {"plain machine", 1, &kNothing, kNoHurry, {12, 12, 12, 12}, 20, 28, 12},
        {"hurried at the tap", 1, &kNothing, 0, {3, 3, 3, 3}, 4, 9, 1},
        {"machine 7, a scatter on reel 1", 7, &kScatterOnReelOne, kNoHurry, {72, 72, 72, 12}, 20, 28, 12},
        {"machine 7, a scatter on reel 1, hurried at the tap", 7, &kScatterOnReelOne, 0, {3, 3, 3, 3}, 4, 9, 1},
        {"machine 7, hurried a third of a second into the first 1.2 s wait", 7, &kScatterOnReelOne,
         kFirstRelease + 20, {23, 3, 3, 3}, 4, 28, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        open(c.machine);
        spinWith(*c.grid);
        const std::array<ReelTimes, kMaxReels> times = reelTimes([&](int t) {
            if (t == c.hurryAt) slots->speedUpForSlots();
        });
        EXPECT_NEAR(times[0].released, kFirstRelease, 1);
        for (int reel = 0; reel < kMaxReels; ++reel) {
            SCOPED_TRACE(::testing::Message() << "reel " << reel + 1);
            const ReelTimes& t = times[static_cast<size_t>(reel)];
            if (reel > 0) {
                EXPECT_NEAR(t.released - times[static_cast<size_t>(reel) - 1].released,
                            c.releaseGaps[static_cast<size_t>(reel) - 1], 1);
                EXPECT_GT(t.landed, times[static_cast<size_t>(reel) - 1].landed) << "the reels land left to right";
            }
            EXPECT_GE(t.landed - t.released, c.fallMin);
            EXPECT_LE(t.landed - t.released, c.fallMax);
            EXPECT_NEAR(t.rested - t.landed, c.bounce, 1);
        }
        ASSERT_TRUE(runUntilIdle());
        expectLandedGrid();
    }
}

// The landing test is "at or below" the threshold 0.2 H + b. On heights that are multiples of 200 both are
// whole numbers, and a hurried marker (falling 0.2 H a frame from a whole-numbered wrap) can stand on the
// threshold itself: on 600 pixels a hurry 24 or 40 frames after the tap makes one.
TEST_F(ReelMotionFlow, AtEveryWindowHeightEveryLandedReelShowsTheCreditedGrid) {
    const int heights[] = {600, 768, 800, 1000, 1200, 1536};
    const int hurries[] = {kNoHurry, 0, 15, 24, 40};
    int onTheThreshold = 0;
    for (int height : heights) {
        open(1, static_cast<float>(height * 4 / 3), static_cast<float>(height));
        const float threshold = kLandingShare * static_cast<float>(height) + slots->bottomY;
        for (int hurryAt : hurries) {
            SCOPED_TRACE(::testing::Message() << "H " << height << ", hurry before frame " << hurryAt);
            machineScene->StartGameInput();
            ASSERT_TRUE(slots->busy);
            reelTimes([&](int t) {
                if (t == hurryAt) slots->speedUpForSlots();
                for (int reel = 0; reel < slots->releasedReels; ++reel) {
                    const int marker = slots->stopMarker[static_cast<size_t>(reel)];
                    if (slots->landed[static_cast<size_t>(reel)] || marker == SlotsGame::kNoMarker) continue;
                    const float y =
                        slots->strips[static_cast<size_t>(reel)][static_cast<size_t>(marker)]->getPositionY();
                    onTheThreshold += y == threshold ? 1 : 0;
                }
            });
            ASSERT_TRUE(runUntilIdle());
            expectLandedGrid();
        }
    }
    EXPECT_GT(onTheThreshold, 0) << "some marker stood exactly on its threshold";
}

TEST_F(ReelMotionFlow, AReelLandsOnlyAfterTheSpinsSaveHasAnswered) {
    open(1);
    parse->setSaveContinuation(SaveType::Spin, nullptr);
    spinWith(kNothing);
    step(5 * 60);
    EXPECT_TRUE(slots->spinning);
    EXPECT_EQ(slots->releasedReels, 0) << "without the save's answer the reels spin on";
    slots->endConnectParse();
    ASSERT_TRUE(runUntilIdle());
    expectLandedGrid();
}

// The app goes to the background in the middle of a spin: nothing moves while it is away, and the spin ends
// as it would have when it comes back.
TEST_F(ReelMotionFlow, ASpinSentToTheBackgroundAndBackLandsOnItsGrid) {
    open(7);
    machineScene->StartGameInput();
    step(kFirstRelease + 20);
    ASSERT_TRUE(slots->stopping);
    AppDelegate app;
    app.applicationDidEnterBackground();
    const float y = slots->strips[0][0]->getPositionY();
    const int released = slots->releasedReels;
    step(10 * 60);
    EXPECT_EQ(slots->strips[0][0]->getPositionY(), y);
    EXPECT_EQ(slots->releasedReels, released);
    app.applicationWillEnterForeground();
    ASSERT_TRUE(runUntilIdle());
    expectLandedGrid();
}

TEST_F(ReelMotionFlow, TheHurryActsOncePerSpin) {
    open(1);
    spinWith(kNothing);
    step(kFirstRelease + 2);
    slots->speedUpForSlots();
    const int stops = callsOf("stopAllEffects");
    EXPECT_FLOAT_EQ(slots->stopStep, 0.2f * 768.0f);
    slots->speedUpForSlots();
    EXPECT_EQ(callsOf("stopAllEffects"), stops) << "a second hurry stops no sound";
    ASSERT_TRUE(runUntilIdle());
    spinWith(kNothing);
    EXPECT_FALSE(slots->hurried) << "the next spin may be hurried again";
    EXPECT_FLOAT_EQ(slots->stopStep, 0.046f * 768.0f);
    ASSERT_TRUE(runUntilIdle());
}

// On machine 7 a scatter on reel 1 makes reels 2 to 4 wait 1.2 s each: the anticipation sound loops 0.7 s into
// the first wait, the spin loop returns 0.7 s into the first ordinary one, and reel 1's landing adds the
// machine's scatter sound to the second set's landing sound.
TEST_F(ReelMotionFlow, AnticipationSwitchesTheSpinSoundAndScattersSoundOnLanding) {
    open(7);
    const int start = frame;
    spinWith(kScatterOnReelOne);
    const std::array<ReelTimes, kMaxReels> times = reelTimes();
    const std::vector<HeardSound> anticipation = heard("playEffect", "Slots_docrutka_1.wav loop=1", start);
    ASSERT_EQ(anticipation.size(), 1u);
    EXPECT_NEAR(anticipation[0].frame - start, times[0].released + 42, 1);
    const std::vector<HeardSound> spinLoops = heard("playEffect", "Slots_spin_2.wav loop=1", start);
    ASSERT_EQ(spinLoops.size(), 2u) << "at the tap, and back after the anticipation";
    EXPECT_EQ(spinLoops[0].frame, start);
    EXPECT_NEAR(spinLoops[1].frame - start, times[3].released + 42, 1);
    const std::vector<HeardSound> landings = heard("playEffect", "Slots_baraban_2.wav", start);
    ASSERT_EQ(landings.size(), 5u);
    for (int reel = 0; reel < kMaxReels; ++reel) {
        EXPECT_EQ(landings[static_cast<size_t>(reel)].frame - start, times[static_cast<size_t>(reel)].landed);
    }
    const std::vector<HeardSound> scatterLandings = heard("playEffect", "Duzevo_rivov_baraban_symbol_bonus.wav", start);
    ASSERT_EQ(scatterLandings.size(), 1u);
    EXPECT_EQ(scatterLandings[0].frame - start, times[0].landed);
    EXPECT_TRUE(heard("playEffect", "Slots_baraban.wav", start).empty());
}

// With a frame clock faster than 60 frames a second the reels (which move by frames) stop before the last
// wait's sound switch (which runs on time) is due: the reels' stop cancels it, so the spin loop does not play
// on through the idle machine.
TEST_F(ReelMotionFlow, TheReelsStopCancelsTheSoundSwitchStillPending) {
    open(7);
    spinWith(kScatterOnReelOne);
    for (int i = 0; i < 60 * 240 && slots->busy; ++i) {
        ++frame;
        frames(1, 1.0 / 240.0);
    }
    ASSERT_FALSE(slots->busy);
    EXPECT_EQ(slots->getActionByTag(SlotsGame::kSoundSwitchTag), nullptr);
    frames(240, 1.0 / 240.0);
    const std::vector<std::string>& recorded = gx::AudioEngine::instance().recorded();
    const auto lastStop = std::find(recorded.rbegin(), recorded.rend(), "stopAllEffects");
    ASSERT_NE(lastStop, recorded.rend());
    for (auto line = recorded.rbegin(); line != lastStop; ++line) {
        EXPECT_EQ(line->find("loop=1"), std::string::npos) << *line;
    }
}

}  // namespace
}  // namespace machine_test
