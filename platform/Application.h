#pragma once

#include <memory>

namespace slots {

// The game's side of the process life cycle. The platform makes one application through
// createApplication() and calls it on the renderer thread.
class Application {
public:
    virtual ~Application() = default;
    // The view exists: set the engine up and run the first scene.
    virtual void applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;
};

// The application this build runs (platform/ApplicationFactory.cpp).
std::unique_ptr<Application> createApplication();

}  // namespace slots
