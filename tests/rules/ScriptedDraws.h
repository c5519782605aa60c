#pragma once

#include <cstdint>
#include <deque>
#include <initializer_list>

#include "rules/Draw.h"
#include "support/Xorshift32.h"

namespace rules_test {

// Draws from a script, and once the script is used up from a seeded stream (xorshift32), so a test can fix
// the draws it cares about and leave the rest to chance it can repeat. `taken` counts every draw.
class ScriptedDraws {
public:
    void script(std::initializer_list<uint32_t> values) { queue.insert(queue.end(), values); }
    Draw draw() {
        return [this] { return next(); };
    }
    uint32_t next() {
        ++taken;
        if (queue.empty()) return seeded_.next();
        const uint32_t value = queue.front();
        queue.pop_front();
        return value;
    }

    std::deque<uint32_t> queue;
    int taken = 0;

private:
    test_support::Xorshift32 seeded_;
};

}  // namespace rules_test
