/*
 * Exercises the window in which a player ticks friends and sends them gifts. The friend lists and
 * the ids already served today are set first, because the panel builds its rows as it opens. Ticks
 * are then made by tapping boxes and read back both as ids and as picture frames. The daily limit
 * of fifty and the scrolling of a long list each have a test, and the remaining ones cover who
 * gets a row and when sending closes the window.
 */
#include <string>
#include <vector>

#include "support/WindowTest.h"
#include "engine/Director.h"
#include "engine/Inspector.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"
#include "lobby/OknoManager.h"
#include "shell/ParseManager.h"
#include "shell/ParseManagerPlus.h"
#include "shell/SM.h"
#include "shell/ScreenMetrics.h"
#include "shell/SendGiftManager.h"

namespace lobby_test {
namespace {

// The "Select friends" window over the lobby with friends in both lists and a list of today's gifts.
class GiftPanelFlowTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        openLobby();
    }
    // Must run before openPanel. The ids in `sentToday` are joined with "#", and a friend whose id
    // is among them gets no row.
    void setFriends(const FriendList& first, const FriendList& second, const std::string& sentToday) {
        SM::shared()->returnPrPlus()->friendLists = {first, second};
        SM::shared()->returnParse()->sentGiftList = sentToday;
    }
    // The panel is a named child inside the window. The result is null when that child is absent
    // or of another type.
    SendGiftManager* openPanel() {
        OknoManager* window = OknoManager::create();
        window->createSendGiftSpisok(0);
        frames(1);
        return dynamic_cast<SendGiftManager*>(named(window, "SendGiftManager"));
    }
    // Finds a row's box by its tag, kBoxTag plus the row number.
    gx::MenuItemImage* box(SendGiftManager* panel, int row) const {
        // Each box sits in a menu of its own.
        for (const gx::RefPtr<gx::Node>& child : panel->rowsNode()->getChildren()) {
            if (gx::Node* item = child->getChildByTag(SendGiftManager::kBoxTag + row)) {
                return dynamic_cast<gx::MenuItemImage*>(item);
            }
        }
        // Records a failure but does not stop the test, so callers still receive null.
        ADD_FAILURE() << "no box in row " << row;
        return nullptr;
    }
    // The frame name tells the state: "SendGift_box_a.png" is ticked and "SendGift_box_n.png" is
    // not.
    std::string boxFrame(SendGiftManager* panel, int row) const {
        const auto* image = dynamic_cast<const gx::Sprite*>(box(panel, row)->getNormalImage());
        return image ? image->getDisplayFrameName() : "";
    }
    void tapBox(SendGiftManager* panel, int row) {
        tap(box(panel, row));
        frames(1);
    }
    // A finger down at (0.22 w, `fromY`), moved by each of `steps`, then up, a frame apiece.
    void drag(float fromY, const std::vector<float>& steps) {
        gx::TouchDispatcher& touches = gx::Director::instance().getTouchDispatcher();
        const float x = 0.22f * screenMetrics().w;
        float y = fromY;
        touches.queueTouch(gx::TouchPhase::Began, 1, {x, y});
        // A frame passes after each touch so that the panel handles the steps one by one, as it
        // would for a real finger.
        frames(1);
        for (float step : steps) {
            y += step;
            touches.queueTouch(gx::TouchPhase::Moved, 1, {x, y});
            frames(1);
        }
        touches.queueTouch(gx::TouchPhase::Ended, 1, {x, y});
        frames(1);
    }
    // The prefix keeps ids apart when two lists are made; the shown names repeat, which is
    // harmless as gifts go by id.
    static FriendList numbered(const std::string& prefix, int count) {
        FriendList list;
        for (int i = 0; i < count; ++i) {
            list.ids.push_back(prefix + std::to_string(i));
            list.names.push_back("Friend " + std::to_string(i));
        }
        return list;
    }
};

TEST_F(GiftPanelFlowTest, ListsTheFriendsWhoMayReceiveTicksThemAndSendsToTheTicked) {
    setFriends({{"a", "b", "c"}, {"Ann", "Bob", "Cid"}}, {{"d"}, {"Dan"}}, "b");
    SendGiftManager* panel = openPanel();
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(panel->rowCount(), 3) << "Bob has had his gift today";
    const std::vector<std::string> texts = gx::Inspector::visibleTexts(panel);
    // The second list follows the first, so after Bob is left out the rows are Ann 0, Cid 1 and
    // Dan 2.
    EXPECT_EQ(texts, (std::vector<std::string>{"Ann", "Cid", "Dan"}));

    OknoManager* window = current();
    gx::Node* send = named(window, "sendGift");
    tap(send);
    frames(1);
    EXPECT_EQ(current(), window) << "nothing is ticked: the window stays";

    // Rows 0 and 2 are ticked, then row 0 is tapped again and loses its tick, which leaves Dan's
    // "d".
    tapBox(panel, 0);
    tapBox(panel, 2);
    EXPECT_EQ(boxFrame(panel, 0), "SendGift_box_a.png");
    tapBox(panel, 0);
    EXPECT_EQ(boxFrame(panel, 0), "SendGift_box_n.png");
    EXPECT_EQ(panel->tickedIds(), (std::vector<std::string>{"d"}));

    tap(send);
    // Closing is given 30 frames to finish before the root is checked.
    frames(30);
    EXPECT_EQ(current(), nullptr);
    EXPECT_TRUE(windowsOnRoot().empty()) << "the window and its panel go";
}

TEST_F(GiftPanelFlowTest, TodaysGiftsCountTowardsTheFiftyADay) {
    std::string sent;
    // Builds "x0#x1#...#x47". None of these 48 ids is a listed friend, so no row is lost, yet they
    // leave room for just 50 - 48 = 2 ticks.
    for (int i = 0; i < 48; ++i) sent += (i ? "#x" : "x") + std::to_string(i);
    setFriends(numbered("f", 3), {}, sent);
    SendGiftManager* panel = openPanel();
    ASSERT_EQ(panel->rowCount(), 3);
    tapBox(panel, 0);
    tapBox(panel, 1);
    // The third tick goes past the limit and is refused, so the count stays at 2 and the box keeps
    // its empty picture.
    tapBox(panel, 2);
    EXPECT_EQ(panel->ticked(), 2);
    EXPECT_EQ(boxFrame(panel, 2), "SendGift_box_n.png");
    // Unticking frees a place again.
    tapBox(panel, 0);
    // With f0 unticked one place is free, and f2 can take it.
    tapBox(panel, 2);
    EXPECT_EQ(panel->tickedIds(), (std::vector<std::string>{"f1", "f2"}));
}

TEST_F(GiftPanelFlowTest, ALongListDragsUpToItsEndAndBackToItsTop) {
    // None of the friends has the id "0", so all 24 get a row, more than fit in the list at once.
    setFriends(numbered("f", 12), numbered("g", 12), "0");
    SendGiftManager* panel = openPanel();
    ASSERT_EQ(panel->rowCount(), 24);
    const float h = screenMetrics().h;
    // The resting height of the rows; scrolling up raises the node above it.
    const float top = 0.76f * h;
    EXPECT_FLOAT_EQ(panel->rowsNode()->getPositionY(), top);
    // Rows outside the visible part are still built, so they have to be disabled or they would
    // react to taps beyond the list.
    EXPECT_FALSE(box(panel, 23)->isEnabled()) << "rows below the list take no taps";

    // Two steps of 0.05 h add up to 0.1 h; each move shifts the list by its own distance.
    drag(0.4f * h, {0.05f * h, 0.05f * h});
    EXPECT_FLOAT_EQ(panel->rowsNode()->getPositionY(), top + 0.1f * h);

    // Far past the end the list stays where it was.
    drag(0.3f * h, {10.0f * h});
    // A move that would pass the end is dropped whole; it is not shortened to stop at the end.
    EXPECT_FLOAT_EQ(panel->rowsNode()->getPositionY(), top + 0.1f * h);

    // Pulled below its top it goes back there.
    drag(0.5f * h, {-0.3f * h});
    // From 0.1 h above the top, a pull of 0.3 h would end 0.2 h below it, so the list returns to
    // its resting height.
    EXPECT_FLOAT_EQ(panel->rowsNode()->getPositionY(), top);
    // The rows that scrolled back into view take taps again.
    EXPECT_TRUE(box(panel, 0)->isEnabled());

    tap(named(current(), "close"));
    frames(30);
    EXPECT_TRUE(windowsOnRoot().empty());
}

TEST_F(GiftPanelFlowTest, WithoutFriendsOrTodaysListThereIsNoRow) {
    SendGiftManager* panel = openPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->rowCount(), 0);
    // With no row there can be no tick, so sending leaves the window open.
    tap(named(current(), "sendGift"));
    frames(1);
    EXPECT_NE(current(), nullptr);
}

}  // namespace
}  // namespace lobby_test
