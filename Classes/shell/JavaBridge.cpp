#include "shell/JavaBridge.h"

#include "engine/Log.h"
#include "lobby/MainMenuLayer.h"
#include "lobby/MenuMoveAndBtnManager.h"
#include "lobby/OknoManager.h"
#include "rules/MachineNames.h"
#include "shell/Loader.h"
#include "shell/ParseManager.h"
#include "shell/ParseManagerPlus.h"
#include "shell/SM.h"
#include "shell/UserSettings.h"

namespace {

constexpr const char* kExportPrefix = "Java_qelvarin_slots_brastovime_Slots_";
constexpr const char* kFailedPurchase = "ERROR";

// The service in `slot`, or null with the export's "LOLOLOLOL" line. Before the game has made SM every slot
// reads as empty: nothing here may create it.
template <typename T>
T* service(T* (SM::*slot)() const, const char* exportName) {
    const SM* sm = SM::sharedIfCreated();
    T* found = sm ? (sm->*slot)() : nullptr;
    if (!found) gx::log("LOLOLOLOL %s%s", kExportPrefix, exportName);
    return found;
}

// The settings store is the launched game's: before the root layer exists its writable directory may not
// be settled yet, and the launch reads the file afresh anyway.
bool gameLaunched(const char* exportName) { return service(&SM::returnHello, exportName) != nullptr; }

// The save call once the game is open. A credit before then would land on totals that do not hold the save
// record yet, and its save would overwrite the player's record.
ParseManager* openGameSaves(const char* exportName) {
    ParseManager* parse = service(&SM::returnParse, exportName);
    if (parse && !parse->isGameOpen()) {
        gx::log("%s%s: the game is not open yet; ignored", kExportPrefix, exportName);
        return nullptr;
    }
    return parse;
}

// The lobby's positions come with the parsed configuration; none exist before the game opens.
bool isLobbyPosition(const ParseManagerPlus& parsed, int position) {
    return position >= 0 && position < parsed.global.lobbyCount &&
           static_cast<size_t>(position) < parsed.global.lobbyNumbers.size();
}

// The position being downloaded when it shows `machine`, else -1. A download answer that names a position the
// lobby does not have still names its machine, and the Java side works on the first position of the queue.
int frontPositionOf(const Loader& loader, const ParseManagerPlus& parsed, int machine) {
    const std::vector<int>& queue = loader.getDownloadQueue();
    if (queue.empty() || !isLobbyPosition(parsed, queue.front())) return -1;
    const int front = queue.front();
    return parsed.global.lobbyNumbers[static_cast<size_t>(front)] == machine ? front : -1;
}

// Steps that land in parts of the game built on their own: until a target exists its step logs and is
// skipped, and joining it is the one call in place of the log line.

}  // namespace

void JavaBridge::setParseUserId(const std::string& id) const {
    if (!gameLaunched("setParseUserId")) return;
    UserSettings* settings = UserSettings::shared();
    settings->setStringForKey("USER_ID", id);
    settings->flush();
}

void JavaBridge::setUserSettingString(const std::string& key, const std::string& value) const {
    if (!gameLaunched("setUserSettingString")) return;
    if (key.empty()) {
        gx::log("%ssetUserSettingString: an empty key; ignored", kExportPrefix);
        return;
    }
    UserSettings::shared()->setStringForKey(key, value);
}

void JavaBridge::setUserSettingInteger(const std::string& key, int value) const {
    if (!gameLaunched("setUserSettingInteger")) return;
    if (key.empty()) {
        gx::log("%ssetUserSettingInteger: an empty key; ignored", kExportPrefix);
        return;
    }
    UserSettings::shared()->setIntegerForKey(key, value);
}

void JavaBridge::openGameParseId() const {
    if (ParseManager* parse = service(&SM::returnParse, "openGameParseId")) parse->openGame();
}

void JavaBridge::otvetBonusTimeId(int64_t last, int64_t now) const {
    if (ParseManagerPlus* parsed = service(&SM::returnPrPlus, "otvetBonusTimeId")) {
        parsed->otvetBonusTime(static_cast<double>(last), static_cast<double>(now), 0);
    }
}

void JavaBridge::downloadAtlasEnded(int machine, int position) const {
    constexpr const char* kName = "downloadAtlasEnded";
    const std::string name = machineNameByNumber(machine);
    if (name.empty()) {
        gx::log("%s%s: %d is not a machine number; ignored", kExportPrefix, kName, machine);
        return;
    }
    Loader* loader = service(&SM::returnLoader, kName);
    if (!loader) return;
    UserSettings* settings = UserSettings::shared();
    settings->setBoolForKey(name, true);
    settings->flush();
    ParseManagerPlus* parsed = service(&SM::returnPrPlus, kName);
    if (!parsed) return;
    if (!isLobbyPosition(*parsed, position)) {
        const int front = frontPositionOf(*loader, *parsed, machine);
        gx::log("%s%s: lobby position %d is out of range (%d positions); machine %d is remembered as downloaded, %s",
                kExportPrefix, kName, position, parsed->global.lobbyCount, machine,
                front < 0 ? "no position is marked present" : "the position being downloaded shows it");
        if (front < 0) return;
        position = front;
    }
    const int shown = parsed->global.lobbyNumbers[static_cast<size_t>(position)];
    if (shown != machine) {
        gx::log("%s%s: lobby position %d shows machine %d, not %d; the position is marked present", kExportPrefix,
                kName, position, shown, machine);
    }
    loader->setLoadAtlas(position);
    const MainMenuLayer* lobby = service(&SM::returnMenu, kName);
    if (MenuMoveAndBtnManager* carousel = lobby ? lobby->getCarousel() : nullptr) carousel->setLabelBox();
}

void JavaBridge::downloadAtlasError(int position) const {
    constexpr const char* kName = "downloadAtlasError";
    ParseManager* parse = service(&SM::returnParse, kName);
    if (!parse) return;
    ParseManagerPlus* parsed = service(&SM::returnPrPlus, kName);
    if (!parsed) return;
    if (isLobbyPosition(*parsed, position)) {
        parse->downloadError(position);
        return;
    }
    // The carousel's labels need a position; the queue is emptied all the same, so later taps download again.
    gx::log("%s%s: lobby position %d is out of range (%d positions); the download queue is emptied", kExportPrefix,
            kName, position, parsed->global.lobbyCount);
    if (Loader* loader = SM::shared()->returnLoader()) loader->atlasError();
}

std::string JavaBridge::numberToName(int number) const { return machineNameByNumber(number); }

void JavaBridge::openUpdateWindow(const std::string& version) const {
    if (!service(&SM::returnHello, "openUpdateWindow")) return;
    if (OknoManager* notice = OknoManager::create()) notice->createDangerVersion(version);
}

void JavaBridge::completeBuyInApp(const std::string& result) const {
    constexpr const char* kName = "completeBuyInApp";
    ParseManagerPlus* parsed = service(&SM::returnPrPlus, kName);
    if (!parsed || !openGameSaves(kName)) return;
    if (result == kFailedPurchase) {
        parsed->inAppfailedTransaction();
    } else {
        parsed->inAppcompleteTransaction(result);
    }
}

void JavaBridge::completeLoadInApp(int answer) const {
    if (ParseManagerPlus* parsed = service(&SM::returnPrPlus, "completeLoadInApp")) parsed->setLoadInApp(answer == 1);
}

void JavaBridge::iSopenBanner(bool first, bool second, bool /*third*/) const {
    ParseManager* parse = service(&SM::returnParse, "iSopenBanner");
    if (parse && first && second) parse->openBanner();
}

void JavaBridge::collectBonusEndRequest(bool collected) const {
    if (!collected) return;
    // The wheel's free spin plays once: an answer to its own collection finds it played.
    OknoManager* window = service(&SM::returnOkno, "collectBonusEndRequest");
    if (window && window->oknoKind == kPrizeWheelKind) window->startRotateKoleso();
}

void JavaBridge::completeOfferWall(int coins) const {
    constexpr const char* kName = "completeOfferWall";
    ParseManagerPlus* parsed = service(&SM::returnPrPlus, kName);
    if (parsed && openGameSaves(kName)) parsed->completeOfferWall(static_cast<int64_t>(coins));
}

void JavaBridge::autorizeVKcomplete() const {
    if (ParseManager* parse = openGameSaves("autorizeVKcomplete")) parse->loginFacebook_request(true);
}

void JavaBridge::autorizeVKerror() const {
    if (ParseManager* parse = service(&SM::returnParse, "autorizeVKerror")) parse->loginFacebook_request(false);
}
