/*
 * Checks on which frames a node's timers tick and when they stop. The fixture numbers the frames
 * as it runs them, and the timer callbacks append the current number to a shared list, so a whole
 * tick pattern can be compared at once. Numbering starts again at 1 with each call of the helper,
 * while the list grows until a test clears it.
 */
#include <vector>

#include "support/EngineTest.h"
#include "engine/Node.h"

namespace gx::test {
namespace {

class SchedulerTest : public EngineTest {
protected:
    // Frame numbers (1-based, counted from the frame after scheduling) on which `key` ticked.
    std::vector<int> ticksOver(Node* node, int frameCount) {
        for (int f = 1; f <= frameCount; ++f) {
            // Set before the frame runs, because the callbacks read it while the frame is in
            // progress.
            current = f;
            frames(1);
        }
        (void)node;
        return fired;
    }
    int current = 0;
    std::vector<int> fired;
};

TEST_F(SchedulerTest, TimerTickPatterns) {
    struct Case {
        const char* what;
        float interval;
        unsigned repeat;
        float delay;
        std::vector<int> expectedFrames;
    };
    // The repeat count excludes the first tick, so 9 gives ten. At 60 frames a second 0.05 s is
    // three frames, a delay of 0.03 s has passed by frame 2, and one second ends on frame 60.
    const Case cases[] = {
        {"ten ticks of 0.05 s", 0.05f, 9, 0.0f, {3, 6, 9, 12, 15, 18, 21, 24, 27, 30}},
        {"twenty per frame, the first after 0.03 s", 0.0f, 19, 0.03f,
         {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21}},
        {"once after one second", 0.0f, 0, 1.0f, {60}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fired.clear();
        Node* node = Node::create();
        scene->addChild(node);
        node->schedule("tick", [this](float) { fired.push_back(current); }, c.interval, c.repeat, c.delay);
        EXPECT_EQ(ticksOver(node, 80), c.expectedFrames);
        // A timer that has used up its repeats takes itself off the schedule.
        EXPECT_FALSE(node->isScheduled("tick"));
        node->removeFromParent();
    }
}

TEST_F(SchedulerTest, RescheduleRestartsAndUnscheduleStops) {
    Node* node = Node::create();
    scene->addChild(node);
    node->schedule("tick", [this](float) { fired.push_back(current); }, 0.05f, 9, 0.0f);
    ticksOver(node, 4);  // ticked at frame 3
    // A re-schedule from inside its own tick restarts the count with the new values.
    node->schedule("tick", [this, node](float) {
        fired.push_back(current);
        // The list already holds the 3 from before, so this is true on the new timer's first tick.
        // One repeat then means two more ticks, on frames 2 and 3.
        if (fired.size() == 2) {
            node->schedule("tick", [this](float) { fired.push_back(current); }, 0.0f, 1, 0.0f);
        }
    }, 0.0f, 5, 0.0f);
    ticksOver(node, 6);
    EXPECT_EQ(fired, (std::vector<int>{3, 1, 2, 3}));
    fired.clear();
    node->schedule("tick", [this](float) { fired.push_back(current); }, 0.0f, Node::kRepeatForever, 0.0f);
    ticksOver(node, 2);
    node->unschedule("tick");
    ticksOver(node, 3);
    EXPECT_EQ(fired, (std::vector<int>{1, 2}));
}

TEST_F(SchedulerTest, FrameUpdateOncePerFrameAndStopsWithCleanup) {
    struct Counter : Node {
        int calls = 0;
        void update(float) override { ++calls; }
    };
    auto* counter = new Counter();
    counter->autorelease();
    // Holds the node after its removal, so that its counter can still be read.
    RefPtr<Counter> keep(counter);
    scene->addChild(counter);
    counter->scheduleUpdate();
    // Scheduling twice must not double the updates: five frames give 5, not 10.
    counter->scheduleUpdate();
    frames(5);
    EXPECT_EQ(counter->calls, 5);
    counter->removeFromParent();
    frames(2);
    EXPECT_EQ(counter->calls, 5);
}

}  // namespace
}  // namespace gx::test
