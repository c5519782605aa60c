/*
 * Checks how the loader brings a machine's images, frame lists, sounds and animations into the
 * engine's caches and takes them out again. The fixture writes a small package to disk. A test
 * then calls load_png, which reads settings.plist and Animations.plist, and after that opens and
 * leaves machines with LoadAtlas and removeAtlas or switches animation groups with BOXAnim. The
 * results are read from the shared frame, texture and animation caches, the recorded audio calls
 * and the log. Sounds and lobby positions also need an audio manager and parsed data registered
 * with SM beforehand.
 */
#include <filesystem>
#include <string>
#include <vector>

#include "support/StartupTest.h"
#include "engine/AnimationCache.h"
#include "engine/AudioEngine.h"
#include "support/PackageTest.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"
#include "rules/MachineNames.h"
#include "shell/AudioManager.h"
#include "shell/Loader.h"
#include "shell/ParseManagerPlus.h"
#include "shell/SM.h"
#include "shell/UserSettings.h"

namespace shell::test {
namespace {

using gx::test::sheetFrame;
using gx::test::sheetPlist;
using Lines = std::vector<std::string>;

// Wraps ready-made key and value markup in one root dictionary. Nothing is escaped here or in the
// helpers below, so names and values must not contain characters such as & or <.
std::string plist(const std::string& dictBody) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>" + dictBody +
           "</dict></plist>\n";
}

std::string text(const std::string& key, const std::string& value) {
    return "<key>" + key + "</key><string>" + value + "</string>";
}

// One machine's record in settings.plist, keyed by its number as text. `filesInDevice` is "1" for
// a machine that ships with the package and "0" for one that is downloaded. An empty `files` gives
// an empty array, not a missing key.
std::string machineEntry(const std::string& number, const std::string& filesInDevice, const Lines& files) {
    std::string list;
    for (const std::string& file : files) list += "<string>" + file + "</string>";
    return "<key>" + number + "</key><dict>" + text("FilesInDevice", filesInDevice) + "<key>Files</key><array>" +
           list + "</array></dict>";
}

// `key` is only the place in the group, while `name` is what the animation is cached under; the
// two differ in the "old_key" record. `frames` is a comma-separated list whose items are joined to
// the prefix, so "1,2,3" asks for spark_1.png, spark_2.png and spark_3.png.
std::string animationRecord(const std::string& key, const std::string& name, const std::string& frames) {
    return "<key>" + key + "</key><dict>" + text("animation_name", name) + text("animation_prefix", "spark_") +
           text("animation_delay", "0.1") + text("animation_frame", frames) + "</dict>";
}

// The single frame carries a name chosen by the caller, so a test can tell from the frame cache
// which list was loaded.
std::string oneFrameSheet(const std::string& frame) { return sheetPlist(sheetFrame(frame, "{{0,0},{4,4}}", "{4,4}")); }

// A package of a few machines: 1 ships its files, 2 and 5 are downloaded, 3 has no files, 23 has the
// animations group of its download name.
class LoaderTest : public StartupTest {
protected:
    void SetUp() override {
        StartupTest::SetUp();
        package.write("settings.plist",
                      plist(machineEntry("1", "1",
                                         {"m1.png", "m1.plist", "m1_bonus.png", "m1_bonus.plist", "gone.png",
                                          "gone.plist", "m1.wav", "m1_melody.mp3", "m1_bonus.mp3", "m1.txt"}) +
                            machineEntry("2", "0", {"m2.png", "m2.plist"}) + machineEntry("3", "0", {}) +
                            machineEntry("5", "0", {}) + machineEntry("23", "0", {})));
        package.write("Animations.plist",
                      plist("<key>Box</key><dict>" + animationRecord("spark", "spark", "1,2,3") +
                            animationRecord("partly", "partly", "1,9") + animationRecord("none", "none", "8,9") +
                            "<key>nameless</key><dict>" + text("animation_delay", "1") + "</dict></dict>"
                            "<key>davar_irezov</key><dict>" + animationRecord("wheel", "wheel", "1") +
                            animationRecord("old_key", "renamed", "2") + "</dict>"
                            "<key>Ruzavo</key><dict>" + animationRecord("fan", "fan", "3") + "</dict>"));
        package.write("interface.plist", sheetPlist(sheetFrame("spark_1.png", "{{0,0},{8,8}}", "{8,8}") +
                                                    sheetFrame("spark_2.png", "{{8,0},{8,8}}", "{8,8}") +
                                                    sheetFrame("spark_3.png", "{{16,0},{8,8}}", "{8,8}")));
        // Only created here. Each test calls load_png itself, so it can first add, replace or
        // remove package files.
        loader = Loader::create();
    }

    // Machine 1's files, all in the package.
    void writeMachineOne() const {
        package.write("m1.png", "image");
        package.write("m1.plist", oneFrameSheet("m1_reel.png"));
        package.write("m1_bonus.png", "image");
        package.write("m1_bonus.plist", oneFrameSheet("m1_bonus_box.png"));
        package.write("gone.plist", oneFrameSheet("gone_frame.png"));
        // The sounds can be empty files, since the tests check only which audio calls are recorded
        // and not what is played.
        for (const char* sound : {"m1.wav", "m1_melody.mp3", "m1_bonus.mp3", "wins_big_win.wav"}) {
            package.write(sound, "");
        }
    }

    // Registers the manager with SM, which has to happen before LoadAtlas for the machine's music
    // names to reach it. The fixture's reference keeps it alive; the returned pointer is only
    // borrowed.
    AudioManager* addAudio() {
        audio = AudioManager::create();
        audio->initAudioManager();
        SM::shared()->crAudioM(audio.get());
        return audio.get();
    }

    // The index in `numbers` is the lobby position and the value is the machine number, so {2, 1}
    // puts machine 2 at position 0.
    void setLobby(std::vector<int> numbers) {
        parsed = ParseManagerPlus::create();
        // The size has to be taken before the next line moves the vector away; afterwards the
        // count could be 0.
        parsed->global.lobbyCount = static_cast<int>(numbers.size());
        parsed->global.lobbyNumbers = std::move(numbers);
        SM::shared()->crPP(parsed.get());
    }

    gx::RefPtr<Loader> loader;
    gx::RefPtr<AudioManager> audio;
    gx::RefPtr<ParseManagerPlus> parsed;
};

TEST_F(LoaderTest, StartLoadsThePackageFilesTheCommonSheetsAndTheBoxAnimations) {
    loader->load_png();
    EXPECT_EQ(logLines.front(), "LOAD ALL");
    EXPECT_EQ(logLines.back(), "END LOAD ALL");
    // Values of settings.plist keep their text form, so the flag is compared as "0" and not as a
    // number.
    EXPECT_EQ(loader->getSettingsDictionary().at("2").at("FilesInDevice").asString(), "0");
    gx::AnimationCache& animations = gx::AnimationCache::instance();

    gx::Animation* spark = animations.animationByName("spark");
    ASSERT_NE(spark, nullptr);
    ASSERT_EQ(spark->getFrames().size(), 3u);
    EXPECT_EQ(spark->getFrames()[2]->getName(), "spark_3.png");
    EXPECT_FLOAT_EQ(spark->getDelayPerUnit(), 0.1f);
    // A missing frame is left out with a log line; with no frame at all there is no animation, and a record
    // without its name is skipped.
    ASSERT_NE(animations.animationByName("partly"), nullptr);
    // "1,9" asks for spark_1.png and spark_9.png, and only the first is in the sheet, so one frame
    // remains.
    EXPECT_EQ(animations.animationByName("partly")->getFrames().size(), 1u);
    EXPECT_EQ(countLog("Loader: animation 'partly' goes without its missing frame 'spark_9.png'"), 1);
    EXPECT_EQ(animations.animationByName("none"), nullptr);
    EXPECT_EQ(countLog("Loader: animation 'none' has no frame and is not built"), 1);
    EXPECT_EQ(countLog("Loader: an animation record without \"animation_name\" is skipped"), 1);
    // A machine's own group waits for the machine.
    EXPECT_EQ(animations.animationByName("wheel"), nullptr);
}

TEST_F(LoaderTest, AMachinesAnimationsComeAndGoByTheirNamesInTheGroupOfItsDownloadName) {
    loader->load_png();
    gx::AnimationCache& animations = gx::AnimationCache::instance();
    // The second argument chooses between adding and removing the group. Machine 1 finds its group
    // as "davar_irezov" and machine 23 as "Ruzavo", the names that machineNameByNumber gives for
    // them.
    loader->BOXAnim(1, true);
    EXPECT_NE(animations.animationByName("wheel"), nullptr);
    // Cached under its animation_name; the record's key in the group is "old_key".
    EXPECT_NE(animations.animationByName("renamed"), nullptr);
    loader->BOXAnim(23, true);
    EXPECT_NE(animations.animationByName("fan"), nullptr);

    loader->BOXAnim(1, false);
    EXPECT_EQ(animations.animationByName("wheel"), nullptr);
    EXPECT_EQ(animations.animationByName("renamed"), nullptr);
    // Removal goes by the names in machine 1's own group, so the animations of machine 23 and of
    // the common Box group stay.
    EXPECT_NE(animations.animationByName("fan"), nullptr);
    EXPECT_NE(animations.animationByName("spark"), nullptr);

    // Numbers outside 1 to 30 have no group; a machine without one says so.
    loader->BOXAnim(31, true);
    loader->BOXAnim(0, false);
    loader->BOXAnim(2, true);
    // Machine 2 is within the range, but the package has no group under its download name, and
    // this is the one call that reports it.
    EXPECT_EQ(countLog("Loader: no \"dedivi_dave\" group in Animations.plist"), 1);
}

TEST_F(LoaderTest, MissingPackageFilesLeaveEmptyTablesAndNoCrash) {
    // Both files were written by SetUp, so they have to go before load_png reads them.
    std::filesystem::remove(package / "settings.plist");
    std::filesystem::remove(package / "Animations.plist");
    loader->load_png();
    EXPECT_TRUE(loader->getSettingsDictionary().isNone());
    EXPECT_EQ(countLog("Loader: no \"Box\" group in Animations.plist"), 1);
    loader->LoadAtlas(1);
    loader->BOXAnim(1, true);
    // Opening found no file list, so this call has nothing to drop and must cope with that.
    loader->removeAtlas();
    EXPECT_EQ(countLog("Loader: machine 1 has no \"Files\" in settings.plist"), 1);
}

TEST_F(LoaderTest, OpeningAndLeavingAMachineLoadsAndDropsExactlyItsOwnFramesTexturesAndSounds) {
    writeMachineOne();
    loader->load_png();
    addAudio();
    gx::SpriteFrameCache& frames = gx::SpriteFrameCache::instance();
    gx::TextureCache& textures = gx::TextureCache::instance();
    // The baselines are taken after the common sheets and the audio manager are in place, so the
    // differences below belong to machine 1 alone.
    const size_t commonTextures = textures.getTextureCount();
    const size_t audioBefore = gx::AudioEngine::instance().recorded().size();

    SM::shared()->korobkaNumber = 1;
    loader->LoadAtlas(1);
    EXPECT_EQ(loader->getOpenMachine(), 1);
    EXPECT_TRUE(frames.hasSpriteFrame("m1_reel.png"));
    EXPECT_TRUE(frames.hasSpriteFrame("m1_bonus_box.png"));
    // The list of an image found nowhere is not loaded, and the image is named in the log.
    EXPECT_FALSE(frames.hasSpriteFrame("gone_frame.png"));
    EXPECT_EQ(countLog("Loader: machine 1: no 'gone.png' in the package or the writable folder; its frames are "
                       "skipped"),
              1);
    // The two new textures are m1.png and m1_bonus.png; the missing gone.png adds none.
    EXPECT_EQ(textures.getTextureCount(), commonTextures + 2);
    // The two mp3 files become the machine's two pieces of music, while m1.wav is an effect and
    // takes neither place.
    EXPECT_EQ(audio->getMachineMusic1(), "m1_melody.mp3");
    EXPECT_EQ(audio->getMachineMusic2(), "m1_bonus.mp3");

    loader->removeAtlas();
    EXPECT_FALSE(frames.hasSpriteFrame("m1_reel.png"));
    EXPECT_FALSE(frames.hasSpriteFrame("m1_bonus_box.png"));
    // A frame of the common interface sheet, which leaving a machine must not touch.
    EXPECT_TRUE(frames.hasSpriteFrame("spark_1.png"));
    EXPECT_EQ(textures.getTextureCount(), commonTextures);
    EXPECT_EQ(audio->getMachineMusic1(), "");
    // Zero stands for no open machine; real machine numbers start at 1.
    EXPECT_EQ(loader->getOpenMachine(), 0);
    const std::string dir = package.path();
    // The calls come in the order of the file list. The mp3 files are preloaded as background
    // music but dropped through unloadEffect like the wav, and each name is passed as a full path
    // in the package.
    EXPECT_EQ(audioSince(audioBefore),
              (Lines{"preloadEffect " + dir + "m1.wav", "preloadBackgroundMusic " + dir + "m1_melody.mp3",
                     "preloadBackgroundMusic " + dir + "m1_bonus.mp3", "unloadEffect " + dir + "m1.wav",
                     "unloadEffect " + dir + "m1_melody.mp3", "unloadEffect " + dir + "m1_bonus.mp3"}));
}

TEST_F(LoaderTest, OpeningAMachineWhileAnotherIsOpenDropsTheFirstOnesFiles) {
    writeMachineOne();
    // Machine 2 is a downloaded one, so its files are put in the writable folder and not in the
    // package.
    writeFile(writableDir() + "m2.png", "image");
    writeFile(writableDir() + "m2.plist", oneFrameSheet("m2_reel.png"));
    loader->load_png();
    const size_t commonTextures = gx::TextureCache::instance().getTextureCount();

    loader->LoadAtlas(1);
    // There is no removeAtlas in between: LoadAtlas itself has to drop the machine that is still
    // open, or its frames and textures would stay behind with nothing left to name them.
    loader->LoadAtlas(2);
    EXPECT_FALSE(gx::SpriteFrameCache::instance().hasSpriteFrame("m1_reel.png"));
    EXPECT_TRUE(gx::SpriteFrameCache::instance().hasSpriteFrame("m2_reel.png"));
    // Only m2.png is left above the baseline. A result of 3 would mean that machine 1's two
    // textures were still held.
    EXPECT_EQ(gx::TextureCache::instance().getTextureCount(), commonTextures + 1);
}

// Where a machine's image and its frame list are found: the package shadows the writable folder, and an
// image found nowhere is skipped together with its list.
TEST_F(LoaderTest, AMachinesFilesAreLookedUpInThePackageThenInTheWritableFolder) {
    struct Case {
        const char* number;
        bool imageInPackage;
        bool imageInWritable;
        bool listInPackage;
        bool listInWritable;
        const char* textureFrom;  // "package", "writable" or "" for none
    };
    // Machines 11 and 12 have both files in one place, 13 has them in both places, 14 and 15 have
    // the image and the list in different places, and 16 has two lists but no image.
    const Case cases[] = {
        {"11", true, false, true, false, "package"},   {"12", false, true, false, true, "writable"},
        {"13", true, true, true, true, "package"},     {"14", true, false, false, true, "package"},
        {"15", false, true, true, false, "writable"},  {"16", false, false, true, true, ""},
    };
    std::string entries;
    for (const Case& c : cases) {
        const std::string name = std::string("k") + c.number;
        entries += machineEntry(c.number, "0", {name + ".png", name + ".plist"});
        if (c.imageInPackage) package.write(name + ".png", "image");
        if (c.imageInWritable) writeFile(writableDir() + name + ".png", "image");
        // The frame is named after the place its list lies in, for example k13_package.png, so the
        // frame cache shows which copy was read.
        if (c.listInPackage) package.write(name + ".plist", oneFrameSheet(name + "_package.png"));
        if (c.listInWritable) writeFile(writableDir() + name + ".plist", oneFrameSheet(name + "_writable.png"));
    }
    package.write("settings.plist", plist(entries));
    // Has to follow the rewriting of settings.plist, since LoadAtlas works from the table read
    // here.
    loader->load_png();
    gx::SpriteFrameCache& frames = gx::SpriteFrameCache::instance();
    gx::TextureCache& textures = gx::TextureCache::instance();

    for (const Case& c : cases) {
        const std::string name = std::string("k") + c.number;
        loader->LoadAtlas(std::stoi(c.number));
        const std::string from = c.textureFrom;
        // The image's origin shows in its key: the package image is asked for by its bare name and
        // the writable one by its full path.
        EXPECT_EQ(textures.getTextureForKey(name + ".png") != nullptr, from == "package") << name;
        EXPECT_EQ(textures.getTextureForKey(writableDir() + name + ".png") != nullptr, from == "writable") << name;
        // The list is looked up on its own and does not follow the image. Machine 15 takes its
        // image from the writable folder but its list from the package, and machine 14 does the
        // opposite.
        const bool listFromPackage = c.listInPackage;
        EXPECT_EQ(frames.hasSpriteFrame(name + "_package.png"), !from.empty() && listFromPackage) << name;
        EXPECT_EQ(frames.hasSpriteFrame(name + "_writable.png"), !from.empty() && !listFromPackage) << name;
        // Leaves the machine before the next round, so every case starts with none open.
        loader->removeAtlas();
        EXPECT_FALSE(frames.hasSpriteFrame(name + "_package.png")) << name;
        EXPECT_FALSE(frames.hasSpriteFrame(name + "_writable.png")) << name;
    }
}

TEST_F(LoaderTest, APositionIsPresentWhenItsFilesShipOrItsDownloadKeyIsSet) {
    loader->load_png();
    // Position 0 is machine 2, position 1 is machine 1, position 2 is machine 3 and position 3 is
    // machine 4.
    setLobby({2, 1, 3, 4});
    UserSettings* settings = UserSettings::shared();
    settings->setBoolForKey("dedivi_dave", true);   // machine 2, downloaded
    settings->setBoolForKey("davar_irezov", false);  // machine 1 ships with the package
    settings->setBoolForKey("Razodive_dazide", true);  // machine 4 has no entry in the package

    // Runs after the lobby list and the download keys are set, because the answers below depend on
    // both.
    loader->isLoadAtlas();
    EXPECT_TRUE(loader->isYesLoadAtlas(0));
    // Machine 1 has FilesInDevice "1", which outweighs its download key being false.
    EXPECT_TRUE(loader->isYesLoadAtlas(1));
    // Machine 3 is listed in settings.plist but neither ships nor has its key set.
    EXPECT_FALSE(loader->isYesLoadAtlas(2));
    // A set download key is not enough without an entry in settings.plist, as there would be no
    // file list to load from.
    EXPECT_FALSE(loader->isYesLoadAtlas(3));
    EXPECT_EQ(countLog("Loader: machine 4 (lobby position 3) has no entry in settings.plist; it stays absent"), 1);
    // Positions past either end of the lobby answer false instead of reading outside the list.
    EXPECT_FALSE(loader->isYesLoadAtlas(4));
    EXPECT_FALSE(loader->isYesLoadAtlas(-1));
    // Finding out what is present must not start a download of what is absent.
    EXPECT_TRUE(loader->getDownloadQueue().empty());
    EXPECT_EQ(countLog("325463 : 4"), 1);
    EXPECT_EQ(countLog("колличество 4"), 4);
}

TEST_F(LoaderTest, AMachineMarkedPresentWithoutItsFilesOpensWithNoneAndSaysSo) {
    loader->load_png();
    setLobby({2});
    // The key claims a finished download, yet m2.png and m2.plist are never written. Presence goes
    // by the key, so the gap shows only when the machine is opened.
    UserSettings::shared()->setBoolForKey("dedivi_dave", true);
    loader->isLoadAtlas();
    ASSERT_TRUE(loader->isYesLoadAtlas(0));
    const size_t texturesBefore = gx::TextureCache::instance().getTextureCount();

    loader->LoadAtlas(2);
    EXPECT_EQ(gx::TextureCache::instance().getTextureCount(), texturesBefore);
    EXPECT_EQ(countLog("Loader: machine 2: no 'm2.png' in the package or the writable folder; its frames are skipped"),
              1);
    // Leaving has to work even though opening loaded nothing.
    loader->removeAtlas();
}

TEST_F(LoaderTest, TheLobbySheetComesAndGoesWithItsTexture) {
    package.write("interface_menu.png", "image");
    package.write("interface_menu.plist", oneFrameSheet("Lobby_icon.png"));
    gx::TextureCache& textures = gx::TextureCache::instance();
    // Dropping the lobby sheet before it was ever loaded must do nothing, and the same holds for
    // the second drop at the end.
    loader->offAtlasMenu();

    loader->onAtlasMenu();
    EXPECT_TRUE(gx::SpriteFrameCache::instance().hasSpriteFrame("Lobby_icon.png"));
    EXPECT_NE(textures.getTextureForKey(package / "interface_menu.png"), nullptr);
    loader->offAtlasMenu();
    EXPECT_FALSE(gx::SpriteFrameCache::instance().hasSpriteFrame("Lobby_icon.png"));
    // The texture has to go together with the frames; removing the frames alone would leave the
    // image in memory.
    EXPECT_EQ(textures.getTextureForKey(package / "interface_menu.png"), nullptr);
    loader->offAtlasMenu();
}

// The names serve as keys for the download settings and as group names in Animations.plist, so a
// changed letter or a change of case would cut a machine off from its stored data. Numbers outside
// 1 to 30 give an empty name.
TEST(MachineNamesTest, NumbersOneToThirtyHaveNamesExactlyAsWritten) {
    struct Case {
        int number;
        const char* name;
    };
    for (const Case& c : {Case{1, "davar_irezov"}, Case{23, "Ruzavo"}, Case{30, "vazorarav"}, Case{0, ""},
                          Case{31, ""}, Case{-1, ""}}) {
        EXPECT_EQ(machineNameByNumber(c.number), c.name) << c.number;
    }
}

}  // namespace
}  // namespace shell::test
