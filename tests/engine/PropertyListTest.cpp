/*
 * Checks that a property list survives being written and read back, that bad input is refused or
 * repaired, and that a failed write leaves the disk as it was. Most tests build a Value tree,
 * write it into a temporary folder, read it again and compare; others feed hand-written XML to the
 * parser. One test has Python's plistlib read the output and supply a file in return, so that a
 * mistake shared by writer and reader still shows. The captured log lines count as part of the
 * result: success and repair stay silent, and a failure logs exactly one line.
 */
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>

#include "support/EngineTest.h"
#include "support/TempFolder.h"
#include "engine/PropertyList.h"

namespace gx::test {
namespace {

// The XML declaration and document type that stand at the top of a usual plist file, so the parser
// is also shown input that carries them.
const std::string kHeader =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" \"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n";

// Texts that break a naive writer or a trimming reader.
const std::vector<std::string> kHostileTexts = {
    "&", "<", ">", "]]>", "'", "\"", "<key>&amp;</key>", "Привет", "\xF0\x9F\x8E\xB0 jackpot",
    "  leading and trailing  ", "\n", "\r\n", "a\rb\r\nc\n", "\t", "", "   ",
};

// Each text is used both as key and as value, so a change made in either place is noticed,
// including for the empty text and those made only of blanks.
Value hostileDict() {
    ValueMap entries;
    for (const std::string& text : kHostileTexts) entries[text] = Value::string(text);
    return Value::dict(std::move(entries));
}

// Numbers are given as text, because a Value keeps the digits as written and converts them only on
// request. The same tree is compared again with the one that plistlib sends back.
Value nestedDict() {
    return Value::dict({
        {"count", Value::integer("12")},
        {"ratio", Value::real("2.5")},
        {"on", Value::boolean(true)},
        {"off", Value::boolean(false)},
        {"list", Value::array({Value::integer("1"), Value::string("two"),
                               Value::dict({{"deep", Value::string("x")}})})},
    });
}

class PropertyListTest : public EngineTest {
protected:
    TempFolder folder;
};

TEST_F(PropertyListTest, HostileTextsSurviveAsKeysAndValues) {
    const std::string path = folder / "hostile.plist";
    ASSERT_TRUE(PropertyList::write(hostileDict(), path));
    const std::optional<Value> read = PropertyList::read(path);
    ASSERT_TRUE(read);
    // Looked up one by one first, so that a failure names the text that was damaged. The
    // comparison of the whole tree below also catches entries that were added.
    for (const std::string& text : kHostileTexts) {
        SCOPED_TRACE("text \"" + text + "\"");
        EXPECT_EQ(read->at(text).asString(), text);
    }
    EXPECT_EQ(*read, hostileDict());
    EXPECT_TRUE(logLines.empty());
}

TEST_F(PropertyListTest, NestedContainersAndScalarKindsSurvive) {
    const Value root = Value::dict({{"nested", nestedDict()}, {"empty dict", Value::dict({})},
                                    {"empty array", Value::array({})}});
    const std::string path = folder / "nested.plist";
    ASSERT_TRUE(PropertyList::write(root, path));
    const std::optional<Value> read = PropertyList::read(path);
    ASSERT_TRUE(read);
    EXPECT_EQ(*read, root);
    const Value& nested = read->at("nested");
    // The kinds are checked directly, so that a number coming back as a string is reported as such
    // and does not hang on how two values compare.
    EXPECT_EQ(nested.at("count").kind(), Value::Kind::Integer);
    EXPECT_EQ(nested.at("ratio").kind(), Value::Kind::Real);
    EXPECT_EQ(nested.at("on").kind(), Value::Kind::Boolean);
    EXPECT_EQ(nested.at("list").at(2).at("deep").asString(), "x");
    EXPECT_TRUE(read->at("empty dict").isDict());
    EXPECT_TRUE(read->at("empty array").isArray());
}

TEST_F(PropertyListTest, ReadsScalarsAsWrittenInTheFile) {
    // The literal is interrupted at "raw crlf" because a line break typed inside a raw string
    // would not put a "\r" into the text; the ordinary literal in between does.
    const std::optional<Value> read = PropertyList::parse(kHeader + R"(<plist version="1.0">
<dict>
    <!-- comments and blank lines between entries are fine -->
    <key>integer</key>   <integer>0012</integer>
    <key>real</key>      <real>-1.50</real>
    <key>yes</key>       <true/>
    <key>no</key>        <false/>
    <key>date</key>      <date>2024-05-01T10:00:00Z</date>
    <key>data</key>      <data>AAEC</data>
    <key>blank</key>     <string>  </string>
    <key>padded</key>    <string>
  two lines  
</string>
    <key>cr</key>        <string>a&#13;b</string>
    <key>raw crlf</key>  <string>a)" "\r\n" R"(b</string>
    <key>cdata</key>     <string>x<![CDATA[<&>]]>y</string>
    <key>empty</key>     <string/>
    <key>  spaced key </key><string>v</string>
</dict>
</plist>)");
    ASSERT_TRUE(read);
    struct Case {
        const char* key;
        Value::Kind kind;
        std::string text;
    };
    // Text is kept exactly, spaces and line ends included. Booleans read as "1" and "0", while
    // dates and data stay the strings found in the file and are not decoded.
    const Case cases[] = {
        {"integer", Value::Kind::Integer, "0012"},
        {"real", Value::Kind::Real, "-1.50"},
        {"yes", Value::Kind::Boolean, "1"},
        {"no", Value::Kind::Boolean, "0"},
        {"date", Value::Kind::String, "2024-05-01T10:00:00Z"},
        {"data", Value::Kind::String, "AAEC"},
        {"blank", Value::Kind::String, "  "},
        {"padded", Value::Kind::String, "\n  two lines  \n"},
        {"cr", Value::Kind::String, "a\rb"},
        // XML turns a raw line end into "\n"; only the reference keeps a "\r".
        {"raw crlf", Value::Kind::String, "a\nb"},
        {"cdata", Value::Kind::String, "x<&>y"},
        {"empty", Value::Kind::String, ""},
        {"  spaced key ", Value::Kind::String, "v"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(read->at(c.key).kind(), c.kind);
        EXPECT_EQ(read->at(c.key).asString(), c.text);
    }
    // The stored text stays "0012" while the number is 12, so the leading zeros do not make it
    // octal, which would give 10.
    EXPECT_EQ(read->at("integer").asInt(), 12);
    // The same number of entries as cases: none was lost, and the comment or the blank text
    // between entries did not become one.
    EXPECT_EQ(read->asDict().size(), std::size(cases));
}

// A sequence that starts well but is cut short becomes one replacement character, while bytes that
// could never form a valid sequence are replaced one at a time: "\xE2\x82" gives one, "\xC0\xAF"
// two and a three-byte surrogate three. Control characters that XML 1.0 forbids are dropped
// without a replacement; tab, line ends and "\x7F" are allowed and stay.
TEST_F(PropertyListTest, MalformedTextIsRepairedSoTheFileStaysReadable) {
    // U+FFFD, the Unicode replacement character, encoded as UTF-8.
    const std::string replacement = "\xEF\xBF\xBD";
    struct Case {
        const char* what;
        std::string written;
        std::string readBack;
    };
    const Case cases[] = {
        {"controls dropped, tab and line ends kept", "a\x01\x02\x1F\x7F\tb\nc\rd", "a\x7F\tb\nc\rd"},
        {"stray continuation byte", "a\x80z", "a" + replacement + "z"},
        {"invalid byte", "\xFF\xFE", replacement + replacement},
        {"sequence cut short", "ok\xE2\x82", "ok" + replacement},
        {"sequence cut short at the end of a 4-byte one", "\xF0\x9F\x8E", replacement},
        {"overlong encoding", "\xC0\xAF", replacement + replacement},
        {"UTF-16 surrogate", "\xED\xA0\x80", replacement + replacement + replacement},
        {"above U+10FFFF", "\xF4\x90\x80\x80", replacement + replacement + replacement + replacement},
        {"non-characters dropped", "a\xEF\xBF\xBE\xEF\xBF\xBFz", "az"},
        {"valid neighbours untouched", "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x8E\xB0", "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x8E\xB0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string path = folder / "repaired.plist";
        // The damaged text appears as a value and inside a key, and an untouched entry beside them
        // shows that the repair does not spill over.
        const Value root = Value::dict({{"bad", Value::string(c.written)},
                                        {"bad key " + c.written, Value::string("value")},
                                        {"good", Value::string("still here")}});
        ASSERT_TRUE(PropertyList::write(root, path));
        const std::optional<Value> read = PropertyList::read(path);
        ASSERT_TRUE(read);
        EXPECT_EQ(read->at("bad").asString(), c.readBack);
        // A repaired key has to be looked up by its repaired spelling.
        EXPECT_EQ(read->at("bad key " + c.readBack).asString(), "value");
        EXPECT_EQ(read->at("good").asString(), "still here");
    }
    EXPECT_TRUE(logLines.empty());
}

TEST_F(PropertyListTest, AnythingButADictPlistReadsAsNothingWithOneLogLine) {
    std::string deep;
    // Wraps the text from the inside out into 1000 nested arrays. The reader has to refuse such
    // depth with its single log line, as it does any other bad file.
    for (int i = 0; i < 1000; ++i) deep = "<array>" + deep + "</array>";
    struct Case {
        const char* what;
        std::string text;
    };
    const Case cases[] = {
        {"garbage", "\x01\x02 not xml at all {"},
        {"an empty file", ""},
        {"XML with another root", "<?xml version=\"1.0\"?><html><body/></html>"},
        {"an array at the root", kHeader + "<plist version=\"1.0\"><array><string>a</string></array></plist>"},
        {"a string at the root", "<plist version=\"1.0\"><string>a</string></plist>"},
        {"an empty plist", "<plist version=\"1.0\"/>"},
        {"a cut-off file", "<plist version=\"1.0\"><dict><key>a</key><string>b</string>"},
        {"a key without a value", "<plist><dict><key>a</key></dict></plist>"},
        {"a value without a key", "<plist><dict><string>a</string></dict></plist>"},
        {"an unknown element", "<plist><dict><key>a</key><colour>red</colour></dict></plist>"},
        {"an unknown element in an array", "<plist><dict><key>a</key><array><colour/></array></dict></plist>"},
        {"nesting beyond reason", "<plist><dict><key>a</key>" + deep + "</dict></plist>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        logLines.clear();
        folder.write("broken.plist", c.text);
        // The same text goes through the file reader and the parser, with the log cleared in
        // between, so each must fail with exactly one line of its own.
        EXPECT_FALSE(PropertyList::read(folder / "broken.plist"));
        EXPECT_EQ(logLines.size(), 1u);
        logLines.clear();
        EXPECT_FALSE(PropertyList::parse(c.text));
        EXPECT_EQ(logLines.size(), 1u);
    }
}

TEST_F(PropertyListTest, AMissingFileReadsAsNothingWithOneLogLine) {
    EXPECT_FALSE(PropertyList::read(folder / "absent.plist"));
    ASSERT_EQ(logLines.size(), 1u);
    // The line has to name the file, since the empty result alone does not tell the caller which
    // one was absent.
    EXPECT_NE(logLines[0].find("absent.plist"), std::string::npos);
}

TEST_F(PropertyListTest, OnlyADictIsWritten) {
    EXPECT_FALSE(PropertyList::write(Value::array({Value::string("a")}), folder / "array.plist"));
    EXPECT_EQ(logLines.size(), 1u);
    // The root is refused before anything is created, so not even an empty or temporary file is
    // left behind.
    EXPECT_TRUE(folder.entries().empty());
}

// Runs python3's plistlib over what the writer wrote (every key and value checked against a hex listing
// written next to it), and lets it write a plist of its own for the reader.
TEST_F(PropertyListTest, AnIndependentReaderAgrees) {
    if (std::system("command -v python3 >/dev/null 2>&1") != 0) GTEST_SKIP() << "no python3 on this machine";
    ValueMap entries = hostileDict().asDict();
    // The key has one invalid byte and ends in a control character: the first becomes a
    // replacement character, the second vanishes and leaves a trailing space. The expected line
    // written below spells out exactly that.
    entries["invalid \xFF utf-8 \x01"] = Value::string("x\xC0y\x02");
    entries["nested"] = nestedDict();
    ASSERT_TRUE(PropertyList::write(Value::dict(entries), folder / "ours.plist"));

    const auto hex = [](const std::string& text) {
        std::string out;
        char pair[3];
        // Read as unsigned, because a byte of 0x80 or more held in a signed char would be widened
        // to a negative int and print as eight digits instead of two.
        for (unsigned char c : text) {
            std::snprintf(pair, sizeof pair, "%02x", c);
            out += pair;
        }
        return out;
    };
    // Hex keeps tabs and line ends within the texts apart from the tab and newline that separate
    // fields and lines here.
    std::ofstream expected(folder / "expected.txt", std::ios::binary);
    for (const std::string& text : kHostileTexts) expected << hex(text) << '\t' << hex(text) << '\n';
    expected << hex("invalid \xEF\xBF\xBD utf-8 ") << '\t' << hex("x\xEF\xBF\xBDy") << '\n';
    // Closed now so that the buffered lines are on disk before Python opens the file.
    expected.close();

    // The script takes "nested" out and checks it against Python values, so kinds are compared
    // too, then checks all other entries in both directions. Any difference goes to its output and
    // makes it exit with 1; otherwise it writes its own plist.
    folder.write("check.py", R"(import plistlib, sys
folder = sys.argv[1]
with open(folder + "ours.plist", "rb") as f:
    got = plistlib.load(f)
expected = {}
for line in open(folder + "expected.txt", encoding="ascii"):
    key, value = line.rstrip("\n").split("\t")
    expected[bytes.fromhex(key).decode("utf-8")] = bytes.fromhex(value).decode("utf-8")
nested = got.pop("nested", None)
wanted = {"count": 12, "ratio": 2.5, "on": True, "off": False, "list": [1, "two", {"deep": "x"}]}
bad = [] if nested == wanted else ["nested: %r" % (nested,)]
bad += ["%r: %r, wanted %r" % (k, got.get(k), v) for k, v in expected.items() if got.get(k) != v]
bad += ["unexpected key %r" % k for k in got if k not in expected]
if bad:
    print("\n".join(bad))
    sys.exit(1)
# plistlib turns "\r" into "\n" when it writes, so those texts stay out of its own file.
own = {k: v for k, v in expected.items() if "\r" not in k + v}
own["nested"] = nested
with open(folder + "theirs.plist", "wb") as f:
    plistlib.dump(own, f)
)");
    // The folder's path is joined to file names without a separator, here and in the script, so it
    // must end in one. Output and errors both go to the log that is shown if the check fails.
    const std::string command = "python3 " + folder.path() + "check.py " + folder.path() + " >" +
                                folder.path() + "python.log 2>&1";
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << readBytes(folder / "python.log");

    const std::optional<Value> theirs = PropertyList::read(folder / "theirs.plist");
    ASSERT_TRUE(theirs);
    EXPECT_EQ(theirs->at("nested"), nestedDict());
    size_t compared = 0;
    for (const std::string& text : kHostileTexts) {
        // Skips the same texts that the script kept out of its file, so that every remaining one
        // must be present.
        if (text.find('\r') != std::string::npos) continue;
        SCOPED_TRACE("text \"" + text + "\"");
        EXPECT_EQ(theirs->at(text), Value::string(text));
        ++compared;
    }
    // Two of the 16 texts contain "\r", which leaves 14 compared; the repaired entry and "nested"
    // bring the total to 16.
    EXPECT_EQ(theirs->asDict().size(), compared + 2);
}

// Lowers the largest file this process may write, so that a write fails partway as on a full disk.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &saved_);
        // By default this signal ends the process when a write passes the limit. Ignored, it lets
        // the write fail with an error that the code under test can handle.
        savedSignal_ = signal(SIGXFSZ, SIG_IGN);
        rlimit lowered = saved_;
        // Only the soft limit is lowered. The hard limit stays, so the destructor can raise the
        // soft one again without special rights.
        lowered.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &lowered);
    }
    // Restored when the scope ends, because the limit holds for the whole process and would
    // otherwise hit files written by later tests.
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &saved_);
        signal(SIGXFSZ, savedSignal_);
    }

private:
    rlimit saved_{};
    sighandler_t savedSignal_ = SIG_DFL;
};

// Large on purpose: 600 entries of at least 12 characters each make more than 7,000 bytes before
// any markup.
Value bigDict() {
    ValueMap entries;
    for (int i = 0; i < 600; ++i) entries["key " + std::to_string(i)] = Value::string("value " + std::to_string(i));
    return Value::dict(std::move(entries));
}

TEST_F(PropertyListTest, AWriteThatFailsPartwayKeepsTheOldFile) {
    const std::string path = folder / "settings.plist";
    ASSERT_TRUE(PropertyList::write(Value::dict({{"coins", Value::string("1500")}}), path));
    const std::string before = readBytes(path);
    {
        // Leaves room for the old file's size and 100 bytes more, so the big write gets started
        // and then fails partway. The inner scope lifts the limit again before the results are
        // read.
        FileSizeLimit limit(before.size() + 100);
        EXPECT_FALSE(PropertyList::write(bigDict(), path));
    }
    EXPECT_EQ(readBytes(path), before);
    // The old file is alone in the folder, so the partly written data was cleaned up as well.
    EXPECT_EQ(folder.entries(), std::set<std::string>{"settings.plist"});
    ASSERT_EQ(logLines.size(), 1u);
    EXPECT_NE(logLines[0].find("settings.plist"), std::string::npos);
}

TEST_F(PropertyListTest, AWriteThatCannotStartOrFinishLeavesTheFolderAsItWas) {
    folder.write("taken/keep.txt", "kept");
    struct Case {
        const char* what;
        std::string path;
    };
    // The first two paths have no folder to put a file in. In the third the name itself belongs to
    // a folder, which must be neither replaced nor emptied.
    const Case cases[] = {
        {"the folder is missing", folder / "missing/settings.plist"},
        {"the folder is a file", folder / "taken/keep.txt/settings.plist"},
        {"a folder stands where the file goes", folder / "taken"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        logLines.clear();
        // Taken anew for each case, so that anything left by a failed write shows up as a
        // difference.
        const std::set<std::string> before = folder.entries();
        EXPECT_FALSE(PropertyList::write(bigDict(), c.path));
        EXPECT_EQ(folder.entries(), before);
        EXPECT_EQ(logLines.size(), 1u);
    }
    EXPECT_EQ(readBytes(folder / "taken/keep.txt"), "kept");
}

TEST_F(PropertyListTest, AWriteReplacesTheOldFileWhole) {
    const std::string path = folder / "settings.plist";
    folder.write("settings.plist", "old contents that are not a plist");
    ASSERT_TRUE(PropertyList::write(bigDict(), path));
    // An empty result never equals a value, so this also fails if the file could not be read at
    // all.
    EXPECT_EQ(PropertyList::read(path), bigDict());
    // Byte for byte the text made in memory, so nothing of the old contents remains before or
    // after it.
    EXPECT_EQ(readBytes(path), PropertyList::toXml(bigDict()));
    EXPECT_EQ(folder.entries(), std::set<std::string>{"settings.plist"});
}

}  // namespace
}  // namespace gx::test
