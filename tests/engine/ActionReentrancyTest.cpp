/*
 * Runs call-backs that remove nodes, stop actions or start new ones while the action that called
 * them is still being stepped. Each call-back writes its name and frame into the events list, and
 * the tests compare that list with the expected order, so an extra or a missing step shows as a
 * wrong entry. An action started from inside takes its first step on the next frame, and a stopped
 * composite runs none of its remaining children.
 */
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "ActionTestSupport.h"

namespace gx::test {
namespace {

// Call-backs that change the tree or the actions of the node that runs them. Run under the sanitizers, these
// also prove that nothing is freed while it is on the stack.
class ActionReentrancyTest : public ActionTest {
protected:
    // A node that records its name in `freed` when it is destroyed.
    struct Tracked : Node {
        std::string name;
        // Points to the fixture's list. It must be set before the node can be destroyed, because
        // the destructor writes through it unchecked.
        std::vector<std::string>* freed = nullptr;
        ~Tracked() override { freed->push_back(name); }
    };
    Node* addTracked(const std::string& name, Node* parent) {
        auto* node = new Tracked();
        node->name = name;
        node->freed = &freed;
        // Gives up the creator's reference, so that the parent becomes the owner and removing the
        // node can free it.
        node->autorelease();
        parent->addChild(node);
        return node;
    }

    std::vector<std::string> freed;
};

TEST_F(ActionReentrancyTest, CallBackRemovesItsNodeItsParentOrASibling) {
    enum class Removed { OwnNode, Parent, Sibling };
    struct Case {
        const char* what;
        Removed removed;
        Events expected;
        std::vector<std::string> freedAfterTheFrame;
    };
    // When a goes, its a2 is dropped but b still runs. When the parent goes, b is gone before its
    // turn. When only b goes, a carries on to a2.
    const Case cases[] = {
        {"its own node", Removed::OwnNode, {"a1@1", "b@1"}, {"a"}},
        {"its parent", Removed::Parent, {"a1@1"}, {"a", "b", "parent"}},
        {"a sibling", Removed::Sibling, {"a1@1", "a2@1"}, {"b"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        restartRecord();
        freed.clear();
        Node* parent = addTracked("parent", scene);
        Node* a = addTracked("a", parent);
        Node* b = addTracked("b", parent);
        // The call-back keeps a plain pointer, so the node's lifetime depends on the tree and the
        // running step alone.
        Node* removed = c.removed == Removed::OwnNode ? a : c.removed == Removed::Sibling ? b : parent;
        a->runAction(
            Sequence::create(note("a1"), CallFunc::create([removed] { removed->removeFromParent(); }), note("a2")));
        // Started after a's sequence, so stepped after it in the same frame.
        b->runAction(Sequence::create(DelayTime::create(0.0), note("b")));
        frames(1);
        EXPECT_EQ(events, c.expected);
        // The order of destruction is not part of the rule, so the names are sorted before they
        // are compared.
        std::sort(freed.begin(), freed.end());
        EXPECT_EQ(freed, c.freedAfterTheFrame);
        // Two more frames show that nothing left over from the removed node still runs.
        frames(2);
        EXPECT_EQ(events, c.expected);
        // In the parent case this pointer is dead by now and must not be touched. Otherwise the
        // leftover tree goes here, before the next case clears the list.
        if (c.removed != Removed::Parent) parent->removeFromParent();
        frames(1);
    }
}

TEST_F(ActionReentrancyTest, StoppingAllActionsFromInsideEndsEveryEnclosingAction) {
    struct Case {
        const char* what;
        std::function<FiniteTimeAction*(FiniteTimeAction* stop)> wrap;
        Events expected;
    };
    // The stop comes before the note that must not appear, at different depths. The eased sequence
    // lasts 0.1 s, so its tick and its stop fall on frame 6, when the eased progress reaches 1.
    const Case cases[] = {
        {"sequence", [&](FiniteTimeAction* stop) { return Sequence::create(note("a"), stop, note("after")); }, {"a@1"}},
        {"sequence inside a spawn",
         [&](FiniteTimeAction* stop) { return Spawn::create(Sequence::create(stop, note("after")), note("sibling")); },
         {}},
        {"spawn inside a sequence",
         [&](FiniteTimeAction* stop) { return Sequence::create(Spawn::create(stop, note("sibling")), note("after")); },
         {}},
        {"repeat",
         [&](FiniteTimeAction* stop) { return Repeat::create(Sequence::create(note("tick"), stop, note("after")), 3); },
         {"tick@1"}},
        {"eased sequence",
         [&](FiniteTimeAction* stop) {
             return EaseIn::create(Sequence::create(DelayTime::create(0.1), note("tick"), stop, note("after")), 2.0f);
         },
         {"tick@6"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        restartRecord();
        Node* node = addNode();
        // A value the node cannot reach, so a stop that did not run would fail the position check.
        float xAtStop = -1.0f;
        node->runAction(c.wrap(CallFunc::create([node, &xAtStop] {
            node->stopAllActions();
            xAtStop = node->getPositionX();
        })));
        // Added after the stopping action and so stepped after it. In the eased case it has taken
        // five steps by frame 6 and must not take the sixth.
        node->runAction(MoveBy::create(0.5, Vec2{10.0f, 0.0f}));
        frames(30);
        EXPECT_EQ(events, c.expected);
        EXPECT_EQ(node->getPositionX(), xAtStop) << "a later action of the node takes no step after the stop";
        EXPECT_EQ(node->numberOfRunningActions(), 0u);
        node->removeFromParent();
    }
}

TEST_F(ActionReentrancyTest, StoppingARepeatForeverFromInside) {
    Node* node = addNode();
    int ticks = 0;
    node->runAction(RepeatForever::create(Sequence::create(MoveBy::create(0.1, Vec2{1.0f, 0.0f}), CallFunc::create([&] {
                                                               // The second tick ends the loop. A third pass would
                                                               // have moved the node beyond 2.
                                                               if (++ticks == 2) node->stopAllActions();
                                                           }))));
    frames(60);
    EXPECT_EQ(ticks, 2);
    EXPECT_EQ(node->getPositionX(), 2.0f);
}

TEST_F(ActionReentrancyTest, CallBackStartsANewSequenceOnItsNode) {
    Node* node = addNode();
    // The new sequence does not disturb the one that started it, so rest still runs on frame 1.
    // Its 0.1 s are six frames counted from frame 2, which gives frame 7.
    node->runAction(Sequence::create(
        CallFunc::create([&] { node->runAction(Sequence::create(DelayTime::create(0.1), note("new"))); }),
        note("rest")));
    frames(10);
    EXPECT_EQ(events, (Events{"rest@1", "new@7"}));
}

TEST_F(ActionReentrancyTest, CallBackStopsItsCompositeAndRunsItAgain) {
    struct Case {
        const char* what;
        std::function<Action*(FiniteTimeAction* restart)> build;
        Events expected;
    };
    // Each restart begins on the next frame; the step that was interrupted does not go on.
    const Case cases[] = {
        {"sequence",
         [&](FiniteTimeAction* restart) { return Sequence::create(restart, note("rest")); },
         {"run@1", "run@2", "run@3", "rest@3"}},
        {"spawn",
         [&](FiniteTimeAction* restart) { return Spawn::create(restart, note("sibling")); },
         {"run@1", "run@2", "run@3", "sibling@3"}},
        {"repeat",
         [&](FiniteTimeAction* restart) { return Repeat::create(restart, 2); },
         {"run@1", "run@2", "run@3", "run@3"}},
        {"repeat forever",
         [&](FiniteTimeAction* restart) { return RepeatForever::create(Sequence::create(restart, note("rest"))); },
         {"run@1", "run@2", "run@3", "rest@3", "run@4", "rest@4"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        restartRecord();
        Node* node = addNode();
        int runs = 0;
        // Keeps the action alive between the stop and the new start, when the node no longer holds
        // it.
        RefPtr<Action> action;
        // The call-back takes the pointer by reference, because it is filled only after the
        // call-back has been built into the action.
        action = c.build(CallFunc::create([&] {
            events.push_back("run@" + std::to_string(frameNow() - base));
            if (++runs < 3) {
                node->stopAllActions();
                node->runAction(action.get());
            }
        }));
        node->runAction(action.get());
        frames(4);
        EXPECT_EQ(events, c.expected);
        // The call-back refers to local variables of this pass, so the node goes before they do.
        node->removeFromParent();
    }
}

TEST_F(ActionReentrancyTest, ChildrenStopWhenTheyFinishOrWhenTheirCompositeStops) {
    // Records the frame of each stop() call, as a frame animation does when it puts the original frame back.
    struct StopProbe : ActionInterval {
        StopProbe(double duration, std::function<void()> onStop)
            : ActionInterval(duration), onStop_(std::move(onStop)) {}
        // The probe moves nothing; only its duration and its stop matter.
        void update(float) override {}
        void stop() override {
            onStop_();
            ActionInterval::stop();
        }
        std::function<void()> onStop_;
    };
    struct Case {
        const char* what;
        std::function<Action*(StopProbe* shortProbe, StopProbe* longProbe)> build;
        Events expected;
    };
    // The short probe lasts 0.1 s (6 frames); the long one is still running when all actions stop at frame 30.
    const Case cases[] = {
        {"sequence", [](StopProbe* s, StopProbe* l) { return Sequence::create(s, l); }, {"stop@6", "stop@30"}},
        {"spawn", [](StopProbe* s, StopProbe* l) { return Spawn::create(s, l); }, {"stop@6", "stop@30"}},
        {"repeat",
         [](StopProbe* s, StopProbe* l) { return Spawn::create(Repeat::create(s, 2), Repeat::create(l, 1)); },
         {"stop@6", "stop@12", "stop@30"}},
        {"ease",
         [](StopProbe* s, StopProbe* l) { return Spawn::create(EaseIn::create(s, 2.0f), EaseIn::create(l, 2.0f)); },
         {"stop@6", "stop@30"}},
        {"repeat forever",
         [](StopProbe* s, StopProbe* l) { return RepeatForever::create(Sequence::create(s, l)); },
         {"stop@6", "stop@30"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        restartRecord();
        Node* node = addNode();
        const auto noteStop = [this] { events.push_back("stop@" + std::to_string(frameNow() - base)); };
        auto* shortProbe = new StopProbe(0.1, noteStop);
        auto* longProbe = new StopProbe(10.0, noteStop);
        // Hands the probes to the pool, so that the composite that takes them is what keeps them
        // alive.
        shortProbe->autorelease();
        longProbe->autorelease();
        node->runAction(c.build(shortProbe, longProbe));
        frames(30);
        // Stops the long probe, which has most of its 10 s left, so its entry comes from this call
        // and not from finishing.
        node->stopAllActions();
        EXPECT_EQ(events, c.expected);
        node->removeFromParent();
    }
}

TEST_F(ActionReentrancyTest, RemoveSelfInASequence) {
    Node* cleaned = addTracked("cleaned", scene);
    // Removal with clean-up ends the sequence, so after is not recorded and the node is freed.
    cleaned->runAction(Sequence::create(note("before"), RemoveSelf::create(), note("after")));
    // The test holds its own reference, because the removal gives up the one that the scene had.
    RefPtr<Node> kept = addNode();
    kept->runAction(Sequence::create(RemoveSelf::create(false), note("kept"), DelayTime::create(0.1), note("back")));
    frames(10);
    EXPECT_EQ(events, (Events{"before@1", "kept@1"}));
    EXPECT_EQ(freed, std::vector<std::string>{"cleaned"});
    EXPECT_EQ(scene->getChildrenCount(), 0u);
    // Without clean-up the rest of the sequence waits for the node to be back in the scene.
    scene->addChild(kept.get());
    // The delay already took one frame's time on frame 1, since the actions before it use none.
    // Five more frames complete its 0.1 s, and they are frames 11 to 15.
    frames(10);
    EXPECT_EQ(events, (Events{"before@1", "kept@1", "back@15"}));
}

}  // namespace
}  // namespace gx::test
