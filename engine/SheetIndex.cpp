/*
 * Answers size questions from the package's sheet descriptions. Both lookups go through
 * scanIfNeeded(), which fills the two maps on first use and again when the package directory
 * differs from the one last scanned. Files that change within the same directory go unnoticed
 * until clear() is called.
 */
#include "engine/SheetIndex.h"

#include "engine/FileUtils.h"
#include "engine/PropertyList.h"
#include "engine/SpriteSheet.h"

namespace gx {
namespace {

std::optional<Size> find(const std::map<std::string, Size>& sizes, const std::string& name) {
    const auto it = sizes.find(name);
    if (it == sizes.end()) return std::nullopt;
    return it->second;
}

}  // namespace

SheetIndex& SheetIndex::instance() {
    static SheetIndex index;
    return index;
}

std::optional<Size> SheetIndex::originalSizeOf(const std::string& frameName) {
    scanIfNeeded();
    return find(frameSizes_, frameName);
}

std::optional<Size> SheetIndex::textureSizeOf(const std::string& imageName) {
    scanIfNeeded();
    return find(textureSizes_, imageName);
}

void SheetIndex::clear() {
    scanned_ = false;
    scannedDirectory_.clear();
    frameSizes_.clear();
    textureSizes_.clear();
}

void SheetIndex::scanIfNeeded() {
    const FileUtils& files = FileUtils::instance();
    const std::string& directory = files.getPackageDirectory();
    if (scanned_ && directory == scannedDirectory_) return;
    // clear() also resets scanned_ and scannedDirectory_, so it has to run before both are set.
    clear();
    scanned_ = true;
    scannedDirectory_ = directory;
    if (directory.empty()) return;
    // Other property lists (settings, particles) have no frames dict and are passed over. Loading a sheet
    // reports its bad entries; the scan does not repeat that.
    for (const std::string& name : files.listFiles(directory, ".plist")) {
        const std::optional<Value> root = PropertyList::read(name);
        const std::optional<SpriteSheet> sheet = root ? SpriteSheet::parse(*root, name, SpriteSheet::BadFrames::Skip)
                                                      : std::nullopt;
        if (!sheet) continue;
        // emplace keeps the first entry: when two descriptions name the same image or frame, the
        // one listed earlier wins, whereas in SpriteFrameCache the one loaded last wins.
        if (sheet->textureSize) textureSizes_.emplace(sheet->textureFileName, *sheet->textureSize);
        for (const SpriteSheet::Frame& frame : sheet->frames) frameSizes_.emplace(frame.name, frame.originalSize);
    }
}

}  // namespace gx
