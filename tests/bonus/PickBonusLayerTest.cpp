#include <gtest/gtest.h>

#include "BonusTest.h"
#include "engine/Inspector.h"

namespace bonus_test {
namespace {

using PickBonusLayerTest = BonusTest;

TEST_F(PickBonusLayerTest, AWonBonusSavesOnceAndEndsInOneWindow) {
    ASSERT_NE(startBonus(3), nullptr);
    for (int i = 0; i < 4; ++i) {
        scriptRegular(true);
        pickFirstOpen();
        ASSERT_TRUE(stepUntilArmedOrEnded());
    }
    scriptSuper(true);
    pickFirstOpen();
    ASSERT_TRUE(stepUntil([this] { return !host.windows.empty(); }));
    EXPECT_EQ(host.saves, (std::vector<int64_t>{74}));
    ASSERT_EQ(host.windows.size(), 1u);
    EXPECT_EQ(host.windows[0].points, 74);
    EXPECT_TRUE(host.windows[0].completed);
}

}  // namespace
}  // namespace bonus_test
