#pragma once

// The game's application: what happens when the process launches and when the app goes to the background
// and comes back. The platform calls it on the rendering thread.
class AppDelegate {
public:
    // The view exists: statistics off, 60 frames a second, and the first scene with the root layer runs.
    bool applicationDidFinishLaunching();
    // The clock and the music stop and the effects pause; the root layer notes the time.
    void applicationDidEnterBackground();
    // The clock starts, the remembered music and the effects resume; the root layer may refresh the bonus timer.
    void applicationWillEnterForeground();
};
