#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/Geometry.h"

namespace gx {

// The frame sizes listed by the sheet descriptions (*.plist with a "frames" dict) of the package directory,
// read at the first question and again only when the package directory changes. It sizes the placeholders
// of frames that were never loaded.
class SheetIndex {
public:
    std::optional<Size> originalSizeOf(const std::string& frameName);
    void clear();

private:
    void scanIfNeeded();

    bool scanned_ = false;
    std::string scannedDirectory_;
    std::map<std::string, Size> sizes_;
};

}  // namespace gx
