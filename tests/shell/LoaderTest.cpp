#include <string>
#include <vector>

#include "StartupTest.h"
#include "engine/AnimationCache.h"
#include "engine/AudioEngine.h"
#include "engine/PackageTest.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"
#include "shell/AudioManager.h"
#include "shell/Loader.h"
#include "shell/MachineNames.h"
#include "shell/ParseManagerPlus.h"
#include "shell/SM.h"
#include "shell/UserSettings.h"

namespace shell::test {
namespace {

using gx::test::sheetFrame;
using gx::test::sheetPlist;

std::string plist(const std::string& dictBody) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>" + dictBody +
           "</dict></plist>\n";
}

std::string text(const std::string& key, const std::string& value) {
    return "<key>" + key + "</key><string>" + value + "</string>";
}

std::string machineEntry(const std::string& number, const std::string& filesInDevice,
                         const std::vector<std::string>& files) {
    std::string list;
    for (const std::string& file : files) list += "<string>" + file + "</string>";
    return "<key>" + number + "</key><dict>" + text("FilesInDevice", filesInDevice) + "<key>Files</key><array>" +
           list + "</array></dict>";
}

std::string animationRecord(const std::string& name, const std::string& delay, const std::string& frames) {
    return "<key>" + name + "</key><dict>" + text("animation_name", name) + text("animation_prefix", name + "_") +
           text("animation_delay", delay) + text("animation_frame", frames) + "</dict>";
}

class LoaderTest : public StartupTest {
protected:
    void SetUp() override {
        StartupTest::SetUp();
        package.write("settings.plist",
                      plist(machineEntry("1", "1", {"m1.png", "m1.plist", "m1.wav", "m1_a.mp3", "m1_b.mp3"}) +
                            machineEntry("2", "0", {"m2.png", "m2.plist", "gone.png", "gone.plist"}) +
                            machineEntry("3", "0", {})));
        package.write("Animations.plist",
                      plist("<key>Box</key><dict>" + animationRecord("spark", "0.1", "1,2,3") +
                            "<key>nameless</key><dict><key>animation_delay</key><string>1</string></dict></dict>"
                            "<key>davar_irezov</key><dict>" + animationRecord("wheel", "0.2", "1") + "</dict>"));
        package.write("interface.plist", sheetPlist(sheetFrame("spark_1.png", "{{0,0},{8,8}}", "{8,8}")));
        loader = Loader::create();
    }

    gx::RefPtr<Loader> loader;
};

TEST_F(LoaderTest, StartLoadsThePackageFilesTheCommonSheetsAndTheBoxAnimations) {
    loader->load_png();
    EXPECT_EQ(logLines.front(), "LOAD ALL");
    EXPECT_EQ(logLines.back(), "END LOAD ALL");
    EXPECT_EQ(loader->getSettingsDictionary().at("2").at("FilesInDevice").asString(), "0");
    EXPECT_TRUE(gx::SpriteFrameCache::instance().hasSpriteFrame("spark_1.png"));

    gx::Animation* spark = gx::AnimationCache::instance().animationByName("spark");
    ASSERT_NE(spark, nullptr);
    EXPECT_EQ(spark->getFrames().size(), 3u);
    EXPECT_EQ(spark->getFrames()[0]->getName(), "spark_1.png");
    EXPECT_FLOAT_EQ(spark->getDelayPerUnit(), 0.1f);
    // A machine's own group waits for the machine; a record without a name is skipped.
    EXPECT_EQ(gx::AnimationCache::instance().animationByName("wheel"), nullptr);
    EXPECT_EQ(countLog("Loader: an animation record without \"animation_name\" is skipped"), 1);
}

TEST_F(LoaderTest, MissingPackageFilesLeaveEmptyTablesAndNoCrash) {
    std::filesystem::remove(package / "settings.plist");
    std::filesystem::remove(package / "Animations.plist");
    loader->load_png();
    EXPECT_TRUE(loader->getSettingsDictionary().isNone());
    loader->LoadAtlas(1);
    loader->removeAtlas();
    EXPECT_EQ(countLog("Loader: machine 1 has no \"Files\" in settings.plist"), 1);
}

TEST_F(LoaderTest, APositionIsPresentWhenItsFilesShipOrItsDownloadKeyIsSet) {
    loader->load_png();
    gx::RefPtr<ParseManagerPlus> parsed = ParseManagerPlus::create();
    parsed->global.lobbyCount = 3;
    parsed->global.lobbyNumbers = {2, 1, 3};
    SM::shared()->crPP(parsed.get());
    UserSettings* settings = UserSettings::shared();
    settings->setBoolForKey("dedivi_dave", true);   // machine 2, downloaded
    settings->setBoolForKey("davar_irezov", false);  // machine 1 ships with the package

    loader->isLoadAtlas();
    EXPECT_TRUE(loader->isYesLoadAtlas(0));
    EXPECT_TRUE(loader->isYesLoadAtlas(1));
    EXPECT_FALSE(loader->isYesLoadAtlas(2));
    EXPECT_FALSE(loader->isYesLoadAtlas(3));
    EXPECT_FALSE(loader->isYesLoadAtlas(-1));
    EXPECT_EQ(countLog("325463 : 3"), 1);
    EXPECT_EQ(countLog("колличество 3"), 3);
}

TEST_F(LoaderTest, AMachinesFilesComeFromThePackageOrTheWritableFolderAndGoAgain) {
    package.write("m1.png", "image");
    package.write("m1.plist", sheetPlist(sheetFrame("m1_reel.png", "{{0,0},{4,4}}", "{4,4}")));
    package.write("m1.wav", "sound");
    package.write("m1_a.mp3", "sound");
    package.write("m1_b.mp3", "sound");
    writeFile(writableDir() + "m2.png", "image");
    writeFile(writableDir() + "m2.plist", sheetPlist(sheetFrame("m2_reel.png", "{{0,0},{4,4}}", "{4,4}")));
    loader->load_png();
    gx::RefPtr<AudioManager> audio = AudioManager::create();
    audio->initAudioManager();
    SM::shared()->crAudioM(audio.get());
    gx::SpriteFrameCache& frames = gx::SpriteFrameCache::instance();
    const size_t commonTextures = gx::TextureCache::instance().getTextureCount();

    SM::shared()->korobkaNumber = 1;
    loader->LoadAtlas(1);
    EXPECT_TRUE(frames.hasSpriteFrame("m1_reel.png"));
    EXPECT_EQ(audio->getMachineMusic1(), "m1_a.mp3");
    EXPECT_EQ(audio->getMachineMusic2(), "m1_b.mp3");
    loader->removeAtlas();
    EXPECT_FALSE(frames.hasSpriteFrame("m1_reel.png"));
    EXPECT_TRUE(frames.hasSpriteFrame("spark_1.png"));
    EXPECT_EQ(audio->getMachineMusic1(), "");
    EXPECT_EQ(gx::TextureCache::instance().getTextureCount(), commonTextures);

    // A downloaded machine: its image and list are in the writable folder; an image found nowhere is skipped
    // with its list.
    SM::shared()->korobkaNumber = 2;
    loader->LoadAtlas(2);
    EXPECT_TRUE(frames.hasSpriteFrame("m2_reel.png"));
    EXPECT_NE(gx::TextureCache::instance().getTextureForKey(writableDir() + "m2.png"), nullptr);
    EXPECT_EQ(gx::TextureCache::instance().getTextureCount(), commonTextures + 1);
    loader->removeAtlas();
    EXPECT_FALSE(frames.hasSpriteFrame("m2_reel.png"));
    EXPECT_EQ(gx::TextureCache::instance().getTextureCount(), commonTextures);
}

TEST_F(LoaderTest, TheLobbySheetComesAndGoesWithItsTexture) {
    package.write("interface_menu.png", "image");
    package.write("interface_menu.plist", sheetPlist(sheetFrame("Lobby_icon.png", "{{0,0},{8,8}}", "{8,8}")));
    gx::TextureCache& textures = gx::TextureCache::instance();

    loader->onAtlasMenu();
    EXPECT_TRUE(gx::SpriteFrameCache::instance().hasSpriteFrame("Lobby_icon.png"));
    EXPECT_NE(textures.getTextureForKey(package / "interface_menu.png"), nullptr);
    loader->offAtlasMenu();
    EXPECT_FALSE(gx::SpriteFrameCache::instance().hasSpriteFrame("Lobby_icon.png"));
    EXPECT_EQ(textures.getTextureForKey(package / "interface_menu.png"), nullptr);
}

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
