#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/Geometry.h"
#include "engine/Ref.h"
#include "engine/Texture2D.h"

namespace gx {

// Textures by file name. A texture stays cached until it is removed; removeUnusedTextures() drops those
// nobody else holds (sprite frames and sprites retain the textures they show).
class TextureCache {
public:
    static TextureCache& instance();

    // The cached texture for `path`, or a new one sized by a sheet description of the package that names the
    // image, else by the PNG header of the file, else 64 x 64 (with a log line) when the file is missing or
    // unreadable. nullptr for an empty name.
    Texture2D* addImage(const std::string& path);
    // As above, but a new texture takes `knownSize`, the size a sheet description gives for the image.
    Texture2D* addImage(const std::string& path, Size knownSize);
    Texture2D* getTextureForKey(const std::string& key) const;
    void removeTexture(Texture2D* texture);
    void removeTextureForKey(const std::string& key);
    void removeUnusedTextures();
    void removeAllTextures();
    // Logs one line per texture (name, size, references) and a total.
    void dumpCachedTextureInfo() const;
    size_t getTextureCount() const { return textures_.size(); }

private:
    TextureCache() = default;
    Texture2D* findOrAdd(const std::string& path, std::optional<Size> knownSize);
    Texture2D* insert(const std::string& path, Size size);
    static Size sizeFromImageFile(const std::string& path);

    std::map<std::string, RefPtr<Texture2D>> textures_;
};

}  // namespace gx
