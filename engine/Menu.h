#pragma once

#include <vector>

#include "engine/Layer.h"
#include "engine/MenuItem.h"

namespace gx {

constexpr int kDefaultMenuPriority = -128;

// A layer holding menu items. It registers for touches at kDefaultMenuPriority unless given another priority,
// and swallows the touches it claims. It claims a touch that lands on an enabled, visible item while the menu
// is enabled and it and all its parents are visible; then it follows the finger, selecting the item under it,
// and activates the selected item when the finger lifts. One finger at a time.
class Menu : public Layer {
public:
    static Menu* create();
    static Menu* create(const std::vector<MenuItem*>& items);
    bool init() override;
    bool init(const std::vector<MenuItem*>& items);

    void onExit() override;

    void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }
    MenuItem* getSelectedItem() const { return selectedItem_.get(); }
    // Lets go of the tracked touch: the selected item is unselected without firing.
    void unselectTrackedItem();

    bool onTouchBegan(Touch* touch) override;
    void onTouchMoved(Touch* touch) override;
    void onTouchEnded(Touch* touch) override;
    void onTouchCancelled(Touch* touch) override;

    const char* typeName() const override { return "Menu"; }

private:
    // The topmost enabled, visible item under the point, or null.
    MenuItem* itemAt(Vec2 worldPoint) const;
    bool isTracking(const Touch* touch) const;
    void select(MenuItem* item);

    RefPtr<MenuItem> selectedItem_;
    int trackedTouchId_ = 0;
    bool tracking_ = false;
    bool enabled_ = true;
};

}  // namespace gx
