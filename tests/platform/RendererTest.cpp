/*
 * Runs a Renderer from construction to destruction and checks what reaches the engine's
 * singletons: launch, frames, pause and resume, directories, touches and the event queue. Two
 * tests start the default application, and the others inject a recording one whose launch builds a
 * small known scene. HostSeams sits over the renderer to read that scene and tap its nodes. Log
 * lines land in the fixture's own sink before a successful init and in the renderer's events after
 * it, so which of the two a test checks depends on that order.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Layer.h"
#include "engine/Scene.h"
#include "engine/Touch.h"
#include "platform/Application.h"
#include "platform/HostSeams.h"
#include "platform/Renderer.h"
#include "shell/GameSingletons.h"
#include "support/TempFolder.h"

namespace slots::test {
namespace {

using Lines = std::vector<std::string>;

// A node with a text, standing in for a label.
class TextNode : public gx::Node {
public:
    static TextNode* create(std::string text) {
        auto* node = new TextNode();
        node->text_ = std::move(text);
        node->autorelease();
        return node;
    }
    // This text is what dumpScene prints as text="..." and what visibleTexts lists, one line per
    // node.
    std::string inspectText() const override { return text_; }

private:
    std::string text_;
};

// Records its call-backs; its launch runs a scene with a tagged node and makes a little noise.
class RecordingApplication : public Application {
public:
    explicit RecordingApplication(Lines& calls) : calls_(calls) {}
    // The tests rely on these details: tag 5 is the tap target, its 100 x 40 size at the origin
    // puts its centre at (50,20), and the log line and the music become the first two events, in
    // that order.
    void applicationDidFinishLaunching() override {
        calls_.push_back("launch");
        gx::Scene* scene = gx::Scene::create();
        gx::Node* button = gx::Node::create();
        button->setContentSize(gx::Size{100.0f, 40.0f});
        scene->addChild(button, 0, 5);
        button->addChild(TextNode::create("SPIN"));
        scene->addChild(TextNode::create("Balance 1000"));
        gx::Director::instance().runWithScene(scene);
        gx::log("launched");
        gx::AudioEngine::instance().playBackgroundMusic("lobby.mp3", true);
    }
    void applicationDidEnterBackground() override { calls_.push_back("background"); }
    void applicationWillEnterForeground() override { calls_.push_back("foreground"); }

private:
    Lines& calls_;
};

class RendererTest : public ::testing::Test {
protected:
    // The sink goes in before a renderer exists, so messages logged ahead of init, or by a refused
    // init, are caught in logLines.
    void SetUp() override {
        gx::Director::instance().reset();
        gx::setLogSink([this](const std::string& line) { logLines.push_back(line); });
    }
    // The seams hold a reference to the renderer, so they go first. The sink's lambda captures
    // this fixture and must be removed before the fixture is destroyed, but it stays until last so
    // that lines logged during the teardown still have somewhere to go.
    void TearDown() override {
        seams.reset();
        renderer.reset();
        gx::Director::instance().reset();
        // The game's settings store and service locator go as they would with the process.
        GameSingletons::purge();
        gx::setLogSink(nullptr);
    }
    // With the host's seams over it, for the scene reads and taps.
    void makeRecordingRenderer() {
        // The renderer gets a factory, not an application: nothing is built until init accepts a
        // view size, which is what lets the tests look at the state before that.
        renderer = std::make_unique<Renderer>([this] { return std::make_unique<RecordingApplication>(calls); });
        seams = std::make_unique<HostSeams>(*renderer);
    }

    std::unique_ptr<Renderer> renderer;
    std::unique_ptr<HostSeams> seams;
    // The recording application keeps a reference to this list. Members are destroyed in reverse
    // order, which would take the list before the renderer, so TearDown resets the renderer
    // explicitly.
    Lines calls;
    Lines logLines;
};

TEST_F(RendererTest, TheDefaultApplicationLaunchesTheGameAt60Hz) {
    gx::test::TempFolder writable;
    renderer = std::make_unique<Renderer>();
    renderer->setDirectories(writable.path(), writable.path());
    gx::Director& director = gx::Director::instance();
    // Both values are set to something the launch must overwrite; otherwise the checks for 60 Hz
    // and hidden stats could pass on defaults.
    director.setDisplayStats(true);
    director.setAnimationInterval(0.5);
    renderer->init(1024, 768);

    ASSERT_NE(director.getRunningScene(), nullptr);
    ASSERT_EQ(director.getRunningScene()->getChildrenCount(), 1u);
    EXPECT_STREQ(director.getRunningScene()->getChildren()[0]->typeName(), "HelloWorld");
    EXPECT_TRUE(writable.entries().count("gameSettings.plist"));
    EXPECT_DOUBLE_EQ(director.getAnimationInterval(), 1.0 / 60.0);
    EXPECT_FALSE(director.isDisplayStats());
    renderer->renderFrame();
    EXPECT_EQ(director.getFrameCount(), 1u);

    renderer->pause();
    // A frame asked for while paused is not counted: the count stays at 1 here and reaches 2 with
    // the first frame after resume.
    renderer->renderFrame();
    EXPECT_EQ(director.getFrameCount(), 1u);
    renderer->resume();
    renderer->renderFrame();
    EXPECT_EQ(director.getFrameCount(), 2u);
}

// Seven calls, the three through the seams included, each leave one line instead of failing.
// renderFrame is the first, at index 0, and drainEvents the last, at index 6. The application's
// list stays empty, so pause was not forwarded either.
TEST_F(RendererTest, CallsBeforeInitLogAndAnswerEmpty) {
    makeRecordingRenderer();
    renderer->renderFrame();
    renderer->pause();
    renderer->touch(gx::TouchPhase::Began, 0, 1.0f, 1.0f);
    EXPECT_EQ(seams->dumpScene(), "");
    EXPECT_EQ(seams->visibleTexts(), "");
    EXPECT_FALSE(seams->tapNode("5"));
    EXPECT_TRUE(renderer->drainEvents().empty());
    EXPECT_EQ(gx::Director::instance().getFrameCount(), 0u);
    EXPECT_TRUE(calls.empty());
    ASSERT_EQ(logLines.size(), 7u);
    EXPECT_EQ(logLines[0], "renderFrame: no application yet; init must come first");
    EXPECT_EQ(logLines[6], "drainEvents: no application yet; init must come first");
}

TEST_F(RendererTest, InitLaunchesOnceAndRejectsAnEmptyView) {
    makeRecordingRenderer();
    // A zero width is refused before the application is created, and the renderer stays usable:
    // the next init launches normally.
    renderer->init(0, 768);
    EXPECT_FALSE(renderer->hasApplication());
    EXPECT_EQ(logLines, (Lines{"init: view size 0x768 is not usable"}));

    renderer->init(1024, 768);
    gx::Scene* first = gx::Director::instance().getRunningScene();
    renderer->init(800, 600);  // the surface came back: nothing is reloaded
    EXPECT_EQ(gx::Director::instance().getRunningScene(), first);
    EXPECT_EQ(gx::Director::instance().getWinSize(), (gx::Size{1024.0f, 768.0f}));
    renderer->pause();
    renderer->resume();
    EXPECT_EQ(calls, (Lines{"launch", "background", "foreground"}));
}

// Log and audio events share one queue, so their relative order survives. Draining also empties
// the audio engine's own record, and the fixture's sink sees nothing while the renderer holds the
// log.
TEST_F(RendererTest, EventsArriveInOrderAndDrainOnce) {
    makeRecordingRenderer();
    renderer->init(1024, 768);
    gx::log("first frame");
    EXPECT_FALSE(seams->tapNode("7"));
    EXPECT_EQ(renderer->drainEvents(), (Lines{"log: launched", "audio: playBackgroundMusic lobby.mp3 loop=1",
                                              "log: first frame", "log: tapNode: no node at tag path \"7\""}));
    EXPECT_TRUE(renderer->drainEvents().empty());
    EXPECT_TRUE(gx::AudioEngine::instance().recorded().empty());
    EXPECT_TRUE(logLines.empty());

    seams.reset();
    renderer.reset();  // the test's own sink is back
    gx::log("after");
    EXPECT_EQ(logLines, (Lines{"after"}));
}

// The dump indents by two spaces per level and shows -1 for a node without a tag. A tap that finds
// its node logs nothing, so the drained events are just the two from the launch.
TEST_F(RendererTest, InspectionSeesTheRunningScene) {
    makeRecordingRenderer();
    renderer->init(1024, 768);
    EXPECT_EQ(seams->dumpScene(),
              "Scene tag=-1 z=0 pos=(0.0,0.0) size=(1024.0,768.0)\n"
              "  Node tag=5 z=0 pos=(0.0,0.0) size=(100.0,40.0)\n"
              "    Node tag=-1 z=0 pos=(0.0,0.0) size=(0.0,0.0) text=\"SPIN\"\n"
              "  Node tag=-1 z=0 pos=(0.0,0.0) size=(0.0,0.0) text=\"Balance 1000\"\n");
    EXPECT_TRUE(seams->tapNode("5"));
    EXPECT_EQ(seams->visibleTexts(), "SPIN\nBalance 1000");
    EXPECT_EQ(renderer->drainEvents(), (Lines{"log: launched", "audio: playBackgroundMusic lobby.mp3 loop=1"}));
}

// A layer that claims every touch and writes where it arrived, in engine coordinates.
class TouchRecorder : public gx::Layer {
public:
    static TouchRecorder* create(Lines& seen) {
        auto* layer = new TouchRecorder(seen);
        layer->init();
        layer->setTouchEnabled(true);
        layer->autorelease();
        return layer;
    }
    bool onTouchBegan(gx::Touch* touch) override { return note("began", touch); }
    void onTouchEnded(gx::Touch* touch) override { note("ended", touch); }

private:
    explicit TouchRecorder(Lines& seen) : seen_(seen) {}
    // Returning true lets onTouchBegan record the touch and claim it in one expression.
    bool note(const char* phase, gx::Touch* touch) {
        char line[64];
        // Rounding to whole numbers lets the expected lines be compared as exact strings.
        std::snprintf(line, sizeof line, "%s %d (%.0f,%.0f)", phase, touch->getId(),
                      static_cast<double>(touch->getLocation().x), static_cast<double>(touch->getLocation().y));
        seen_.push_back(line);
        return true;
    }
    Lines& seen_;
};

// No init is needed for the directories to take effect, and a path given without a trailing slash
// gets one.
TEST_F(RendererTest, DirectoriesReachTheFileUtilities) {
    renderer = std::make_unique<Renderer>();
    const std::string writable = ::testing::TempDir() + "renderer-data";
    renderer->setDirectories("/opt/package", writable);
    EXPECT_EQ(gx::FileUtils::instance().getPackageDirectory(), "/opt/package/");
    EXPECT_EQ(gx::FileUtils::instance().getWritablePath(), writable + "/");
}

// The view measures y from its top and the engine from the bottom, so y 8 in a view 768 high
// arrives as 768 - 8 = 760 while x is unchanged. Touches wait for the next renderFrame, hence the
// empty list before it. A node tap sends both phases with touch id 0.
TEST_F(RendererTest, ViewTouchesArriveFlippedOnTheNextFrameAndTapsHitTheNodeCentre) {
    makeRecordingRenderer();
    renderer->init(1024, 768);
    Lines seen;
    gx::Director::instance().getRunningScene()->addChild(TouchRecorder::create(seen));
    renderer->touch(gx::TouchPhase::Began, 2, 100.0f, 8.0f);  // near the top edge of the view
    renderer->touch(gx::TouchPhase::Ended, 2, 100.0f, 8.0f);
    EXPECT_TRUE(seen.empty());
    renderer->renderFrame();
    EXPECT_EQ(seen, (Lines{"began 2 (100,760)", "ended 2 (100,760)"}));

    seen.clear();
    ASSERT_TRUE(seams->tapNode("5"));  // 100 x 40 at the origin
    renderer->renderFrame();
    EXPECT_EQ(seen, (Lines{"began 0 (50,20)", "ended 0 (50,20)"}));
}

}  // namespace
}  // namespace slots::test
