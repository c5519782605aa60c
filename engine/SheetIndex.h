#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/Geometry.h"

namespace gx {

// What the sheet descriptions (*.plist with a "frames" dict) at the top of the package directory say about
// sizes: each frame's original size and each image's size. Read at the first question, and again only when
// the package directory changes. It sizes the placeholders of frames that were never loaded and the
// textures of sheet images that are asked for by name.
class SheetIndex {
public:
    static SheetIndex& instance();

    std::optional<Size> originalSizeOf(const std::string& frameName);
    // The size a description gives for its image, named as the texture cache names it.
    std::optional<Size> textureSizeOf(const std::string& imageName);
    // Forgets what was read; the next question reads the package again.
    void clear();

private:
    SheetIndex() = default;
    void scanIfNeeded();

    bool scanned_ = false;
    std::string scannedDirectory_;
    std::map<std::string, Size> frameSizes_;
    std::map<std::string, Size> textureSizes_;
};

}  // namespace gx
