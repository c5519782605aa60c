/*
 * Drives the engine frame by frame and owns the running and the pending scene. Scene changes are
 * queued by replaceScene() and made by switchScene() at the start of a frame, so a scene is not
 * swapped out in the middle of its own updates. reset() takes the scene down first, then empties
 * the dispatchers and caches.
 */
#include "engine/Director.h"

#include "engine/AnimationCache.h"
#include "engine/AudioEngine.h"
#include "engine/BMFontCache.h"
#include "engine/FileUtils.h"
#include "engine/Scene.h"
#include "engine/SheetIndex.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"
#include "engine/UserDefault.h"

namespace gx {

Director& Director::instance() {
    static Director director;
    return director;
}

void Director::setView(Size frameSize) {
    hasView_ = true;
    winSize_ = frameSize;
}

void Director::runWithScene(Scene* scene) {
    // Only the first scene starts at once; with one running, the call becomes a queued
    // replacement.
    if (runningScene_) {
        replaceScene(scene);
        return;
    }
    runningScene_ = scene;
    scene->onEnter();
    scene->onEnterTransitionDidFinish();
}

// A second call before the next frame replaces the pending scene.
void Director::replaceScene(Scene* scene) { nextScene_ = scene; }

void Director::switchScene() {
    RefPtr<Scene> old = runningScene_;
    runningScene_ = nextScene_;
    // Cleared before the scene hooks run, so a replaceScene() made inside them is kept for the
    // next frame.
    nextScene_.reset();
    if (old) {
        old->onExit();
        old->cleanup();
    }
    runningScene_->onEnter();
    runningScene_->onEnterTransitionDidFinish();
}

void Director::mainLoop(double dt) {
    // A stopped loop also leaves the frame count, the total time and the release pool untouched.
    if (!animating_) return;
    ++frame_;
    totalTime_ += dt;
    if (nextScene_) switchScene();
    touchDispatcher_.dispatchQueued();
    // Touches are dispatched before this check, so they still arrive while paused.
    if (!paused_) {
        actionManager_.update(dt, frame_);
        scheduler_.runFrameUpdates(static_cast<float>(dt), frame_);
        scheduler_.runTimers(static_cast<float>(dt), frame_);
    }
    ReleasePool::instance().drain();
}

void Director::reset() {
    // Keeps the scene alive through its exit hooks, although getRunningScene() already gives null
    // there.
    RefPtr<Scene> old = runningScene_;
    runningScene_.reset();
    nextScene_.reset();
    if (old) {
        old->onExit();
        old->cleanup();
    }
    old.reset();
    touchDispatcher_.clear();
    actionManager_.clear();
    scheduler_.clear();
    ReleasePool::instance().drain();
    // Caches and stores of the engine are emptied here as well.
    AudioEngine::instance().reset();
    UserDefault::instance().purge();
    FileUtils::instance().reset();
    AnimationCache::instance().removeAllAnimations();
    SpriteFrameCache::instance().removeSpriteFrames();
    SheetIndex::instance().clear();
    TextureCache::instance().removeAllTextures();
    BMFontCache::instance().removeAllFonts();
    // Drained again for anything that emptying the caches put into the pool.
    ReleasePool::instance().drain();
    hasView_ = false;
    winSize_ = Size{};
    animationInterval_ = 1.0 / 60.0;
    frame_ = 0;
    totalTime_ = 0.0;
    displayStats_ = false;
    animating_ = true;
    paused_ = false;
}

}  // namespace gx
