#pragma once

#include <string>

#include "engine/LabelBMFont.h"
#include "engine/Layer.h"
#include "engine/MenuItem.h"
#include "engine/Scale9Sprite.h"
#include "engine/Sprite.h"

// A short explanation in a bubble with a pointer at a button, over everything else on the root layer, until
// the first touch anywhere: that touch closes the bubble and goes no further.
//
// Finding the nodes (for tests and the host): the layer is named "BubleWindow".
class BubleWindow : public gx::Layer {
public:
    // Null when there is no root layer to stand on. The one form built is the pointer at the button (the
    // variant and the kind its opener passes, 20 and 11).
    static BubleWindow* create(gx::MenuItem* item, const std::string& text, int variant, int kind);
    bool initBubleWindow(gx::MenuItem* item, const std::string& text, int variant, int kind);
    const char* typeName() const override { return "BubleWindow"; }

    // Removes the bubble and claims the touch.
    bool onTouchBegan(gx::Touch* touch) override;

    gx::Sprite* pointer() const { return pointer_; }
    gx::Scale9Sprite* bubble() const { return bubble_; }
    gx::LabelBMFont* label() const { return label_; }

private:
    void placeBubble();

    gx::Sprite* pointer_ = nullptr;
    gx::Scale9Sprite* bubble_ = nullptr;
    gx::LabelBMFont* label_ = nullptr;
};
