/*
 * Checks the tables that describe the game's windows: touch priorities by layer, frame styles with
 * their lamps, and one row for each window kind. A row names a layer and a frame style, and those
 * two numbers lead into the other lookups. The tests pin the values at the limits, where a changed
 * comparison would show first.
 */
#include <gtest/gtest.h>

#include <string>

#include "rules/WindowKinds.h"

namespace {

TEST(WindowKinds, TheNoticesOverTheWholeGameTakeTheHighTier) {
    // The limit lies between 60 and 61: a window at 60 still gets the low tier, the update notice
    // at 61 the high one. A lower number stands higher, so -9000 comes before the spinner's -3000
    // and -2000 after it.
    const TouchTiers low{-2000, -2200};
    const TouchTiers high{-9000, -10000};
    struct Case {
        int z;
        TouchTiers tiers;
    };
    // 61 is the update notice, which blocks everything under it like the no-connection notice at 62.
    for (const Case& c : {Case{0, low}, Case{kWheelWindowZ, low}, Case{kWindowZ, low}, Case{kGameCentreNoticeZ, low},
                          Case{60, low}, Case{kUpdateNoticeZ, high}, Case{kNoConnectNoticeZ, high}}) {
        SCOPED_TRACE(c.z);
        EXPECT_EQ(touchTiersForZ(c.z), c.tiers);
    }
    // Every window's buttons stand above its own layer and above the wait spinner's -3000 only on the high tier.
    EXPECT_LT(kWindowButtonPriority, touchTiersForZ(kWindowZ).window);
    EXPECT_LT(kNoConnectOkPriority, touchTiersForZ(kNoConnectNoticeZ).window);
    EXPECT_LT(kUpdateButtonPriority, touchTiersForZ(kUpdateNoticeZ).window);
}

TEST(WindowKinds, FrameStyles) {
    struct Case {
        int style;
        bool closeButton;
        bool lamps;
    };
    // Styles 0 to 5 have a close button and 1 to 4 have lamps. The values -1, 6 and 7 show that
    // numbers outside have neither.
    for (const Case& c : {Case{-1, false, false}, Case{0, true, false}, Case{1, true, true}, Case{2, true, true},
                          Case{3, true, true}, Case{4, true, true}, Case{5, true, false}, Case{6, false, false},
                          Case{7, false, false}}) {
        SCOPED_TRACE(c.style);
        EXPECT_EQ(styleHasCloseButton(c.style), c.closeButton);
        EXPECT_EQ(lampFrameStyle(c.style) != nullptr, c.lamps);
    }
    struct Lamps {
        int style;
        float width;
        float height;
        // Held as std::string so that the comparison looks at the characters and not at the
        // addresses of two literals.
        std::string edgeAnimation;
        std::string sideAnimation;
        float sideDrop;
        bool curtains;
    };
    for (const Lamps& c : {Lamps{1, 710, 516, "lampa_w_2", "lampa_h_2", 4, false},
                           Lamps{2, 480, 620, "lampa_w_1", "lampa_h_1", 0, true},
                           Lamps{3, 710, 360, "lampa_w_2", "lampa_h_3", 2, false},
                           Lamps{4, 710, 610, "lampa_w_2", "lampa_h_1", 2, false}}) {
        SCOPED_TRACE(c.style);
        // lampFrameStyle returns null for a style without lamps, so this dereference holds only
        // for 1 to 4, the styles listed here.
        const LampFrameStyle& lamps = *lampFrameStyle(c.style);
        EXPECT_EQ(lamps.width, c.width);
        EXPECT_EQ(lamps.height, c.height);
        EXPECT_EQ(lamps.edgeAnimation, c.edgeAnimation);
        EXPECT_EQ(lamps.sideAnimation, c.sideAnimation);
        EXPECT_EQ(lamps.sideDrop, c.sideDrop);
        EXPECT_EQ(lamps.curtains, c.curtains);
        // Style 1 alone uses the longer edge strip.
        EXPECT_EQ(std::string(lamps.edgeStrip), c.style == 1 ? "lamparamka_w1355_1.png" : "lamparamka_w821_1.png");
    }
}

TEST(WindowKinds, EveryKindHasItsOwnRow) {
    // Count closes the enum and is not a window itself. Comparing the row's own kind with the one
    // asked for catches a row that is missing or out of order after a new kind is added.
    for (int i = 0; i < static_cast<int>(WindowKind::Count); ++i) {
        const auto kind = static_cast<WindowKind>(i);
        SCOPED_TRACE(i);
        EXPECT_EQ(windowKind(kind).kind, kind);
        EXPECT_NE(std::string(windowKind(kind).name), "");
    }
}

TEST(WindowKinds, TheOptionsWindowAndTheNotices) {
    struct Case {
        WindowKind kind;
        int z;
        int style;
        CloseHandler close;
    };
    // Style 3 comes with a close button, yet both notices carry CloseHandler::None, so the style
    // alone does not tell what closing does.
    for (const Case& c : {Case{WindowKind::Settings, 50, 4, CloseHandler::CloseOkno},
                          Case{WindowKind::NoConnect, 62, 3, CloseHandler::None},
                          Case{WindowKind::DangerVersion, 61, 3, CloseHandler::None}}) {
        const WindowKindRow& row = windowKind(c.kind);
        SCOPED_TRACE(row.name);
        EXPECT_EQ(row.z, c.z);
        EXPECT_EQ(row.frameStyle, c.style);
        EXPECT_EQ(row.close, c.close);
        EXPECT_TRUE(row.inputOff);
    }
}

}  // namespace
