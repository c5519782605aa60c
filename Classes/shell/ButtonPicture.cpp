/*
 * Small helpers that build a button's picture from sprite frames and wrap a finished item in a
 * menu.
 */
#include "shell/ButtonPicture.h"

gx::Sprite* frameSprite(const std::string& frame, gx::Vec2 anchor) {
    gx::Sprite* sprite = gx::Sprite::createWithSpriteFrameName(frame);
    sprite->setAnchorPoint(anchor);
    return sprite;
}

gx::Sprite* textButtonPicture(const std::string& background, const std::string& text, float textScaleX) {
    gx::Sprite* picture = frameSprite(background, gx::Vec2{0.0f, 0.0f});
    // Anchored at its bottom middle, so the horizontal scale widens the caption evenly and keeps
    // it centred.
    gx::Sprite* caption = frameSprite(text, gx::Vec2{0.5f, 0.0f});
    caption->setPosition(picture->getContentSize().width / 2.0f, 0.0f);
    caption->setScaleX(textScaleX);
    picture->addChild(caption, 1);
    return picture;
}

gx::Menu* menuOf(gx::MenuItem* item) {
    gx::Menu* menu = gx::Menu::create({item});
    // At zero, the item's own position counts directly in the menu's parent.
    menu->setPosition(0.0f, 0.0f);
    return menu;
}
