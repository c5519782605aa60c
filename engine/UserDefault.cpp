/*
 * Keeps settings as text in memory, backed by a property-list file. Getters and setters reach the
 * map through values(), which loads the file on first use. The typed setters turn their value into
 * text and share setStringForKey; the getters convert it back on each read. Nothing is saved until
 * flush, and purge makes the next access load again.
 */
#include "engine/UserDefault.h"

#include <charconv>

#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/PropertyList.h"

namespace gx {
namespace {

// Every scalar is kept as its text; anything else has no place in this store.
ValueMap stringsOf(const Value& dict) {
    ValueMap strings;
    for (const auto& [key, item] : dict.asDict()) {
        if (item.isScalar()) {
            // Numbers and booleans become strings here, so a later flush writes them as strings
            // whatever their kind was in the file.
            strings.emplace(key, Value::string(item.asString()));
        } else {
            log("UserDefault: ignoring '%s': not a text value", key.c_str());
        }
    }
    return strings;
}

ValueMap load(const std::string& path) {
    // A first run has no file: an empty store, nothing to report.
    if (!FileUtils::instance().isFileExist(path)) return {};
    const std::optional<Value> dict = PropertyList::read(path);
    return dict ? stringsOf(*dict) : ValueMap{};
}

std::string shortestText(double value) {
    char buffer[64];
    // Without a format argument, to_chars picks the shortest text that restores the same double:
    // 0.1 becomes "0.1".
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return ec == std::errc{} ? std::string(buffer, end) : std::string("0");
}

}  // namespace

UserDefault& UserDefault::instance() {
    static UserDefault store;
    return store;
}

std::string UserDefault::filePath() { return FileUtils::instance().getWritablePath() + "UserDefault.plist"; }

ValueMap& UserDefault::values() {
    // The flag, not an empty map, marks the store as loaded, so an absent or empty file is not
    // read again on each access.
    if (!loaded_) {
        values_ = load(filePath());
        loaded_ = true;
    }
    return values_;
}

const Value* UserDefault::find(const std::string& key) {
    const ValueMap& all = values();
    const auto found = all.find(key);
    return found == all.end() ? nullptr : &found->second;
}

std::string UserDefault::getStringForKey(const std::string& key, const std::string& defaultValue) {
    const Value* value = find(key);
    // The default stands in only for a missing key; a stored empty string is returned as it is.
    return value ? value->asString() : defaultValue;
}

int UserDefault::getIntegerForKey(const std::string& key, int defaultValue) {
    const Value* value = find(key);
    return value ? value->asInt() : defaultValue;
}

double UserDefault::getDoubleForKey(const std::string& key, double defaultValue) {
    const Value* value = find(key);
    return value ? value->asDouble() : defaultValue;
}

bool UserDefault::getBoolForKey(const std::string& key, bool defaultValue) {
    const Value* value = find(key);
    if (!value) return defaultValue;
    // "true" needs its own test because it reads as the integer 0. "2" is true, while "0.5" is
    // false since only its leading 0 counts.
    return value->asString() == "true" || value->asBool();
}

bool UserDefault::hasKey(const std::string& key) { return find(key) != nullptr; }

void UserDefault::setStringForKey(const std::string& key, const std::string& value) {
    values().insert_or_assign(key, Value::string(value));
}

void UserDefault::setIntegerForKey(const std::string& key, int value) { setStringForKey(key, std::to_string(value)); }

void UserDefault::setBoolForKey(const std::string& key, bool value) { setStringForKey(key, value ? "1" : "0"); }

void UserDefault::setDoubleForKey(const std::string& key, double value) { setStringForKey(key, shortestText(value)); }

// Going through values() loads the file first if needed, so flushing an untouched store does not
// replace it with an empty one.
bool UserDefault::flush() { return PropertyList::write(Value::dict(values()), filePath()); }

void UserDefault::purge() {
    values_.clear();
    loaded_ = false;
}

}  // namespace gx
