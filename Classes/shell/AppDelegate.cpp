/*
 * Passes the application's launch, background and foreground events on to the director, the audio
 * and the root layer.
 */
#include "shell/AppDelegate.h"

#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "shell/AudioManager.h"
#include "shell/HelloWorld.h"
#include "shell/SM.h"

bool AppDelegate::applicationDidFinishLaunching() {
    gx::Director& director = gx::Director::instance();
    director.setDisplayStats(false);
    director.setAnimationInterval(1.0 / 60.0);
    director.runWithScene(HelloWorld::scene());
    return true;
}

void AppDelegate::applicationDidEnterBackground() {
    gx::Director::instance().stopAnimation();
    gx::AudioEngine& audio = gx::AudioEngine::instance();
    // Stopped on the engine and not through AudioManager::stopMusic, which would also forget the
    // track that resumeGame has to bring back.
    audio.stopBackgroundMusic(false);
    audio.pauseAllEffects();
    if (HelloWorld* root = SM::shared()->returnHello()) root->go_to_trai();
}

void AppDelegate::applicationWillEnterForeground() {
    gx::Director::instance().startAnimation();
    SM* sm = SM::shared();
    // The music was stopped, not paused, so it has to be started again by name; the effects only
    // need resuming.
    if (AudioManager* audio = sm->returnAudio()) audio->resumeGame();
    gx::AudioEngine::instance().resumeAllEffects();
    if (HelloWorld* root = sm->returnHello()) root->go_back_trai();
}
