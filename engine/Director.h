#pragma once

#include <cstdint>

#include "engine/ActionManager.h"
#include "engine/Geometry.h"
#include "engine/Ref.h"
#include "engine/Scheduler.h"
#include "engine/TouchDispatcher.h"

namespace gx {

class Scene;

// Runs the scene and the clock. One call of mainLoop() is one frame; within it the order is fixed:
// a pending scene change, queued touches, actions, frame updates, interval timers, then the release pool.
class Director {
public:
    static Director& instance();

    // The view is the surface the game draws on; the platform creates it once with its frame size.
    void setView(Size frameSize);
    bool hasView() const { return hasView_; }
    Size getWinSize() const { return winSize_; }
    void setAnimationInterval(double seconds) { animationInterval_ = seconds; }
    double getAnimationInterval() const { return animationInterval_; }
    void setDisplayStats(bool show) { displayStats_ = show; }
    bool isDisplayStats() const { return displayStats_; }

    void runWithScene(Scene* scene);
    // The new scene takes over at the start of the next frame.
    void replaceScene(Scene* scene);
    Scene* getRunningScene() const { return runningScene_.get(); }

    // Advances one frame of `dt` seconds. Does nothing while the animation is stopped.
    void mainLoop(double dt);
    void stopAnimation() { animating_ = false; }
    void startAnimation() { animating_ = true; }
    bool isAnimating() const { return animating_; }
    // While paused, frames pass but actions, updates and timers wait.
    void pause() { paused_ = true; }
    void resume() { paused_ = false; }
    bool isPaused() const { return paused_; }

    uint64_t getFrameCount() const { return frame_; }
    double getTotalTime() const { return totalTime_; }

    Scheduler& getScheduler() { return scheduler_; }
    ActionManager& getActionManager() { return actionManager_; }
    TouchDispatcher& getTouchDispatcher() { return touchDispatcher_; }

    // Ends the running scene and empties every cache and store of the engine: a fresh engine, as after a
    // restart of the process. Tests call it between cases.
    void reset();

private:
    Director() = default;
    void switchScene();

    Scheduler scheduler_;
    ActionManager actionManager_;
    TouchDispatcher touchDispatcher_;
    RefPtr<Scene> runningScene_;
    RefPtr<Scene> nextScene_;
    Size winSize_;
    double animationInterval_ = 1.0 / 60.0;
    uint64_t frame_ = 0;
    double totalTime_ = 0.0;
    bool hasView_ = false;
    bool displayStats_ = false;
    bool animating_ = true;
    bool paused_ = false;
};

}  // namespace gx
