/*
 * Drives the touch dispatcher with simulated fingers and compares the exact list of handler calls.
 * Probes are registered directly with a priority, while layers register themselves as they enter
 * the scene. Both append "name:event" to one shared list, so its order shows who was asked, who
 * claimed and who was left out. Hooks on the probes and layers add, remove or reorder delegates in
 * the middle of a dispatch, where the change has to wait or take effect without upsetting the
 * touch being delivered.
 */
#include <cstdio>
#include <string>
#include <vector>

#include "support/EngineTest.h"
#include "support/TouchProbe.h"
#include "engine/Layer.h"
#include "engine/LayerColor.h"

namespace gx::test {
namespace {

using Calls = std::vector<std::string>;

constexpr Vec2 kPoint{100.0f, 100.0f};

// A touch-enabled layer that records its handler calls like TouchProbe.
class RecordingLayer : public Layer {
public:
    // Keeps a pointer to the caller's list, which must therefore outlive the layer's handler
    // calls. Touch is enabled here, but the layer hears nothing until it enters the running scene.
    static RecordingLayer* create(std::string name, Calls& calls, bool claims = false) {
        RecordingLayer* layer = make<RecordingLayer>();
        layer->name_ = std::move(name);
        layer->calls_ = &calls;
        layer->claims = claims;
        layer->setTouchEnabled(true);
        return layer;
    }
    ~RecordingLayer() override {
        if (onDestroyed) onDestroyed();
    }
    // Records the call before running the hook, so a hook can count on its own entry being in the
    // list. The claim is read after the hook, which may thus still change it, and which must not
    // have destroyed the layer.
    bool onTouchBegan(Touch* touch) override {
        calls_->push_back(name_ + ":began");
        if (onBegan) onBegan(touch);
        return claims;
    }
    void onTouchEnded(Touch*) override { calls_->push_back(name_ + ":ended"); }

    std::function<void(Touch*)> onBegan;
    std::function<void()> onDestroyed;
    bool claims = false;

private:
    std::string name_;
    Calls* calls_ = nullptr;
};

class TouchTest : public EngineTest {
protected:
    // Registers a probe with the dispatcher; lower priorities are asked first. Swallowing defaults
    // to true but has an effect only when the probe also claims the touch.
    TouchProbe* probe(const std::string& name, int priority, bool claims = false, bool swallows = true) {
        TouchProbe* p = TouchProbe::create(name, claims, calls);
        touchDispatcher().addTargetedDelegate(p, priority, swallows);
        return p;
    }
    // Began, moved and ended of one finger, then a stray move of the same id after it ended.
    void stroke() {
        touch(TouchPhase::Began, kPoint);
        touch(TouchPhase::Moved, kPoint);
        touch(TouchPhase::Ended, kPoint);
        // A delegate still tied to the finger would record a further "moved" here, so the expected
        // lists also prove that ending a touch releases its claim.
        touch(TouchPhase::Moved, kPoint);
    }

    Calls calls;
};

TEST_F(TouchTest, AsksFromMostNegativePriorityAndNewestFirstAmongEquals) {
    probe("a", 0);
    probe("b", -10);
    probe("c", 0);
    probe("d", 5);
    probe("e", -10);
    touch(TouchPhase::Began, kPoint);
    // None of the probes claims, so all five are asked: the -10 pair with the later e first, then
    // c before a at 0, then d at 5.
    EXPECT_EQ(calls, (Calls{"e:began", "b:began", "c:began", "a:began", "d:began"}));
}

TEST_F(TouchTest, ClaimingAndSwallowing) {
    struct Case {
        const char* what;
        bool firstClaims;
        bool firstSwallows;
        bool secondClaims;
        Calls expected;
    };
    const Case cases[] = {
        {"a swallowing claim hides the touch from later delegates", true, true, true,
         {"first:began", "first:moved", "first:ended"}},
        {"a claim without swallowing lets later delegates claim too", true, false, true,
         {"first:began", "second:began", "first:moved", "second:moved", "first:ended", "second:ended"}},
        {"a delegate that does not claim gets no later events", false, true, true,
         {"first:began", "second:began", "second:moved", "second:ended"}},
        {"an unclaimed touch is only offered", false, true, false, {"first:began", "second:began"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Probes of the previous case would otherwise still be asked and would add their calls to
        // the same list.
        touchDispatcher().removeAllDelegates();
        calls.clear();
        probe("first", -1, c.firstClaims, c.firstSwallows);
        probe("second", 0, c.secondClaims);
        stroke();
        EXPECT_EQ(calls, c.expected);
    }
}

TEST_F(TouchTest, TouchKeepsItsLocationsAndFingersAreTrackedApart) {
    TouchProbe* left = probe("left", 0, true);
    // The hook decides the claim by position: finger 1 begins at x = 10 and is claimed and
    // swallowed, finger 2 begins at x = 900, is refused and passes on to "any".
    left->onBegan = [left](Touch* t) { left->claims = t->getLocation().x < 500.0f; };
    probe("any", 1, true);
    std::vector<std::string> seen;
    left->onEnded = [&seen](Touch* t) {
        char text[96];
        std::snprintf(text, sizeof text, "id %d at %.0f,%.0f from %.0f,%.0f started %.0f,%.0f", t->getId(),
                      t->getLocation().x, t->getLocation().y, t->getPreviousLocation().x,
                      t->getPreviousLocation().y, t->getStartLocation().x, t->getStartLocation().y);
        seen.push_back(text);
    };
    touch(TouchPhase::Began, {10, 10}, 1);
    touch(TouchPhase::Began, {900, 10}, 2);
    touch(TouchPhase::Moved, {20, 15}, 1);
    touch(TouchPhase::Moved, {30, 40}, 1);
    touch(TouchPhase::Ended, {900, 20}, 2);
    touch(TouchPhase::Ended, {35, 45}, 1);
    EXPECT_EQ(calls, (Calls{"left:began", "left:began", "any:began", "left:moved", "left:moved", "any:ended",
                            "left:ended"}));
    // The previous location is that of the last move, 30,40, and not the start, which stays 10,10
    // for the whole touch. Finger 2 leaves no text, as "left" never claimed it.
    EXPECT_EQ(seen, (std::vector<std::string>{"id 1 at 35,45 from 30,40 started 10,10"}));
}

TEST_F(TouchTest, DelegateAddedDuringDispatchWaitsForTheNextTouch) {
    TouchProbe* first = probe("first", 0);
    first->onBegan = [this](Touch*) {
        // The call is recorded before the hook runs, so a size of 1 means the very first touch. At
        // -5 the new probe sorts ahead of "first", yet it is not asked until the second touch,
        // which it then claims and swallows.
        if (calls.size() == 1) probe("late", -5, true);
    };
    stroke();
    touch(TouchPhase::Began, kPoint);
    touch(TouchPhase::Ended, kPoint);
    EXPECT_EQ(calls, (Calls{"first:began", "late:began", "late:ended"}));
}

TEST_F(TouchTest, DelegateRemovedDuringDispatchGetsNothingMore) {
    struct Case {
        const char* what;
        bool removeOnMove;
        Calls expected;
    };
    const Case cases[] = {
        {"removed while the touch is being offered", false, {"first:began", "first:moved", "first:ended"}},
        {"removed after it claimed", true, {"first:began", "second:began", "first:moved", "first:ended"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        touchDispatcher().removeAllDelegates();
        calls.clear();
        // The first probe claims without swallowing, so the second would be offered the touch if
        // it were not removed. In one case it goes before it is asked, in the other after it has
        // claimed.
        TouchProbe* first = probe("first", -1, true, false);
        TouchProbe* second = probe("second", 0, true);
        auto removeSecond = [second](Touch*) { touchDispatcher().removeDelegate(second); };
        (c.removeOnMove ? first->onMoved : first->onBegan) = removeSecond;
        stroke();
        EXPECT_EQ(calls, c.expected);
    }
}

TEST_F(TouchTest, RemoveDuringDispatchCancelsAPendingAdd) {
    TouchProbe* first = probe("first", 0);
    first->onBegan = [this](Touch*) {
        // Adds and removes a probe within one dispatch. If the removal missed the waiting add,
        // "late" would claim and swallow the second tap at -5, and "first" would not be asked
        // again.
        TouchProbe* late = probe("late", -5, true);
        touchDispatcher().removeDelegate(late);
    };
    tap(kPoint);
    tap(kPoint);
    EXPECT_EQ(calls, (Calls{"first:began", "first:began"}));
}

TEST_F(TouchTest, PriorityChangesDuringDispatchApplyAfterItInCallOrder) {
    TouchProbe* first = probe("first", 0);
    TouchProbe* second = probe("second", 10);
    first->onBegan = [this, second](Touch*) {
        if (calls.size() > 1) return;
        // Both changes wait for the dispatch to end and the later one wins: at -10 "second" goes
        // ahead of "first" on the next tap. Applied in the opposite order, 20 would leave it
        // behind. The size check above limits this to the first tap.
        touchDispatcher().setPriority(20, second);
        touchDispatcher().setPriority(-10, second);
    };
    tap(kPoint);
    tap(kPoint);
    EXPECT_EQ(calls, (Calls{"first:began", "second:began", "second:began", "first:began"}));
}

TEST_F(TouchTest, DelegateIsRetainedUntilItsRemovalIsApplied) {
    bool destroyed = false;
    TouchProbe* self = probe("self", 0, true);
    self->onDestroyed = [&destroyed] { destroyed = true; };
    frames(2);  // the release pool has let go: only the dispatcher holds the probe
    self->onMoved = [self, &destroyed](Touch*) {
        touchDispatcher().removeDelegate(self);
        EXPECT_FALSE(destroyed) << "alive inside its own handler";
    };
    touch(TouchPhase::Began, kPoint);
    touch(TouchPhase::Moved, kPoint);
    // The removal is applied as the moved touch finishes, with no frame in between, and it drops
    // the last reference.
    EXPECT_TRUE(destroyed);
    touch(TouchPhase::Ended, kPoint);
    EXPECT_EQ(calls, (Calls{"self:began", "self:moved"}));
}

TEST_F(TouchTest, LayerReceivesTouchesWhileRunningAndTouchEnabled) {
    RecordingLayer* layer = RecordingLayer::create("layer", calls);
    // Writes a label before each tap, so the list shows which state a call belongs to. The layer
    // does not claim, so a tap leaves at most a "began".
    auto step = [this](const char* what) {
        calls.push_back(what);
        tap(kPoint);
    };
    step("outside the tree");
    scene->addChild(layer);
    step("entered");
    layer->setTouchEnabled(false);
    step("touch disabled");
    layer->setTouchEnabled(true);
    step("touch enabled again");
    layer->removeFromParent();
    step("removed");
    EXPECT_EQ(calls, (Calls{"outside the tree", "entered", "layer:began", "touch disabled", "touch enabled again",
                            "layer:began", "removed"}));
}

TEST_F(TouchTest, LayerPrioritySetBeforeOrAfterEntering) {
    RecordingLayer* early = RecordingLayer::create("early", calls);
    early->setTouchPriority(-5);
    RecordingLayer* window = RecordingLayer::create("window", calls);
    RecordingLayer* child = RecordingLayer::create("child", calls);
    // Child and window have equal priority. The child enters after its parent and so counts as the
    // newer one, which puts it first in the tap below.
    window->addChild(child);
    scene->addChild(early);
    scene->addChild(window);
    tap(kPoint);
    EXPECT_EQ(calls, (Calls{"early:began", "child:began", "window:began"}));
    calls.clear();
    // The window is already registered, so the new priority has to move it within the dispatcher
    // at once.
    window->setTouchPriority(-10);
    tap(kPoint);
    EXPECT_EQ(calls, (Calls{"window:began", "early:began", "child:began"}));
}

TEST_F(TouchTest, LayerSwallowsUnlessToldOtherwise) {
    RecordingLayer* layer = RecordingLayer::create("layer", calls, true);
    scene->addChild(layer);
    probe("below", 1);
    tap(kPoint);
    EXPECT_EQ(calls, (Calls{"layer:began", "layer:ended"}));
    calls.clear();
    // Changed while the layer is running: the next tap must already reach the probe below, even
    // though the layer still claims it.
    layer->setSwallowsTouches(false);
    tap(kPoint);
    EXPECT_EQ(calls, (Calls{"layer:began", "below:began", "layer:ended"}));
}

TEST_F(TouchTest, HandlerThatRemovesItsOwnLayerRunsClean) {
    bool destroyed = false;
    // Only the tree holds the layer once the first frame has drained the release pool.
    RecordingLayer* layer = RecordingLayer::create("layer", calls, true);
    layer->setSwallowsTouches(false);
    layer->onDestroyed = [&destroyed] { destroyed = true; };
    scene->addChild(layer);
    probe("below", 1, true);
    frames(1);
    // The layer still returns a claim after removing itself. It gets no "ended", while the probe
    // below, reached because the layer does not swallow, receives the whole tap.
    layer->onBegan = [layer](Touch*) { layer->removeFromParent(); };
    tap(kPoint);
    EXPECT_EQ(calls, (Calls{"layer:began", "below:began", "below:ended"}));
    EXPECT_FALSE(destroyed) << "kept until the frame ends";
    frames(1);
    EXPECT_TRUE(destroyed);
}

TEST_F(TouchTest, LayersCoverTheWindowAndColourLayersKeepTheirColour) {
    Layer* layer = Layer::create();
    EXPECT_EQ(layer->getContentSize(), (Size{1024.0f, 768.0f}));
    EXPECT_EQ(layer->boundingBox(), (Rect{0.0f, 0.0f, 1024.0f, 768.0f}));
    const Color4B shade{10, 20, 30, 128};
    LayerColor* full = LayerColor::create(shade);
    LayerColor* strip = LayerColor::create(shade, 300.0f, 40.0f);
    EXPECT_EQ(full->getContentSize(), (Size{1024.0f, 768.0f}));
    EXPECT_EQ(strip->getContentSize(), (Size{300.0f, 40.0f}));
    EXPECT_EQ(strip->getColor(), (Color3B{10, 20, 30}));
    EXPECT_EQ(strip->getOpacity(), 128);
    // Opacity is the fourth component of the colour: changing it leaves red, green and blue as
    // they were.
    strip->setOpacity(255);
    EXPECT_EQ(strip->getColor4B(), (Color4B{10, 20, 30, 255}));
}

}  // namespace
}  // namespace gx::test
