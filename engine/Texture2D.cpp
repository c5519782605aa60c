#include "engine/Texture2D.h"

#include <algorithm>

namespace gx {
namespace {

// Far above any real image; keeps a garbled size from overflowing.
constexpr float kMaxPixels = 65536.0f;

int pixels(float length) {
    if (!(length > 0.0f)) return 0;
    return static_cast<int>(std::min(length, kMaxPixels));
}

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
