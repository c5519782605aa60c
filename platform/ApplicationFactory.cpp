#include <memory>

#include "platform/Application.h"
#include "platform/BlankApplication.h"

namespace slots {

std::unique_ptr<Application> createApplication() { return std::make_unique<BlankApplication>(); }

}  // namespace slots
