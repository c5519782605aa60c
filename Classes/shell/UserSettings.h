#pragma once

#include <cstdint>
#include <string>

// The one persistent store of the game: key texts to value texts, kept in memory for the whole run and
// written whole to "gameSettings.plist" in the writable directory by flush(). Every value is text: booleans
// "1" or "0", integers in decimal. A missing key reads as the empty text, false or 0.
class UserSettings {
public:
    // The first call removes the temporary files that interrupted flushes left, creates the store and loads
    // the file; when there is no readable file it writes the first-run defaults (application switches, global
    // configuration, machines, player values) and flushes.
    static UserSettings* shared();
    // Forgets the instance and its store, as at the start of a new process (tests).
    static void purgeShared();
    // The settings file: the writable directory followed by "gameSettings.plist".
    static std::string filePath();

    // Replaces the store by the file's dictionary; true only when the file existed and was read. Values set
    // and not flushed are dropped. A read file that lacks first-run keys gets them (an interrupted first run
    // completes). An unreadable file is kept aside as "gameSettings.plist.bad" (or ".bad.1", ... when that
    // name is taken); when it cannot be kept, no flush of this run writes over it.
    bool inizialize();
    // Writes the whole store to the file, atomically; a failed write is logged and leaves the old file.
    void flush();
    // The files flush() has written since this store was made (a failed write does not count).
    int getFlushCount() const { return flushCount_; }

    // Setters change memory only. Keys and values are stored as valid UTF-8 (see storableText).
    void setStringForKey(std::string key, std::string value);
    void setBoolForKey(std::string key, bool value);
    void setIntegerForKey(std::string key, int value);
    void setLongForKey(std::string key, int64_t value);

    // Whether the key is stored at all, even with the empty text.
    bool hasKey(std::string key);
    std::string getStringForKey(std::string key);
    // The stored text read with the atoi rule is non-zero.
    bool getBoolForKey(std::string key);
    int getIntegerForKey(std::string key);
    int64_t getLongForKey(std::string key);

private:
    UserSettings() = default;

    int flushCount_ = 0;

    static UserSettings* obj;
};
