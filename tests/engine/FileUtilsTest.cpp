/*
 * Exercises file lookup, reading, writing, renaming, removal and listing against real files in a
 * temporary folder. Each test lays out files, points the shared FileUtils at some of the
 * directories, and compares the returned paths or contents with what is on disk. The captured log
 * is part of the contract: successful calls leave it empty, and the failing calls checked here add
 * one line each. Relative names are looked up in the package directory and then in the search
 * paths, while absolute paths bypass that lookup.
 */
#include <filesystem>
#include <set>
#include <string>

#include "support/EngineTest.h"
#include "support/TempFolder.h"
#include "engine/FileUtils.h"

namespace gx::test {
namespace {

class FileUtilsTest : public EngineTest {
protected:
    // A reference to the one shared instance, so directories set here stay set until
    // Director::reset() clears them, as the last test shows. The folder, by contrast, is new for
    // each test because the framework builds a new fixture object every time.
    FileUtils& files = FileUtils::instance();
    TempFolder folder;
};

TEST_F(FileUtilsTest, PackageComesBeforeSearchPathsInTheOrderAdded) {
    folder.write("package/both.txt", "package");
    folder.write("package/sheets/reels.plist", "package sheet");
    folder.write("downloads/both.txt", "downloads");
    folder.write("downloads/new.txt", "downloads");
    folder.write("downloads/late.txt", "downloads");
    folder.write("extra/late.txt", "extra");
    folder.write("extra/only-extra.txt", "extra");
    files.setPackageDirectory(folder / "package");
    files.addSearchPath(folder / "downloads");
    // The trailing slash is deliberate: the path expected for only-extra.txt has a single slash
    // after "extra".
    files.addSearchPath(folder / "extra/");
    struct Case {
        const char* name;
        std::string fullPath;
    };
    // both.txt is in the package and in downloads, and the package wins; late.txt is in both
    // search paths, and the one added first wins. A name found nowhere still yields a path, the
    // one it would have in the package. In "a..b.txt" the dots are part of a name and not a step
    // upwards, so it is not refused.
    const Case cases[] = {
        {"both.txt", folder / "package/both.txt"},
        {"sheets/reels.plist", folder / "package/sheets/reels.plist"},
        {"new.txt", folder / "downloads/new.txt"},
        {"late.txt", folder / "downloads/late.txt"},
        {"only-extra.txt", folder / "extra/only-extra.txt"},
        {"nowhere.txt", folder / "package/nowhere.txt"},
        // A folder is not a file: the lookup goes on past it.
        {"sheets", folder / "package/sheets"},
        {"a..b.txt", folder / "package/a..b.txt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(files.fullPathForFilename(c.name), c.fullPath);
    }
    std::string text;
    // Reading by relative name uses the same lookup, so the text comes from downloads and not from
    // extra.
    ASSERT_TRUE(files.getStringFromFile("late.txt", text));
    EXPECT_EQ(text, "downloads");
    EXPECT_TRUE(logLines.empty());
}

TEST_F(FileUtilsTest, AbsolutePathsAreTakenAsGiven) {
    folder.write("package/inside.txt", "x");
    folder.write("outside.txt", "y");
    files.setPackageDirectory(folder / "package");
    const std::string escaping = folder / "package/../outside.txt";
    // The ".." stays in the result: an absolute path is returned unchanged, neither shortened nor
    // checked for existence.
    EXPECT_EQ(files.fullPathForFilename(escaping), escaping);
    EXPECT_EQ(files.fullPathForFilename("/no/such/file"), "/no/such/file");
    EXPECT_TRUE(files.isFileExist(escaping));
    EXPECT_FALSE(files.isFileExist("/no/such/file"));
    // A folder does not count as an existing file, even when its absolute path is given.
    EXPECT_FALSE(files.isFileExist(folder / "package"));
    EXPECT_TRUE(files.isFileExist("inside.txt"));
    EXPECT_TRUE(logLines.empty());
}

TEST_F(FileUtilsTest, RelativeNamesThatClimbOutAreRefused) {
    folder.write("secret.txt", "s");
    folder.write("package/sub/file.txt", "f");
    files.setPackageDirectory(folder / "package");
    // The name "sub/../sub/file.txt" would end up inside the package on a file that exists, yet it
    // is refused too: a ".." step is enough, wherever the path ends.
    for (const char* name : {"../secret.txt", "sub/../../secret.txt", "sub/../sub/file.txt", "..", "sub/.."}) {
        SCOPED_TRACE(name);
        logLines.clear();
        EXPECT_EQ(files.fullPathForFilename(name), "");
        EXPECT_FALSE(files.isFileExist(name));
        std::string text = "untouched";
        EXPECT_FALSE(files.getStringFromFile(name, text));
        EXPECT_EQ(text, "untouched");
        // One line from each of the three calls above; the log is cleared for every name so that
        // the count starts at zero. The output string keeps its old value on refusal.
        EXPECT_EQ(logLines.size(), 3u);
    }
}

TEST_F(FileUtilsTest, WritablePathEndsWithASlashAndIsCreated) {
    files.setWritableDirectory(folder / "a/b/c");
    EXPECT_EQ(files.getWritablePath(), folder / "a/b/c/");
    EXPECT_TRUE(std::filesystem::is_directory(folder / "a/b/c"));
    // A slash that is already there is not doubled.
    files.setWritableDirectory(folder / "a/");
    EXPECT_EQ(files.getWritablePath(), folder / "a/");
    EXPECT_TRUE(logLines.empty());

    folder.write("plain-file", "");
    // A regular file stands where a parent folder is needed, so the directory cannot be created.
    // That costs one log line, but the path is still stored and returned.
    files.setWritableDirectory(folder / "plain-file/sub");
    EXPECT_EQ(files.getWritablePath(), folder / "plain-file/sub/");
    EXPECT_EQ(logLines.size(), 1u);
}

TEST_F(FileUtilsTest, ReadsAndWritesBytesExactly) {
    // The length is given because the text holds a NUL at index 9, where a constructor taking only
    // the pointer would stop. The space after \xFF matters as well: without it the "e" of "end"
    // would be read as another hex digit.
    const std::string bytes("line\r\nnul\0byte \xFF end", 20);
    const std::string path = folder / "blob.bin";
    ASSERT_TRUE(files.writeStringToFile(bytes, path));
    std::string read;
    ASSERT_TRUE(files.getStringFromFile(path, read));
    EXPECT_EQ(read, bytes);
    // Writing an empty string must replace the old contents and still succeed, and reading the
    // empty file back is a success as well.
    ASSERT_TRUE(files.writeStringToFile("", path));
    ASSERT_TRUE(files.getStringFromFile(path, read));
    EXPECT_EQ(read, "");
    // No helper file may be left beside the target after the writes.
    EXPECT_EQ(folder.entries(), std::set<std::string>{"blob.bin"});
}

TEST_F(FileUtilsTest, FailuresLogOneLineAndChangeNothing) {
    folder.write("present.txt", "p");
    std::string text = "untouched";
    EXPECT_FALSE(files.getStringFromFile(folder / "absent.txt", text));
    EXPECT_FALSE(files.getStringFromFile(folder.path(), text));
    EXPECT_EQ(text, "untouched");
    EXPECT_FALSE(files.removeFile(folder / "absent.txt"));
    EXPECT_FALSE(files.renameFile(folder / "absent.txt", folder / "other.txt"));
    // Four failing calls, four lines: two reads, one removal and one rename. Reading a folder
    // counts as a failure just like reading an absent file.
    EXPECT_EQ(logLines.size(), 4u);
    EXPECT_EQ(folder.entries(), std::set<std::string>{"present.txt"});
}

TEST_F(FileUtilsTest, RenamesAndRemovesFiles) {
    folder.write("old.plist", "contents");
    folder.write("new.plist", "replaced");
    // The target exists already, and the rename replaces it instead of failing.
    ASSERT_TRUE(files.renameFile(folder / "old.plist", folder / "new.plist"));
    EXPECT_EQ(readBytes(folder / "new.plist"), "contents");
    ASSERT_TRUE(files.removeFile(folder / "new.plist"));
    EXPECT_TRUE(folder.entries().empty());
    EXPECT_TRUE(logLines.empty());
}

TEST_F(FileUtilsTest, AnythingAtAPathTakesIt) {
    folder.write("file.txt", "x");
    std::filesystem::create_directories(folder / "folder");
    // The link points to nothing, so a check that followed it would report the path as free.
    // pathTaken has to look at the link itself.
    std::filesystem::create_symlink(folder / "nowhere", folder / "broken-link");
    EXPECT_TRUE(files.pathTaken(folder / "file.txt"));
    EXPECT_TRUE(files.pathTaken(folder / "folder"));
    EXPECT_TRUE(files.pathTaken(folder / "broken-link"));
    EXPECT_FALSE(files.pathTaken(folder / "free.txt"));
}

// A file is removed only if its name is the target's name, then ".tmp.", then exactly six letters
// or digits. The kept names each miss by one point: five characters, seven, a hyphen, another
// target. "folder" and "linkto" have the right six-letter form but are a directory and a symbolic
// link, which must stay.
TEST_F(FileUtilsTest, RemovesOnlyTheTemporaryFilesOfInterruptedWritesOfItsTarget) {
    const char* stale[] = {"store.plist.tmp.Ab12Cd", "store.plist.tmp.XXXXXX"};
    const std::set<std::string> kept = {
        "store.plist",
        "store.plist.bad",
        "store.plist.tmp.Ab12C",
        "store.plist.tmp.Ab12Cde",
        "store.plist.tmp.Ab-2Cd",
        "store.plist.tmp.folder",
        "other.plist.tmp.Ab12Cd",
        "outside",
    };
    for (const char* name : stale) folder.write(name, "cut short");
    for (const std::string& name : kept) {
        // This entry has to be a directory, so it is created separately below.
        if (name != "store.plist.tmp.folder") folder.write(name, "stays");
    }
    std::filesystem::create_directories(folder / "store.plist.tmp.folder");
    std::filesystem::create_symlink(folder / "outside", folder / "store.plist.tmp.linkto");

    EXPECT_EQ(files.removeStaleTemporaryFiles(folder / "store.plist"), 2);

    // The listing names a link by what it points to.
    EXPECT_EQ(folder.entries(), kept);
    // Listed as "outside", the link merges with the real file of that name in the set, so the
    // comparison above cannot show whether it survived.
    EXPECT_TRUE(std::filesystem::is_symlink(folder / "store.plist.tmp.linkto"));
    EXPECT_EQ(readBytes(folder / "outside"), "stays");
    EXPECT_TRUE(logLines.empty());
}

TEST_F(FileUtilsTest, ListsFilesBySuffixSorted) {
    for (const char* name : {"b.plist", "a.plist", "c.png", "d.plist.bak", "sheets/e.plist", "sheets/f.plist"}) {
        folder.write(std::string("package/") + name, "x");
    }
    // A directory whose name ends in the suffix, to show that only files are listed.
    std::filesystem::create_directories(folder / "package/folder.plist");
    files.setPackageDirectory(folder / "package");
    using Names = std::vector<std::string>;
    // An empty folder name means the package directory itself. The listing does not descend into
    // sheets, gives bare names, and matches only at the end, so d.plist.bak is left out. An empty
    // suffix lets every file through.
    EXPECT_EQ(files.listFiles("", ".plist"), (Names{"a.plist", "b.plist"}));
    EXPECT_EQ(files.listFiles("sheets", ".plist"), (Names{"e.plist", "f.plist"}));
    EXPECT_EQ(files.listFiles(folder / "package/", ""), (Names{"a.plist", "b.plist", "c.png", "d.plist.bak"}));
    EXPECT_TRUE(logLines.empty());

    EXPECT_TRUE(files.listFiles("missing", ".plist").empty());
    // This would lead back to the package folder, but a relative name with ".." is refused here
    // too, with its own log line.
    EXPECT_TRUE(files.listFiles("../package", ".plist").empty());
    EXPECT_EQ(logLines.size(), 2u);
}

TEST_F(FileUtilsTest, ResetForgetsEveryDirectory) {
    folder.write("package/a.txt", "a");
    folder.write("extra/b.txt", "b");
    files.setPackageDirectory(folder / "package");
    files.setWritableDirectory(folder / "writable");
    files.addSearchPath(folder / "extra");
    Director::instance().reset();
    EXPECT_EQ(files.getPackageDirectory(), "");
    EXPECT_EQ(files.getWritablePath(), "");
    // Both files are still on disk; they can no longer be found because the directories leading to
    // them are forgotten.
    EXPECT_FALSE(files.isFileExist("a.txt"));
    EXPECT_FALSE(files.isFileExist("b.txt"));
}

}  // namespace
}  // namespace gx::test
