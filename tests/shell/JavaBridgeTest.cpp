/*
 * Drives the calls Java makes into the game through `bridge` and checks the calls the game makes
 * back, which `java` records. What an export may do depends on how far the launch has come, so the
 * tests stop at different stages: before the launch, before the back end starts, before the save
 * record is read, and with the lobby open. An export that comes too early logs its name and
 * changes nothing. Values read back after relaunch(), or straight from the settings file, show
 * what was really stored and what was only held in memory.
 */
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "support/BridgeTest.h"
#include "shell/GoldManager.h"
#include "shell/Loader.h"
#include "shell/NativeCallListener.h"
#include "shell/ParseManagerPlus.h"
#include "shell/SM.h"
#include "shell/UserSettings.h"

namespace shell::test {
namespace {

// An export that is called too early logs this prefix followed by its own name, so the tests build
// the expected line from the two.
constexpr const char* kPrefix = "LOLOLOLOL Java_qelvarin_slots_brastovime_Slots_";

// `name` must match the export's name in the log exactly; `call` makes the call on whichever
// bridge the test passes in.
struct Export {
    const char* name;
    std::function<void(const JavaBridge&)> call;
};

// Every export that needs a service, called with harmless arguments.
const Export kExports[] = {
    {"setParseUserId", [](const JavaBridge& b) { b.setParseUserId("u1"); }},
    {"setUserSettingString", [](const JavaBridge& b) { b.setUserSettingString("k", "v"); }},
    {"setUserSettingInteger", [](const JavaBridge& b) { b.setUserSettingInteger("k", 1); }},
    {"openGameParseId", [](const JavaBridge& b) { b.openGameParseId(); }},
    {"otvetBonusTimeId", [](const JavaBridge& b) { b.otvetBonusTimeId(-1, 0); }},
    {"downloadAtlasEnded", [](const JavaBridge& b) { b.downloadAtlasEnded(4, 0); }},
    {"downloadAtlasError", [](const JavaBridge& b) { b.downloadAtlasError(0); }},
    {"openUpdateWindow", [](const JavaBridge& b) { b.openUpdateWindow("2.0"); }},
    {"completeBuyInApp", [](const JavaBridge& b) { b.completeBuyInApp("36000"); }},
    {"completeLoadInApp", [](const JavaBridge& b) { b.completeLoadInApp(1); }},
    {"iSopenBanner", [](const JavaBridge& b) { b.iSopenBanner(true, true, true); }},
    {"collectBonusEndRequest", [](const JavaBridge& b) { b.collectBonusEndRequest(true); }},
    {"completeOfferWall", [](const JavaBridge& b) { b.completeOfferWall(500); }},
    {"autorizeVKcomplete", [](const JavaBridge& b) { b.autorizeVKcomplete(); }},
    {"autorizeVKerror", [](const JavaBridge& b) { b.autorizeVKerror(); }},
};

using JavaBridgeTest = BridgeTest;

// The state is checked without SM::shared() or UserSettings::shared(), because asking for either
// would create what the test says is absent. The settings file is therefore looked up through the
// file system.
TEST_F(JavaBridgeTest, ExportsBeforeTheLaunchLogTheirNameAndTouchNoFile) {
    for (const Export& e : kExports) {
        SCOPED_TRACE(e.name);
        // Cleared for each export, so the one line counted below comes from this call.
        logLines.clear();
        e.call(bridge);
        EXPECT_EQ(countLog(std::string(kPrefix) + e.name), 1);
    }
    EXPECT_EQ(SM::sharedIfCreated(), nullptr) << "no export starts the game's services";
    EXPECT_FALSE(std::filesystem::exists(settingsPath())) << "no settings store was made";
    EXPECT_TRUE(java.calls.empty());
}

// At 1.0 s the settings store is open, but the resident services, which come at 2.9 s, do not
// exist yet. The two setting exports need just the store; the others are logged and dropped. An
// integer is kept as text, so -7 reads back as "-7".
TEST_F(JavaBridgeTest, BeforeTheBackEndStartOnlyTheSettingExportsWork) {
    launch();
    runUntil(1.0);
    bridge.setUserSettingString("ALL_set_kol", "3");
    bridge.setUserSettingInteger("pushed_number", -7);
    bridge.openGameParseId();
    bridge.completeBuyInApp("36000");
    EXPECT_EQ(countLog(std::string(kPrefix) + "openGameParseId"), 1);
    EXPECT_EQ(countLog(std::string(kPrefix) + "completeBuyInApp"), 1);
    EXPECT_EQ(UserSettings::shared()->getStringForKey("ALL_set_kol"), "3");
    EXPECT_EQ(UserSettings::shared()->getStringForKey("pushed_number"), "-7");
}

// Credits that arrive before openGameParseId() are dropped, not kept for later: once the record is
// read, the balance is exactly the stored 70000. Crediting earlier would start from a balance of 0
// and could overwrite the player's record.
TEST_F(JavaBridgeTest, CreditsWaitUntilTheGameHasReadTheSaveRecord) {
    UserSettings::shared()->setStringForKey("USER_DATA", "70000,9,5,0.0.0.0.0.0.0.0");
    // Puts the record into the file itself, which is compared again below to show that the early
    // credits did not rewrite it.
    UserSettings::shared()->flush();
    launchUntilBackEnd(true);
    bridge.completeBuyInApp("36000");
    bridge.completeOfferWall(500);
    bridge.autorizeVKcomplete();
    EXPECT_EQ(SM::shared()->returnGoldM()->get_gold(), 0) << "nothing credited";
    EXPECT_EQ(fileEntries()["USER_DATA"], "70000,9,5,0.0.0.0.0.0.0.0") << "the stored record stays";

    bridge.openGameParseId();
    EXPECT_EQ(SM::shared()->returnGoldM()->get_gold(), 70000);
}

// relaunch() throws away what is only in memory. The player id survives because its export writes
// the file, while the pushed key was never flushed and reads as empty.
TEST_F(JavaBridgeTest, APlayerIdPersistsAtOnceWhilePushedKeysWaitForAFlush) {
    launchUntilBackEnd(true);
    bridge.setParseUserId("player-7");
    bridge.setUserSettingString("pushed", "lost");
    relaunch();
    EXPECT_EQ(UserSettings::shared()->getStringForKey("USER_ID"), "player-7");
    EXPECT_EQ(UserSettings::shared()->getStringForKey("pushed"), "");
}

// The text holds "&", "<" and ">", which are markup in the XML settings file, as well as
// characters of several bytes. It must come back byte for byte, and the file must still load.
TEST_F(JavaBridgeTest, PushedTextWithMarkupAndCyrillicSurvivesAFlushAndARelaunch) {
    launchUntilBackEnd(true);
    const std::string price = "12000#1 & 2 <USD> «Ж»%36000#4,99 €";
    bridge.setUserSettingString("ALL_inAppSettingsPrice", price);
    bridge.openGameParseId();
    UserSettings::shared()->flush();
    relaunch();
    EXPECT_EQ(UserSettings::shared()->getStringForKey("ALL_inAppSettingsPrice"), price);
    // A launch reads the store twice, once when SM is first used and once from the root layer, so
    // two lines mean that both reads succeeded.
    EXPECT_EQ(countLog("Settings file found"), 2) << "the file stayed readable";
}

// Valid machine numbers run from 1 to 30; 0, 31 and negative numbers give an empty name. No launch
// is needed for the lookup.
TEST_F(JavaBridgeTest, NumberToNameUsesTheMachineTable) {
    EXPECT_EQ(bridge.numberToName(23), "Ruzavo");
    EXPECT_EQ(bridge.numberToName(1), "davar_irezov");
    EXPECT_EQ(bridge.numberToName(30), "vazorarav");
    for (int outside : {0, 31, -1}) EXPECT_EQ(bridge.numberToName(outside), "") << outside;
    EXPECT_EQ(bridge.getTESTSERVERVERSION(), 0);
}

// The file remembers the download under the machine's name, while the loader marks the lobby
// position. The machine is taken from the lobby list so that the two arguments belong together.
TEST_F(JavaBridgeTest, AFinishedDownloadIsRememberedAndMarksItsPosition) {
    openOffline();
    const int position = 3;
    const int machine = SM::shared()->returnPrPlus()->global.lobbyNumbers[position];
    bridge.downloadAtlasEnded(machine, position);
    EXPECT_EQ(fileEntries()[bridge.numberToName(machine)], "1");
    EXPECT_TRUE(SM::shared()->returnLoader()->isYesLoadAtlas(position));
}

// A lobby of machines 4, 1 and 2 at positions 0 to 2, none of whose files ship with the package, opened online.
class DownloadAnswerTest : public BridgeTest {
protected:
    // The package is written before the launch, so the machines are already described when the
    // lobby opens. The call list is cleared last: what the launch itself asked of Java is gone,
    // and the tests can count calls from index 0.
    void openDownloadLobby() {
        std::string entries;
        for (int number : {4, 1, 2}) {
            entries += "<key>" + std::to_string(number) +
                       "</key><dict><key>FilesInDevice</key><string>0</string><key>Files</key><array/></dict>";
        }
        package.write("settings.plist", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>" +
                                            entries + "</dict></plist>\n");
        launchUntilBackEnd(true);
        answerSettings(kLobby);
        java.calls.clear();
        loader = SM::shared()->returnLoader();
    }

    // The numbers stand in lobby order, separated by "#": position 0 shows machine 4, position 1
    // machine 1 and position 2 machine 2.
    const std::map<std::string, std::string> kLobby = {
        {"ALL_set_kol", "3"}, {"ALL_set_number", "4#1#2"}, {"ALL_set_level", "1#1#1"}};
    Loader* loader = nullptr;
};

// The second tap sends nothing while machine 4 is being fetched; the answer for machine 4 sends
// the waiting request. The calls add up over the test, so since(1) and since(2) leave out those
// already checked.
TEST_F(DownloadAnswerTest, DownloadsAreAskedOfJavaOneAtATimeAndAnErrorEmptiesTheQueue) {
    openDownloadLobby();
    loader->downloadAtlas(0);
    loader->downloadAtlas(2);
    EXPECT_EQ(java.calls, (Calls{"downloadAtlas(4, 0)"}));
    bridge.downloadAtlasEnded(4, 0);
    EXPECT_EQ(java.since(1), (Calls{"downloadAtlas(2, 2)"})) << "the next one is asked for";
    EXPECT_EQ(fileEntries()["Razodive_dazide"], "1");

    bridge.downloadAtlasError(2);
    EXPECT_FALSE(loader->isNowDownload(2));
    loader->downloadAtlas(2);
    EXPECT_EQ(java.since(2), (Calls{"downloadAtlas(2, 2)"})) << "after the error a tap asks again";

    // The same lobby is answered again in a new launch. Position 0 counts as present because
    // machine 4's key is in the file; machine 2 failed, so it has no key and must be downloaded
    // again.
    relaunch();
    runUntil(2.9);
    answerSettings(kLobby);
    EXPECT_TRUE(SM::shared()->returnLoader()->isYesLoadAtlas(0)) << "present at the next launch through its key";
    EXPECT_FALSE(SM::shared()->returnLoader()->isYesLoadAtlas(2));
}

// Machine and position are judged separately. A bad machine number stores nothing, a valid machine
// is remembered even when its position is wrong, and an error empties the queue for any position.
TEST_F(DownloadAnswerTest, AnswersWithAPositionOutOfRangeKeepTheQueueGoing) {
    openDownloadLobby();
    const std::string fileBefore = readFile(settingsPath());
    // 31 and 0 lie just outside the valid numbers 1 to 30.
    for (int machine : {31, 0}) bridge.downloadAtlasEnded(machine, 0);
    EXPECT_EQ(readFile(settingsPath()), fileBefore) << "no machine, nothing stored";
    EXPECT_EQ(countLog("Java_qelvarin_slots_brastovime_Slots_downloadAtlasEnded: 31 is not a machine number; ignored"),
              1);

    loader->downloadAtlas(0);
    loader->downloadAtlas(1);
    loader->downloadAtlas(2);
    bridge.downloadAtlasError(-1);
    EXPECT_TRUE(loader->getDownloadQueue().empty()) << "a failed download empties the queue whatever its position";
    EXPECT_EQ(countLog("Java_qelvarin_slots_brastovime_Slots_downloadAtlasError: lobby position -1 is out of range "
                       "(3 positions); the download queue is emptied"),
              1);
    // The queue is now 1, 2. The request for position 0 was call 0, so the one made here is call
    // 1.
    loader->downloadAtlas(1);
    loader->downloadAtlas(2);
    EXPECT_EQ(java.since(1), (Calls{"downloadAtlas(1, 1)"})) << "a tap after it asks Java again";

    // Position 3 is one past the end. Machine 2 does wait at position 2, but it is not the one in
    // progress, so its answer is stored without marking a position or moving the queue.
    bridge.downloadAtlasEnded(2, 3);
    EXPECT_EQ(fileEntries()["dedivi_dave"], "1") << "the downloaded machine is remembered";
    EXPECT_FALSE(loader->isYesLoadAtlas(2));
    EXPECT_EQ(loader->getDownloadQueue(), (std::vector<int>{1, 2})) << "not the machine being downloaded";

    // With an unusable position the loader falls back on the front of the queue, but only because
    // that position shows the same machine.
    bridge.downloadAtlasEnded(1, -1);
    EXPECT_EQ(fileEntries()["davar_irezov"], "1");
    EXPECT_TRUE(loader->isYesLoadAtlas(1)) << "the position being downloaded shows machine 1";
    EXPECT_EQ(java.since(2), (Calls{"downloadAtlas(2, 2)"})) << "and the queue goes on";
}

// The three lowest bits of the counter run through all eight combinations. Only 3 and 7 have the
// first two set, and the third makes no difference.
TEST_F(JavaBridgeTest, TheBannerOpensOnlyWhenTheFirstTwoAreBothTrue) {
    openOffline();
    for (int bits = 0; bits < 8; ++bits) {
        const bool first = bits & 1, second = bits & 2, third = bits & 4;
        java.calls.clear();
        bridge.iSopenBanner(first, second, third);
        EXPECT_EQ(java.count("openBanner"), first && second ? 1 : 0) << bits;
    }
}

TEST_F(JavaBridgeTest, ACollectedBonusWithoutThePrizeWheelStartsNothing) {
    openOffline();
    bridge.collectBonusEndRequest(false);
    bridge.collectBonusEndRequest(true);
    EXPECT_EQ(countLog(std::string(kPrefix) + "collectBonusEndRequest"), 1) << "only the true answer looks for it";
    EXPECT_TRUE(java.calls.empty());
}

TEST_F(JavaBridgeTest, CallsIntoJavaBeforeAListenerIsRegisteredAreLoggedAndAnswerFalse) {
    NativeCallListener* calls = NativeCallListener::getListener();
    // Takes away the listener the fixture registered. The two flags set next would make `java`
    // answer true, so a false can only come from the missing listener.
    calls->setJavaListener(nullptr);
    java.network = true;
    java.socialLoggedIn = true;
    EXPECT_FALSE(calls->getConnectNetwork());
    EXPECT_FALSE(calls->inizializeVK());
    calls->openURL("x");
    EXPECT_EQ(countLog("NativeCallListener: no Java listener is registered yet; \"getInternetConnect\" is not called"),
              1);
    // The logged name ends in two bytes outside ASCII, which are part of the name and must be
    // matched as they are.
    EXPECT_EQ(countLog("NativeCallListener: no Java listener is registered yet; \"openURL\xD0\xA1\" is not called"), 1);
    EXPECT_TRUE(java.calls.empty());
}

}  // namespace
}  // namespace shell::test
