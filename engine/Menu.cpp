/*
 * Follows one touch from landing to lifting and turns it into item selection and activation.
 * tracking_ and trackedTouchId_ name the touch, while selectedItem_ holds the item under it, which
 * is null once the finger slides off. select() pairs the selected() and unselected() calls as the
 * finger moves.
 */
#include "engine/Menu.h"

#include "engine/Log.h"
#include "engine/Touch.h"

namespace gx {

Menu* Menu::create() { return make<Menu>(); }

Menu* Menu::create(const std::vector<MenuItem*>& items) { return make<Menu>(items); }

bool Menu::init() { return init(std::vector<MenuItem*>{}); }

bool Menu::init(const std::vector<MenuItem*>& items) {
    if (!Layer::init()) return false;
    setPosition(Vec2{0.0f, 0.0f});
    setTouchPriority(kDefaultMenuPriority);
    setTouchEnabled(true);
    for (MenuItem* item : items) {
        if (item) {
            addChild(item);
        } else {
            log("Menu: a null item is skipped");
        }
    }
    return true;
}

void Menu::onExit() {
    unselectTrackedItem();
    Layer::onExit();
}

void Menu::setEnabled(bool enabled) {
    enabled_ = enabled;
    if (!enabled) unselectTrackedItem();
}

void Menu::unselectTrackedItem() {
    // The local reference keeps the item alive through unselected(), and tracking has already
    // ended when that call runs.
    const RefPtr<MenuItem> item = std::move(selectedItem_);
    tracking_ = false;
    if (item) item->unselected();
}

bool Menu::onTouchBegan(Touch* touch) {
    // A second finger is refused while one is tracked.
    if (tracking_ || !enabled_ || !isVisibleInTree()) return false;
    MenuItem* item = itemAt(touch->getLocation());
    if (!item) return false;
    tracking_ = true;
    trackedTouchId_ = touch->getId();
    select(item);
    return true;
}

void Menu::onTouchMoved(Touch* touch) {
    // Off the items this selects null but tracking goes on, so sliding back selects an item again.
    if (isTracking(touch)) select(itemAt(touch->getLocation()));
}

void Menu::onTouchEnded(Touch* touch) {
    if (!isTracking(touch)) return;
    // The finger may lift somewhere no move reported. Lifting away from the items selects null,
    // and nothing is activated.
    select(itemAt(touch->getLocation()));
    // The call-back may remove this menu, the item or the whole window around them.
    const RefPtr<Menu> keepMenu(this);
    // Taken before unselectTrackedItem() empties the member, so that the item can be unselected
    // first and activated afterwards.
    const RefPtr<MenuItem> item = selectedItem_;
    unselectTrackedItem();
    if (item) item->activate();
}

void Menu::onTouchCancelled(Touch* touch) {
    if (isTracking(touch)) unselectTrackedItem();
}

MenuItem* Menu::itemAt(Vec2 worldPoint) const {
    const std::vector<RefPtr<Node>>& children = getChildren();
    // Last drawn is on top.
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        auto* item = dynamic_cast<MenuItem*>(it->get());
        if (item && item->isVisible() && item->isEnabled() && item->containsWorldPoint(worldPoint)) return item;
    }
    return nullptr;
}

bool Menu::isTracking(const Touch* touch) const { return tracking_ && touch->getId() == trackedTouchId_; }

void Menu::select(MenuItem* item) {
    if (selectedItem_ == item) return;
    if (selectedItem_) selectedItem_->unselected();
    selectedItem_ = item;
    if (item) item->selected();
}

}  // namespace gx
