/*
 * Puts a tooltip bubble on two buttons in turn, one near the top of the screen and one near the
 * bottom, and checks where it lands and how it closes. The fixture opens the lobby first, because
 * the test hangs its own button on the root layer and finds the other by name inside the lobby.
 * Each case measures the bubble in world coordinates, then taps the button twice: the first tap
 * removes the bubble, the second gets an answer.
 */
#include <functional>
#include <string>

#include "support/WindowTest.h"
#include "engine/Inspector.h"
#include "engine/Menu.h"
#include "engine/MenuItemImage.h"
#include "lobby/MainMenuLayer.h"
#include "shell/BubleWindow.h"
#include "shell/HelloWorld.h"
#include "shell/ScreenMetrics.h"

namespace lobby_test {
namespace {

class TooltipBubbleFlowTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        openLobby();
    }
    // Converts two opposite corners instead of using the node's position and size, so scaling by
    // its parents is included; the result is a true box only for an unrotated node.
    static gx::Rect worldBox(const gx::Node* node) {
        const gx::Vec2 low = node->convertToWorldSpace({0.0f, 0.0f});
        const gx::Vec2 high = node->convertToWorldSpace({node->getContentSize().width, node->getContentSize().height});
        return {low.x, low.y, high.x - low.x, high.y - low.y};
    }
    // Compares addresses and never reads through `node`, so it can be asked about a bubble the
    // root has let go of.
    bool onRoot(const gx::Node* node) const {
        for (const gx::RefPtr<gx::Node>& child : root()->getChildren()) {
            if (child.get() == node) return true;
        }
        return false;
    }
};

TEST_F(TooltipBubbleFlowTest, PointsAtItsButtonKeepsInsideTheBandAndTheFirstTouchClosesItAlone) {
    const float h = screenMetrics().h;
    // A button near the top of the screen, beside the lobby's own VIP button near its bottom.
    int highTaps = 0;
    gx::MenuItemImage* high =
        gx::MenuItemImage::create("OkBtn_normal.png", "OkBtn_active.png", [&highTaps](gx::MenuItem*) { ++highTaps; });
    // For h = 768 the centre is at 744.96, above the band's upper edge of 737.28, so a bubble
    // inside the band has to sit below this button.
    high->setPosition(screenMetrics().w / 2.0f, 0.97f * h);
    root()->addChild(gx::Menu::create({high}), 1);
    struct Case {
        const char* what;
        gx::MenuItem* button;
        bool above;
        // How often the button has answered a tap.
        std::function<int()> answers;
    };
    const Case cases[] = {
        {"a button at the top", high, false, [&highTaps] { return highTaps; }},
        // Last, as its answer opens the VIP pages over the lobby.
        {"the VIP button", dynamic_cast<gx::MenuItem*>(named(lobby(), "openStatus")), true,
         [this] { return plays("Lobby_btn_status.wav"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BubleWindow* bubble = BubleWindow::create(c.button, "Twice the coins\nfor a VIP", 20, 11);
        ASSERT_NE(bubble, nullptr);
        frames(1);
        EXPECT_TRUE(onRoot(bubble));
        EXPECT_EQ(bubble->getZOrder(), 55);
        EXPECT_EQ(gx::Inspector::visibleTexts(bubble), (std::vector<std::string>{"Twice the coins\nfor a VIP"}));
        const gx::Vec2 pointer = gx::Inspector::worldCentre(bubble->pointer());
        const gx::Vec2 button = gx::Inspector::worldCentre(c.button);
        EXPECT_NEAR(pointer.x, button.x, 0.5f);
        EXPECT_NEAR(pointer.y, button.y, 0.5f);
        const gx::Rect box = worldBox(bubble->bubble());
        EXPECT_GE(box.getMinY(), 0.04f * h - 0.5f);
        EXPECT_LE(box.getMaxY(), 0.96f * h + 0.5f);
        EXPECT_EQ(box.getMidY() > pointer.y, c.above);
        const gx::Size text = bubble->label()->getContentSize();
        EXPECT_FLOAT_EQ(bubble->bubble()->getContentSize().width, 1.1f * text.width);

        // A tap on the button itself: the bubble goes and the button does not answer.
        tap(c.button);
        frames(2);
        EXPECT_FALSE(onRoot(bubble));
        // Absolute counts work here because each button belongs to one case and is first tapped in
        // it.
        EXPECT_EQ(c.answers(), 0) << "the touch went no further";
        tap(c.button);
        frames(2);
        EXPECT_EQ(c.answers(), 1) << "the next tap reaches the button";
    }
}

}  // namespace
}  // namespace lobby_test
