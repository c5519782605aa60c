/*
 * Turns image names into nodes and passes them to MenuItemSprite, which owns the display logic.
 * Creation and the later name setters share imageNamed(), so a name is resolved the same way in
 * both.
 */
#include "engine/MenuItemImage.h"

#include "engine/FileUtils.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"

namespace gx {

MenuItemImage* MenuItemImage::create(const std::string& normal, const std::string& selected,
                                     MenuCallback callback) {
    return create(normal, selected, std::string(), std::move(callback));
}

MenuItemImage* MenuItemImage::create(const std::string& normal, const std::string& selected,
                                     const std::string& disabled, MenuCallback callback) {
    auto* item = new MenuItemImage();
    // A failed init deletes the item and gives the caller null. On success the item is
    // autoreleased, so a caller that keeps it must hold a reference.
    if (!item->init(normal, selected, disabled, std::move(callback))) {
        delete item;
        return nullptr;
    }
    item->autorelease();
    return item;
}

bool MenuItemImage::init(const std::string& normal, const std::string& selected, const std::string& disabled,
                         MenuCallback callback) {
    return MenuItemSprite::init(imageNamed(normal), imageNamed(selected), imageNamed(disabled),
                                std::move(callback));
}

void MenuItemImage::setNormalImageName(const std::string& name) { setNormalImage(imageNamed(name)); }

void MenuItemImage::setSelectedImageName(const std::string& name) { setSelectedImage(imageNamed(name)); }

Node* MenuItemImage::imageNamed(const std::string& name) {
    // Null leaves the slot empty: the item then falls back to its normal image, or has no size if
    // the normal one is missing.
    if (name.empty()) return nullptr;
    // A name that is both a cached frame and a file uses the frame.
    if (SpriteFrameCache::instance().hasSpriteFrame(name)) return Sprite::createWithSpriteFrameName(name);
    if (FileUtils::instance().isFileExist(name)) return Sprite::create(name);
    return Sprite::createWithSpriteFrameName(name);
}

}  // namespace gx
