#pragma once

// The game's plain singletons that live for the whole process: the service locator, the settings store and
// the boost counters.
class GameSingletons {
public:
    // Forgets all of them, as at the start of a new process (tests, benchmarks). The engine has its own
    // reset (gx::Director::reset), which cannot reach game code.
    static void purge();
};
