/*
 * Tests the key-value store that keeps settings in a property list inside the writable directory.
 * Setters change the copy in memory, flush writes it to the file, and purge drops the copy so that
 * the next read loads the file again. The tests use this cycle to tell what was saved from what
 * was merely remembered, and they write files by hand to check how foreign or broken content is
 * read.
 */
#include "support/EngineTest.h"
#include "support/TempFolder.h"
#include "engine/FileUtils.h"
#include "engine/PropertyList.h"
#include "engine/UserDefault.h"

namespace gx::test {
namespace {

class UserDefaultTest : public EngineTest {
protected:
    // Points the writable directory into the test's own temporary folder before the store is
    // touched, because the store reads its file on first use.
    void SetUp() override {
        EngineTest::SetUp();
        FileUtils::instance().setWritableDirectory(folder / "writable");
    }
    UserDefault& store = UserDefault::instance();
    TempFolder folder;
};

TEST_F(UserDefaultTest, ValuesSurviveFlushAndPurge) {
    // The text holds characters that XML must escape, and a CR LF pair, which an XML parser turns
    // into a plain LF unless the CR is escaped.
    store.setStringForKey("name", "Привет & <friends>\r\n");
    // Spelt as a subtraction because 2147483648 does not fit an int, so the minimum cannot be
    // written as a negated literal.
    store.setIntegerForKey("coins", -2147483647 - 1);
    store.setBoolForKey("sound", true);
    store.setBoolForKey("music", false);
    store.setDoubleForKey("volume", 0.1);
    // The smallest positive double; it comes back only if the text form carries enough precision
    // and the reader accepts subnormal numbers.
    store.setDoubleForKey("tiny", 5e-324);
    ASSERT_TRUE(store.flush());
    store.purge();

    EXPECT_EQ(store.getStringForKey("name"), "Привет & <friends>\r\n");
    EXPECT_EQ(store.getIntegerForKey("coins"), -2147483647 - 1);
    // The defaults here are the opposite of the stored values, so falling back to them would fail
    // the test.
    EXPECT_TRUE(store.getBoolForKey("sound", false));
    EXPECT_FALSE(store.getBoolForKey("music", true));
    EXPECT_EQ(store.getDoubleForKey("volume"), 0.1);
    EXPECT_EQ(store.getDoubleForKey("tiny"), 5e-324);
    EXPECT_TRUE(logLines.empty());
}

TEST_F(UserDefaultTest, TheFileIsADictOfStrings) {
    store.setIntegerForKey("coins", 1500);
    store.setBoolForKey("sound", true);
    store.setDoubleForKey("volume", 0.5);
    ASSERT_TRUE(store.flush());
    EXPECT_EQ(UserDefault::filePath(), folder / "writable/UserDefault.plist");
    EXPECT_EQ(PropertyList::read(UserDefault::filePath()), Value::dict({{"coins", Value::string("1500")},
                                                                        {"sound", Value::string("1")},
                                                                        {"volume", Value::string("0.5")}}));
}

TEST_F(UserDefaultTest, MissingKeysGiveTheDefaults) {
    EXPECT_FALSE(store.hasKey("coins"));
    EXPECT_EQ(store.getStringForKey("coins", "none"), "none");
    EXPECT_EQ(store.getIntegerForKey("coins", 7), 7);
    EXPECT_TRUE(store.getBoolForKey("coins", true));
    EXPECT_EQ(store.getDoubleForKey("coins", 2.5), 2.5);
    store.setStringForKey("coins", "");
    EXPECT_TRUE(store.hasKey("coins"));
    // An empty string is still a stored value, so the default of 7 is not used and the empty text
    // converts to 0.
    EXPECT_EQ(store.getIntegerForKey("coins", 7), 0);
    // No file on a first run is no fault.
    EXPECT_TRUE(logLines.empty());
}

TEST_F(UserDefaultTest, ReadsAFileAnOlderBuildLeft) {
    folder.write("writable/UserDefault.plist", R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0">
<dict>
    <key>coins</key><string>12abc</string>
    <key>level</key><integer>4</integer>
    <key>sound</key><string>true</string>
    <key>music</key><false/>
    <key>bet</key><real>2.5</real>
    <key>history</key><array><string>x</string></array>
</dict>
</plist>)");
    EXPECT_EQ(store.getIntegerForKey("coins"), 12);
    EXPECT_EQ(store.getStringForKey("coins"), "12abc");
    EXPECT_EQ(store.getIntegerForKey("level"), 4);
    // The store itself accepts the word "true"; a plain Value holding that text converts to false,
    // so asBool alone would not do here.
    EXPECT_TRUE(store.getBoolForKey("sound"));
    EXPECT_FALSE(store.getBoolForKey("music", true));
    EXPECT_EQ(store.getDoubleForKey("bet"), 2.5);
    // A container has no text to give: it is left out, with a line saying so.
    EXPECT_FALSE(store.hasKey("history"));
    EXPECT_EQ(logLines.size(), 1u);
}

TEST_F(UserDefaultTest, ABrokenFileGivesAnEmptyStoreThatCanBeSavedAgain) {
    folder.write("writable/UserDefault.plist", "<plist><dict><key>coins</key>");
    EXPECT_FALSE(store.hasKey("coins"));
    // The first lookup triggers the read and its one log line. The count is still 1 at the end,
    // which shows that the flush replaced the broken file with a readable one.
    EXPECT_EQ(logLines.size(), 1u);
    store.setIntegerForKey("coins", 10);
    ASSERT_TRUE(store.flush());
    store.purge();
    EXPECT_EQ(store.getIntegerForKey("coins"), 10);
    EXPECT_EQ(logLines.size(), 1u);
}

TEST_F(UserDefaultTest, TheFileIsReadOnFirstUseOnly) {
    store.setIntegerForKey("coins", 10);
    ASSERT_TRUE(store.flush());
    store.purge();
    // This read after the purge loads the file, so the change made next finds a copy already in
    // memory.
    EXPECT_EQ(store.getIntegerForKey("coins"), 10);
    // Changed behind the store's back: the copy in memory stands until purge.
    folder.write("writable/UserDefault.plist", PropertyList::toXml(Value::dict({{"coins", Value::string("99")}})));
    EXPECT_EQ(store.getIntegerForKey("coins"), 10);
    store.purge();
    EXPECT_EQ(store.getIntegerForKey("coins"), 99);
}

TEST_F(UserDefaultTest, PurgeAndResetDropUnflushedChanges) {
    store.setIntegerForKey("coins", 10);
    ASSERT_TRUE(store.flush());
    store.setIntegerForKey("coins", 20);
    store.purge();
    EXPECT_EQ(store.getIntegerForKey("coins"), 10);

    store.setIntegerForKey("coins", 30);
    // A director reset also drops the unsaved 30 without writing it. The writable directory is set
    // again before the next read, which finds the flushed 10.
    Director::instance().reset();
    FileUtils::instance().setWritableDirectory(folder / "writable");
    EXPECT_EQ(store.getIntegerForKey("coins"), 10);
}

TEST_F(UserDefaultTest, AFailedFlushLogsAndKeepsTheValuesInMemory) {
    // A folder where the file should be makes every write fail.
    std::filesystem::create_directories(folder / "writable/UserDefault.plist");
    store.setIntegerForKey("coins", 10);
    EXPECT_FALSE(store.flush());
    // Counts the whole test so far: setting a value with a folder in the file's place must not add
    // a second line.
    EXPECT_EQ(logLines.size(), 1u);
    EXPECT_EQ(store.getIntegerForKey("coins"), 10);
}

}  // namespace
}  // namespace gx::test
