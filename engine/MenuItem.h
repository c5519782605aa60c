#pragma once

#include <functional>

#include "engine/Node.h"

namespace gx {

class MenuItem;

// Called when an item is activated, with the item itself. It may remove the item, its menu or the window
// around them: the menu keeps both alive until the call-back returns.
using MenuCallback = std::function<void(MenuItem* sender)>;

// A touchable entry of a Menu. It is centred on its position (anchor 0.5, 0.5).
class MenuItem : public Node {
public:
    static MenuItem* create(MenuCallback callback = {});
    bool init(MenuCallback callback);

    // Runs the call-back, unless the item is disabled.
    virtual void activate();
    // The finger is over the item / has left it.
    virtual void selected();
    virtual void unselected();
    bool isSelected() const { return selected_; }

    virtual void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }

    void setCallback(MenuCallback callback) { callback_ = std::move(callback); }
    // True when the world point falls inside the item's content rectangle, in the item's own space.
    bool containsWorldPoint(Vec2 worldPoint) const;

    const char* typeName() const override { return "MenuItem"; }

private:
    MenuCallback callback_;
    bool enabled_ = true;
    bool selected_ = false;
};

}  // namespace gx
