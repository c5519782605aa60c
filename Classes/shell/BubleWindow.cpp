/*
 * Builds a text bubble beside a menu item and removes it at the first touch. The nodes are nested:
 * the layer holds the pointer, the pointer holds the bubble, and the bubble holds the label. Sizes
 * are therefore settled from the text outwards, and the bubble is placed last, in world
 * coordinates.
 */
#include "shell/BubleWindow.h"

#include "rules/BubblePlacement.h"
#include "shell/HelloWorld.h"
#include "shell/SM.h"
#include "shell/ScreenMetrics.h"

namespace {

constexpr int kRootZ = 55;
constexpr int kBubbleTouchPriority = -2300;
constexpr const char* kFont = "FranklinGitikDemi40pt.fnt";
constexpr const char* kBubbleFrame = "BG_okno.png";
constexpr const char* kPointerFrame = "babl_strelka.png";
constexpr float kInset = 10.0f;
constexpr float kWidthOverText = 1.1f;
constexpr float kHeightOverText = 1.22f;

// Measures between two converted points, so the scale of the node and of its ancestors is
// included.
float worldHeight(const gx::Node* node) {
    const gx::Vec2 bottom = node->convertToWorldSpace({0.0f, 0.0f});
    const gx::Vec2 top = node->convertToWorldSpace({0.0f, node->getContentSize().height});
    return top.y - bottom.y;
}

}  // namespace

BubleWindow* BubleWindow::create(gx::MenuItem* item, const std::string& text, int variant, int kind) {
    BubleWindow* window = make<BubleWindow>();
    if (window && !window->initBubleWindow(item, text, variant, kind)) return nullptr;
    return window;
}

bool BubleWindow::initBubleWindow(gx::MenuItem* item, const std::string& text, int /*variant*/, int /*kind*/) {
    HelloWorld* root = SM::shared()->returnHello();
    // Checked before anything is attached, so a failed call leaves the root layer unchanged.
    if (!root || !item) return false;
    setName("BubleWindow");
    // Attached first, because the conversions below depend on the layer's place under the root.
    root->addChild(this, kRootZ);

    label_ = gx::LabelBMFont::create(text, kFont);
    label_->setAnchorPoint({0.5f, 0.5f});
    bubble_ = gx::Scale9Sprite::createWithSpriteFrameName(kBubbleFrame);
    const gx::Size frame = bubble_->getOriginalSize();
    // Leaves a 10-unit border unstretched: a 60 by 40 frame gets a 40 by 20 stretching centre.
    bubble_->setCapInsets({kInset, kInset, frame.width - 2.0f * kInset, frame.height - 2.0f * kInset});
    const gx::Size textSize = label_->getContentSize();
    // A text of 200 by 50 gives a bubble of 220 by 61; the label is centred afterwards, from the
    // new size.
    bubble_->setPreferredSize({kWidthOverText * textSize.width, kHeightOverText * textSize.height});
    label_->setPosition(bubble_->getContentSize().width / 2.0f, bubble_->getContentSize().height / 2.0f);
    bubble_->addChild(label_, 1);

    pointer_ = gx::Sprite::createWithSpriteFrameName(kPointerFrame);
    pointer_->setScale(screenMetrics().s);
    pointer_->setAnchorPoint({0.5f, 0.5f});
    // An item's position is in its parent's coordinates, so the parent converts it; without a
    // parent it is taken as a world position.
    const gx::Vec2 button = item->getParent() ? item->getParent()->convertToWorldSpace(item->getPosition())
                                              : item->getPosition();
    pointer_->setPosition(convertToNodeSpace(button));
    addChild(pointer_, kRootZ);
    // As a child of the pointer, the bubble takes on its scale; the negative order draws it behind
    // the pointer.
    pointer_->addChild(bubble_, -1);
    placeBubble();

    setTouchPriority(kBubbleTouchPriority);
    setSwallowsTouches(true);
    setTouchEnabled(true);
    return true;
}

void BubleWindow::placeBubble() {
    const gx::Vec2 at = pointer_->convertToWorldSpace(
        {pointer_->getContentSize().width / 2.0f, pointer_->getContentSize().height / 2.0f});
    // Works in world coordinates throughout, then converts the spot back to the pointer's space,
    // where the bubble's position is counted.
    const BubbleSpot spot = bubbleCentre(at.x, at.y, worldHeight(pointer_), worldHeight(bubble_), screenMetrics().h);
    bubble_->setPosition(pointer_->convertToNodeSpace({spot.x, spot.y}));
}

bool BubleWindow::onTouchBegan(gx::Touch* /*touch*/) {
    removeAllChildrenWithCleanup(true);
    // Comes last, since leaving the parent may free the layer; no member is used after it.
    removeFromParentAndCleanup(true);
    return true;
}
