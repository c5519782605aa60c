/*
 * Forwards the three life-cycle calls to an AppDelegate held by value, which therefore lives
 * exactly as long as this object.
 */
#include "platform/GameApplication.h"

namespace slots {

void GameApplication::applicationDidFinishLaunching() { game_.applicationDidFinishLaunching(); }

void GameApplication::applicationDidEnterBackground() { game_.applicationDidEnterBackground(); }

void GameApplication::applicationWillEnterForeground() { game_.applicationWillEnterForeground(); }

}  // namespace slots
