/*
 * Manages three image slots as child nodes and shows one at a time. The image setters go through
 * replaceImage() and then showCurrentImage(), which picks the visible image from the enabled and
 * selected flags. The state overrides update the base class first, because showCurrentImage()
 * reads those flags back.
 */
#include "engine/MenuItemSprite.h"

#include "engine/Log.h"

namespace gx {

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* selected, Node* disabled, MenuCallback callback) {
    return make<MenuItemSprite>(normal, selected, disabled, std::move(callback));
}

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* selected, MenuCallback callback) {
    return make<MenuItemSprite>(normal, selected, nullptr, std::move(callback));
}

bool MenuItemSprite::init(Node* normal, Node* selected, Node* disabled, MenuCallback callback) {
    if (!MenuItem::init(std::move(callback))) return false;
    if (!normal) log("MenuItemSprite: no normal image; the item is empty");
    // The normal image goes first: the other two setters compare against it to drop a repeated
    // image.
    setNormalImage(normal);
    setSelectedImage(selected);
    setDisabledImage(disabled);
    return true;
}

void MenuItemSprite::setNormalImage(Node* image) {
    replaceImage(normal_, image);
    // Reads normal_ rather than the argument, since replaceImage() may have refused the image.
    setContentSize(normal_ ? normal_->getContentSize() : Size{});
    showCurrentImage();
}

void MenuItemSprite::setSelectedImage(Node* image) {
    // The normal image given again means the same look when selected.
    replaceImage(selected_, image == normal_.get() ? nullptr : image);
    showCurrentImage();
}

void MenuItemSprite::setDisabledImage(Node* image) {
    replaceImage(disabled_, image == normal_.get() ? nullptr : image);
    showCurrentImage();
}

void MenuItemSprite::replaceImage(RefPtr<Node>& slot, Node* image) {
    // Without this return, an image already in the slot would be refused below for having a
    // parent.
    if (slot == image) return;
    if (image && image->getParent()) {
        log("MenuItemSprite: the image already belongs to another node; it is not used");
        // A refused image still clears the slot, so the old image goes too.
        image = nullptr;
    }
    if (slot) removeChild(slot.get(), true);
    slot = image;
    if (!image) return;
    // With anchor and position at zero, the image's lower-left corner sits on the item's origin.
    image->setAnchorPoint(Vec2{0.0f, 0.0f});
    image->setPosition(Vec2{0.0f, 0.0f});
    addChild(image);
}

void MenuItemSprite::showCurrentImage() {
    Node* shown = normal_.get();
    // Disabled wins over selected: a selected item that is disabled shows the disabled image, or
    // the normal one if there is none.
    if (!isEnabled() && disabled_) {
        shown = disabled_.get();
    } else if (isEnabled() && isSelected() && selected_) {
        shown = selected_.get();
    }
    for (Node* image : {normal_.get(), selected_.get(), disabled_.get()}) {
        if (image) image->setVisible(image == shown);
    }
}

void MenuItemSprite::selected() {
    MenuItem::selected();
    showCurrentImage();
}

void MenuItemSprite::unselected() {
    MenuItem::unselected();
    showCurrentImage();
}

void MenuItemSprite::setEnabled(bool enabled) {
    MenuItem::setEnabled(enabled);
    showCurrentImage();
}

}  // namespace gx
