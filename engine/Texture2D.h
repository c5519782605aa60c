#pragma once

#include <string>

#include "engine/Geometry.h"
#include "engine/Ref.h"

namespace gx {

// An image known by its file name and pixel size. No pixels are kept: nothing is drawn.
class Texture2D : public Ref {
public:
    static Texture2D* create(const std::string& fileName, Size pixelSize);

    const std::string& getFileName() const { return fileName_; }
    int getPixelsWide() const { return pixelsWide_; }
    int getPixelsHigh() const { return pixelsHigh_; }
    Size getContentSize() const { return Size{static_cast<float>(pixelsWide_), static_cast<float>(pixelsHigh_)}; }

    // Nearest-pixel sampling (alias) or smooth sampling (the default).
    void setAliasTexParameters() { alias_ = true; }
    void setAntiAliasTexParameters() { alias_ = false; }
    bool isAliasTexParameters() const { return alias_; }

private:
    friend class TextureCache;
    Texture2D(std::string fileName, Size pixelSize);

    std::string fileName_;
    int pixelsWide_;
    int pixelsHigh_;
    bool alias_ = false;
};

}  // namespace gx
