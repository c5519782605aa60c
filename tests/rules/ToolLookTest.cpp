/*
 * Checks that the two low bits of a draw pick the tool: 0 is Wrench, 1 is Hammer, 2 is Saw, and 3
 * repeats the previous one, so 6 (binary 110) gives Saw.
 */
#include <gtest/gtest.h>

#include "rules/ToolLook.h"

namespace {

TEST(ToolLook, TheDrawsLowBitsChooseTheToolAndThreeKeepsTheLastDrawn) {
    struct Case {
        uint32_t draw;
        Tool previous;
        Tool look;
    };
    const Case cases[] = {
        {0, Tool::Hammer, Tool::Wrench}, {1, Tool::Saw, Tool::Hammer}, {2, Tool::Wrench, Tool::Saw},
        {3, Tool::Saw, Tool::Saw},       {3, Tool::Hammer, Tool::Hammer},
        // Only the two low bits count.
        {6, Tool::Hammer, Tool::Saw},    {0xFFFFFFFFu, Tool::Wrench, Tool::Wrench},
    };
    for (const Case& c : cases) EXPECT_EQ(toolLook(c.draw, c.previous), c.look) << "draw " << c.draw;
}

}  // namespace
