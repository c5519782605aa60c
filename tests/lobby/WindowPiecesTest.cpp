#include "support/WindowTest.h"
#include "engine/Layer.h"
#include "lobby/WindowPieces.h"
#include "shell/HelloWorld.h"

namespace lobby_test {
namespace {

using WindowPiecesTest = WindowTest;

// A layer of its own, as the shop's, draws the windows' frame and buttons from the pieces and gets the same
// frame box as the options window, whose frame is the same style.
TEST_F(WindowPiecesTest, ALayerOfItsOwnDrawsTheWindowsFrameAndButtons) {
    openLobby();
    gx::Layer* layer = gx::Layer::create();
    root()->addChild(layer, 50);
    addDimmer(layer);
    const WindowFrame frame = addFrame(layer, 4, 0.0f, 0.0f, 0.0f, 0.0f);
    ASSERT_NE(frame.node, nullptr);
    const gx::Rect box = frameBox(frame.node);
    EXPECT_EQ(box, (gx::Rect{157.0f, 79.0f, 710.0f, 610.0f}));
    EXPECT_EQ(fb(box, 0.5f, 0.25f), (gx::Vec2{512.0f, 231.5f}));

    int closes = 0;
    gx::MenuItemImage* close = addCloseButton(layer, frame, 4, [&closes](gx::MenuItem*) { ++closes; }, -2200);
    EXPECT_EQ(close->getName(), kCloseButton);
    EXPECT_EQ(close->getPosition(), (gx::Vec2{box.getMaxX(), box.getMaxY()}));
    // A button without a call-back takes the tap and does nothing.
    gx::MenuItemImage* idle = addButton(layer, kOkNormal, kOkPressed, fb(box, 0.5f, 0.25f), 51, {}, "idle");
    tap(idle);
    tap(close);
    EXPECT_EQ(closes, 1);
    layer->removeFromParentAndCleanup(true);
}

}  // namespace
}  // namespace lobby_test
