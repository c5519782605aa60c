/*
 * Steps actions on nodes of a running scene and compares positions, values and recorded call-backs
 * with what the elapsed time should give. A plain frame lasts 1/60 s, so 0.5 s are 30 frames; some
 * tests pass a longer step to make one frame cross the end of an action. An action takes its first
 * step on the frame after runAction. Many tests loop over a table of cases and put each case on a
 * fresh node, so that values left by one case do not reach the next.
 */
#include <functional>
#include <string>
#include <vector>

#include "ActionTestSupport.h"

namespace gx::test {
namespace {

using ActionsTest = ActionTest;

TEST_F(ActionsTest, DelayThenCallBackFiresOnTheFrameTheDelayEnds) {
    struct Case {
        double delay;
        int frame;
    };
    // A delay ends on the first frame whose total time reaches it, so 0.2 s gives frame 12. Zero,
    // a negative delay and one shorter than a frame end on the first step.
    const Case cases[] = {{0.0, 1}, {-1.0, 1}, {0.01, 1}, {0.2, 12}, {0.5, 30}, {1.0, 60}, {1.5, 90}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.delay);
        restartRecord();
        addNode()->runAction(Sequence::create(DelayTime::create(c.delay), note("call")));
        EXPECT_TRUE(events.empty()) << "an action takes its first step on the next frame";
        frames(100);
        EXPECT_EQ(events, Events{"call@" + std::to_string(c.frame)});
    }
}

TEST_F(ActionsTest, CompositesRunTheirChildrenOnTheExpectedFrames) {
    struct Case {
        const char* what;
        std::function<Action*()> build;
        int frameCount;
        Events expected;
    };
    // A child that follows starts within the same frame in which the one before it ends, which is
    // why end shares its frame with the last tick. A pass that uses no time would repeat without
    // end inside one step, so repeating forever is held to one such pass a frame.
    const Case cases[] = {
        {"delay, call, delay, call",
         [&] { return Sequence::create(DelayTime::create(0.5), note("a"), DelayTime::create(0.25), note("b")); },
         60,
         {"a@30", "b@45"}},
        {"a spawn ends with its longest child",
         [&] {
             // The children of a spawn start together, so now runs on frame 1 although it is
             // listed last.
             return Sequence::create(Spawn::create(Sequence::create(DelayTime::create(0.2), note("short")),
                                                   Sequence::create(DelayTime::create(0.5), note("long")), note("now")),
                                     note("end"));
         },
         60,
         {"now@1", "short@12", "long@30", "end@30"}},
        {"repeat",
         [&] {
             return Sequence::create(Repeat::create(Sequence::create(DelayTime::create(0.1), note("tick")), 3),
                                     note("end"));
         },
         60,
         {"tick@6", "tick@12", "tick@18", "end@18"}},
        {"a repeated instant uses no time",
         [&] { return Sequence::create(Repeat::create(note("tick"), 3), note("end")); },
         5,
         {"tick@1", "tick@1", "tick@1", "end@1"}},
        {"repeating nothing ends at once",
         [&] { return Sequence::create(Repeat::create(note("never"), 0), note("end")); },
         5,
         {"end@1"}},
        {"repeat forever",
         [&] { return RepeatForever::create(Sequence::create(DelayTime::create(0.25), note("tick"))); },
         60,
         {"tick@15", "tick@30", "tick@45", "tick@60"}},
        {"repeat forever of an instant runs one pass a frame",
         [&] { return RepeatForever::create(note("tick")); },
         3,
         {"tick@1", "tick@2", "tick@3"}},
        {"repeat forever of a zero delay runs one pass a frame",
         [&] { return RepeatForever::create(Sequence::create(DelayTime::create(0.0), note("tick"))); },
         2,
         {"tick@1", "tick@2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        restartRecord();
        Node* node = addNode();
        node->runAction(c.build());
        frames(c.frameCount);
        EXPECT_EQ(events, c.expected);
        // A forever action does not end by itself and would go on writing into the next case's
        // record.
        node->removeFromParent();
    }
}

TEST_F(ActionsTest, ASequenceHandsTheUnusedTimeToItsNextChild) {
    Node* node = addNode();
    MoveTo* move = MoveTo::create(0.5, Vec2{100.0f, 0.0f});
    Action* sequence = node->runAction(Sequence::create(DelayTime::create(1.0), move, note("end")));
    // Two steps of 0.7 s make 1.4 s. The delay takes 1.0 of them and the move gets the other 0.4,
    // which is 80 of its 100.
    frames(2, 0.7);
    EXPECT_NEAR(move->getElapsed(), 0.4, 1e-9);
    // The sequence counts the time of its children together, and runAction returns the action it
    // was given, so the cast is to its real type.
    EXPECT_NEAR(static_cast<ActionInterval*>(sequence)->getElapsed(), 1.4, 1e-9);
    EXPECT_FLOAT_EQ(node->getPositionX(), 80.0f);
    EXPECT_TRUE(events.empty());
    // The total is now 2.1 s against a length of 1.5 s, so the move ends on its target and the
    // call-back follows in the same step.
    frames(1, 0.7);
    EXPECT_EQ(events, Events{"end@3"});
    EXPECT_EQ(node->getPositionX(), 100.0f);
}

TEST_F(ActionsTest, SpawnAndRepeatsHandOnTheUnusedTime) {
    struct Case {
        const char* what;
        std::function<Action*()> build;
        std::vector<float> xAfterEachStep;
    };
    // After 1.4 s the spawn has used the 1.0 s of its longer child and leaves 0.4 for the move. A
    // repeat of 0.5 s passes has one whole pass and 0.2 s after the first step, so x is 10 + 4 =
    // 14. After 2.1 s the limited repeat stands at its end, 30, while the endless one has four
    // passes and 0.1 s, so 42.
    const Case cases[] = {
        {"a spawn leaves what its longest child did not use",
         [] {
             return Sequence::create(Spawn::create(DelayTime::create(0.3), DelayTime::create(1.0)),
                                     MoveBy::create(1.0, Vec2{100.0f, 0.0f}));
         },
         {0.0f, 40.0f, 100.0f}},
        {"repeat",
         [] {
             return Repeat::create(MoveBy::create(0.5, Vec2{10.0f, 0.0f}), 3);
         },
         {14.0f, 28.0f, 30.0f}},
        {"repeat forever",
         [] {
             return RepeatForever::create(MoveBy::create(0.5, Vec2{10.0f, 0.0f}));
         },
         {14.0f, 28.0f, 42.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Node* node = addNode();
        node->runAction(c.build());
        for (float x : c.xAfterEachStep) {
            frames(1, 0.7);
            EXPECT_NEAR(node->getPositionX(), x, 1e-4);
        }
        node->removeFromParent();
    }
}

TEST_F(ActionsTest, EasesBendTheProgressAndLandExactlyOnTheTarget) {
    struct Case {
        const char* what;
        std::function<ActionInterval*(ActionInterval*)> wrap;
        float progressAtQuarter;
    };
    // The values are for t = 0.25 and a rate of 2: t squared is 0.0625 and the square root is 0.5.
    // In-out squares the doubled time and halves the result, 0.5 * 0.5 * 0.5 = 0.125. The sine
    // eases use a quarter turn, so sine out is the sine of 22.5 degrees.
    const Case cases[] = {
        {"ease in", [](ActionInterval* a) { return EaseIn::create(a, 2.0f); }, 0.0625f},
        {"ease out", [](ActionInterval* a) { return EaseOut::create(a, 2.0f); }, 0.5f},
        {"ease in-out", [](ActionInterval* a) { return EaseInOut::create(a, 2.0f); }, 0.125f},
        {"sine in", [](ActionInterval* a) { return EaseSineIn::create(a); }, 0.0761205f},
        {"sine out", [](ActionInterval* a) { return EaseSineOut::create(a); }, 0.3826834f},
        {"sine in-out", [](ActionInterval* a) { return EaseSineInOut::create(a); }, 0.1464466f},
    };
    // Uneven fractions make rounding visible: start plus difference need not give the target back
    // exactly.
    const Vec2 start{20.3f, 7.7f};
    const Vec2 target{120.4f, -89.0123f};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Node* node = addNode();
        node->setPosition(start);
        node->runAction(c.wrap(MoveTo::create(1.0, target)));
        frames(15);
        EXPECT_NEAR(node->getPositionX(), start.x + (target.x - start.x) * c.progressAtQuarter, 1e-3);
        frames(45);
        // An exact comparison, unlike the one at a quarter, so the last step has to land on the
        // target itself.
        EXPECT_EQ(node->getPosition(), target);
        node->removeFromParent();
    }
}

TEST_F(ActionsTest, AnEasedSequenceRunsItsChildrenByTheEasedProgress) {
    Node* node = addNode();
    const Vec2 end{-17.3f, 250.9f};
    // The call-back sits half-way through the sequence: eased by t squared, it comes at t = 0.707.
    node->runAction(EaseIn::create(
        Sequence::create(MoveTo::create(0.5, Vec2{40.0f, 40.0f}), note("half"), MoveTo::create(0.5, end), note("end")),
        2.0f));
    frames(70);
    EXPECT_EQ(events, (Events{"half@43", "end@60"}));
    EXPECT_EQ(node->getPosition(), end);
}

TEST_F(ActionsTest, EveryKindEndsExactlyOnItsTarget) {
    // One kind of action with its start and two checks, at frame 15 of 30 and at the end. The
    // start runs the action itself because some cases must set the node's values first.
    struct Case {
        const char* what;
        std::function<Action*(Node*)> start;
        std::function<void(Node*)> atHalf;
        std::function<void(Node*)> atEnd;
    };
    const auto nothing = [](Node*) {};
    // The middle is compared with a tolerance and the end exactly. The relative kinds expect the
    // float sum or product of start and change, with the same rounding as the code that computes
    // it.
    const Case cases[] = {
        {"move by",
         [](Node* n) {
             n->setPosition(20.3f, 0.2f);
             return n->runAction(MoveBy::create(0.5, Vec2{100.1f, -3.3f}));
         },
         [](Node* n) { EXPECT_NEAR(n->getPositionX(), 70.35f, 1e-4); },
         [](Node* n) {
             EXPECT_EQ(n->getPosition(), (Vec2{20.3f, 0.2f} + Vec2{100.1f, -3.3f}));
         }},
        {"scale to, x and y apart", [](Node* n) { return n->runAction(ScaleTo::create(0.5, 2.5f, -1.5f)); },
         [](Node* n) { EXPECT_NEAR(n->getScaleY(), -0.25f, 1e-5); },
         [](Node* n) {
             EXPECT_EQ(n->getScaleX(), 2.5f);
             EXPECT_EQ(n->getScaleY(), -1.5f);
         }},
        {"scale by negative and zero factors",
         [](Node* n) {
             n->setScaleX(1.5f);
             n->setScaleY(3.0f);
             // The factors multiply the scale at the start: 1.5 * -2 = -3, and half-way between
             // 1.5 and -3 lies -0.75. A factor of zero is a valid target and gives exactly 0.
             return n->runAction(ScaleBy::create(0.5, -2.0f, 0.0f));
         },
         [](Node* n) { EXPECT_NEAR(n->getScaleX(), -0.75f, 1e-5); },
         [](Node* n) {
             EXPECT_EQ(n->getScaleX(), -3.0f);
             EXPECT_EQ(n->getScaleY(), 0.0f);
         }},
        {"scale by, uniform",
         [](Node* n) {
             n->setScale(0.3f);
             return n->runAction(ScaleBy::create(0.5, 3.0f));
         },
         nothing, [](Node* n) { EXPECT_EQ(n->getScaleY(), 0.3f * 3.0f); }},
        {"rotate by more than a turn",
         [](Node* n) {
             n->setRotation(10.0f);
             // Turning by an angle keeps the full sum and does not fold it into one turn, so 735.3
             // remains at the end.
             return n->runAction(RotateBy::create(0.5, 725.3f));
         },
         [](Node* n) { EXPECT_NEAR(n->getRotation(), 372.65f, 1e-3); },
         [](Node* n) { EXPECT_EQ(n->getRotation(), 10.0f + 725.3f); }},
        {"bezier to",
         [](Node* n) {
             // The first two points bend the curve and the third is its end.
             return n->runAction(BezierTo::create(0.5, BezierConfig{{10.0f, 50.0f}, {90.0f, 50.0f}, {100.0f, 0.0f}}));
         },
         [](Node* n) {
             // Half-way, a cubic curve weighs its points 1/8, 3/8, 3/8 and 1/8. That makes y 3/8 *
             // 50 + 3/8 * 50 = 37.5 and x 3.75 + 33.75 + 12.5 = 50.
             EXPECT_NEAR(n->getPositionX(), 50.0f, 1e-4);
             EXPECT_NEAR(n->getPositionY(), 37.5f, 1e-4);
         },
         [](Node* n) {
             EXPECT_EQ(n->getPosition(), (Vec2{100.0f, 0.0f}));
         }},
        {"bezier by",
         [](Node* n) {
             n->setPosition(20.3f, 20.0f);
             // Here the points are offsets from the start, so the middle height is 20 + 37.5 =
             // 57.5.
             return n->runAction(BezierBy::create(0.5, BezierConfig{{10.0f, 50.0f}, {90.0f, 50.0f}, {100.1f, 0.0f}}));
         },
         [](Node* n) { EXPECT_NEAR(n->getPositionY(), 57.5f, 1e-4); },
         [](Node* n) {
             EXPECT_EQ(n->getPosition(), (Vec2{20.3f, 20.0f} + Vec2{100.1f, 0.0f}));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Node* node = addNode();
        c.start(node);
        frames(15);
        c.atHalf(node);
        frames(15);
        c.atEnd(node);
        EXPECT_EQ(node->numberOfRunningActions(), 0u);
        node->removeFromParent();
    }
}

TEST_F(ActionsTest, ActionsInASequenceStartFromTheValuesWhenTheSequenceReachesThem) {
    Node* node = addNode();
    node->runAction(Sequence::create(
        DelayTime::create(0.5),
        Spawn::create(MoveBy::create(0.5, Vec2{10.0f, 0.0f}), ScaleBy::create(0.5, 2.0f), FadeTo::create(0.5, 0))));
    frames(10);
    // These changes come during the delay. An action that had read its start when the whole
    // sequence began would end at x = 10 and scale 2 instead of 110 and 3.
    node->setPosition(100.0f, 50.0f);
    node->setScale(1.5f);
    node->setOpacity(100);
    // Frame 45 is half-way through the second half second, so the opacity has gone from 100 to 50.
    frames(35);
    EXPECT_EQ(node->getOpacity(), 50);
    frames(15);
    EXPECT_EQ(node->getPosition(), (Vec2{110.0f, 50.0f}));
    EXPECT_EQ(node->getScale(), 3.0f);
    EXPECT_EQ(node->getOpacity(), 0);
}

TEST_F(ActionsTest, RotateToTurnsTheShorterWayToANormalisedAngle) {
    struct Case {
        float from;
        float to;
        float atQuarter;
        float end;
    };
    // Both angles are first brought into the range from 0 to 360. From 350 to 10 is then +20,
    // which gives 355 after a quarter, and from 0 to -90 is a turn of -90 that passes 337.5 and
    // ends at 270. A start of -30 counts as 330, and 720 counts as 0.
    const Case cases[] = {
        {350.0f, 10.0f, 355.0f, 10.0f}, {10.0f, 350.0f, 5.0f, 350.0f},  {0.0f, 370.0f, 2.5f, 10.0f},
        {0.0f, -90.0f, 337.5f, 270.0f}, {-30.0f, 30.0f, 345.0f, 30.0f}, {720.0f, 45.0f, 11.25f, 45.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " to " << c.to);
        Node* node = addNode();
        node->setRotation(c.from);
        node->runAction(RotateTo::create(1.0, c.to));
        frames(15);
        EXPECT_NEAR(node->getRotation(), c.atQuarter, 1e-3);
        frames(45);
        EXPECT_EQ(node->getRotation(), c.end);
        node->removeFromParent();
    }
}

TEST_F(ActionsTest, FadesInAndOutFromFixedOpacitiesAndFadeToFromTheCurrentOne) {
    struct Case {
        const char* what;
        uint8_t opacityBefore;
        std::function<Action*()> fade;
        uint8_t afterOneFrame;
        uint8_t atEnd;
    };
    // One frame is 1/60 of the way. Fading in starts at 0 whatever the node had and reaches 4.25,
    // stored as 4. Fading out starts at 255 and reaches 250.75, stored as 251, so values are
    // rounded and not cut. Fading to 55 starts at the node's own 155 and reaches 153.33.
    const Case cases[] = {
        {"fade in", 200, [] { return FadeIn::create(1.0); }, 4, 255},
        {"fade out", 40, [] { return FadeOut::create(1.0); }, 251, 0},
        {"fade to", 155, [] { return FadeTo::create(1.0, 55); }, 153, 55},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Node* node = addNode();
        node->setOpacity(c.opacityBefore);
        node->runAction(c.fade());
        frames(1);
        EXPECT_EQ(node->getOpacity(), c.afterOneFrame);
        frames(59);
        EXPECT_EQ(node->getOpacity(), c.atEnd);
        node->removeFromParent();
    }
}

TEST_F(ActionsTest, HiddenNodesKeepRunningAndNodesOutsideTheSceneWait) {
    Node* hidden = addNode();
    hidden->setVisible(false);
    Node* hiddenParent = addNode();
    hiddenParent->setVisible(false);
    Node* underHidden = addNode(hiddenParent);
    // No parent owns this node, so the test holds the reference.
    RefPtr<Node> outside = Node::create();
    for (Node* node : {hidden, underHidden, outside.get()}) node->runAction(MoveBy::create(0.5, Vec2{10.0f, 0.0f}));
    outside->runAction(Sequence::create(DelayTime::create(0.25), note("outside")));
    frames(30);
    EXPECT_EQ(hidden->getPositionX(), 10.0f);
    EXPECT_EQ(underHidden->getPositionX(), 10.0f);
    // The actions were accepted but no time has passed for them while the node was outside the
    // scene.
    EXPECT_EQ(outside->getPositionX(), 0.0f);
    EXPECT_TRUE(events.empty());
    // The waiting actions begin here. The 0.25 s delay takes frames 31 to 45, and the time spent
    // outside is not made up.
    scene->addChild(outside.get());
    frames(30);
    EXPECT_EQ(outside->getPositionX(), 10.0f);
    EXPECT_EQ(events, Events{"outside@45"});
}

TEST_F(ActionsTest, TagsFindAndStopTheFirstMatch) {
    Node* node = addNode();
    Action* move = node->runAction(MoveBy::create(1.0, Vec2{60.0f, 0.0f}));
    move->setTag(7);
    Action* turn = node->runAction(RotateBy::create(1.0, 60.0f));
    // The same tag on two actions is allowed; a search gives the one that was started first.
    turn->setTag(7);
    node->runAction(RepeatForever::create(Sequence::create(DelayTime::create(0.5), note("tick"))))->setTag(8);
    EXPECT_EQ(node->getActionByTag(7), move);
    EXPECT_EQ(node->getActionByTag(9), nullptr);
    frames(30);
    // Stops the move alone at half of its way, 30. The turn with the same tag goes on to its full
    // 60 degrees.
    node->stopActionByTag(7);
    // A tag that no action has changes nothing and logs nothing, as the empty log at the end
    // shows.
    node->stopActionByTag(9);
    EXPECT_EQ(node->getActionByTag(7), turn);
    frames(30);
    EXPECT_FLOAT_EQ(node->getPositionX(), 30.0f);
    EXPECT_EQ(node->getRotation(), 60.0f);
    // The endless ticks are the only action left and would otherwise continue at frame 90.
    node->stopAllActions();
    frames(60);
    EXPECT_EQ(events, (Events{"tick@30", "tick@60"}));
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
    EXPECT_TRUE(logLines.empty());
}

TEST_F(ActionsTest, InstantActionsAndCallBackArguments) {
    Node* node = addNode();
    std::vector<bool> visible;
    // Builds a new call-back for each place in the sequence. It reads the visibility when it runs,
    // not when the sequence is built.
    const auto noteVisible = [&] { return CallFunc::create([&] { visible.push_back(node->isVisible()); }); };
    Node* givenNode = nullptr;
    Node* givenWithData = nullptr;
    void* givenData = nullptr;
    int data = 5;
    // Instant actions use no time, so the whole chain runs in the first step. Toggling turns
    // hidden into visible and back, and the last call-back sees what Show has set.
    node->runAction(Sequence::create(Hide::create(), noteVisible(), ToggleVisibility::create(), noteVisible(),
                                     ToggleVisibility::create(), noteVisible(), Show::create(), noteVisible(),
                                     Place::create(Vec2{5.0f, 6.0f}),
                                     CallFuncN::create([&](Node* n) { givenNode = n; }),
                                     CallFuncND::create(
                                         [&](Node* n, void* d) {
                                             givenWithData = n;
                                             givenData = d;
                                         },
                                         &data)));
    frames(1);
    EXPECT_EQ(visible, (std::vector<bool>{false, true, false, true}));
    EXPECT_EQ(node->getPosition(), (Vec2{5.0f, 6.0f}));
    EXPECT_EQ(givenNode, node);
    EXPECT_EQ(givenWithData, node);
    // The data pointer arrives as it was given; the test compares the address and not the value
    // behind it.
    EXPECT_EQ(givenData, &data);
}

TEST_F(ActionsTest, MissingPartsLogAndAreSkipped) {
    Node* node = addNode();
    // Missing children are left out and the rest still runs. Their places in the log count from 1.
    node->runAction(Sequence::create(nullptr, note("a"), nullptr));
    // With its only child skipped the spawn is empty, yet it is still a valid action that ends by
    // itself.
    node->runAction(Spawn::create({nullptr}));
    node->runAction(CallFunc::create(nullptr));
    // A wrapper with nothing to wrap gives null instead of an action, unlike a sequence, a spawn
    // or a call-back, which can run without their parts.
    EXPECT_EQ(Repeat::create(nullptr, 2), nullptr);
    EXPECT_EQ(RepeatForever::create(nullptr), nullptr);
    EXPECT_EQ(EaseIn::create(nullptr, 2.0f), nullptr);
    EXPECT_EQ(EaseSineOut::create(nullptr), nullptr);
    Node* linear = addNode();
    // A rate of 0 is replaced by linear progress, so after 30 of 60 frames the node is at 50.
    linear->runAction(EaseOut::create(MoveBy::create(1.0, Vec2{100.0f, 0.0f}), 0.0f));
    frames(30);
    EXPECT_EQ(events, Events{"a@1"});
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
    EXPECT_NEAR(linear->getPositionX(), 50.0f, 1e-3);
    // The messages come in the order in which the actions were created; running them adds none.
    EXPECT_EQ(logLines, (std::vector<std::string>{
                            "Sequence: action 1 of 3 is null and is skipped",
                            "Sequence: action 3 of 3 is null and is skipped",
                            "Spawn: action 1 of 1 is null and is skipped",
                            "CallFunc: no function given; the call-back does nothing",
                            "Repeat: no action to repeat",
                            "RepeatForever: no action to repeat",
                            "EaseIn: no action to ease",
                            "EaseSineOut: no action to ease",
                            "EaseOut: rate 0 is not above 0; easing linearly",
                        }));
}

}  // namespace
}  // namespace gx::test
