#pragma once

#include "platform/Application.h"

namespace slots {

// Runs an empty scene at 60 frames a second: what the process shows until the game plugs in its own
// application.
class BlankApplication : public Application {
public:
    void applicationDidFinishLaunching() override;
    // The clock and the music stop while the app is in the background.
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
};

}  // namespace slots
