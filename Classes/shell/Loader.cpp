/*
 * Loads and drops sprite sheets, textures, sounds and named animations, and tracks which lobby
 * positions have their files. load_png must run first, because the later steps look machines and
 * animations up in the two dictionaries it fills. LoadAtlas records each texture and sheet it
 * adds, and removeAtlas uses those records to take the same ones out again. Separately,
 * isLoadAtlas sizes the per-position lists, downloadAtlas queues positions, and setLoadAtlas marks
 * arrivals and moves the queue on.
 */
#include "shell/Loader.h"

#include <algorithm>
#include <optional>
#include <string_view>

#include "engine/Animation.h"
#include "engine/AnimationCache.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/PropertyList.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"
#include "rules/ConfigText.h"
#include "rules/MachineNames.h"
#include "shell/AudioManager.h"
#include "shell/ParseManager.h"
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
constexpr const char* kCommonAnimations = "Box";
constexpr const char* kAnimationKeys[] = {"animation_name", "animation_prefix", "animation_delay", "animation_frame"};

bool endsWith(const std::string& text, std::string_view end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// The name less its last `count` characters; empty when it is shorter.
std::string withoutLast(const std::string& text, size_t count) {
    // The size test comes first because an unsigned subtraction would wrap around on a shorter
    // name.
    return text.size() < count ? std::string() : text.substr(0, text.size() - count);
}

bool isImage(const std::string& name) { return endsWith(name, "png"); }
// Only the last three letters are compared, which is enough to tell a "plist" name from the "png",
// "wav" and "mp3" names in the same list.
bool isFrameList(const std::string& name) { return endsWith(name, "ist"); }

// An image and a frame list pair up when their names agree up to and including the dot ("a.png", "a.plist").
bool isListOfImage(const std::string& list, const std::string& image) {
    // "a.plist" less 5 and "a.png" less 3 both leave "a.", so they pair. The length test keeps a
    // list name shorter than 5 from shrinking to an empty stem, which would equal that of an image
    // named just "png".
    return isFrameList(list) && list.size() >= 5 && withoutLast(list, 5) == withoutLast(image, 3);
}

gx::Value readPackageFile(const char* name) {
    // An unreadable file becomes a default Value, so callers test for a dictionary or an array
    // instead of handling an optional.
    std::optional<gx::Value> root = gx::PropertyList::read(name);
    return root ? std::move(*root) : gx::Value();
}

// A machine's file: the name itself when the package has it, else its place in the writable directory.
std::string machineFilePath(const std::string& name) {
    const gx::FileUtils& files = gx::FileUtils::instance();
    return files.isFileExist(name) ? name : files.getWritablePath() + name;
}

}  // namespace

Loader* Loader::create() { return make<Loader>(); }

Loader::~Loader() { SM::forget(this); }

void Loader::load_png() {
    gx::log("LOAD ALL");
    settingsDictionary = readPackageFile("settings.plist");
    animationsDictionary = readPackageFile("Animations.plist");
    gx::SpriteFrameCache& frames = gx::SpriteFrameCache::instance();
    // The sheets go in before the animations are built, because animationPreload finds its frames
    // by name in this cache.
    for (const char* sheet : kCommonSheets) frames.addSpriteFramesWithFile(sheet);
    const gx::Value& common = animationsDictionary.at(kCommonAnimations);
    if (!common.isDict()) gx::log("Loader: no \"%s\" group in Animations.plist", kCommonAnimations);
    for (const auto& [key, record] : common.asDict()) animationPreload(record);
    gx::log("END LOAD ALL");
}

void Loader::animationPreload(const gx::Value& record) {
    // All four keys are checked before anything is built, so an incomplete record leaves the
    // animation cache as it was.
    for (const char* key : kAnimationKeys) {
        if (record.at(key).isNone()) {
            gx::log("Loader: an animation record without \"%s\" is skipped", key);
            return;
        }
    }
    const std::string& name = record.at("animation_name").asString();
    const std::string& prefix = record.at("animation_prefix").asString();
    gx::SpriteFrameCache& cache = gx::SpriteFrameCache::instance();
    gx::Animation* animation = gx::Animation::create();
    for (const std::string& token : splitString(record.at("animation_frame").asString(), ",")) {
        // With the prefix "a_" and the frame text "1,2" this looks up "a_1.png" and then
        // "a_2.png"; the order in the text is the playing order.
        const std::string frameName = prefix + token + ".png";
        if (gx::SpriteFrame* frame = cache.spriteFrameByName(frameName)) {
            animation->addSpriteFrame(frame);
        } else {
            gx::log("Loader: animation '%s' goes without its missing frame '%s'", name.c_str(), frameName.c_str());
        }
    }
    // Reached with no frames when the list is empty or every named frame was missing; nothing is
    // then cached under this name.
    if (animation->getFrames().empty()) {
        gx::log("Loader: animation '%s' has no frame and is not built", name.c_str());
        return;
    }
    animation->setDelayPerUnit(record.at("animation_delay").asFloat());
    gx::AnimationCache::instance().addAnimation(animation, name);
}

void Loader::onAtlasMenu() {
    // The held texture doubles as the flag that the sheet is loaded, so repeated calls add
    // nothing.
    if (lobbySheetTexture) return;
    const std::string path = gx::FileUtils::instance().fullPathForFilename(kLobbySheetImage);
    lobbySheetTexture = gx::TextureCache::instance().addImage(path);
    gx::SpriteFrameCache::instance().addSpriteFramesWithFile(kLobbySheet, lobbySheetTexture.get());
}

void Loader::offAtlasMenu() {
    if (!lobbySheetTexture) return;
    // The frames leave their cache before the texture they draw from. The reference is reset last,
    // since removeTexture still needs the pointer, and the reset lets the next onAtlasMenu load
    // the sheet again.
    gx::SpriteFrameCache::instance().removeSpriteFramesFromFile(kLobbySheet);
    gx::TextureCache::instance().removeTexture(lobbySheetTexture.get());
    lobbySheetTexture.reset();
}

const gx::ValueVector& Loader::machineFiles(int machine) const {
    const gx::Value& files = settingsDictionary.at(std::to_string(machine)).at("Files");
    if (!files.isArray()) gx::log("Loader: machine %d has no \"Files\" in settings.plist", machine);
    return files.asArray();
}

void Loader::LoadAtlas(int machine) {
    // 0 stands for no open machine. removeAtlas sets openMachine back to 0, so the new number has
    // to be stored after it.
    if (openMachine != 0) removeAtlas();
    openMachine = machine;
    oNatlas(machine);
}

void Loader::oNatlas(int machine) {
    const gx::ValueVector& files = machineFiles(machine);
    // Only images start a load here; addMachineImage searches the same list again for the matching
    // frame lists. A frame list with no image of the same stem is therefore not loaded.
    for (const gx::Value& file : files) {
        if (isImage(file.asString())) addMachineImage(machine, file.asString(), files);
    }
    gx::TextureCache::instance().dumpCachedTextureInfo();
    onSound();
}

void Loader::addMachineImage(int machine, const std::string& image, const gx::ValueVector& files) {
    const std::string path = machineFilePath(image);
    // machineFilePath returns the writable path without checking it, so this is where a missing
    // image is found. Its frame lists are skipped too, as they would have no texture.
    if (!gx::FileUtils::instance().isFileExist(path)) {
        gx::log("Loader: machine %d: no '%s' in the package or the writable folder; its frames are skipped",
                machine, image.c_str());
        return;
    }
    gx::Texture2D* texture = gx::TextureCache::instance().addImage(path);
    // The reference is kept so that removeAtlas can name exactly this texture.
    machineTextures.emplace_back(texture);
    for (const gx::Value& file : files) {
        if (!isListOfImage(file.asString(), image)) continue;
        const std::string list = machineFilePath(file.asString());
        gx::SpriteFrameCache::instance().addSpriteFramesWithFile(list, texture);
        // The resolved path is stored, not the bare name, because removeAtlas must hand the frame
        // cache the same string it was added under.
        machineSheets.push_back(list);
    }
}

void Loader::onSound() {
    AudioManager* audio = SM::shared()->returnAudio();
    if (!audio) {
        gx::log("Loader: no AudioManager; the machine's sounds are not preloaded");
        return;
    }
    // The machine number comes from SM and not from LoadAtlas's argument, so korobkaNumber must be
    // set before the atlas is loaded. Names ending in neither "wav" nor "mp3" are passed over.
    for (const gx::Value& file : machineFiles(SM::shared()->korobkaNumber)) {
        const std::string& name = file.asString();
        if (endsWith(name, "wav")) {
            audio->preloadEffect(name);
        } else if (endsWith(name, "mp3")) {
            audio->preloadBack(name);
        }
    }
}

void Loader::BOXAnim(int machine, bool load) {
    const std::string group = machineNameByNumber(machine);
    if (group.empty()) return;
    const gx::Value& records = animationsDictionary.at(group);
    if (!records.isDict()) {
        gx::log("Loader: no \"%s\" group in Animations.plist", group.c_str());
        return;
    }
    for (const auto& [key, record] : records.asDict()) {
        if (load) {
            // The frames must already be in the cache, so the machine's sheets are loaded before
            // its animations are built; otherwise each record ends up without frames and is not
            // built.
            animationPreload(record);
        } else {
            // By the record's own name, which need not be its key.
            gx::AnimationCache::instance().removeAnimationByName(record.at("animation_name").asString());
        }
    }
}

void Loader::removeAtlas() {
    gx::SpriteFrameCache& frames = gx::SpriteFrameCache::instance();
    // Sheets go before textures, the reverse of loading. Both lists are emptied, so a second call
    // has no sheet or texture left to remove.
    for (const std::string& sheet : machineSheets) frames.removeSpriteFramesFromFile(sheet);
    machineSheets.clear();
    gx::TextureCache& textures = gx::TextureCache::instance();
    for (const gx::RefPtr<gx::Texture2D>& texture : machineTextures) textures.removeTexture(texture.get());
    machineTextures.clear();
    textures.dumpCachedTextureInfo();
    offSound();
    openMachine = 0;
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
    // A negative count is raised to 0, since the casts to size_t below would turn it into a huge
    // size.
    const int count = std::max(parsed->global.lobbyCount, 0);
    lobbyNumbers = parsed->global.lobbyNumbers;
    // Makes both per-position lists equally long, so one range check covers either. With a count
    // of 5 and 3 numbers given, the last two positions hold 0; surplus numbers are cut off.
    lobbyNumbers.resize(static_cast<size_t>(count), 0);
    presentFlags.assign(static_cast<size_t>(count), false);
    downloadQueue.clear();
    gx::log("1");
    gx::log("325463 : %d", count);
    for (int position = 0; position < count; ++position) {
        gx::log("колличество %d", count);
        const int number = lobbyNumbers[static_cast<size_t>(position)];
        const gx::Value& entry = settingsDictionary.at(std::to_string(number));
        if (!entry.isDict()) {
            gx::log("Loader: machine %d (lobby position %d) has no entry in settings.plist; it stays absent",
                    number, position);
            continue;
        }
        const bool shipped = entry.at("FilesInDevice").asString() == "1";
        // The queue was emptied above, so setLoadAtlas only sets the flag here and asks for no
        // download.
        if (shipped || UserSettings::shared()->getBoolForKey(machineNameByNumber(number))) setLoadAtlas(position);
    }
}

bool Loader::isKnownPosition(int position, const char* operation) const {
    if (position >= 0 && static_cast<size_t>(position) < presentFlags.size()) return true;
    gx::log("Loader: %s of lobby position %d, which the lobby does not have (%zu positions)", operation, position,
            presentFlags.size());
    return false;
}

bool Loader::isYesLoadAtlas(int position) const {
    // The same range test as isKnownPosition but without its log line, as an unknown position is
    // an ordinary answer here.
    return position >= 0 && static_cast<size_t>(position) < presentFlags.size() &&
           presentFlags[static_cast<size_t>(position)];
}

bool Loader::isNowDownload(int position) const {
    return std::find(downloadQueue.begin(), downloadQueue.end(), position) != downloadQueue.end();
}

void Loader::downloadAtlas(int position) {
    if (!isKnownPosition(position, "download")) return;
    if (isYesLoadAtlas(position) || isNowDownload(position)) return;
    const int number = lobbyNumbers[static_cast<size_t>(position)];
    if (!settingsDictionary.at(std::to_string(number)).isDict()) {
        gx::log("Loader: machine %d has no entry in settings.plist; there is nothing to download", number);
        return;
    }
    downloadQueue.push_back(position);
    // True only when the queue was empty before the push. With 4 waiting, a tap on 7 gives 4, 7
    // and no request; 7 is asked for once 4 has left the queue.
    if (downloadQueue.front() == position) selectDownloadAtlas(position);
}

void Loader::selectDownloadAtlas(int position) {
    gx::log("DOWNLOAD ATLAS MENU");
    gx::log("YES DOWNLOAD ATLAS MENU");
    if (isKnownPosition(position, "download request")) requestDownload(position);
}

void Loader::requestDownload(int position) const {
    // Indexes without a check, so callers must have passed the position through isKnownPosition
    // first.
    const int number = lobbyNumbers[static_cast<size_t>(position)];
    if (downloadRequest) {
        downloadRequest(number, position);
    } else if (ParseManager* parse = SM::shared()->returnParse()) {
        parse->downloadAtlas(number, position);
    } else {
        gx::log("Loader: no ParseManager; the download of machine %d is not asked for", number);
    }
}

void Loader::setLoadAtlas(int position) {
    if (!isKnownPosition(position, "files present")) return;
    // The flag has to be set before the erase below, which asks isYesLoadAtlas about each waiting
    // position.
    presentFlags[static_cast<size_t>(position)] = true;
    const std::optional<int> front = downloadQueue.empty() ? std::nullopt : std::optional<int>(downloadQueue.front());
    std::erase_if(downloadQueue, [this](int waiting) { return isYesLoadAtlas(waiting); });
    // With 4, 7 waiting, the arrival of 4 makes 7 the new front and requests it. If 7 arrives
    // first, 4 stays in front and is not requested a second time. An empty queue before the erase
    // stays empty, so nothing is asked for.
    if (!downloadQueue.empty() && downloadQueue.front() != front) selectDownloadAtlas(downloadQueue.front());
}

// The dropped positions remain marked absent, so a new tap queues one again and, being first,
// requests it at once.
void Loader::atlasError() { downloadQueue.clear(); }
