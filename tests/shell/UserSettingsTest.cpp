#include <signal.h>
#include <sys/resource.h>

#include <climits>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "support/ShellTest.h"
#include "shell/UserSettings.h"

namespace shell::test {
namespace {

// 11 application switches + 11 global keys + 30 machines x 17 keys + 14 player keys.
constexpr size_t kFirstRunKeyCount = 546;

using UserSettingsTest = ShellTest;

TEST_F(UserSettingsTest, TypedSettersStoreTheirText) {
    UserSettings* settings = UserSettings::shared();
    settings->setBoolForKey("on", true);
    settings->setBoolForKey("off", false);
    settings->setIntegerForKey("negative", -3);
    settings->setIntegerForKey("lowest", INT_MIN);
    settings->setLongForKey("wide", int64_t{1} << 40);
    settings->setStringForKey("text", "Привет, 1");

    EXPECT_EQ(settings->getStringForKey("on"), "1");
    EXPECT_EQ(settings->getStringForKey("off"), "0");
    EXPECT_EQ(settings->getStringForKey("negative"), "-3");
    EXPECT_EQ(settings->getIntegerForKey("lowest"), INT_MIN);
    EXPECT_EQ(settings->getStringForKey("wide"), "1099511627776");
    EXPECT_EQ(settings->getLongForKey("wide"), int64_t{1} << 40);
    EXPECT_EQ(settings->getStringForKey("text"), "Привет, 1");
}

TEST_F(UserSettingsTest, GettersReadStoredTextsByTheAtoiRule) {
    struct Case {
        const char* text;
        int integer;
        bool flag;
        int64_t wide;
    };
    const Case cases[] = {
        {"", 0, false, 0},
        {"true", 0, false, 0},
        {"5", 5, true, 5},
        {"12abc", 12, true, 12},
        {"-3", -3, true, -3},
        {"  7", 7, true, 7},
        {"\t\n+4", 4, true, 4},
        {"0x10", 0, false, 0},
        {"- 1", 0, false, 0},
        {"2147483647", INT_MAX, true, INT_MAX},
        {"2147483648", INT_MAX, true, 2147483648LL},
        {"-99999999999", INT_MIN, true, -99999999999LL},
        {"9223372036854775808", INT_MAX, true, INT64_MAX},
        {"-9223372036854775809", INT_MIN, true, INT64_MIN},
    };
    UserSettings* settings = UserSettings::shared();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        settings->setStringForKey("value", c.text);
        EXPECT_EQ(settings->getIntegerForKey("value"), c.integer);
        EXPECT_EQ(settings->getBoolForKey("value"), c.flag);
        EXPECT_EQ(settings->getLongForKey("value"), c.wide);
    }
    EXPECT_EQ(settings->getStringForKey("missing"), "");
    EXPECT_EQ(settings->getIntegerForKey("missing"), 0);
    EXPECT_FALSE(settings->getBoolForKey("missing"));
}

TEST_F(UserSettingsTest, FirstRunWritesTheDefaultsAndTheNextLaunchFindsThem) {
    UserSettings::shared();
    EXPECT_EQ(countLog("Settings file not found"), 1);
    EXPECT_EQ(fileEntries().size(), kFirstRunKeyCount);

    UserSettings::shared()->setStringForKey("USER_DATA", "5000,2,10,0.0.0.0.0.0.0.0");
    UserSettings::shared()->flush();
    relaunch();

    UserSettings* settings = UserSettings::shared();
    EXPECT_EQ(countLog("Settings file found"), 1);
    EXPECT_EQ(countLog("Settings file not found"), 0);
    EXPECT_EQ(settings->getFlushCount(), 0) << "no defaults are written over a readable file";
    EXPECT_EQ(settings->getStringForKey("USER_DATA"), "5000,2,10,0.0.0.0.0.0.0.0");
}

TEST_F(UserSettingsTest, UnreadableFileIsKeptAsideAndReplacedByTheDefaults) {
    const std::string garbage = "<plist><dict><key>USER_DATA</key><string>9999,";
    writeFile(settingsPath(), garbage);

    UserSettings* settings = UserSettings::shared();

    EXPECT_EQ(countLog("Settings file found"), 0);
    EXPECT_EQ(countLog("Settings file not found"), 0);
    EXPECT_EQ(readFile(settingsPath() + ".bad"), garbage);
    EXPECT_EQ(fileEntries().size(), kFirstRunKeyCount);
    EXPECT_EQ(settings->getStringForKey("USER_DATA"), "1000,1,0,0.0.0.0.0.0.0.0");
}

TEST_F(UserSettingsTest, UnreadableFileIsKeptUnderTheFirstFreeNameAndNothingKeptBeforeIsTouched) {
    struct Case {
        const char* what;
        std::vector<std::string> earlierFiles;
        std::vector<std::string> folders;
        std::string keptAs;
    };
    const Case cases[] = {
        {"a folder holds the first name", {}, {".bad"}, ".bad.1"},
        {"two files kept by earlier launches", {".bad", ".bad.1"}, {}, ".bad.2"},
        {"a gap is filled", {".bad", ".bad.2"}, {".bad.1"}, ".bad.3"},
    };
    const std::string garbage = "<plist><dict><key>USER_DATA</key><string>9999,";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        relaunch();
        std::filesystem::remove_all(writableDir());
        std::filesystem::create_directories(writableDir());
        for (const std::string& suffix : c.earlierFiles) writeFile(settingsPath() + suffix, "earlier " + suffix);
        for (const std::string& suffix : c.folders) std::filesystem::create_directory(settingsPath() + suffix);
        writeFile(settingsPath(), garbage);

        UserSettings::shared();

        EXPECT_EQ(readFile(settingsPath() + c.keptAs), garbage);
        EXPECT_EQ(countLog("Settings file unreadable, kept as " + settingsPath() + c.keptAs), 1);
        for (const std::string& suffix : c.earlierFiles) EXPECT_EQ(readFile(settingsPath() + suffix), "earlier " + suffix);
        for (const std::string& suffix : c.folders) EXPECT_TRUE(std::filesystem::is_directory(settingsPath() + suffix));
        EXPECT_EQ(fileEntries().size(), kFirstRunKeyCount);
    }
}

TEST_F(UserSettingsTest, UnreadableFileThatCannotBeKeptIsNeverWrittenOver) {
    // Every name it could be kept under is taken.
    std::filesystem::create_directory(settingsPath() + ".bad");
    for (int copy = 1; copy < 100; ++copy) std::filesystem::create_directory(settingsPath() + ".bad." + std::to_string(copy));
    const std::string garbage = "<plist><dict><key>USER_DATA</key><string>9999,";
    writeFile(settingsPath(), garbage);

    UserSettings* settings = UserSettings::shared();
    EXPECT_EQ(settings->getStringForKey("USER_DATA"), "1000,1,0,0.0.0.0.0.0.0.0") << "the run plays on the defaults";
    settings->setStringForKey("USER_DATA", "1500,1,0,0.0.0.0.0.0.0.0");
    settings->flush();

    EXPECT_EQ(readFile(settingsPath()), garbage);
    EXPECT_EQ(countLog("Settings file unreadable and could not be kept aside; it is not written over: " + settingsPath()), 1);
    EXPECT_EQ(countLog("Settings file not written: the unreadable file there could not be kept aside: " + settingsPath()),
              4) << "the first run's three flushes and the save";

    // Once a name is free again, the next launch keeps the file and writes the defaults.
    std::filesystem::remove(settingsPath() + ".bad.42");
    relaunch();
    UserSettings::shared();
    EXPECT_EQ(readFile(settingsPath() + ".bad.42"), garbage);
    EXPECT_EQ(fileEntries().size(), kFirstRunKeyCount);
}

TEST_F(UserSettingsTest, InizializeDropsValuesThatWereNotFlushed) {
    UserSettings* settings = UserSettings::shared();
    settings->setStringForKey("pushed", "x");
    settings->setIntegerForKey("count_start_game", 5);

    EXPECT_TRUE(settings->inizialize());

    EXPECT_EQ(settings->getStringForKey("pushed"), "");
    EXPECT_EQ(settings->getIntegerForKey("count_start_game"), 0);
}

TEST_F(UserSettingsTest, FailedFlushLogsAndKeepsTheOldFile) {
    UserSettings* settings = UserSettings::shared();
    const std::string before = readFile(settingsPath());
    const int flushesBefore = settings->getFlushCount();
    settings->setStringForKey("USER_DATA", "7,7,7,0.0.0.0.0.0.0.0");

    // A file-size limit far below the file makes every write fail, even for a privileged user.
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    const sighandler_t previous = signal(SIGXFSZ, SIG_IGN);
    rlimit tiny = saved;
    tiny.rlim_cur = 1024;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &tiny), 0);
    settings->flush();
    setrlimit(RLIMIT_FSIZE, &saved);
    signal(SIGXFSZ, previous);

    EXPECT_EQ(countLog("Settings file not written, the previous one stays: " + settingsPath()), 1);
    EXPECT_EQ(settings->getFlushCount(), flushesBefore) << "no file was written";
    EXPECT_EQ(readFile(settingsPath()), before);
    EXPECT_EQ(settings->getStringForKey("USER_DATA"), "7,7,7,0.0.0.0.0.0.0.0") << "memory keeps the new value";
}

TEST_F(UserSettingsTest, HostileTextsNeverMakeTheFileUnreadable) {
    struct Case {
        const char* key;
        std::string value;
        std::string stored;
    };
    const std::string replacement = "\xEF\xBF\xBD";
    const Case cases[] = {
        {"markup", "<a href=\"x\">&amp;</a> ]]> '", "<a href=\"x\">&amp;</a> ]]> '"},
        {"cyrillic", "Баланс: 1000 монет", "Баланс: 1000 монет"},
        {"empty", "", ""},
        {"blanks", "  lead and trail  ", "  lead and trail  "},
        {"only blanks", " \t ", " \t "},
        {"line ends", "a\r\nb\rc\n", "a\r\nb\rc\n"},
        {"four bytes", "\xF0\x9F\x8E\xB0 x", "\xF0\x9F\x8E\xB0 x"},
        {"invalid bytes", "ok\xFF\xFEok", "ok" + replacement + replacement + "ok"},
        {"overlong", "\xC0\xAF", replacement + replacement},
        {"cut short", "end\xF0\x9F\x8E", "end" + replacement + replacement + replacement},
        {"control", std::string("a\x01" "b\x1B", 4), "a" + replacement + "b" + replacement},
        {"nul", std::string("a\0b", 3), "a" + replacement + "b"},
        {"<key & \xFF>", "v", "v"},
    };
    UserSettings* settings = UserSettings::shared();
    for (const Case& c : cases) settings->setStringForKey(c.key, c.value);
    settings->flush();
    relaunch();

    settings = UserSettings::shared();
    ASSERT_EQ(countLog("Settings file found"), 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(settings->getStringForKey(c.key), c.stored);
    }
    EXPECT_EQ(fileEntries().count("<key & " + replacement + ">"), 1u);
}

}  // namespace
}  // namespace shell::test
