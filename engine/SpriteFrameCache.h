#pragma once

#include <map>
#include <set>
#include <string>

#include "engine/Ref.h"
#include "engine/SpriteFrame.h"
#include "engine/SpriteSheet.h"
#include "engine/Texture2D.h"

namespace gx {

// Sprite frames by exact, case-sensitive name, loaded from sheet descriptions or added in code. A frame added
// under a name already cached replaces the old one.
class SpriteFrameCache {
public:
    static SpriteFrameCache& instance();

    // Loads the frames of a sheet description; the image is the one the description names (by default the
    // description's name with ".png"), or the one given.
    void addSpriteFramesWithFile(const std::string& plist);
    void addSpriteFramesWithFile(const std::string& plist, const std::string& textureFile);
    void addSpriteFramesWithFile(const std::string& plist, Texture2D* texture);
    void addSpriteFrame(SpriteFrame* frame, const std::string& name);

    // The cached frame, or nullptr with one log line per missing name.
    SpriteFrame* spriteFrameByName(const std::string& name);
    // The cached frame, or a placeholder sized from the package's sheet descriptions (else 64 x 64).
    SpriteFrame* spriteFrameOrPlaceholder(const std::string& name);
    bool hasSpriteFrame(const std::string& name) const { return frames_.count(name) != 0; }

    // Removes the frames that the sheet description loaded (those still cached under its names).
    void removeSpriteFramesFromFile(const std::string& plist);
    void removeSpriteFramesFromTexture(Texture2D* texture);
    void removeSpriteFrameByName(const std::string& name);
    // Drops the frames nobody but the cache holds.
    void removeUnusedSpriteFrames();
    // Empties the cache and forgets the names reported missing.
    void removeSpriteFrames();

private:
    struct Entry {
        RefPtr<SpriteFrame> frame;
        // The sheet description the frame came from; empty for frames added in code.
        std::string sheet;
    };
    SpriteFrameCache() = default;
    void addSheet(const std::string& plist, const SpriteSheet& sheet, Texture2D* texture);

    std::map<std::string, Entry> frames_;
    std::set<std::string> reportedMissing_;
};

}  // namespace gx
