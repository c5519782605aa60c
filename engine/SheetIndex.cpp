#include "engine/SheetIndex.h"

#include "engine/FileUtils.h"
#include "engine/PropertyList.h"
#include "engine/SpriteSheet.h"

namespace gx {

std::optional<Size> SheetIndex::originalSizeOf(const std::string& frameName) {
    scanIfNeeded();
    const auto it = sizes_.find(frameName);
    if (it == sizes_.end()) return std::nullopt;
    return it->second;
}

void SheetIndex::clear() {
    scanned_ = false;
    scannedDirectory_.clear();
    sizes_.clear();
}

void SheetIndex::scanIfNeeded() {
    const FileUtils& files = FileUtils::instance();
    const std::string& directory = files.getPackageDirectory();
    if (scanned_ && directory == scannedDirectory_) return;
    clear();
    scanned_ = true;
    scannedDirectory_ = directory;
    if (directory.empty()) return;
    // Other property lists (settings, particles) have no frames dict and are passed over.
    for (const std::string& name : files.listFiles(directory, ".plist")) {
        const std::optional<Value> root = PropertyList::read(name);
        const std::optional<SpriteSheet> sheet = root ? SpriteSheet::parse(*root, name) : std::nullopt;
        if (!sheet) continue;
        for (const SpriteSheet::Frame& frame : sheet->frames) sizes_.emplace(frame.name, frame.originalSize);
    }
}

}  // namespace gx
