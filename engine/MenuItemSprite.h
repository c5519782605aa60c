#pragma once

#include "engine/MenuItem.h"

namespace gx {

// A menu item drawn by up to three image nodes, kept as its children at its origin: the normal image, the
// selected image (shown while the finger is on the item; without one the normal image stays) and the
// disabled image (shown while disabled; without one the normal image stays). Its content size is the normal
// image's.
class MenuItemSprite : public MenuItem {
public:
    static MenuItemSprite* create(Node* normal, Node* selected, Node* disabled = nullptr,
                                  MenuCallback callback = {});
    static MenuItemSprite* create(Node* normal, Node* selected, MenuCallback callback);
    bool init(Node* normal, Node* selected, Node* disabled, MenuCallback callback);

    void setNormalImage(Node* image);
    void setSelectedImage(Node* image);
    void setDisabledImage(Node* image);
    Node* getNormalImage() const { return normal_.get(); }
    Node* getSelectedImage() const { return selected_.get(); }
    Node* getDisabledImage() const { return disabled_.get(); }

    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;

    const char* typeName() const override { return "MenuItemSprite"; }

private:
    // Swaps the child held in `slot` for `image` (null: none).
    void replaceImage(RefPtr<Node>& slot, Node* image);
    void showCurrentImage();

    // Held as well as owned by the tree, so an image someone else detached cannot dangle here.
    RefPtr<Node> normal_;
    RefPtr<Node> selected_;
    RefPtr<Node> disabled_;
};

}  // namespace gx
