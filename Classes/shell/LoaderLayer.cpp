/*
 * Builds and closes the one overlay that covers the screen during loading and waiting. The three
 * factories share createOnRoot, which replaces the registered overlay and sets up touch handling,
 * and then add their own pictures as children. Animation runs through endlessly repeated actions
 * on those children, so no update code is needed. closeLoadLayer undoes the registration and
 * removes the whole tree, whichever factory made it.
 */
#include "shell/LoaderLayer.h"

#include <array>

#include "engine/Actions.h"
#include "engine/LayerColor.h"
#include "engine/Log.h"
#include "engine/Platform.h"
#include "engine/Sprite.h"
#include "shell/HelloWorld.h"
#include "shell/SM.h"
#include "shell/ScreenMetrics.h"
#include "shell/SymbolBox.h"

namespace {

constexpr double kSpinnerTurn = 0.8;
constexpr double kGlowFade = 0.8;
constexpr gx::Color3B kGlowColour1{255, 237, 63};
constexpr gx::Color3B kGlowColour2{255, 85, 85};

// Where the sparkles stand, as fractions of the icon's bounding box from its lower-left corner.
constexpr std::array<gx::Vec2, 5> kSparklePoints = {
    gx::Vec2{0.17f, 0.739f}, gx::Vec2{0.607f, 0.964f}, gx::Vec2{0.948f, 0.565f},
    gx::Vec2{0.892f, 0.246f}, gx::Vec2{0.148f, 0.308f},
};

void addBlack(gx::Node* overlay, uint8_t opacity, int z) {
    overlay->addChild(gx::LayerColor::create(gx::Color4B{0, 0, 0, opacity}), z);
}

// A fresh decorative draw: a hundredth of a second for each unit of r mod 100, plus `base` seconds.
double randomDuration(double base) {
    // The remainder runs from 0 to 99, so a base of 0.3 gives 0.3 to 1.29 seconds.
    return static_cast<double>(gx::platform().arc4randomCosmetic() % 100) / 100.0 + base;
}

gx::Sprite* addGlow(gx::Node* overlay, const char* frame, gx::Vec2 at, int z, uint8_t opacity, gx::Color3B colour,
                    bool fadeInFirst) {
    const float s = screenMetrics().s;
    gx::Sprite* glow = gx::Sprite::createWithSpriteFrameName(frame);
    glow->setScale(2.0f * s);
    glow->setAnchorPoint(gx::Vec2{0.525f, 0.5f});
    glow->setPosition(at);
    glow->setOpacity(opacity);
    glow->setColor(colour);
    overlay->addChild(glow, z);
    gx::FiniteTimeAction* in = gx::FadeIn::create(kGlowFade);
    gx::FiniteTimeAction* out = gx::FadeOut::create(kGlowFade);
    // The order must suit the starting opacity: a glow created at 0 fades in first, one created at
    // 255 fades out first. The two glows of the machine screen are thus always in opposite phases.
    gx::Sequence* pulse = fadeInFirst ? gx::Sequence::create(in, out) : gx::Sequence::create(out, in);
    glow->runAction(gx::RepeatForever::create(pulse));
    return glow;
}

void addSparkle(gx::Node* overlay, gx::Vec2 at) {
    gx::Sprite* sparkle = gx::Sprite::createWithSpriteFrameName("Load_star_open_box_3.png");
    sparkle->setScale(0.15f * screenMetrics().s);
    sparkle->setAnchorPoint(gx::Vec2{0.5f, 0.5f});
    sparkle->setPosition(at);
    // Starts invisible, so the sparkle does not show during its first delay.
    sparkle->setOpacity(0);
    overlay->addChild(sparkle, 2);
    // Each sparkle draws its own four times, so the five do not blink and turn in step.
    const double delay = randomDuration(0.3);
    const double fadeIn = randomDuration(0.3);
    const double fadeOut = randomDuration(0.3);
    const double turn = randomDuration(0.8);
    sparkle->runAction(gx::RepeatForever::create(gx::Sequence::create(
        gx::DelayTime::create(delay), gx::FadeIn::create(fadeIn), gx::FadeOut::create(fadeOut))));
    // Runs beside the fading as a separate action with its own period, so turning goes on through
    // the delay as well.
    sparkle->runAction(gx::RepeatForever::create(gx::RotateBy::create(turn, 360.0f)));
}

}  // namespace

LoaderLayer* LoaderLayer::createOnRoot(Kind kind, int touchPriority) {
    SM* sm = SM::shared();
    // The previous overlay is closed before the root is checked, so it is gone even when this call
    // returns null.
    if (LoaderLayer* previous = sm->returnLoadLayer()) previous->closeLoadLayer();
    HelloWorld* root = sm->returnHello();
    if (!root) {
        gx::log("LoaderLayer: no root layer to show the overlay on");
        return nullptr;
    }
    LoaderLayer* layer = make<LoaderLayer>();
    layer->kind = kind;
    layer->setTouchPriority(touchPriority);
    // Works together with onTouchBegan returning true: a claimed touch is not passed on to the
    // handlers after this one.
    layer->setSwallowsTouches(true);
    layer->setTouchEnabled(true);
    root->addChild(layer, kZOrder);
    sm->crLoadLayer(layer);
    return layer;
}

LoaderLayer* LoaderLayer::createGl() {
    gx::log("LOAD LAYER GL +++");
    LoaderLayer* layer = createOnRoot(Kind::Splash, kSplashTouchPriority);
    if (!layer) return nullptr;
    const ScreenMetrics win = screenMetrics();
    gx::Sprite* splash = gx::Sprite::create("Screen_Fon.png");
    splash->setScale(win.s);
    splash->setAnchorPoint(gx::Vec2{0.5f, 0.0f});
    splash->setPosition(win.w / 2.0f, 0.0f);
    layer->addChild(splash, -1);
    // At z -5 the black lies behind the splash at -1 and fills whatever the scaled image leaves
    // uncovered.
    addBlack(layer, 255, -5);
    return layer;
}

LoaderLayer* LoaderLayer::createWait() {
    gx::log("LOAD LAYER WAIT +++");
    LoaderLayer* layer = createOnRoot(Kind::Wait, kWaitTouchPriority);
    if (!layer) return nullptr;
    // An opacity of 128 out of 255 lets about half of the screen below show through.
    addBlack(layer, 128, 0);
    layer->addSpinner();
    return layer;
}

void LoaderLayer::addSpinner() {
    const ScreenMetrics win = screenMetrics();
    gx::Sprite* spinner = gx::Sprite::createWithSpriteFrameName("Wait_load.png");
    spinner->setScale(win.s);
    spinner->setAnchorPoint(gx::Vec2{0.5f, 0.5f});
    spinner->setPosition(win.w / 2.0f, win.h / 2.0f);
    addChild(spinner, 1);
    // A full 360 degrees ends at the starting angle, so the repeats join without a jump.
    spinner->runAction(gx::RepeatForever::create(gx::RotateBy::create(kSpinnerTurn, 360.0f)));
}

LoaderLayer* LoaderLayer::createK(int machine) {
    gx::log("LOAD LAYER KOROBKA +++");
    LoaderLayer* layer = createOnRoot(Kind::Machine, kMachineTouchPriority);
    if (!layer) return nullptr;
    addBlack(layer, 255, -6);
    layer->addMachineIcon(machine);
    return layer;
}

void LoaderLayer::addMachineIcon(int machine) {
    const ScreenMetrics win = screenMetrics();
    SymbolBox* icon = SymbolBox::createSymbolMenu(this, 1, machine, false);
    // The icon is placed before anything else is added, because the glows copy its position and
    // the sparkles are laid out from its bounding box.
    icon->setPosition(win.w / 2.0f, 0.55f * win.h);
    icon->setAnchorPoint(gx::Vec2{0.5f, 0.75f});
    addGlow(this, "Load_star_open_box_1.png", icon->getPosition(), -4, 0, kGlowColour1, true);
    addGlow(this, "Load_star_open_box_2.png", icon->getPosition(), -3, 255, kGlowColour2, false);
    const gx::Rect box = icon->boundingBox();
    for (const gx::Vec2 point : kSparklePoints) {
        // For a box at 100, 200 that is 200 wide and 100 high, the first point (0.17, 0.739) lands
        // at 134, 273.9.
        addSparkle(this, gx::Vec2{box.origin.x + box.size.width * point.x, box.origin.y + box.size.height * point.y});
    }
}

bool LoaderLayer::closeWaitLayer() {
    LoaderLayer* current = SM::shared()->returnLoadLayer();
    // Also returns false when no overlay is registered, so a late answer after the wait has ended
    // does nothing.
    if (!current || current->kind != Kind::Wait) return false;
    current->closeLoadLayer();
    return true;
}

LoaderLayer::~LoaderLayer() { SM::forget(this); }

void LoaderLayer::closeLoadLayer() {
    gx::log("CLOSE LOAD LAYER +++");
    SM* sm = SM::shared();
    // Cleared only when SM still holds this overlay; closing an older one must not unregister its
    // successor.
    if (sm->returnLoadLayer() == this) sm->crLoadLayer(nullptr);
    setTouchEnabled(false);
    removeAllChildrenWithCleanup(true);
    // Stays last, because leaving the parent may release the final reference and destroy this
    // object.
    removeFromParentAndCleanup(true);
}

bool LoaderLayer::onTouchBegan(gx::Touch* /*touch*/) { return true; }
