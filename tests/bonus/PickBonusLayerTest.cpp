/*
 * Plays bonus games of several machines by taps and checks which touches count as picks, what a
 * finished bonus leaves behind, and when saves, windows and sounds come. A test queues the outcome
 * first, taps an open object, then steps frames until the next pick is armed or the fake host has
 * its window. Results are read from the layer's state, from its node tree through the counting
 * helpers, and from the host's and the sound records. Tests that loop over machines take the layer
 * off themselves at the end of a round, since startBonus makes a new one each time.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "BonusTest.h"
#include "engine/AnimationCache.h"
#include "engine/Director.h"
#include "engine/LabelBMFont.h"
#include "engine/Sprite.h"
#include "engine/TouchDispatcher.h"
#include "rules/BonusGameDefs.h"
#include "shell/UserSettings.h"
#include "support/TouchProbe.h"

namespace bonus_test {
namespace {

using PickBonusLayerTest = BonusTest;

// Counts the nodes under `root` (itself included) that `holds`.
int countNodes(const gx::Node* root, const std::function<bool(const gx::Node*)>& holds) {
    // Visits a parent before its children and each node once. The helpers below also use it as a
    // plain tree walk, with a predicate that collects something and returns false.
    int count = holds(root) ? 1 : 0;
    for (const gx::RefPtr<gx::Node>& child : root->getChildren()) count += countNodes(child.get(), holds);
    return count;
}
// Looks at the frame name alone, so a hidden sprite counts like a visible one.
int spritesShowing(const gx::Node* root, const std::string& frame) {
    return countNodes(root, [&](const gx::Node* node) {
        const auto* sprite = dynamic_cast<const gx::Sprite*>(node);
        return sprite && sprite->getDisplayFrameName() == frame;
    });
}
int runningActions(const gx::Node* root) {
    int count = 0;
    countNodes(root, [&](const gx::Node* node) {
        count += static_cast<int>(node->numberOfRunningActions());
        return false;
    });
    return count;
}
std::vector<std::string> labelTexts(const gx::Node* root) {
    std::vector<std::string> texts;
    countNodes(root, [&](const gx::Node* node) {
        if (const auto* label = dynamic_cast<const gx::LabelBMFont*>(node)) texts.push_back(label->getString());
        return false;
    });
    return texts;
}

// A probe behind the bonus layer: it hears what the layer does not claim.
class Behind {
public:
    // The probe listens from here until the destructor removes it, so the scope of a Behind object
    // decides which taps it can hear.
    explicit Behind(int priority) : probe_(gx::test::TouchProbe::create("behind", false, calls)) {
        gx::Director::instance().getTouchDispatcher().addTargetedDelegate(probe_.get(), priority, false);
    }
    ~Behind() { gx::Director::instance().getTouchDispatcher().removeDelegate(probe_.get()); }
    bool heard() const { return !calls.empty(); }

    // Declared before probe_ because members are built in this order: the list has to exist when
    // the constructor hands it to the probe, and it outlives the probe's reference at destruction.
    std::vector<std::string> calls;

private:
    gx::RefPtr<gx::test::TouchProbe> probe_;
};

TEST_F(PickBonusLayerTest, OnlyAnArmedTouchOnAClosedObjectIsClaimed) {
    ASSERT_NE(startBonus(3), nullptr);
    // Kept for later: once the object is opened, openObjects no longer lists it, and the test
    // still has to tap the same place.
    const gx::Vec2 first = layer->openObjects()[0].tap;
    {
        // The block ends the probe's life before the won pick below, so each part of the test
        // starts with a probe that has heard nothing.
        Behind behind(100);
        layer->touchOn = false;
        tapAndStep(first);
        EXPECT_TRUE(behind.heard()) << "a touch while no pick is armed passes on";
        EXPECT_FALSE(layer->state().isOpened[0]);
        layer->touchOn = true;
    }
    scriptRegular(true);
    tapAndStep(first);
    ASSERT_TRUE(layer->state().isOpened[0]);
    ASSERT_TRUE(stepUntilArmedOrEnded());
    // The one won pick brought stade to 1. Neither of these taps may move it on or disarm the
    // layer, so the player can still pick another object.
    for (const gx::Vec2 point : {first, gx::Vec2{1.0f, 1.0f}}) {
        Behind behind(100);
        tapAndStep(point);
        EXPECT_TRUE(behind.heard()) << "an opened object or no object at all";
        EXPECT_EQ(layer->state().stade, 1);
        EXPECT_TRUE(layer->touchOn);
    }
}

// Two fingers on two objects in one frame: the first takes the pick, the second finds it taken.
TEST_F(PickBonusLayerTest, TwoFingersInOneFramePickOneObject) {
    ASSERT_NE(startBonus(3), nullptr);
    const std::vector<PickBonusLayer::OpenObject> objects = layer->openObjects();
    // Two answers are queued although one pick is expected; the one left over at the end shows
    // that the second finger drew nothing.
    scriptRegular(false);
    scriptRegular(false);
    gx::TouchDispatcher& touches = gx::Director::instance().getTouchDispatcher();
    // Both touches are queued before the step, so the same frame dispatches them, object 0 first.
    touches.queueTouch(gx::TouchPhase::Began, 0, objects[0].tap);
    touches.queueTouch(gx::TouchPhase::Began, 1, objects[1].tap);
    step();
    stepUntil([this] { return !host.windows.empty(); });
    // The extra five seconds give a second save or window time to show up before the counts are
    // checked.
    step(framesIn(5.0f));
    EXPECT_EQ(host.saves.size(), 1u);
    EXPECT_EQ(host.windows.size(), 1u);
    EXPECT_TRUE(layer->state().isOpened[0]);
    EXPECT_FALSE(layer->state().isOpened[1]);
    EXPECT_EQ(bonusDraws.lrand.size(), 1u) << "one pick drew";
}

// Machine 1's super game takes its pick but lets the touch go on to whoever is behind.
TEST_F(PickBonusLayerTest, MachineOnesSuperTouchPicksAndPassesOn) {
    ASSERT_NE(startBonus(1), nullptr);
    // This game has five regular picks before the super game, where the other multi-stage tests
    // here, apart from machine 15's, play four.
    for (int i = 0; i < 5; ++i) {
        scriptRegular(true);
        pickFirstOpen();
        ASSERT_TRUE(stepUntilArmedOrEnded());
    }
    ASSERT_TRUE(layer->state().superPhase());
    // Added after the regular picks, so what it hears can only come from the super pick's tap.
    Behind behind(1);
    scriptSuper(true);
    pickFirstOpen();
    EXPECT_TRUE(behind.heard());
    ASSERT_TRUE(stepUntil([this] { return !host.windows.empty(); }));
    // The five regular prizes come to 29 and the super prize adds 50, so the single save is 79
    // points. The sum relies on the prizes keeping their list order.
    EXPECT_EQ(host.saves, (std::vector<int64_t>{2 + 5 + 5 + 7 + 10 + 50}));
}

// Where a touch picks an object, as fractions of its box from the lower left corner.
TEST_F(PickBonusLayerTest, EachGameHitsItsObjectsInItsOwnZone) {
    struct Case {
        int machine;
        float fx, fy;
        bool hit;
    };
    // A fraction above 1 or below 0 lies outside the box. For machine 2, 1.29 is a point 29% of
    // the height above the top edge and still hits, while 1.31 misses; such pairs pin the limit
    // from both sides.
    const Case cases[] = {
        {3, 0.5f, 0.5f, true},  {3, 0.5f, 1.02f, false},                           // the box itself
        {2, 0.5f, 1.29f, true}, {2, 0.5f, 1.31f, false}, {2, 1.0f, 0.5f, false},   // widened up to 1.3 heights
        {9, 0.5f, 1.39f, true}, {9, 0.5f, 1.41f, false},                           // to 1.4 heights
        {7, 0.2f, 0.2f, true},  {7, 0.5f, 0.6f, false},  {7, 0.85f, 0.2f, false},  // the lower left part only
        {1, -0.5f, 0.5f, true}, {1, 1.9f, 0.5f, true},   {1, 2.1f, 0.5f, false},   // a rope width either side
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("machine " + std::to_string(c.machine) + " at (" + std::to_string(c.fx) + ", " +
                     std::to_string(c.fy) + ")");
        ASSERT_NE(startBonus(c.machine), nullptr);
        const gx::Node* object = layer->openObjects()[0].node;
        const gx::Rect box = object->boundingBox();
        // boundingBox is in the coordinates of the object's parent, so the point is worked out
        // there and the parent converts it to the world space that a tap uses.
        const gx::Vec2 local{box.getMinX() + c.fx * box.size.width, box.getMinY() + c.fy * box.size.height};
        scriptRegular(true);
        tapAndStep(object->getParent()->convertToWorldSpace(local));
        EXPECT_EQ(layer->state().isOpened[0], c.hit);
        // A tap that misses leaves its scripted answer in the queue, where the next case would
        // take it for its own pick.
        bonusDraws.lrand.clear();
        layer->removeFromParent();
        layer = nullptr;
    }
}

// Whatever a bonus left, the next one starts closed, at 0 points, with no pop-up, shine, figure or loop of
// the last one left over.
TEST_F(PickBonusLayerTest, ASecondBonusStartsCleanAndNothingOfTheFirstStays) {
    for (int machine : {3, 6, 7, 10}) {
        SCOPED_TRACE("machine " + std::to_string(machine));
        ASSERT_NE(startBonus(machine), nullptr);
        // The idle counts are taken two seconds after the opening, and those of the second bonus
        // after the same wait, so both are compared at the same point of the idle loops.
        step(framesIn(2.0f));
        const int idleActions = runningActions(layer.get());
        const int nodes = countNodes(layer.get(), [](const gx::Node*) { return true; });
        for (int i = 0; i < 4; ++i) {
            scriptRegular(true);
            pickFirstOpen();
            ASSERT_TRUE(stepUntilArmedOrEnded());
        }
        scriptSuper(false);
        pickFirstOpen();
        ASSERT_TRUE(stepUntil([this] { return !host.windows.empty(); }));
        step(framesIn(5.0f));
        EXPECT_EQ(
            countNodes(layer.get(), [](const gx::Node* node) { return node->getTag() == PickBonusLayer::kPopupTag; }),
            0)
            << "the pop-ups went with the bonus";

        // Done by hand instead of through reopenBonus, which would also arm the pick; the second
        // bonus is only opened and looked at.
        host = FakeHost{};
        host.clock = &frame;
        host.layer = layer.get();
        // Zeros for the second opening's shuffle, since the queue that startBonus filled was for
        // the first one.
        bonusDraws.queue.assign(24, 0);
        layer->openBonusGame(3);
        step(framesIn(2.0f));
        EXPECT_EQ(layer->openObjects().size(), 4u);
        EXPECT_EQ(layer->state().points(), 0);
        EXPECT_FALSE(layer->state().superPhase());
        // Compared with the first bonus rather than with 0, because an idle game may have loops of
        // its own. An action that had survived would raise the sum, and a leftover node would
        // raise the count checked next.
        EXPECT_EQ(runningActions(layer.get()), idleActions) << "no loop of the last bonus runs on";
        EXPECT_EQ(countNodes(layer.get(), [](const gx::Node*) { return true; }), nodes) << "nothing it made stays";
        const std::vector<std::string> labels = labelTexts(layer.get());
        // The label is looked up by its full text for the current bet and 0 points, so a total
        // left from the first bonus would not match.
        EXPECT_NE(std::find(labels.begin(), labels.end(), stavkaLabelText(totalBetNow(), 0)), labels.end());
        layer->removeFromParent();
        layer = nullptr;
    }
}

TEST_F(PickBonusLayerTest, MachineSevenKeepsOneShineAndOneEffect) {
    ASSERT_NE(startBonus(7), nullptr);
    for (int i = 0; i < 2; ++i) {
        scriptRegular(true);
        pickFirstOpen();
        // A fixed ten frames pass after each tap, without waiting for the pick to be armed again.
        // The counts below are for the whole layer, so a second copy of either sprite would give
        // 2.
        step(10);
    }
    EXPECT_EQ(spritesShowing(layer.get(), "Duzevo_rivov_Bonus_blesk.png"), 1);
    EXPECT_EQ(spritesShowing(layer.get(), "Duzevo_rivov_Bonus_schemcushina_luci.png"), 1);
}

// The second chest is the second of the two, with its own frames.
TEST_F(PickBonusLayerTest, MachineSevensSecondChestOpensItself) {
    ASSERT_NE(startBonus(7), nullptr);
    for (int i = 0; i < 4; ++i) {
        scriptRegular(true);
        pickFirstOpen();
        ASSERT_TRUE(stepUntilArmedOrEnded());
    }
    ASSERT_TRUE(layer->state().superPhase());
    scriptSuper(false);
    // Taps the second chest directly, because pickFirstOpen would take the first one.
    tapAndStep(layer->openObjects()[1].tap);
    step(2);
    // The opened second chest shows a frame of its own set, while the first still shows its first
    // frame. That catches a game that animates the wrong chest or uses the other's frames.
    EXPECT_EQ(spritesShowing(layer.get(), "Duzevo_rivov_Bonus_sunduk_2_3.png"), 1);
    EXPECT_EQ(spritesShowing(layer.get(), "Duzevo_rivov_Bonus_sunduk_1_1.png"), 1);
    // 24 is the sum of the four won prizes; the lost super pick adds nothing to it.
    EXPECT_EQ(host.saves, (std::vector<int64_t>{24}));
}

// "USER_SETTING_7" on when play starts: four wins and a lost super pick, whatever the draws; the end writes
// the setting off into the file, and the next bonus draws.
TEST_F(PickBonusLayerTest, MachineFoursScriptedBonusWinsFourAndEndsTheScript) {
    // Has to be set before startBonus, as the setting counts when play starts.
    UserSettings::shared()->setStringForKey("USER_SETTING_7", "23");
    ASSERT_NE(startBonus(4), nullptr);
    const auto& prizes = layer->state().prizes;
    const int64_t sum = prizes[0] + prizes[1] + prizes[2] + prizes[3];
    // Counted after the opening, so draws taken while the game was set up do not matter to the
    // comparison at the end.
    const int drawsAtOpening = bonusDraws.lrandTaken;
    for (int i = 0; i < 5; ++i) {
        // 99 would lose a drawn pick, so four wins are possible only if the answers are not used.
        // The fifth round is the super pick, after which the wait ends on the window instead of on
        // a new pick.
        bonusDraws.lrand.push_back(99);
        pickFirstOpen();
        ASSERT_TRUE(stepUntilArmedOrEnded());
    }
    EXPECT_EQ(host.saves, (std::vector<int64_t>{sum}));
    ASSERT_EQ(host.windows.size(), 1u);
    EXPECT_TRUE(host.windows[0].completed);
    EXPECT_EQ(bonusDraws.lrandTaken, drawsAtOpening) << "a scripted pick draws nothing";
    // The value in memory and the one in the file are checked apart, since clearing the setting
    // alone would not prove that it was written out.
    EXPECT_FALSE(UserSettings::shared()->getBoolForKey("USER_SETTING_7"));
    EXPECT_EQ(fileEntries().at("USER_SETTING_7"), "0") << "written to the file at the end";

    reopenBonus();
    // The answers that the scripted bonus never took are still queued; clearing them leaves
    // exactly one for this pick.
    bonusDraws.lrand.clear();
    scriptRegular(false);
    pickFirstOpen();
    EXPECT_FALSE(layer->state().isWin) << "the next bonus draws";
}

// A named animation that the package lacks plays as no time: the grandmother's super pick still ends the
// bonus, and the cache names the missing animation once.
TEST_F(PickBonusLayerTest, AMissingAnimationTakesNoTimeAndIsLoggedOnce) {
    ASSERT_NE(startBonus(15), nullptr);
    // Taken out once the game is open and before the super pick, which is the stage that plays
    // them.
    gx::AnimationCache::instance().removeAnimationByName("bonus_zoza_babka_3");
    gx::AnimationCache::instance().removeAnimationByName("bonus_zoza_babka_4_1");
    for (int i = 0; i < 5; ++i) {
        scriptRegular(true);
        pickFirstOpen();
        ASSERT_TRUE(stepUntilArmedOrEnded());
    }
    scriptSuper(true);
    pickFirstOpen();
    ASSERT_TRUE(stepUntil([this] { return !host.windows.empty(); }, 5.0f));
    // One second is 60 frames and the limit is 72, so 12 frames are spare; a wait for either
    // animation's usual length is meant to overrun that.
    EXPECT_LE(host.saveFrames[0] - pickFrame, framesIn(1.2f)) << "the stage ends 1 s after her animations";
    EXPECT_EQ(logsContaining("no animation named 'bonus_zoza_babka_3'"), 1);
    // The five regular prizes make 31, and the super prize of 50 brings the window to 81 points.
    EXPECT_EQ(host.windows[0].points, 2 + 5 + 7 + 7 + 10 + 50);
    EXPECT_TRUE(host.windows[0].completed);
}

}  // namespace
}  // namespace bonus_test

namespace bonus_test {
namespace {

// The sounds of a won and of a lost first pick, each with its delay from the pick; machine 5 plays none.
TEST_F(PickBonusLayerTest, EachGameSoundsItsPicksOnItsOwnTiming) {
    struct Heard {
        const char* file;
        float seconds;
    };
    struct Case {
        int machine;
        std::vector<Heard> won;
        std::vector<Heard> lost;
    };
    // Delays are in seconds from the frame of the pick. Each list is complete: a sound that is not
    // in it fails the count check, which is how the empty lists of machine 5 test for silence.
    const Case cases[] = {
        {1, {{"Bonus_win.wav", 0.9f}}, {{"Bonus_fail.wav", 0.9f}}},
        {2, {{"dedivi_dave_bonus_open.wav", 0.0f}, {"Bonus_win.wav", 0.4f}},
         {{"dedivi_dave_bonus_open.wav", 0.0f}, {"Bonus_fail.wav", 0.4f}}},
        {3, {{"Vodara_bonus_sunduk_open.wav", 0.0f}, {"Bonus_win.wav", 0.2f}},
         {{"Vodara_bonus_sunduk_open.wav", 0.0f}, {"Bonus_fail.wav", 0.2f}}},
        {4, {{"Bonus_win.wav", 0.0f}}, {{"Bonus_fail.wav", 0.0f}}},
        {5, {}, {}},
        {6, {{"Vorozava_bonus_open.wav", 0.0f}, {"Bonus_win.wav", 0.85f}},
         {{"Vorozava_bonus_open.wav", 0.0f}, {"Vorozava_bonus_fail.wav", 1.5f}}},
        {7, {{"Bonus_win.wav", 0.0f}}, {{"Bonus_fail.wav", 0.0f}}},
        {9, {{"Bonus_win.wav", 0.0f}}, {{"Bonus_fail.wav", 0.0f}}},
        // The package has no file of machine 10's cover sound, so the audio engine hears none.
        {10, {{"Bonus_win.wav", 0.1f}}, {{"Bonus_fail.wav", 0.1f}}},
        {15, {{"Bonus_win.wav", 0.6f}}, {{"Bonus_fail.wav", 0.6f}}},
    };
    for (const Case& c : cases) {
        for (const bool won : {true, false}) {
            SCOPED_TRACE("machine " + std::to_string(c.machine) + (won ? ", won" : ", lost"));
            // With this setting on, machine 4 would play its script and ignore the scripted
            // outcome, so the lost case could not be reached.
            UserSettings::shared()->setBoolForKey("USER_SETTING_7", false);
            ASSERT_NE(startBonus(c.machine), nullptr);
            const int from = frame;
            scriptRegular(won);
            pickFirstOpen();
            // Two seconds reach past the latest sound in the table, machine 6's failure at 1.5 s.
            step(framesIn(2.0f));
            std::vector<std::string> played;
            for (const machine_test::HeardSound& sound : sounds) {
                // Sounds of the frame before the tap belong to the opening and are left out; the
                // pick is delivered in the next frame.
                if (sound.frame > from && sound.line.rfind("playEffect ", 0) == 0) played.push_back(sound.line);
            }
            const std::vector<Heard>& expected = won ? c.won : c.lost;
            ASSERT_EQ(played.size(), expected.size()) << (played.empty() ? "" : played.front());
            for (const Heard& heard : expected) {
                // The loop variable hides the fixture's method of the same name, hence the
                // explicit this.
                const std::vector<machine_test::HeardSound> calls = this->heard("playEffect", heard.file, from + 1);
                ASSERT_EQ(calls.size(), 1u) << heard.file;
                // Two frames either way are allowed. For 1.5 s the target is 90 frames after the
                // pick, so 88 to 92 pass.
                EXPECT_LE(std::abs(calls[0].frame - pickFrame - framesIn(heard.seconds)), 2) << heard.file;
            }
            bonusDraws.lrand.clear();
            layer->removeFromParent();
            layer = nullptr;
        }
    }
}

}  // namespace
}  // namespace bonus_test
