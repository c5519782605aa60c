/*
 * Checks the committed assets against the loader's settings dictionary, which has one entry per
 * machine number from 1 to 30. The fixture points the package lookups at the assets folder and
 * runs load_png, so each test starts with the common sheets loaded. An entry says whether its
 * files lie in the package itself or in a download folder; the opening test copies the latter into
 * the writable folder before the machine's atlas is loaded. Problems the loader only reports as
 * text are caught by counting log lines, so the log is part of what the tests read.
 */
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "support/ShellTest.h"
#include "engine/AnimationCache.h"
#include "engine/AudioEngine.h"
#include "engine/BMFontCache.h"
#include "engine/FileUtils.h"
#include "engine/PropertyList.h"
#include "engine/SpriteFrameCache.h"
#include "engine/SpriteSheet.h"
#include "engine/TextureCache.h"
#include "rules/MachineNames.h"
#include "shell/AudioManager.h"
#include "shell/Loader.h"
#include "shell/SM.h"
#include "shell/SymbolBox.h"

// The committed package (assets/) against what the code names. Downloaded machines keep their files in
// downloads/<download key>/, which the tests copy into the writable folder as the Java side would.
namespace shell::test {
namespace {

// Folder and file names are appended to this path as they are, so the build definition has to end
// with a slash.
const std::string kAssets = SLOTS_ASSETS_DIR;
constexpr int kMachines = 30;

// The length test has to come first: sizes are unsigned, so for a text shorter than the ending the
// subtraction would wrap round.
bool endsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// The frames a sheet description in the package names.
std::set<std::string> framesOf(const std::string& plist) {
    // A description that can't be read as a sheet gives an empty set, not a failure. A caller that
    // relies on the names has to check for emptiness itself.
    std::set<std::string> names;
    if (const std::optional<gx::SpriteSheet> sheet = gx::SpriteSheet::read(plist)) {
        for (const gx::SpriteSheet::Frame& frame : sheet->frames) names.insert(frame.name);
    }
    return names;
}

class PackageAssetsTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        // The package directory is set before the loader is created and run, so that what it looks
        // up by bare name is sought in the committed assets.
        gx::FileUtils::instance().setPackageDirectory(kAssets);
        loader = Loader::create();
        loader->load_png();
    }

    const gx::Value& entry(int machine) const { return loader->getSettingsDictionary().at(std::to_string(machine)); }
    bool ships(int machine) const { return entry(machine).at("FilesInDevice").asString() == "1"; }
    // The folder is built from machineNameByNumber and not from the entry's name field, which the
    // first test expects separately for machine 23.
    std::string downloadFolder(int machine) const {
        return kAssets + "downloads/" + machineNameByNumber(machine) + "/";
    }

    // A downloaded machine's files arrive flat in the writable folder.
    void download(int machine) const {
        // Both calls throw on failure: the iterator when the folder is missing, copy_file when the
        // target already exists. Since the files of different machines land in one folder, two
        // downloaded machines can't share a file name.
        for (const auto& file : std::filesystem::directory_iterator(downloadFolder(machine))) {
            std::filesystem::copy_file(file.path(), writableDir() + file.path().filename().string());
        }
    }

    // Counts lines, not hits: a line holding the text twice adds one. Lines stay in the log until
    // a test clears it.
    int logsContaining(const std::string& text) const {
        int count = 0;
        for (const std::string& line : logLines) count += line.find(text) != std::string::npos ? 1 : 0;
        return count;
    }

    gx::RefPtr<Loader> loader;
};

TEST_F(PackageAssetsTest, EveryMachineHasItsEntryUnderTheNameItsFramesAndBonusLayerAreFoundBy) {
    for (int machine = 1; machine <= kMachines; ++machine) {
        SCOPED_TRACE(machine);
        ASSERT_TRUE(entry(machine).isDict());
        const std::string expected = machine == 23 ? "zezaza" : machineNameByNumber(machine);
        EXPECT_EQ(entry(machine).at("name").asString(), expected);
        EXPECT_FALSE(entry(machine).at("name_slots").asString().empty());
        // For these keys only the presence of a plain value is asked, whereas the name, the
        // symbols and the line set must be non-empty text.
        for (const char* key : {"name_fon", "name_bonus_game", "bonus_game_opisanie", "bonus_game_opisanie_finish_1",
                                "bonus_game_opisanie_finish_2", "bonus_game_opisanie_pay_table", "pos_s1_X",
                                "pos_s5_X"}) {
            EXPECT_TRUE(entry(machine).at(key).isScalar()) << key;
        }
        for (const char* code : {"1", "9", "33", "44", "55", "66", "77"}) {
            EXPECT_FALSE(entry(machine).at("symbol").at(code).asString().empty()) << code;
        }
        const gx::Value& lines = entry(machine).at("line_setting");
        EXPECT_FALSE(lines.at("set").asString().empty());
        // The 25th position and the 25th button speak for the whole row; the lower numbers are not
        // looked at.
        EXPECT_TRUE(lines.at("pos_y_25").isScalar());
        EXPECT_TRUE(entry(machine).at("Btn_line_set").at("1").at("btn_25").isScalar());
    }
    EXPECT_FALSE(loader->getSettingsDictionary().at("31").isDict());
}

TEST_F(PackageAssetsTest, EveryMachinesFilesAreInThePackageOrInItsDownload) {
    int shipped = 0;
    for (int machine = 1; machine <= kMachines; ++machine) {
        const gx::ValueVector& files = entry(machine).at("Files").asArray();
        ASSERT_FALSE(files.empty()) << machine;
        const std::string folder = ships(machine) ? kAssets : downloadFolder(machine);
        shipped += ships(machine) ? 1 : 0;
        // The set drops repeated names, so a file listed twice is checked once, and it makes the
        // search for an image's partner below a plain count.
        std::set<std::string> names;
        for (const gx::Value& file : files) names.insert(file.asString());
        for (const std::string& name : names) {
            EXPECT_TRUE(std::filesystem::is_regular_file(folder + name)) << machine << " " << name;
            // Each image comes with its frame list.
            if (endsWith(name, ".png")) {
                // Cutting three characters keeps the dot: "a.png" becomes "a." and then "a.plist",
                // which has to be listed in the same entry.
                EXPECT_EQ(names.count(name.substr(0, name.size() - 3) + "plist"), 1u) << name;
            }
        }
        // A downloaded machine's files are nowhere the package lookups would find them.
        if (!ships(machine)) {
            EXPECT_FALSE(gx::FileUtils::instance().isFileExist(files[0].asString())) << machine;
        }
    }
    // Together the two bounds demand at least one machine of each kind, so neither branch of the
    // loop can go unused unnoticed.
    EXPECT_GT(shipped, 0);
    EXPECT_LT(shipped, kMachines);
}

TEST_F(PackageAssetsTest, TheCommonSheetsHoldTheOverlaysAndIconsAndEveryCommonAnimationIsWhole) {
    gx::SpriteFrameCache& frames = gx::SpriteFrameCache::instance();
    for (const char* frame : {"Wait_load.png", "Load_star_open_box_1.png", "Load_star_open_box_2.png",
                              "Load_star_open_box_3.png"}) {
        EXPECT_TRUE(frames.hasSpriteFrame(frame)) << frame;
    }
    // Starts at 0, not 1, so 31 icons are asked for.
    for (int machine = 0; machine <= kMachines; ++machine) {
        EXPECT_TRUE(frames.hasSpriteFrame(SymbolBox::iconFrameName(machine, false))) << machine;
    }
    // The log has not been cleared here, so these counts cover what load_png wrote during SetUp.
    EXPECT_EQ(logsContaining("goes without its missing frame"), 0);
    EXPECT_EQ(logsContaining("is not built"), 0);
    EXPECT_EQ(logsContaining("without \""), 0);
    for (const char* name : {"anim_btn_double", "anim_effect_coin_1", "anim_level_up_fishka", "anim_mega_bonus_btn"}) {
        EXPECT_NE(gx::AnimationCache::instance().animationByName(name), nullptr) << name;
    }
}

TEST_F(PackageAssetsTest, EachMachineOpensWithAllItsFramesAndAnimationsAndNoneThatTheCommonSheetsHave) {
    std::set<std::string> common;
    for (const char* sheet : {"interface.plist", "interface_2.plist", "interface_animation.plist", "SymbolBox.plist",
                              "SymbolBox2.plist", "interface_pvr.plist", "interface_pvr_2.plist",
                              "Interface_Anim_pvr.plist", "interface_menu.plist"}) {
        const std::set<std::string> names = framesOf(sheet);
        // An unreadable common sheet would add no names and let the comparison further down pass
        // without comparing anything.
        ASSERT_FALSE(names.empty()) << sheet;
        common.insert(names.begin(), names.end());
    }
    gx::SpriteFrameCache& frames = gx::SpriteFrameCache::instance();
    // The test keeps the manager alive through its own reference and registers it with SM before
    // the first machine opens; the music name is read back from it in the loop.
    gx::RefPtr<AudioManager> audio = AudioManager::create();
    audio->initAudioManager();
    SM::shared()->crAudioM(audio.get());
    for (int machine = 1; machine <= kMachines; ++machine) {
        SCOPED_TRACE(machine);
        if (!ships(machine)) download(machine);
        // Cleared for each machine, so a message is charged to the machine that caused it.
        logLines.clear();
        SM::shared()->korobkaNumber = machine;
        loader->LoadAtlas(machine);
        loader->BOXAnim(machine, true);
        EXPECT_EQ(logsContaining("Loader:"), 0);
        EXPECT_EQ(logsContaining("no frame named"), 0);
        // The track follows the entry's name, so machine 23 has to give "zezaza_melody.mp3".
        EXPECT_EQ(audio->getMachineMusic1(), entry(machine).at("name").asString() + "_melody.mp3");
        const std::string name = entry(machine).at("name").asString();
        for (const auto& [code, frame] : entry(machine).at("symbol").asDict()) {
            EXPECT_TRUE(frames.hasSpriteFrame(frame.asString())) << frame.asString();
        }
        for (const std::string& frame : {entry(machine).at("name_fon").asString(), name + "_line_a_25.png",
                                         name + "_line_n_1.png", name + "_Bg_1.png", std::string("Line25.png"),
                                         std::string("PayTableLines_25.png")}) {
            EXPECT_TRUE(frames.hasSpriteFrame(frame)) << frame;
        }
        for (const gx::Value& file : entry(machine).at("Files").asArray()) {
            if (!endsWith(file.asString(), ".plist")) continue;
            // A shipped sheet is found by its bare name through the package directory; a
            // downloaded one is read by its full path in the writable folder.
            const std::string path = ships(machine) ? file.asString() : writableDir() + file.asString();
            for (const std::string& frame : framesOf(path)) EXPECT_EQ(common.count(frame), 0u) << frame;
        }
        loader->BOXAnim(machine, false);
        loader->removeAtlas();
        // Names such as "Line25.png" are the same for each machine, so frames left behind by one
        // could satisfy the checks of the next. The background frame shows that the atlas really
        // went.
        EXPECT_FALSE(frames.hasSpriteFrame(entry(machine).at("name_fon").asString()));
    }
}

TEST_F(PackageAssetsTest, TheLobbySheetFontsAndCommonSoundsAreThere) {
    loader->onAtlasMenu();
    EXPECT_TRUE(gx::SpriteFrameCache::instance().hasSpriteFrame("Corner_Decor_Horizontal.png"));
    EXPECT_EQ(logsContaining("TextureCache:"), 0);
    loader->offAtlasMenu();

    for (const char* font : {"FranklinGitikDemi40pt.fnt", "Didits.fnt", "LevelNUMBER_SD.fnt", "Gold_font.fnt",
                             "StoreWhiteFont.fnt", "score30pt.fnt"}) {
        EXPECT_FALSE(gx::BMFontCache::instance().fontFor(font)->isFallback()) << font;
    }
    // A width above zero shows that the font has glyphs to measure, beyond merely not being the
    // fallback.
    EXPECT_GT(gx::BMFontCache::instance().fontFor("FranklinGitikDemi40pt.fnt")->measure("Free spins : "), 0.0f);

    gx::RefPtr<AudioManager> audio = AudioManager::create();
    audio->initAudioManager();
    // The 36 effects and the two tracks preloaded at start are all found.
    EXPECT_EQ(gx::AudioEngine::instance().recorded().size(), 38u);
    for (const char* file : {"Screen_Fon.png", "Top_panel_bg_1px.png", "Down_Panel.png", "ParticleVip.plist",
                             "partSTAR.plist"}) {
        EXPECT_TRUE(gx::FileUtils::instance().isFileExist(file)) << file;
    }
}

}  // namespace
}  // namespace shell::test
