/*
 * Draws the parts of a lobby window straight onto a node the caller supplies; nothing is kept
 * between calls. addFrame picks a builder from the style number and returns a WindowFrame, which
 * addCloseButton then needs, with the same style, to find the corner for its button. Content is
 * placed by turning the frame node into a box with frameBox and a fraction of that box into a
 * point with fb. The add helpers create a node, multiply its scale by the global one, attach it
 * and, in most cases, return it for further tuning.
 */
#include "lobby/WindowPieces.h"

#include "engine/LayerColor.h"
#include "engine/Menu.h"
#include "engine/ParticleSystem.h"
#include "engine/Scale9Sprite.h"
#include "engine/Texture2D.h"
#include "machine/EffectPieces.h"
#include "rules/PlayWindows.h"
#include "shell/ScreenMetrics.h"

namespace {

// The frame's order leaves room on both sides: content added to the window between the dimmer's 1
// and 50 shows over the darkening but behind the frame, and close buttons go a little above 50.
constexpr int kFrameZ = 50;
constexpr int kDimmerZ = 1;
constexpr uint8_t kDimmerOpacity = 128;

// Stretches one bordered picture to the style's size and hangs the lamp strips on it as children.
// They therefore use the frame's own design units, measured from its bottom left corner, and
// follow its position and scale.
gx::Node* addLampFrame(gx::Node* window, const LampFrameStyle& style) {
    constexpr float kInset = 80.0f;
    const ScreenMetrics m = screenMetrics();
    gx::Scale9Sprite* frame = gx::Scale9Sprite::createWithSpriteFrameName("ramka_tyanuchka.png");
    const gx::Size original = frame->getOriginalSize();
    // The outer 80 units on each side keep their shape and only the middle stretches. A picture
    // 200 wide would leave a middle of 200 - 160 = 40, so the picture has to be larger than 160
    // both ways.
    frame->setCapInsets(gx::Rect{kInset, kInset, original.width - 2.0f * kInset, original.height - 2.0f * kInset});
    frame->setPreferredSize(gx::Size{style.width, style.height});
    frame->setAnchorPoint(gx::Vec2{0.5f, 0.5f});
    frame->setPosition(m.w / 2.0f, m.h / 2.0f);
    frame->setScale(m.s);
    window->addChild(frame, kFrameZ);

    // One animated strip: its first picture, the animation it loops, and its anchor and place in
    // the frame's design units.
    struct Strip {
        const char* frame;
        const char* animation;
        gx::Vec2 anchor;
        gx::Vec2 at;
        bool flipY;
    };
    const float W = style.width;
    const float H = style.height;
    // The bottom strip is the top one turned upside down, so its anchor mirrors too: 0.62 and 0.38
    // lie equally far from the middle, and both strips sit 16 units in from their edge. Changing
    // one side alone would make the frame lopsided.
    const Strip strips[] = {
        {style.edgeStrip, style.edgeAnimation, {0.5f, 0.62f}, {W / 2.0f, H - 16.0f}, false},
        {style.edgeStrip, style.edgeAnimation, {0.5f, 0.38f}, {W / 2.0f, 16.0f}, true},
        {style.sideStrip, style.sideAnimation, {0.5f, 0.5f}, {25.0f, H / 2.0f - style.sideDrop}, false},
        {style.sideStrip, style.sideAnimation, {0.5f, 0.5f}, {W - 25.0f, H / 2.0f - style.sideDrop}, false},
    };
    for (const Strip& strip : strips) {
        // The scale stays 1 because the frame already carries the global scale; applying it here
        // would count it twice.
        gx::Sprite* lamps = placedSprite(strip.frame, strip.anchor, strip.at, 1.0f);
        lamps->setFlipY(strip.flipY);
        frame->addChild(lamps, 1);
        runNamedAnimation(lamps, strip.animation, true);
    }
    // The curtains go in at order 0, behind the lamps at 1.
    if (style.curtains) frame->addChild(placedSprite("shtory.png", {0.5f, 0.5f}, {W / 2.0f, H / 2.0f}, 1.0f), 0);
    return frame;
}

// Places two separate pictures on the window, both centred on the screen. Only the circle is
// returned, so a frame box taken from this style measures the circle and not the wider border
// around it.
gx::Node* addWheelFrame(gx::Node* window) {
    constexpr float kRubberInset = 100.0f;
    const ScreenMetrics m = screenMetrics();
    const gx::Vec2 centre{m.w / 2.0f, m.h / 2.0f};
    gx::Scale9Sprite* circle = gx::Scale9Sprite::createWithSpriteFrameName("BG_SpinCircle.png");
    circle->setAnchorPoint(gx::Vec2{0.5f, 0.5f});
    circle->setPosition(centre);
    circle->setScale(m.s);
    window->addChild(circle, kFrameZ);

    gx::Scale9Sprite* rubber = gx::Scale9Sprite::createWithSpriteFrameName("circle_ramka_rubber.png");
    const gx::Size original = rubber->getOriginalSize();
    rubber->setCapInsets(gx::Rect{kRubberInset, kRubberInset, original.width - 2.0f * kRubberInset,
                                  original.height - 2.0f * kRubberInset});
    rubber->setPreferredSize(gx::Size{985.0f, 725.0f});
    rubber->setAnchorPoint(gx::Vec2{0.5f, 0.5f});
    rubber->setPosition(centre);
    rubber->setScale(m.s);
    window->addChild(rubber, kFrameZ + 1);
    return circle;
}

// Gives a window without a drawn frame a node at the screen's centre to hang content on. Its
// children inherit twice the global scale.
gx::Node* addEmptyFrame(gx::Node* window) {
    const ScreenMetrics m = screenMetrics();
    gx::Scale9Sprite* empty = gx::Scale9Sprite::create();
    empty->setAnchorPoint(gx::Vec2{0.5f, 0.5f});
    empty->setPosition(m.w / 2.0f, m.h / 2.0f);
    empty->setScale(2.0f * m.s);
    window->addChild(empty, kFrameZ);
    return empty;
}

// Builds the frame from nine sprites added directly to the window. The horizontal measures are
// multiplied by the screen's height as well, so the frame keeps its proportions on wider screens:
// on 1200 by 800, a rectLeft of 0.5 puts the left side at 600 - 400 = 200. Top and bottom both
// count up from the screen's lower edge.
std::array<gx::Sprite*, 9> addTiledFrame(gx::Node* window, float rectLeft, float rectTop, float rectRight,
                                         float rectBottom) {
    const ScreenMetrics m = screenMetrics();
    const float left = m.w / 2.0f - rectLeft * m.h;
    const float right = m.w / 2.0f + rectRight * m.h;
    const float top = rectTop * m.h;
    const float bottom = rectBottom * m.h;
    auto piece = [window, &m](const char* frame, gx::Vec2 anchor, gx::Vec2 at) {
        gx::Sprite* sprite = placedSprite(frame, anchor, at, m.s);
        window->addChild(sprite, kFrameZ);
        return sprite;
    };
    // The corner picture is the top-left one; the others mirror it.
    gx::Sprite* topLeft = piece("left_Top_corner_z.png", {0.0f, 1.0f}, {left, top});
    // Each corner is anchored at its own outer corner, so the picture grows inwards from the
    // frame's outline whatever its size.
    gx::Sprite* topRight = piece("left_Top_corner_z.png", {1.0f, 1.0f}, {right, top});
    gx::Sprite* bottomLeft = piece("left_Top_corner_z.png", {0.0f, 0.0f}, {left, bottom});
    gx::Sprite* bottomRight = piece("left_Top_corner_z.png", {1.0f, 0.0f}, {right, bottom});
    topRight->setFlipX(true);
    bottomLeft->setFlipY(true);
    bottomRight->setFlipX(true);
    bottomRight->setFlipY(true);
    // The bounding box includes the scale, so the corner is measured in the same window points as
    // the outline. What is left between two corners is the length the edges have to fill.
    const gx::Size corner = topLeft->boundingBox().size;
    const float innerWidth = right - left - 2.0f * corner.width;
    const float innerHeight = top - bottom - 2.0f * corner.height;

    // Stretched to points: the picture's own size sets the scale.
    auto stretchX = [](gx::Sprite* sprite, float width) {
        // The content size is the unscaled one, so this replaces the horizontal scale that piece
        // set: a picture 2 wide stretched over 300 gets 150. An empty picture is left alone, which
        // avoids dividing by zero.
        if (const float own = sprite->getContentSize().width; own > 0.0f) sprite->setScaleX(width / own);
    };
    auto stretchY = [](gx::Sprite* sprite, float height) {
        if (const float own = sprite->getContentSize().height; own > 0.0f) sprite->setScaleY(height / own);
    };
    // The side edges start on top of the bottom corners and are anchored at their lower end, so
    // stretching makes them grow upwards until they meet the top corners.
    gx::Sprite* leftEdge = piece("Left_Vertikal_Tiler_z.png", {0.0f, 0.0f}, {left, bottom + corner.height});
    gx::Sprite* rightEdge = piece("Left_Vertikal_Tiler_z.png", {1.0f, 0.0f}, {right, bottom + corner.height});
    rightEdge->setFlipX(true);
    for (gx::Sprite* edge : {leftEdge, rightEdge}) {
        stretchY(edge, innerHeight);
        // Nearest-pixel sampling keeps the stretched picture from blending with the pixels next to
        // it. The setting belongs to the texture, so it affects other sprites drawn from the same
        // one.
        if (gx::Texture2D* texture = edge->getTexture()) texture->setAliasTexParameters();
    }
    gx::Sprite* topEdge = piece("Top_Horizontal_Tiler_z.png", {0.0f, 1.0f}, {left + corner.width, top});
    gx::Sprite* bottomEdge = piece("Top_Horizontal_Tiler_z.png", {0.0f, 0.0f}, {left + corner.width, bottom});
    bottomEdge->setFlipY(true);
    stretchX(topEdge, innerWidth);
    stretchX(bottomEdge, innerWidth);
    gx::Sprite* background = piece("1px_bg_z.png", {0.0f, 0.0f}, {left + corner.width, bottom + corner.height});
    stretchX(background, innerWidth);
    stretchY(background, innerHeight);
    // The order is relied on: addCloseButton reads the top right corner at index 1.
    return {topLeft, topRight, bottomLeft, bottomRight, leftEdge, rightEdge, topEdge, bottomEdge, background};
}

}  // namespace

void addDimmer(gx::Node* window) {
    const ScreenMetrics m = screenMetrics();
    gx::LayerColor* dimmer = gx::LayerColor::create(gx::Color4B{0, 0, 0, kDimmerOpacity}, m.w, m.h);
    window->addChild(dimmer, kDimmerZ);
}

// A style that no branch knows returns an empty WindowFrame and draws nothing. The tiled style
// leaves the node null as well, so frameBox answers with the whole screen for it.
WindowFrame addFrame(gx::Node* window, int style, float rectLeft, float rectTop, float rectRight, float rectBottom) {
    WindowFrame frame;
    if (const LampFrameStyle* lamps = lampFrameStyle(style)) {
        frame.node = addLampFrame(window, *lamps);
    } else if (style == kWheelFrameStyle) {
        frame.node = addWheelFrame(window);
    } else if (style == kNoFrameStyle) {
        frame.node = addEmptyFrame(window);
    } else if (style == kTiledFrameStyle) {
        frame.tiledPieces = addTiledFrame(window, rectLeft, rectTop, rectRight, rectBottom);
    }
    return frame;
}

// Puts the button at the frame's top right corner, found differently for each kind of frame. The
// frame must come from addFrame with the same style, because the tiled branch reads the pieces and
// the last branch reads the node.
gx::MenuItemImage* addCloseButton(gx::Node* window, const WindowFrame& frame, int style, gx::MenuCallback onClose,
                                  int priority) {
    const ScreenMetrics m = screenMetrics();
    gx::MenuItemImage* item = gx::MenuItemImage::create("BTN_Close_normal.png", "BTN_Close_active.png", std::move(onClose));
    item->setName(kCloseButton);
    item->setScale(m.s);
    gx::Menu* menu = gx::Menu::create({item});
    menu->setTouchPriority(priority);
    int menuZ = kFrameZ + 1;
    if (style == kWheelFrameStyle) {
        item->setAnchorPoint(gx::Vec2{0.5f, 0.5f});
        item->setPosition(0.0f, 0.0f);
        // The menu is moved here and the item stays at its origin. On a 1200 by 800 screen the
        // button's centre lands at 600 + 476 = 1076 across and 752 up.
        menu->setPosition(m.w / 2.0f + 0.595f * m.h, 0.94f * m.h);
        // The wheel's border sits at 51, so the button goes to 55 to stay above it.
        menuZ = kFrameZ + 5;
    } else if (style == kTiledFrameStyle) {
        const gx::Rect topRight = frame.tiledPieces[1]->boundingBox();
        // With this anchor a tenth of the button sticks out past the corner on both sides.
        item->setAnchorPoint(gx::Vec2{0.9f, 0.9f});
        item->setPosition(topRight.getMaxX(), topRight.getMaxY());
    } else {
        const gx::Rect box = frameBox(frame.node);
        item->setAnchorPoint(gx::Vec2{1.0f, 1.0f});
        // The node is anchored at its middle, so half the scaled box added to its position gives
        // the top right corner; the button's own anchor then keeps it inside.
        item->setPosition(frame.node->getPositionX() + box.size.width / 2.0f,
                          frame.node->getPositionY() + box.size.height / 2.0f);
    }
    window->addChild(menu, menuZ);
    return item;
}

gx::Rect frameBox(const gx::Node* frame) {
    if (frame) return frame->boundingBox();
    const ScreenMetrics m = screenMetrics();
    return gx::Rect{0.0f, 0.0f, m.w, m.h};
}

// For a box at (100, 50) measuring 400 by 200, the fractions 0.5 and 1 give (300, 250). Nothing is
// clamped, so fractions below 0 or above 1 give points outside the box.
gx::Vec2 fb(const gx::Rect& box, float fx, float fy) {
    return gx::Vec2{box.origin.x + fx * box.size.width, box.origin.y + fy * box.size.height};
}

// Uses the scale exactly as given, without the global one, and leaves adding the sprite to a
// parent to the caller.
gx::Sprite* placedSprite(const std::string& frame, gx::Vec2 anchor, gx::Vec2 at, float scale) {
    gx::Sprite* sprite = gx::Sprite::createWithSpriteFrameName(frame);
    sprite->setAnchorPoint(anchor);
    sprite->setPosition(at);
    sprite->setScale(scale);
    return sprite;
}

gx::LabelBMFont* addText(gx::Node* parent, const std::string& text, gx::Vec2 at, float scale, int z,
                         gx::Vec2 anchor) {
    return addLabel(parent, text, kTextFont, at, scale, z, anchor);
}

gx::LabelBMFont* addLabel(gx::Node* parent, const std::string& text, const char* font, gx::Vec2 at, float scale,
                          int z, gx::Vec2 anchor, float lineWidth) {
    gx::LabelBMFont* label = gx::LabelBMFont::create(text, font, lineWidth, gx::TextAlignment::Center);
    label->setAnchorPoint(anchor);
    label->setPosition(at);
    // The global scale is applied here, so the parent should be unscaled; below a frame node that
    // already carries it, the label would be scaled twice.
    label->setScale(scale * screenMetrics().s);
    parent->addChild(label, z);
    return label;
}

gx::Sprite* addPicture(gx::Node* parent, const std::string& frame, gx::Vec2 at, float scale, int z) {
    gx::Sprite* picture = placedSprite(frame, {0.5f, 0.5f}, at, scale * screenMetrics().s);
    parent->addChild(picture, z);
    return picture;
}

gx::MenuItemImage* addButton(gx::Node* parent, const std::string& normal, const std::string& pressed, gx::Vec2 at,
                             int z, gx::MenuCallback onTap, const char* name, int priority, gx::Vec2 anchor) {
    gx::MenuItemImage* item = gx::MenuItemImage::create(normal, pressed, std::move(onTap));
    item->setName(name);
    item->setAnchorPoint(anchor);
    item->setPosition(at);
    item->setScale(screenMetrics().s);
    gx::Menu* menu = gx::Menu::create({item});
    // Touch priority belongs to the menu and not to the item, so a menu for each button lets every
    // button have its own.
    menu->setTouchPriority(priority);
    parent->addChild(menu, z);
    return item;
}

gx::Sprite* addLight(gx::Node* parent, gx::Vec2 at, int z, float period) {
    gx::Sprite* light = addPicture(parent, "mega_win_light.png", at, 1.0f, z);
    turnForever(light, 360.0f, period);
    return light;
}

void addStarBurst(gx::Node* parent, gx::Vec2 at, int z, float lifeFactor) {
    const float s = screenMetrics().s;
    gx::ParticleSystem* stars = gx::ParticleSystem::create("partSTAR.plist");
    if (!stars) return;
    // The sizes read from the particle file are scaled in place: a start size of 40 at a global
    // scale of 1.5 becomes 40 * 0.5 * 1.5 = 30.
    stars->setStartSize(stars->getStartSize() * 0.5f * s);
    stars->setEndSize(stars->getEndSize() * 0.5f * s);
    stars->setLife(stars->getLife() * lifeFactor * s);
    stars->setPosition(at);
    parent->addChild(stars, z);
}

// Works in two passes, because the group can only be centred once both widths are known: number
// and coin are first created at the same point and measured, then the number's anchor is shifted
// to make room and the coin is moved to its right edge.
void addCentredAmount(gx::Node* parent, int64_t amount, gx::Vec2 at, float numberScale, float coinScale, int numberZ,
                      int coinZ) {
    gx::LabelBMFont* number =
        addLabel(parent, std::to_string(amount), kNumberFont, at, numberScale, numberZ, {0.5f, 0.5f});
    // The negative anchor leaves a gap of a fifth of the coin's width after the number, so a coin
    // 40 wide starts 8 points further right. The 0.4 lifts its middle a tenth of its height above
    // the number's.
    gx::Sprite* coin = placedSprite(kCoinFrame, {-0.2f, 0.4f}, at, coinScale * screenMetrics().s);
    parent->addChild(coin, coinZ);
    const float numberWidth = number->boundingBox().size.width;
    number->setAnchorPoint(gx::Vec2{centredAmountAnchorX(numberWidth, coin->boundingBox().size.width), 0.5f});
    // The number's right edge has to be read after its anchor has changed, since the new anchor
    // moves the label.
    coin->setPosition(number->boundingBox().getMaxX(), number->getPositionY());
}
