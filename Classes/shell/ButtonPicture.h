#pragma once

#include <string>

#include "engine/Geometry.h"
#include "engine/Menu.h"
#include "engine/MenuItem.h"
#include "engine/Sprite.h"

// The pieces that the lobby's and the machine's screens build their buttons from.

// A sprite of the frame `frame` with the anchor `anchor`.
gx::Sprite* frameSprite(const std::string& frame, gx::Vec2 anchor);
// A button picture: the background (anchor (0, 0)) with its text as a child at z-order 1, centred on the
// background's bottom edge and stretched by `textScaleX`.
gx::Sprite* textButtonPicture(const std::string& background, const std::string& text, float textScaleX = 1.0f);
// A menu at the origin holding only `item`.
gx::Menu* menuOf(gx::MenuItem* item);
