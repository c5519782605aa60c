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

void keepUnreadableFile(const std::string& path) {
    // An earlier file kept aside is replaced.
    const std::string aside = path + kUnreadableSuffix;
    if (gx::FileUtils::instance().renameFile(path, aside)) {
        gx::log("Settings file unreadable, kept as %s", aside.c_str());
    } else {
        gx::log("Settings file unreadable, could not keep it as %s", aside.c_str());
    }
}

}  // namespace

UserSettings* UserSettings::shared() {
    if (!obj) {
        obj = new UserSettings();
        if (!obj->inizialize()) {
            writeApplicationSwitches();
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
}

std::string UserSettings::filePath() { return gx::FileUtils::instance().getWritablePath() + kFileName; }

void UserSettings::writeApplicationSwitches(bool withAppodeal) {
    obj->setBoolForKey("save", true);
    if (withAppodeal) obj->setBoolForKey("appodeal", false);
    obj->setBoolForKey("particle_setting", true);
    obj->setBoolForKey("music_settings", true);
    obj->setBoolForKey("sounds_settings", true);
    obj->setBoolForKey("voice_settings", true);
    obj->setBoolForKey("log_facebook", false);
    obj->setBoolForKey("notification_settings", true);
    obj->setIntegerForKey("chartboost_banner", 0);
    obj->setBoolForKey("chartboost_banner_bool", true);
    obj->setIntegerForKey("count_start_game", 0);
}

bool UserSettings::inizialize() {
    const std::string path = filePath();
    if (!gx::FileUtils::instance().isFileExist(path)) {
        data.emplace();
        gx::log("Settings file not found");
        return false;
    }
    std::optional<gx::Value> root = gx::PropertyList::read(path);
    if (!root) {
        keepUnreadableFile(path);
        data.emplace();
        return false;
    }
    data = std::move(*root).takeDict();
    gx::log("Settings file found");
    return true;
}

void UserSettings::flush() {
    if (!data) return;
    const std::string path = filePath();
    gx::log("%s путь падает", path.c_str());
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
