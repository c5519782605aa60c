#include "engine/Texture2D.h"

#include <algorithm>

namespace gx {
namespace {

int pixels(float length) { return std::max(0, static_cast<int>(length)); }

}  // namespace

Texture2D::Texture2D(std::string fileName, Size pixelSize)
    : fileName_(std::move(fileName)),
      pixelsWide_(pixels(pixelSize.width)),
      pixelsHigh_(pixels(pixelSize.height)) {}

Texture2D* Texture2D::create(const std::string& fileName, Size pixelSize) {
    Texture2D* texture = new Texture2D(fileName, pixelSize);
    texture->autorelease();
    return texture;
}

}  // namespace gx
