/*
 * Drives the director with one empty scene. Going to the background stops the animation and pauses
 * the music, and coming back undoes both, so the two calls must stay a matching pair.
 */
#include "platform/BlankApplication.h"

#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "engine/Scene.h"

namespace slots {

void BlankApplication::applicationDidFinishLaunching() {
    gx::Director& director = gx::Director::instance();
    director.setAnimationInterval(1.0 / 60.0);
    director.setDisplayStats(false);
    director.runWithScene(gx::Scene::create());
}

void BlankApplication::applicationDidEnterBackground() {
    gx::Director::instance().stopAnimation();
    gx::AudioEngine::instance().pauseBackgroundMusic();
}

void BlankApplication::applicationWillEnterForeground() {
    gx::Director::instance().startAnimation();
    gx::AudioEngine::instance().resumeBackgroundMusic();
}

}  // namespace slots
