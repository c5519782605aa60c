#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/Geometry.h"
#include "engine/LabelBMFont.h"
#include "engine/MenuItemImage.h"
#include "engine/Node.h"
#include "engine/Sprite.h"
#include "rules/WindowKinds.h"

// The pieces every window is drawn from, as free functions over the window's node: its dimmer, its frame and
// close button, and the content placed at points of the frame box. Sizes are in design units and come out at
// the global scale times the piece's own `scale`.

constexpr const char* kTextFont = "FranklinGitikDemi40pt.fnt";
constexpr const char* kNumberFont = "Didits.fnt";
constexpr const char* kCoinFrame = "interface_coin.png";
constexpr const char* kOkNormal = "OkBtn_normal.png";
constexpr const char* kOkPressed = "OkBtn_active.png";
// The sound of a window going.
constexpr const char* kCloseSound = "Menu_btn_close_okno.wav";
// The name of the button that answers a window (OK, Update, Continue, connect).
constexpr const char* kAnswerButton = "ok";
// The name of a window's close button item.
constexpr const char* kCloseButton = "close";

// A window's frame: the node of styles 1 to 6 (null for the tiled frame and unknown styles) and the pieces
// of the tiled frame (style 0): the corners top-left, top-right, bottom-left, bottom-right, the left and
// right edges, the top and bottom edges, the background.
struct WindowFrame {
    gx::Node* node = nullptr;
    std::array<gx::Sprite*, 9> tiledPieces{};
};

// The half-black cover over the whole screen, under the window's frame.
void addDimmer(gx::Node* window);
// The frame of `style` on `window`. The four measures are read by the tiled frame only: the left and right
// half-widths from the screen's centre line and the top and bottom heights, in screen heights.
WindowFrame addFrame(gx::Node* window, int style, float rectLeft, float rectTop, float rectRight, float rectBottom);
// The close button of `frame`, drawn with `style`, in a menu of its own at `priority`, calling `onClose`.
gx::MenuItemImage* addCloseButton(gx::Node* window, const WindowFrame& frame, int style, gx::MenuCallback onClose,
                                  int priority);

// The frame box: the frame node's bounding box in window coordinates (the whole screen without one).
gx::Rect frameBox(const gx::Node* frame);
// The point (fx, fy) of `box`.
gx::Vec2 fb(const gx::Rect& box, float fx, float fy);

// A sprite of the cached frame `frame`, anchored, placed and scaled.
gx::Sprite* placedSprite(const std::string& frame, gx::Vec2 anchor, gx::Vec2 at, float scale);

// A label in kTextFont.
gx::LabelBMFont* addText(gx::Node* parent, const std::string& text, gx::Vec2 at, float scale, int z,
                         gx::Vec2 anchor = gx::Vec2{0.5f, 0.5f});
// A label in `font`, centred in its lines; `lineWidth` (points, 0: none) wraps it.
gx::LabelBMFont* addLabel(gx::Node* parent, const std::string& text, const char* font, gx::Vec2 at, float scale,
                          int z, gx::Vec2 anchor, float lineWidth = 0.0f);
gx::Sprite* addPicture(gx::Node* parent, const std::string& frame, gx::Vec2 at, float scale, int z);
// A button in a menu of its own at the origin, named `name`; an empty `onTap` gives a button that does
// nothing.
gx::MenuItemImage* addButton(gx::Node* parent, const std::string& normal, const std::string& pressed, gx::Vec2 at,
                             int z, gx::MenuCallback onTap, const char* name, int priority = kWindowButtonPriority,
                             gx::Vec2 anchor = gx::Vec2{0.5f, 0.5f});
// "mega_win_light.png" centred on `at`, one turn per `period` seconds.
gx::Sprite* addLight(gx::Node* parent, gx::Vec2 at, int z, float period);
// "partSTAR.plist" at `at`: its sizes at half the scale, its particles' life times `lifeFactor` of it.
void addStarBurst(gx::Node* parent, gx::Vec2 at, int z, float lifeFactor);
// An amount in the number font with the coin at its right edge, centred as a group on `at`.
void addCentredAmount(gx::Node* parent, int64_t amount, gx::Vec2 at, float numberScale, float coinScale, int numberZ,
                      int coinZ);
