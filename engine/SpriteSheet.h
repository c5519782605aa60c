#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/Geometry.h"
#include "engine/Value.h"

namespace gx {

// The contents of a sheet description: a property list with a "frames" dict (frame name -> "frame" as
// "{{x,y},{w,h}}" or "x"/"y"/"width"/"height", optional "rotated" and "sourceSize" "{w,h}") and a "metadata"
// dict (optional "textureFileName" and "size" "{w,h}").
struct SpriteSheet {
    struct Frame {
        std::string name;
        Rect rect;
        bool rotated = false;
        Size originalSize;
    };

    // The image, relative to the folder of the description, as a name the file lookup understands.
    std::string textureFileName;
    std::optional<Size> textureSize;
    std::vector<Frame> frames;

    enum class BadFrames { Log, Skip };
    // Nothing when `root` has no "frames" dict. Entries that cannot be read are left out (and logged).
    static std::optional<SpriteSheet> parse(const Value& root, const std::string& plistName,
                                            BadFrames badFrames = BadFrames::Log);
    // Reads and parses the description `plistName` (a name the file lookup understands); logs a failure.
    static std::optional<SpriteSheet> read(const std::string& plistName);
};

}  // namespace gx
