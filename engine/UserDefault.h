#pragma once

#include <string>

#include "engine/Value.h"

namespace gx {

// The engine's own key-value store, kept by older builds of the game: a property-list dict of strings in
// "UserDefault.plist" in the writable directory. The file is read on first use; changes reach the file on
// flush(). A missing file is an empty store; so is a broken one (with one log line).
class UserDefault {
public:
    static UserDefault& instance();

    std::string getStringForKey(const std::string& key, const std::string& defaultValue = "");
    // The text by the rules of Value::asInt / asDouble.
    int getIntegerForKey(const std::string& key, int defaultValue = 0);
    double getDoubleForKey(const std::string& key, double defaultValue = 0.0);
    // "1" (or any text that reads as a non-zero integer) and "true" are true.
    bool getBoolForKey(const std::string& key, bool defaultValue = false);
    bool hasKey(const std::string& key);

    void setStringForKey(const std::string& key, const std::string& value);
    void setIntegerForKey(const std::string& key, int value);
    // Stored as "1" or "0".
    void setBoolForKey(const std::string& key, bool value);
    // Stored in the shortest text that reads back as the same double.
    void setDoubleForKey(const std::string& key, double value);

    // Writes the store atomically; false (and one log line) when the file cannot be written.
    bool flush();
    // Forgets the in-memory copy, unflushed changes included; the next use reads the file again.
    void purge();

    // Where the store lives: the writable directory's "UserDefault.plist".
    static std::string filePath();

private:
    UserDefault() = default;
    ValueMap& values();
    const Value* find(const std::string& key);

    ValueMap values_;
    bool loaded_ = false;
};

}  // namespace gx
