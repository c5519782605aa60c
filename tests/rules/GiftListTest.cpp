/*
 * Covers the gift window from its data to its touch handling. Two friend lists are merged into
 * rows through a filter, a '#'-separated list of ids says who has had a gift already, and a daily
 * limit bounds the ticks. The remaining functions decide from positions alone when a drag starts,
 * how far the panel moves and which rows can be tapped.
 */
#include <gtest/gtest.h>

#include "rules/GiftList.h"

namespace {

TEST(GiftList, RowsFollowTheFirstListThenTheSecondAndLeaveOutWhoMayNotReceive) {
    const FriendList first{{"a", "b", "c"}, {"Ann", "Bob", "Cid"}};
    // The id "e" has no name and gets no row. With "b" filtered out, three of the five ids remain.
    const FriendList second{{"d", "e"}, {"Dan"}};
    const std::vector<GiftRow> rows = giftRows(first, second, [](const std::string& id) { return id != "b"; });
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].name, "Ann");
    EXPECT_TRUE(rows[0].fromFirstList);
    EXPECT_EQ(rows[1].id, "c");
    EXPECT_EQ(rows[2].name, "Dan");
    EXPECT_FALSE(rows[2].fromFirstList);
}

TEST(GiftList, TheSentListRefusesItsIdsAndEveryoneUntilItIsFilled) {
    struct Case {
        const char* list;
        const char* id;
        bool mayReceive;
        int sent;
    };
    // An empty list means it is not filled yet and refuses everyone, while "0" is a filled list
    // without gifts. Ids are compared whole, so "ab" may receive although "a" and "b" are listed.
    const Case cases[] = {
        {"", "a", false, 0},     {"0", "a", true, 0},       {"a", "a", false, 1},
        {"a#b", "b", false, 2},  {"a#b", "c", true, 2},     {"a##b#", "ab", true, 2},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(mayReceiveGift(c.list, c.id), c.mayReceive) << c.list << " " << c.id;
        EXPECT_EQ(sentGiftCount(c.list), c.sent) << c.list;
    }
}

TEST(GiftList, AtMostFiftyGiftsADayCountingThoseSentAlready) {
    struct Case {
        int ticked;
        int sent;
        bool mayTick;
    };
    // Ticked and sent together must be below 50 before another tick: 30 + 19 passes, 30 + 20 does
    // not.
    const Case cases[] = {{0, 0, true}, {49, 0, true}, {50, 0, false}, {30, 19, true}, {30, 20, false}, {0, 60, false}};
    for (const Case& c : cases) EXPECT_EQ(mayTickAnother(c.ticked, c.sent), c.mayTick) << c.ticked << "+" << c.sent;
}

TEST(GiftList, DragsStartInTheListAreaOnly) {
    const float w = 1000.0f;
    const float h = 500.0f;
    EXPECT_TRUE(startsDrag(500.0f, 250.0f, w, h));
    EXPECT_FALSE(startsDrag(200.0f, 250.0f, w, h));
    EXPECT_FALSE(startsDrag(800.0f, 250.0f, w, h));
    EXPECT_FALSE(startsDrag(500.0f, 135.0f, w, h));
    EXPECT_FALSE(startsDrag(500.0f, 400.0f, w, h));
}

TEST(GiftList, TheListFollowsTheFingerOnlyWhileBothEndsStayBeyondTheirMarks) {
    const float h = 100.0f;  // the first row rests at 76, the last must stay below 32
    struct Case {
        const char* what;
        float panelY;
        float d;
        float lastRowDepth;
        std::optional<float> y;
    };
    // The last row sits at panelY + d - lastRowDepth. Pushing by 60 puts it at 136 - 100 = 36,
    // above 32, so there is no move. A panel that would drop below 76 is set to 76 instead, even
    // when a short list's last row stays above the mark.
    const Case cases[] = {
        {"a long list pushed up", 76.0f, 10.0f, 100.0f, 86.0f},
        {"a long list pulled below its top", 80.0f, -10.0f, 100.0f, 76.0f},
        {"its end reached", 76.0f, 60.0f, 100.0f, std::nullopt},
        {"a short list pushed up", 76.0f, 5.0f, 20.0f, std::nullopt},
        {"a short list pulled down", 76.0f, -5.0f, 20.0f, 76.0f},
    };
    for (const Case& c : cases) EXPECT_EQ(draggedPanelY(c.panelY, c.d, c.lastRowDepth, h), c.y) << c.what;
}

TEST(GiftList, RowsShowOnScreenAndTakeTapsInsideTheBand) {
    const float h = 100.0f;
    struct Case {
        float y;
        bool shown;
        bool enabled;
    };
    // Near the edges a row is visible but takes no taps, as at 10 and 78.5.
    const Case cases[] = {{-1.0f, false, false}, {10.0f, true, false}, {28.5f, true, true},
                          {77.5f, true, true},   {78.5f, true, false}, {101.0f, false, false}};
    for (const Case& c : cases) {
        EXPECT_EQ(rowShown(c.y, h), c.shown) << c.y;
        EXPECT_EQ(rowEnabled(c.y, h), c.enabled) << c.y;
    }
}

}  // namespace
