/*
 * Makes GameApplication the application the platform runs and hands its ownership to the caller.
 */
#include <memory>

#include "platform/Application.h"
#include "platform/GameApplication.h"

namespace slots {

std::unique_ptr<Application> createApplication() { return std::make_unique<GameApplication>(); }

}  // namespace slots
