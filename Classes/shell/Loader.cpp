#include "shell/Loader.h"

#include <optional>

#include "engine/Animation.h"
#include "engine/AnimationCache.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/PropertyList.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"
#include "shell/AudioManager.h"
#include "shell/ConfigText.h"
#include "shell/MachineNames.h"
#include "shell/ParseManagerPlus.h"
#include "shell/SM.h"
#include "shell/UserSettings.h"

namespace {

constexpr const char* kCommonSheets[] = {
    "interface.plist",   "interface_2.plist",     "interface_animation.plist", "SymbolBox.plist",
    "SymbolBox2.plist",  "interface_pvr.plist",   "interface_pvr_2.plist",     "Interface_Anim_pvr.plist",
};
constexpr const char* kLobbySheet = "interface_menu.plist";
constexpr const char* kLobbySheetImage = "interface_menu.png";

bool endsWith(const std::string& text, std::string_view end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// The name less its last `count` characters; empty when it is shorter.
std::string withoutLast(const std::string& text, size_t count) {
    return text.size() < count ? std::string() : text.substr(0, text.size() - count);
}

// An image and a frame list pair up when their names agree up to and including the dot ("a.png", "a.plist").
bool isListOfImage(const std::string& list, const std::string& image) {
    return endsWith(list, "ist") && list.size() >= 5 && withoutLast(list, 5) == withoutLast(image, 3);
}

gx::Value readPackageFile(const char* name) {
    std::optional<gx::Value> root = gx::PropertyList::read(name);
    return root ? std::move(*root) : gx::Value();
}

}  // namespace

Loader* Loader::create() { return make<Loader>(); }

Loader::~Loader() { SM::forget(this); }

void Loader::load_png() {
    gx::log("LOAD ALL");
    settingsDictionary = readPackageFile("settings.plist");
    animationsDictionary = readPackageFile("Animations.plist");
    gx::SpriteFrameCache& frames = gx::SpriteFrameCache::instance();
    for (const char* sheet : kCommonSheets) frames.addSpriteFramesWithFile(sheet);
    machineTextures.clear();
    for (const auto& [key, record] : animationsDictionary.at("Box").asDict()) animationPreload(record);
    gx::log("END LOAD ALL");
}

void Loader::animationPreload(const gx::Value& record) {
    const std::string& name = record.at("animation_name").asString();
    if (name.empty()) {
        gx::log("Loader: an animation record without \"animation_name\" is skipped");
        return;
    }
    const std::string& prefix = record.at("animation_prefix").asString();
    gx::Animation* animation = gx::Animation::create();
    for (const std::string& token : splitString(record.at("animation_frame").asString(), ",")) {
        animation->addSpriteFrameWithName(prefix + token + ".png");
    }
    animation->setDelayPerUnit(record.at("animation_delay").asFloat());
    gx::AnimationCache::instance().addAnimation(animation, name);
}

void Loader::onAtlasMenu() {
    gx::FileUtils& files = gx::FileUtils::instance();
    lobbySheetTexture = gx::TextureCache::instance().addImage(files.fullPathForFilename(kLobbySheetImage));
    gx::SpriteFrameCache::instance().addSpriteFramesWithFile(kLobbySheet, lobbySheetTexture.get());
}

void Loader::offAtlasMenu() {
    gx::SpriteFrameCache::instance().removeSpriteFramesFromFile(kLobbySheet);
    if (lobbySheetTexture) gx::TextureCache::instance().removeTexture(lobbySheetTexture.get());
    lobbySheetTexture.reset();
}

std::string Loader::machineFilePath(const std::string& name) {
    const gx::FileUtils& files = gx::FileUtils::instance();
    return files.isFileExist(name) ? name : files.getWritablePath() + name;
}

const gx::ValueVector& Loader::machineFiles(int machine) const {
    return settingsDictionary.at(std::to_string(machine)).at("Files").asArray();
}

void Loader::LoadAtlas(int machine) {
    openMachine = machine;
    oNatlas(machine);
}

void Loader::oNatlas(int machine) {
    const gx::ValueVector& files = machineFiles(machine);
    if (files.empty()) gx::log("Loader: machine %d has no \"Files\" in settings.plist", machine);
    for (const gx::Value& file : files) {
        if (endsWith(file.asString(), "png")) addMachineImage(file.asString(), files);
    }
    gx::TextureCache::instance().dumpCachedTextureInfo();
    onSound();
}

void Loader::addMachineImage(const std::string& image, const gx::ValueVector& files) {
    const std::string path = machineFilePath(image);
    if (!gx::FileUtils::instance().isFileExist(path)) return;
    gx::Texture2D* texture = gx::TextureCache::instance().addImage(path);
    machineTextures.emplace_back(texture);
    for (const gx::Value& file : files) {
        const std::string& list = file.asString();
        if (isListOfImage(list, image)) {
            gx::SpriteFrameCache::instance().addSpriteFramesWithFile(machineFilePath(list), texture);
        }
    }
}

void Loader::onSound() {
    AudioManager* audio = SM::shared()->returnAudio();
    if (!audio) {
        gx::log("Loader: no AudioManager; the machine's sounds are not preloaded");
        return;
    }
    for (const gx::Value& file : machineFiles(SM::shared()->korobkaNumber)) {
        const std::string& name = file.asString();
        if (endsWith(name, "wav")) {
            audio->preloadEffect(name);
        } else if (endsWith(name, "mp3")) {
            audio->preloadBack(name);
        }
    }
}

void Loader::removeAtlas() {
    const gx::FileUtils& files = gx::FileUtils::instance();
    for (const gx::Value& file : machineFiles(openMachine)) {
        if (!endsWith(file.asString(), "ist")) continue;
        const std::string path = machineFilePath(file.asString());
        if (files.isFileExist(path)) gx::SpriteFrameCache::instance().removeSpriteFramesFromFile(path);
    }
    gx::TextureCache& textures = gx::TextureCache::instance();
    for (const gx::RefPtr<gx::Texture2D>& texture : machineTextures) textures.removeTexture(texture.get());
    machineTextures.clear();
    textures.dumpCachedTextureInfo();
    offSound();
}

void Loader::offSound() {
    if (AudioManager* audio = SM::shared()->returnAudio()) audio->unloadKorobkaEffect();
}

void Loader::isLoadAtlas() {
    ParseManagerPlus* parsed = SM::shared()->returnPrPlus();
    if (!parsed) {
        gx::log("Loader: no ParseManagerPlus; no lobby position is marked present");
        return;
    }
    const std::vector<int>& numbers = parsed->global.lobbyNumbers;
    const int count = parsed->global.lobbyCount;
    presentFlags.assign(static_cast<size_t>(count > 0 ? count : 0), false);
    gx::log("1");
    gx::log("325463 : %d", count);
    for (size_t position = 0; position < presentFlags.size(); ++position) {
        gx::log("колличество %d", count);
        const int number = position < numbers.size() ? numbers[position] : 0;
        const gx::Value& entry = settingsDictionary.at(std::to_string(number));
        const bool shipped = entry.at("FilesInDevice").asString() == "1";
        if (shipped || UserSettings::shared()->getBoolForKey(machineNameByNumber(number))) {
            setLoadAtlas(static_cast<int>(position));
        }
    }
}

bool Loader::isYesLoadAtlas(int position) const {
    return position >= 0 && static_cast<size_t>(position) < presentFlags.size() && presentFlags[position];
}

void Loader::setLoadAtlas(int position) {
    if (position < 0 || static_cast<size_t>(position) >= presentFlags.size()) {
        gx::log("Loader: lobby position %d is out of range", position);
        return;
    }
    presentFlags[static_cast<size_t>(position)] = true;
}
