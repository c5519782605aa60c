/*
 * Gives each test the state of a new process: its own temporary writable directory, a scripted
 * platform, purged singletons and no Java listener. TearDown undoes this, and relaunch() purges
 * the singletons but keeps the files, so a test can check what was persisted.
 */
#include "support/ShellTest.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/FileUtils.h"
#include "engine/PropertyList.h"
#include "shell/NativeCallListener.h"
#include "shell/GameSingletons.h"
#include "shell/SM.h"
#include "shell/UserSettings.h"

namespace shell::test {

void ShellTest::SetUp() {
    EngineTest::SetUp();
    std::string pattern = (std::filesystem::temp_directory_path() / "shell_test_XXXXXX").string();
    // mkdtemp replaces the X's in place, so the pattern holds the real path only after this call.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    // The trailing slash lets file names be appended directly.
    dir_ = pattern + "/";
    gx::FileUtils::instance().setWritableDirectory(dir_);
    previousPlatform_ = gx::setPlatform(&scripted);
    GameSingletons::purge();
    NativeCallListener::getListener()->setJavaListener(nullptr);
}

void ShellTest::TearDown() {
    NativeCallListener::getListener()->setJavaListener(nullptr);
    GameSingletons::purge();
    gx::setPlatform(previousPlatform_);
    std::error_code ignored;
    // With an error code the removal does not throw, so a failed cleanup does not fail the test.
    std::filesystem::remove_all(dir_, ignored);
    EngineTest::TearDown();
}

void ShellTest::relaunch() {
    GameSingletons::purge();
    logLines.clear();
}

std::string ShellTest::settingsPath() const { return dir_ + "gameSettings.plist"; }

void ShellTest::writeFile(const std::string& path, const std::string& text) const {
    std::ofstream(path, std::ios::binary) << text;
}

std::string ShellTest::readFile(const std::string& path) const {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::map<std::string, std::string> ShellTest::fileEntries() const {
    std::map<std::string, std::string> entries;
    // A missing or unreadable file gives the same empty map as an empty dictionary.
    const std::optional<gx::Value> root = gx::PropertyList::read(settingsPath());
    if (!root) return entries;
    for (const auto& [key, value] : root->asDict()) entries[key] = value.asString();
    return entries;
}

}  // namespace shell::test
