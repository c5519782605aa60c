/*
 * Hands out one shared texture per image name and creates it on the first request. Both forms of
 * addImage meet in findOrAdd, which searches the map, settles a size if the name is new, and
 * passes it to insert. Image files are opened only to read their header, and only when no caller
 * or sheet description supplied a size. The map owns a reference to each texture, while the
 * pointers returned are borrowed: a caller that needs one past its removal from the cache must
 * retain it.
 */
#include "engine/TextureCache.h"

#include <array>
#include <cstring>
#include <fstream>
#include <optional>

#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/SheetIndex.h"

namespace gx {
namespace {

constexpr Size kFallbackSize{64.0f, 64.0f};

// Signature (8 bytes), then the IHDR chunk: length (4), type (4), width and height (4 each, big-endian).
constexpr size_t kPngHeaderBytes = 24;
constexpr unsigned char kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};

uint32_t readBigEndian(const unsigned char* bytes) {
    // Widened before shifting, so a high byte of 0x80 or more cannot run into the sign bit of an
    // int. Bytes 00 00 02 80 give 2 * 256 + 128 = 640.
    return (uint32_t{bytes[0]} << 24) | (uint32_t{bytes[1]} << 16) | (uint32_t{bytes[2]} << 8) | bytes[3];
}

std::optional<Size> readPngSize(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::array<unsigned char, kPngHeaderBytes> header{};
    // Fails for a file that cannot be opened and for one shorter than 24 bytes.
    if (!in.read(reinterpret_cast<char*>(header.data()), header.size())) return std::nullopt;
    if (std::memcmp(header.data(), kPngSignature, sizeof kPngSignature) != 0) return std::nullopt;
    // Offset 12 skips the 8 signature bytes and the 4-byte chunk length; width and height follow
    // at 16 and 20.
    if (std::memcmp(header.data() + 12, "IHDR", 4) != 0) return std::nullopt;
    const uint32_t width = readBigEndian(header.data() + 16);
    const uint32_t height = readBigEndian(header.data() + 20);
    if (width == 0 || height == 0) return std::nullopt;
    return Size{static_cast<float>(width), static_cast<float>(height)};
}

}  // namespace

TextureCache& TextureCache::instance() {
    static TextureCache cache;
    return cache;
}

Texture2D* TextureCache::addImage(const std::string& path) { return findOrAdd(path, std::nullopt); }

Texture2D* TextureCache::addImage(const std::string& path, Size knownSize) { return findOrAdd(path, knownSize); }

Texture2D* TextureCache::findOrAdd(const std::string& path, std::optional<Size> knownSize) {
    // A cached texture wins over `knownSize`: the size given at the first request stays until the
    // entry is removed.
    if (Texture2D* cached = getTextureForKey(path)) return cached;
    if (path.empty()) {
        log("TextureCache: no image name given");
        return nullptr;
    }
    if (!knownSize) knownSize = SheetIndex::instance().textureSizeOf(path);
    return insert(path, knownSize ? *knownSize : sizeFromImageFile(path));
}

Texture2D* TextureCache::insert(const std::string& path, Size size) {
    // The cache holds the only reference: the texture does not wait in the release pool.
    RefPtr<Texture2D> texture(new Texture2D(path, size));
    // Gives up the reference held since creation; the RefPtr, and then the map entry, keep the
    // texture alive.
    texture->release();
    textures_[path] = texture;
    return texture.get();
}

Size TextureCache::sizeFromImageFile(const std::string& path) {
    const FileUtils& files = FileUtils::instance();
    const std::string fullPath = files.fullPathForFilename(path);
    if (fullPath.empty() || !files.isFileExist(fullPath)) {
        log("TextureCache: no image file '%s'; using 64 x 64", path.c_str());
        // The fallback is cached like a real size, so the file is not tried again while the entry
        // remains.
        return kFallbackSize;
    }
    if (std::optional<Size> size = readPngSize(fullPath)) return *size;
    log("TextureCache: '%s' is not a readable PNG image; using 64 x 64", path.c_str());
    return kFallbackSize;
}

Texture2D* TextureCache::getTextureForKey(const std::string& key) const {
    const auto it = textures_.find(key);
    return it == textures_.end() ? nullptr : it->second.get();
}

void TextureCache::removeTexture(Texture2D* texture) {
    std::erase_if(textures_, [texture](const auto& entry) { return entry.second.get() == texture; });
}

void TextureCache::removeTextureForKey(const std::string& key) { textures_.erase(key); }

void TextureCache::removeUnusedTextures() {
    // A count of 1 is the map's own reference.
    std::erase_if(textures_, [](const auto& entry) { return entry.second->getReferenceCount() == 1; });
}

void TextureCache::removeAllTextures() { textures_.clear(); }

void TextureCache::dumpCachedTextureInfo() const {
    double totalBytes = 0.0;
    for (const auto& [name, texture] : textures_) {
        log("\"%s\" %d x %d rc=%u", name.c_str(), texture->getPixelsWide(), texture->getPixelsHigh(),
            texture->getReferenceCount());
        // Counts 4 bytes per pixel, in double so that large sizes do not overflow an int; 64 x 64
        // adds 16384 bytes, or 16.0 KB.
        totalBytes += 4.0 * texture->getPixelsWide() * texture->getPixelsHigh();
    }
    log("TextureCache: %zu textures, %.1f KB", textures_.size(), totalBytes / 1024.0);
}

}  // namespace gx
