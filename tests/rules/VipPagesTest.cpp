/*
 * Checks what the VIP pages show: the progress towards the next status, the pictures of a status,
 * and the table of benefits.
 */
#include <gtest/gtest.h>

#include "rules/VipPages.h"
#include "rules/VipRules.h"

namespace {

TEST(VipPages, TheStatusPageByPoints) {
    // The percentage is counted from zero points, not from the threshold last passed: 600 of 7500
    // is 8, and 7500 of 55000 is about 13.6. From 55000 on the page stays at status 3 with no
    // progress and an empty label, though the status itself still rises.
    const struct {
        int points;
        int shown;
        bool progress;
        float percent;
        const char* label;
    } cases[] = {
        {0, 0, true, 0.0f, "0 / 600"},           {300, 0, true, 50.0f, "300 / 600"},
        {599, 0, true, 599.0f / 6.0f, "599 / 600"}, {600, 1, true, 8.0f, "600 / 7500"},
        {7500, 2, true, 7500.0f / 550.0f, "7500 / 55000"}, {55000, 3, false, 0.0f, ""},
        {250000, 3, false, 0.0f, ""},            {10000000, 3, false, 0.0f, ""},
    };
    for (const auto& c : cases) {
        const VipStatusView view = vipStatusView(c.points, vipStatusForPoints(c.points));
        EXPECT_EQ(view.shown, c.shown) << c.points;
        EXPECT_EQ(view.progress, c.progress) << c.points;
        EXPECT_FLOAT_EQ(view.percent, c.percent) << c.points;
        EXPECT_EQ(view.progressLabel, c.label) << c.points;
    }
}

TEST(VipPages, PicturesAndBenefitsOfTheFourShownStatuses) {
    EXPECT_STREQ(vipStatusPictures(0).icon, "Icon_Bronze_Status.png");
    // Status 0 has no character picture, so callers have to expect null there.
    EXPECT_EQ(vipStatusPictures(0).character, nullptr);
    EXPECT_STREQ(vipStatusPictures(2).character, "Txt_character_gold.png");
    EXPECT_STREQ(vipStatusPictures(5).text, "Status_Platinum_Txt.png") << "a higher status reads Platinum";

    const VipBenefitCells cells = vipBenefitCells();
    // One row per benefit, one column per shown status.
    EXPECT_EQ(cells[0], (std::array<std::string, 4>{"x1", "x8", "x50", "x500"}));
    EXPECT_EQ(cells[1], (std::array<std::string, 4>{"x1", "x2", "x3", "x4"}));
    EXPECT_EQ(cells[2], (std::array<std::string, 4>{"x2", "x10", "x50", "x250"}));
}

}  // namespace
