/*
 * Runs frame animations on a sprite, one engine frame at a time, and compares the names of the
 * frames shown with run-length lists. The fixture puts a sprite showing "idle" on the scene; a
 * test starts an action on it, steps the engine, and reads the frame name, the content size, the
 * number of running actions or the log. The expected counts rest on steps of 1/60 s, so a change
 * of step length or of a delay shifts them. Looping, restoring, repeating, sequencing and unusable
 * input are covered.
 */
#include <cmath>
#include <string>
#include <vector>

#include "support/EngineTest.h"
#include "engine/Animate.h"
#include "engine/Animation.h"
#include "engine/AnimationCache.h"
#include "engine/CallFunc.h"
#include "engine/RepeatForever.h"
#include "engine/Sequence.h"
#include "engine/Sprite.h"

namespace gx::test {
namespace {

class AnimateTest : public EngineTest {
protected:
    // The base set-up has to run first, because the sprite is then added to the scene. The width
    // of 50 differs from the 10 to 13 of the animation frames, so a restored "idle" also shows in
    // the content size.
    void SetUp() override {
        EngineTest::SetUp();
        sprite = Sprite::createWithSpriteFrame(frame("idle", 50));
        scene->addChild(sprite);
    }
    // Frames of different widths, so that the content size follows the frame shown.
    static SpriteFrame* frame(const std::string& name, float width) {
        return SpriteFrame::create(name, nullptr, Rect{0, 0, width, 10});
    }
    // The total length is delay times 4 times loops: 0.1 s with one loop gives 0.4 s, or 24 steps.
    static Animation* fourFrames(float delay, unsigned loops = 1) {
        return Animation::create({frame("f0", 10), frame("f1", 11), frame("f2", 12), frame("f3", 13)}, delay, loops);
    }
    // The frame shown after each of `count` frames.
    std::vector<std::string> shownOver(int count) {
        // The name is read after the step, so entry 0 is what the first step shows, not what was
        // there before it.
        std::vector<std::string> shown;
        for (int i = 0; i < count; ++i) {
            frames(1);
            shown.push_back(sprite->getDisplayFrameName());
        }
        return shown;
    }
    // Expands runs into a flat list: {{"f0", 2}, {"f1", 1}} becomes f0, f0, f1. Counts must not be
    // negative, since the cast to size_t would make them huge.
    static std::vector<std::string> repeated(const std::vector<std::pair<std::string, int>>& runs) {
        std::vector<std::string> out;
        for (const auto& [name, count] : runs) out.insert(out.end(), static_cast<size_t>(count), name);
        return out;
    }

    Sprite* sprite = nullptr;
};

TEST_F(AnimateTest, ShowsFrameKFromProgressKOverFramesAndKeepsTheLast) {
    Animate* animate = Animate::create(fourFrames(0.1f));
    EXPECT_NEAR(animate->getDuration(), 0.4, 1e-6);
    sprite->runAction(animate);
    EXPECT_EQ(sprite->getDisplayFrameName(), "idle") << "the first step comes with the next frame";

    // At 1/60 s a frame, each frame of 0.1 s lasts six steps; the 24th step ends the animation.
    EXPECT_EQ(shownOver(30), repeated({{"f0", 5}, {"f1", 6}, {"f2", 6}, {"f3", 13}}));
    EXPECT_EQ(sprite->numberOfRunningActions(), 0u);
    EXPECT_EQ(sprite->getContentSize(), (Size{13, 10})) << "no restore unless the animation asks";
}

TEST_F(AnimateTest, LoopsStartOverAndARestoringAnimationEndsOnTheOriginalFrame) {
    // The reference is held here because the same animation is played a second time after the
    // first action has ended.
    RefPtr<Animation> animation = fourFrames(0.1f, 2);
    animation->setRestoreOriginalFrame(true);
    Animate* animate = Animate::create(animation.get());
    EXPECT_NEAR(animate->getDuration(), 0.8, 1e-6);
    sprite->runAction(animate);
    // Step 24 starts the second loop on f0 and step 48 ends the action, so steps 48 to 50 show
    // idle. Only the very first run is 5 long, because step 6 already reaches 0.1 s.
    EXPECT_EQ(shownOver(50), repeated({{"f0", 5}, {"f1", 6}, {"f2", 6}, {"f3", 6},
                                       {"f0", 6}, {"f1", 6}, {"f2", 6}, {"f3", 6}, {"idle", 3}}));
    EXPECT_EQ(sprite->getContentSize(), (Size{50, 10}));

    // Stopped half-way, it restores as well.
    sprite->runAction(Animate::create(animation.get()));
    // Step 10 falls in f1, which covers steps 6 to 11, so the stop really has something to
    // restore.
    frames(10);
    sprite->stopAllActions();
    EXPECT_EQ(sprite->getDisplayFrameName(), "idle");
}

TEST_F(AnimateTest, RepeatedForeverItKeepsCyclingAndStopsWhereItIs) {
    sprite->runAction(RepeatForever::create(Animate::create(fourFrames(0.1f))));
    // A pass ends on the 24th step and the next one shows its first frame at once.
    const std::vector<std::string> cycle = repeated({{"f0", 6}, {"f1", 6}, {"f2", 6}, {"f3", 6}});
    std::vector<std::string> expected = repeated({{"f0", 5}, {"f1", 6}, {"f2", 6}, {"f3", 6}});
    // The first pass gives 23 entries and the three later ones 24 each: 23 + 72 = 95, the number
    // of steps taken below.
    for (int pass = 0; pass < 3; ++pass) expected.insert(expected.end(), cycle.begin(), cycle.end());
    EXPECT_EQ(shownOver(95), expected);

    // These are steps 96 to 103. Step 96 opens a new pass with f0 and step 102 brings f1, so the
    // stop comes during f1.
    frames(8);
    sprite->stopAllActions();
    EXPECT_EQ(sprite->getDisplayFrameName(), "f1") << "no restore unless the animation asks";
}

TEST_F(AnimateTest, InASequenceTheNextActionStartsWhenTheLastFrameIsReached) {
    // Becomes true only if the callback runs while f3 is showing, so it checks the order as well
    // as the call.
    bool called = false;
    sprite->runAction(Sequence::create(Animate::create(fourFrames(0.1f)),
                                       CallFunc::create([&] { called = sprite->getDisplayFrameName() == "f3"; })));
    frames(23);
    EXPECT_FALSE(called);
    frames(1);
    EXPECT_TRUE(called);
}

TEST_F(AnimateTest, MissingOrEmptyAnimationHasZeroLengthAndEndsAtOnce) {
    struct Case {
        const char* what;
        RefPtr<Animation> animation;
    };
    // The references keep the animations alive while earlier cases run engine frames.
    const Case cases[] = {
        {"null", nullptr},
        {"empty", Animation::create()},
        {"missing from the cache", AnimationCache::instance().animationByName("win")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Animate* animate = Animate::create(c.animation.get());
        EXPECT_EQ(animate->getDuration(), 0.0);
        sprite->runAction(animate);
        frames(1);
        // A zero-length action still needs one step to be taken off the sprite, and with no frames
        // to show it leaves "idle" in place.
        EXPECT_EQ(sprite->numberOfRunningActions(), 0u);
        EXPECT_EQ(sprite->getDisplayFrameName(), "idle");
    }

    // An unusable delay counts as none: the animation jumps to its last frame and ends.
    sprite->runAction(Animate::create(Animation::create({frame("f0", 10), frame("f1", 11)}, std::nanf(""))));
    frames(1);
    EXPECT_EQ(sprite->numberOfRunningActions(), 0u);
    EXPECT_EQ(sprite->getDisplayFrameName(), "f1");
    EXPECT_EQ(countLog("Animation: a delay of nan s per frame is not usable; using 0"), 1);
}

TEST_F(AnimateTest, NonSpriteTargetLogsAndStaysAsItIs) {
    Node* node = Node::create();
    node->setContentSize(Size{7, 7});
    scene->addChild(node);
    // 0.05 s for each of four frames is 0.2 s, or 12 steps, so the 15 steps below go past the end.
    node->runAction(Animate::create(fourFrames(0.05f)));
    frames(15);
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
    EXPECT_EQ(node->getContentSize(), (Size{7, 7}));
    // One line for the whole run, although the action was stepped many times.
    EXPECT_EQ(countLog("Animate: the target is not a sprite; nothing is shown"), 1);
}

TEST_F(AnimateTest, AnimationFromCachedFramesWithAnotherDelayRunsAtThatPace) {
    AnimationCache::instance().addAnimation(fourFrames(0.1f), "reel");
    sprite->runAction(Animate::create(AnimationCache::instance().animationWithDelay("reel", 0.05f)));
    // 0.05 s is three steps: f1 comes on step 3, f2 on step 6 and f3 on step 9, which then stays
    // to step 14.
    EXPECT_EQ(shownOver(14), repeated({{"f0", 2}, {"f1", 3}, {"f2", 3}, {"f3", 6}}));
}

}  // namespace
}  // namespace gx::test
