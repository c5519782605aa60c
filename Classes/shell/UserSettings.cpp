#include "shell/UserSettings.h"

#include <cinttypes>
#include <cstdio>
#include <optional>

#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/PropertyList.h"
#include "engine/Value.h"
#include "rules/ConfigText.h"
#include "shell/StartSettingsGame.h"
#include "shell/StorableText.h"

UserSettings* UserSettings::obj = nullptr;

namespace {

constexpr const char* kFileName = "gameSettings.plist";
constexpr const char* kUnreadableSuffix = ".bad";
constexpr int kMaxKeptUnreadableFiles = 100;

// The store's dictionary; absent until the first inizialize().
std::optional<gx::ValueMap> data;

const std::string* storedText(const std::string& key) {
    if (!data) {
        gx::log("Not settings file");
        return nullptr;
    }
    const auto it = data->find(storableText(key));
    return it == data->end() ? nullptr : &it->second.asString();
}

// Whether the file that could not be read stays where it is because it could not be kept aside: then
// nothing is written over it for the rest of the run.
bool unreadableFileStays = false;

// An unreadable file is kept next to itself under the first free name of ".bad", ".bad.1", ... ".bad.99" (a
// file kept earlier, or a folder of that name, stays as it is). False when it could not be moved.
bool keepUnreadableFile(const std::string& path) {
    gx::FileUtils& files = gx::FileUtils::instance();
    for (int copy = 0; copy < kMaxKeptUnreadableFiles; ++copy) {
        std::string aside = path + kUnreadableSuffix;
        if (copy > 0) aside.append(".").append(std::to_string(copy));
        if (files.pathTaken(aside)) continue;
        if (!files.renameFile(path, aside)) break;
        gx::log("Settings file unreadable, kept as %s", aside.c_str());
        return true;
    }
    gx::log("Settings file unreadable and could not be kept aside; it is not written over: %s", path.c_str());
    return false;
}

void removeStaleTemporaryFiles() {
    const int removed = gx::FileUtils::instance().removeStaleTemporaryFiles(UserSettings::filePath());
    if (removed > 0) gx::log("Settings file: %d temporary files of interrupted writes removed", removed);
}

}  // namespace

UserSettings* UserSettings::shared() {
    if (!obj) {
        obj = new UserSettings();
        // A flush cut short by the end of the process leaves its temporary file behind.
        removeStaleTemporaryFiles();
        if (!obj->inizialize()) {
            StartSettingsGame::setApplicationSwitches();
            StartSettingsGame::setFirstSettingAll();
            StartSettingsGame::setFirstSettingUSER();
        }
    }
    return obj;
}

void UserSettings::purgeShared() {
    delete obj;
    obj = nullptr;
    data.reset();
    unreadableFileStays = false;
}

std::string UserSettings::filePath() { return gx::FileUtils::instance().getWritablePath() + kFileName; }

bool UserSettings::inizialize() {
    const std::string path = filePath();
    unreadableFileStays = false;
    if (!gx::FileUtils::instance().isFileExist(path)) {
        data.emplace();
        gx::log("Settings file not found");
        return false;
    }
    std::optional<gx::Value> root = gx::PropertyList::read(path);
    if (!root) {
        unreadableFileStays = !keepUnreadableFile(path);
        data.emplace();
        return false;
    }
    data = std::move(*root).takeDict();
    gx::log("Settings file found");
    StartSettingsGame::completeFirstSettings();
    return true;
}

void UserSettings::flush() {
    if (!data) return;
    const std::string path = filePath();
    gx::log("%s путь падает", path.c_str());
    if (unreadableFileStays) {
        gx::log("Settings file not written: the unreadable file there could not be kept aside: %s", path.c_str());
        return;
    }
    if (!gx::PropertyList::write(*data, path)) {
        gx::log("Settings file not written, the previous one stays: %s", path.c_str());
        return;
    }
    ++flushCount_;
}

void UserSettings::setStringForKey(std::string key, std::string value) {
    if (!data) return;
    (*data)[storableText(key)] = gx::Value::string(storableText(value));
}

void UserSettings::setBoolForKey(std::string key, bool value) {
    setStringForKey(std::move(key), value ? "1" : "0");
}

void UserSettings::setIntegerForKey(std::string key, int value) {
    setStringForKey(std::move(key), std::to_string(value));
}

void UserSettings::setLongForKey(std::string key, int64_t value) {
    char text[24];
    std::snprintf(text, sizeof text, "%" PRId64, value);
    setStringForKey(std::move(key), text);
}

bool UserSettings::hasKey(std::string key) { return storedText(key) != nullptr; }

std::string UserSettings::getStringForKey(std::string key) {
    const std::string* text = storedText(key);
    return text ? *text : std::string();
}

bool UserSettings::getBoolForKey(std::string key) { return getIntegerForKey(std::move(key)) != 0; }

int UserSettings::getIntegerForKey(std::string key) {
    const std::string* text = storedText(key);
    return text ? atoiText(*text) : 0;
}

int64_t UserSettings::getLongForKey(std::string key) {
    const std::string* text = storedText(key);
    return text ? atolText(*text) : 0;
}
