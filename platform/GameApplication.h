#pragma once

#include "platform/Application.h"
#include "shell/AppDelegate.h"

namespace slots {

// The game's AppDelegate as the platform's application: each call-back is handed on as it comes.
class GameApplication : public Application {
public:
    void applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;

private:
    AppDelegate game_;
};

}  // namespace slots
