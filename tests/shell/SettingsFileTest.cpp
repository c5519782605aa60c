/*
 * Tests the settings file against a second plist implementation and against sudden process death.
 * The plistlib tests let a first run write the file, compare it with what Python reads, move
 * Python's rewrite over it and load that after relaunch(). The other two tests fork children that
 * flush the store they inherited and die by a signal, while the parent checks what is left on
 * disk. UserSettings::shared() is fetched again after relaunch(), and the file under test has to
 * be in place before that fetch.
 */
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <random>
#include <string>

#include "support/ShellTest.h"
#include "engine/Log.h"
#include "shell/UserSettings.h"

namespace shell::test {
namespace {

// 11 application switches + 11 global keys + 30 machines x 17 keys + 14 player keys.
constexpr size_t kFirstRunKeyCount = 546;

using Entries = std::map<std::string, std::string>;

// Reads the file with Python's plistlib, checks that it is a dict of `count` string values, prints every
// entry as hex of its UTF-8 ("key:value") and writes the dict again with plistlib to `out`.
constexpr const char* kPlistlibScript = R"(import plistlib, sys
source, out, count = sys.argv[1], sys.argv[2], int(sys.argv[3])
with open(source, 'rb') as f:
    entries = plistlib.load(f)
assert isinstance(entries, dict), type(entries)
assert len(entries) == count, (len(entries), count)
for key, value in entries.items():
    assert isinstance(key, str) and isinstance(value, str), (key, value)
    print(key.encode('utf-8').hex() + ':' + value.encode('utf-8').hex())
with open(out, 'wb') as f:
    plistlib.dump(entries, f)
)";

// Turns pairs of hex digits back into bytes, so "6b65" gives "ke". Testing i + 1 copes with an
// empty string and ignores a lone last digit. A pair in which stoi finds no number makes it throw,
// which fails the test.
std::string fromHex(const std::string& hex) {
    std::string bytes;
    for (size_t i = 0; i + 1 < hex.size(); i += 2) {
        bytes.push_back(static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16)));
    }
    return bytes;
}

bool havePython() { return std::system("command -v python3 >/dev/null 2>&1") == 0; }

class SettingsFileTest : public ShellTest {
protected:
    // What plistlib reads from the settings file; `ok` is false when it refused the file.
    Entries readWithPlistlib(size_t count, const std::string& rewritten, bool& ok) {
        const std::string script = writableDir() + "check.py";
        writeFile(script, kPlistlibScript);
        const std::string command = "python3 " + script + " " + settingsPath() + " " + rewritten + " " +
                                    std::to_string(count);
        Entries entries;
        FILE* pipe = popen(command.c_str(), "r");
        if (!pipe) {
            ok = false;
            return entries;
        }
        // Reading up to the end of the output before pclose() lets the script print more than a
        // pipe buffer holds.
        std::string output;
        char buffer[4096];
        size_t got = 0;
        while ((got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) output.append(buffer, got);
        // A failed assert or a parse error ends Python with a nonzero status, so ok also covers
        // the entry count and the value types.
        ok = pclose(pipe) == 0;
        size_t start = 0;
        while (start < output.size()) {
            const size_t end = output.find('\n', start);
            const std::string line = output.substr(start, end - start);
            // Hex text holds no colon or line feed, so the first colon is the separator whatever
            // the key or value contains. An empty value arrives as "656d707479:" and gives an
            // empty string.
            const size_t colon = line.find(':');
            if (colon != std::string::npos) entries[fromHex(line.substr(0, colon))] = fromHex(line.substr(colon + 1));
            start = end == std::string::npos ? output.size() : end + 1;
        }
        return entries;
    }
};

TEST_F(SettingsFileTest, PlistlibReadsTheFirstRunFileAndWeReadWhatPlistlibWrites) {
    if (!havePython()) GTEST_SKIP() << "python3 is not installed";
    UserSettings::shared();
    const Entries ours = fileEntries();
    ASSERT_EQ(ours.size(), kFirstRunKeyCount);

    bool ok = false;
    const std::string rewritten = writableDir() + "plistlib.plist";
    const Entries theirs = readWithPlistlib(kFirstRunKeyCount, rewritten, ok);
    ASSERT_TRUE(ok) << "plistlib refused the file";
    EXPECT_EQ(theirs, ours);

    // The rewrite has to replace the file before the next shared(), which then parses XML laid out
    // by another writer.
    std::filesystem::rename(rewritten, settingsPath());
    relaunch();
    UserSettings* settings = UserSettings::shared();
    // Guards the comparison below: if the file were ignored and a first run took place instead,
    // the defaults would match anyway.
    ASSERT_EQ(countLog("Settings file found"), 1);
    for (const auto& [key, value] : ours) EXPECT_EQ(settings->getStringForKey(key), value) << key;
}

TEST_F(SettingsFileTest, HostileTextsSurviveBothDirectionsThroughPlistlib) {
    if (!havePython()) GTEST_SKIP() << "python3 is not installed";
    // The "invalid" bytes are not UTF-8, and XML 1.0 cannot hold the character \x01. That literal
    // is split before "b" because b is a hex digit and would extend the escape \xAF.
    const Entries hostile = {
        {"markup", "<string>&amp;</string> ]]> \"quoted\" 'single'"},
        {"cyrillic", "Бесплатные спины"},
        {"blanks", "  both ends  "},
        {"tab only", "\t"},
        {"empty", ""},
        {"line ends", "one\r\ntwo\rthree\n"},
        {"astral", "\xF0\x9F\x8E\xB0\xF0\x9F\x92\xB0"},
        {"invalid", "a\xFF\xC0\xAF" "b"},
        {"control", std::string("x\x01\x1F" "y\x7F", 5)},
        {"<&> key", "value"},
    };
    UserSettings* settings = UserSettings::shared();
    for (const auto& [key, value] : hostile) settings->setStringForKey(key, value);
    settings->flush();
    // The comparison uses what the store returns, not what was put in, so the store may alter
    // bytes that a plist cannot carry. Memory and file must still agree on the result.
    Entries stored;
    for (const auto& [key, value] : hostile) stored[key] = settings->getStringForKey(key);

    bool ok = false;
    const std::string rewritten = writableDir() + "plistlib.plist";
    // The ten keys come on top of the first-run keys, so the script must count 556 entries.
    const Entries theirs = readWithPlistlib(kFirstRunKeyCount + hostile.size(), rewritten, ok);
    ASSERT_TRUE(ok) << "plistlib refused the file";
    for (const auto& [key, value] : stored) EXPECT_EQ(theirs.at(key), value) << key;

    std::filesystem::rename(rewritten, settingsPath());
    relaunch();
    settings = UserSettings::shared();
    ASSERT_EQ(countLog("Settings file found"), 1);
    for (const auto& [key, value] : stored) {
        // plistlib writes every carriage return as a line feed.
        std::string expected = value;
        // The pairs go first, or each would become two line feeds: "one\r\ntwo\rthree\n" turns
        // into "one\ntwo\rthree\n" here and into "one\ntwo\nthree\n" after the replacement.
        for (size_t at = expected.find("\r\n"); at != std::string::npos; at = expected.find("\r\n")) expected.erase(at, 1);
        std::replace(expected.begin(), expected.end(), '\r', '\n');
        EXPECT_EQ(settings->getStringForKey(key), expected) << key;
    }
}

// A child process flushes in a loop, each round with every value set to a new marker, and is killed at a
// random moment. Every time, the file must parse and hold one round's values: the old file or a new one.
TEST_F(SettingsFileTest, KilledWhileFlushingLeavesEitherTheOldOrTheNewFile) {
    UserSettings* settings = UserSettings::shared();
    std::vector<std::string> keys;
    for (const auto& [key, value] : fileEntries()) keys.push_back(key);
    ASSERT_EQ(keys.size(), kFirstRunKeyCount);
    // One common value for all keys gives the first round an old state that can be recognised,
    // should its child die before finishing a write.
    for (const std::string& key : keys) settings->setStringForKey(key, "start");
    settings->flush();

    // The fixed seed repeats the same delays in each run of the test, though scheduling still
    // decides where a kill lands.
    std::mt19937 random(20240601);
    std::uniform_int_distribution<int> delayMicroseconds(0, 6000);
    std::string previous = "start";
    for (int kill = 0; kill < 200; ++kill) {
        const std::string round = "kill " + std::to_string(kill) + " round ";
        // The child works on its own copy of the store. The parent's copy keeps "start"
        // throughout, so only the disk carries values from one round to the next.
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            gx::setLogSink([](const std::string&) {});
            // The loop has no exit; the parent's SIGKILL ends it, and no cleanup code of the child
            // can run.
            for (int n = 0;; ++n) {
                for (const std::string& key : keys) settings->setStringForKey(key, round + std::to_string(n));
                settings->flush();
            }
        }
        usleep(static_cast<useconds_t>(delayMicroseconds(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        // Waiting before the file is read makes sure that the child is gone and can no longer
        // change it.
        waitpid(child, &status, 0);

        const Entries entries = fileEntries();
        ASSERT_EQ(entries.size(), kFirstRunKeyCount) << "after kill " << kill;
        // Any entry would do as the marker, since all must be equal. A mix such as "kill 7 round
        // 2" beside "kill 7 round 3" means a torn file.
        const std::string marker = entries.begin()->second;
        for (const auto& [key, value] : entries) ASSERT_EQ(value, marker) << key << " after kill " << kill;
        EXPECT_TRUE(marker == previous || marker.starts_with(round)) << marker << " after kill " << kill;
        previous = marker;
    }
}

// The temporary files of the settings file in the writable folder.
std::vector<std::string> temporaryFiles(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        // The full prefix matters: "other.plist.tmp.Ab12Cd" has a similar ending but belongs to
        // another file and must not be counted.
        if (name.starts_with("gameSettings.plist.tmp.")) names.push_back(name);
    }
    return names;
}

// Each child process dies in the middle of a flush (the file-size limit's signal ends it inside the write),
// leaving a cut-short temporary file; the next launch removes them and reads the file the last whole flush left.
TEST_F(SettingsFileTest, FlushesCutShortLeaveTemporaryFilesThatTheNextLaunchRemoves) {
    UserSettings* settings = UserSettings::shared();
    settings->setStringForKey("USER_DATA", "5000,2,10,0.0.0.0.0.0.0.0");
    settings->flush();
    for (int kill = 0; kill < 2; ++kill) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // The default action of SIGXFSZ also dumps core, which this limit suppresses.
            const rlimit noCore{0, 0};
            setrlimit(RLIMIT_CORE, &noCore);
            // The 546 entries need far more than 4096 bytes, so the write hits the limit before
            // the file is whole.
            const rlimit small{4096, 4096};
            setrlimit(RLIMIT_FSIZE, &small);
            // If the signal were ignored, the write would fail with an error instead and the child
            // would live on.
            signal(SIGXFSZ, SIG_DFL);
            settings->setStringForKey("USER_DATA", "1,1,0,0.0.0.0.0.0.0.0");
            settings->flush();
            // Reached only if the flush survives the limit. It keeps the child from running on
            // into the parent's checks, and the normal exit then fails the assertion on the
            // signal.
            _exit(0);
        }
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ);
    }
    const std::string otherFile = writableDir() + "other.plist.tmp.Ab12Cd";
    writeFile(otherFile, "not the store's");
    ASSERT_EQ(temporaryFiles(writableDir()).size(), 2u);

    relaunch();
    settings = UserSettings::shared();

    EXPECT_TRUE(temporaryFiles(writableDir()).empty());
    EXPECT_TRUE(std::filesystem::exists(otherFile));
    EXPECT_EQ(countLog("Settings file: 2 temporary files of interrupted writes removed"), 1);
    // The children tried to store "1,1,0,...", so the old record shows that neither cut-short
    // write reached the settings file.
    EXPECT_EQ(settings->getStringForKey("USER_DATA"), "5000,2,10,0.0.0.0.0.0.0.0");
}

}  // namespace
}  // namespace shell::test
