/*
 * Carries the game from launch to a loaded save, and later stores the player's totals. loginUser
 * either opens the game at once or asks the Java side for the configuration first; openGame then
 * parses the configuration and reads the record into the services, which it finds through SM and
 * checks for null. Later, callers change the balance or experience first and call setDataParse
 * afterwards, which writes the current totals and runs the continuation registered for the event's
 * type. recordRead_ keeps a save from replacing the stored record before it has been read, and
 * gameOpen_ keeps the opening to one run.
 */
#include "shell/ParseManager.h"

#include "engine/Log.h"
#include "lobby/MainMenuLayer.h"
#include "machine/DoubleManager.h"
#include "machine/KorobkaLoad.h"
#include "machine/SlotsGame.h"
#include "rules/BonusTimer.h"
#include "rules/GiftList.h"
#include "rules/SaveRecord.h"
#include "shell/BoostCharms.h"
#include "shell/GoldManager.h"
#include "shell/HelloWorld.h"
#include "shell/LevelManager.h"
#include "shell/Loader.h"
#include "shell/LoaderLayer.h"
#include "shell/NativeCallListener.h"
#include "shell/ParseManagerPlus.h"
#include "shell/SM.h"
#include "shell/StatusManager.h"
#include "shell/UserSettings.h"

namespace {

constexpr const char* kRecordKey = "USER_DATA";
constexpr const char* kSocialRewardKey = "USER_FB_connect";
constexpr const char* kStatusKey = "USER_Status";
constexpr const char* kRatedKey = "USER_Rate";
constexpr const char* kUserIdKey = "USER_ID";
constexpr int kSocialRewardCoins = 500;
constexpr int kSocialRewardPoints = 300;

NativeCallListener* java() { return NativeCallListener::getListener(); }

// The social reward's credit leaves the labels to this step, so they are refreshed only after the
// save call has dealt with the record.
void refreshBalanceLabels(const SaveEvent&) {
    if (GoldManager* gold = SM::shared()->returnGoldM()) gold->Gold_plus_label();
}

// The bonus game's win is saved: the open machine tells its bonus game.
void tellBonusGame(const SaveEvent&) {
    // SM may hold no machine by the time the save ends, so each continuation looks its target up
    // when it runs instead of keeping a pointer.
    if (KorobkaLoad* korobka = SM::shared()->returnKorobka()) korobka->otvetParseBonusGame();
}

// The double-up's result is saved: its layer closes while its game is open.
void closeDoubleUp(const SaveEvent&) {
    DoubleManager* doubleUp = SM::shared()->returnDouble();
    if (doubleUp && doubleUp->open) doubleUp->otvetParse();
}

// The spin is saved: the open machine's reels may stop.
void letReelsStop(const SaveEvent&) {
    SlotsGame* slots = SM::shared()->returnSlots();
    if (!slots) return;
    gx::log("ЗАшЕЛ");
    slots->endConnectParse();
}

// The event's type is passed on because the receiver derives from it which of the three wheels to
// turn.
void turnPaidWheel(const SaveEvent& event) {
    if (ParseManagerPlus* parsePlus = SM::shared()->returnPrPlus()) parsePlus->otvetInAppMegaBonus(event.type);
}

// A share made from a machine's window: the end-of-spin sequence goes on. (The machine keeps no flag that
// asks for the new-machine window after a share: nothing would set it.)
void resumeMachineAfterShare() {
    if (!SM::shared()->returnKorobka()) return;
    if (SlotsGame* slots = SM::shared()->returnSlots()) slots->stopGameEffect();
}

}  // namespace

ParseManager* ParseManager::create() { return make<ParseManager>(); }

ParseManager::~ParseManager() { SM::forget(this); }

bool ParseManager::init() {
    // Types that get no entry here, such as SaveType::TimeBonus, are saved without a follow-up
    // unless setSaveContinuation installs one.
    continuations_[SaveType::ShopPackage] = [this](const SaveEvent& event) { otvetMagazin(event.coinChange); };
    continuations_[SaveType::DoubleUp] = closeDoubleUp;
    continuations_[SaveType::BonusGame] = tellBonusGame;
    continuations_[SaveType::Spin] = letReelsStop;
    continuations_[SaveType::SocialReward] = refreshBalanceLabels;
    // The three paid spins share one continuation, since the save type alone tells them apart.
    for (int type : {SaveType::SilverWheel, SaveType::GoldWheel, SaveType::PlatinumWheel}) {
        continuations_[type] = turnPaidWheel;
    }
    return true;
}

void ParseManager::onExit() {
    stopAllActions();
    gx::Node::onExit();
}

void ParseManager::initParseTestManager() { initTest(); }

void ParseManager::initTest() {
    gx::log("START");
    loginUser();
}

void ParseManager::loginUser() {
    gx::log("Login User");
    socialLoggedIn = false;
    // With no Java listener registered this answers false too, so the game then opens from the
    // stored keys instead of waiting for a configuration that nobody was asked for.
    if (java()->getConnectNetwork()) {
        isSettingAll();
    } else {
        openGame();
    }
}

void ParseManager::isSettingAll() { java()->isSettings(); }

void ParseManager::openGame() {
    if (gameOpen_) {
        gx::log("ParseManager: the game is already open; the configuration is read once per run");
        return;
    }
    // Set before the work starts, so a second call that arrives while the game is still opening is
    // turned away as well.
    gameOpen_ = true;
    socialLoggedIn = java()->inizializeVK();
    gx::log("Start begin settings");
    const GameConfigTexts texts = readGameConfigTexts();
    gx::log("settings");
    // The configuration goes first because getDataParse ends in the root layer's endLoadParse;
    // whatever that starts finds the parsed values in place.
    if (ParseManagerPlus* parsePlus = SM::shared()->returnPrPlus()) parsePlus->openGame(texts);
    gx::log("НЕ УПАЛ");
    getDataParse();
}

GameConfigTexts ParseManager::readGameConfigTexts() {
    UserSettings* settings = UserSettings::shared();
    GameConfigTexts texts;
    texts.lobbyNumbers = settings->getStringForKey("ALL_set_number");
    texts.lobbyLevels = settings->getStringForKey("ALL_set_level");
    texts.lobbyCount = settings->getIntegerForKey("ALL_set_kol");
    texts.promo = settings->getStringForKey("ALL_reklama");
    texts.ladder = settings->getStringForKey("ALL_stavka_array");
    texts.catalogue = settings->getStringForKey("ALL_inAppSettings");
    texts.schedule = settings->getStringForKey("ALL_set_balance");
    return texts;
}

void ParseManager::zaprosBonusTime(bool showUnavailable) {
    ParseManagerPlus* parsePlus = SM::shared()->returnPrPlus();
    // The unknown time goes through the same method as a real answer, so the countdown has one way
    // of being set; the later answer replaces it.
    if (showUnavailable && parsePlus) parsePlus->otvetBonusTime(kBonusTimeUnknown, 0, 0);
    if (java()->getConnectNetwork()) {
        // An empty "USER_ID" selects the first-time request; once an id is stored, the other
        // request is used.
        if (UserSettings::shared()->getStringForKey(kUserIdKey).empty()) {
            java()->zaprosBonusTimeFirst();
        } else {
            java()->zaprosBonusTimeLast();
        }
    } else if (parsePlus) {
        // This goes through PushLocal and not straight to Java, so the player's notification
        // setting is still respected.
        parsePlus->PushLocal(0);
    }
}

void ParseManager::collectBonus() { java()->collectBonus(); }

void ParseManager::downloadAtlas(int machine, int position) { java()->downloadAtlas(machine, position); }

void ParseManager::downloadError(int position) {
    if (MainMenuLayer* lobby = SM::shared()->returnMenu()) lobby->setMenuText(position);
    if (Loader* loader = SM::shared()->returnLoader()) loader->atlasError();
}

void ParseManager::openURL_f(const std::string& url) { java()->openURL(url); }

void ParseManager::openBanner() { java()->openBanner(); }

void ParseManager::setRate() {
    if (rated) return;
    UserSettings* settings = UserSettings::shared();
    settings->setBoolForKey(kRatedKey, true);
    // Flushed here because rating the game does not lead to a save that would flush it.
    settings->flush();
    rated = true;
}

void ParseManager::loginFacebook() { java()->loginVK(); }

void ParseManager::disconFacebook() {
    java()->logoutVK();
    // The flag drops at once, without waiting for an answer from the Java side.
    socialLoggedIn = false;
    if (LoaderLayer* overlay = SM::shared()->returnLoadLayer()) overlay->closeLoadLayer();
}

void ParseManager::loginFacebook_request(bool ok) {
    if (!ok) {
        // An open machine's end-of-spin sequence goes on.
        if (SlotsGame* slots = SM::shared()->returnSlots()) slots->stopGameEffect();
        return;
    }
    socialLoggedIn = true;
    // A login after the reward has been paid ends here: the player is marked as logged in and
    // nothing is credited.
    if (!socialRewardDue) return;
    SM* sm = SM::shared();
    StatusManager* status = sm->returnStatus();
    GoldManager* gold = sm->returnGoldM();
    // Both services are checked before anything is credited, so the reward is paid whole or not at
    // all, and a later login can still pay it.
    if (!status || !gold) {
        gx::log("ParseManager: no VIP status or coin balance; the social-login reward stays due");
        return;
    }
    status->plus_status(kSocialRewardPoints);
    // The points are stored before the save below because setStatus does not flush; the flush
    // inside setDataParse writes them together with the coins.
    setStatus(status->get_status());
    gold->Gold_plus(kSocialRewardCoins);
    setDataParse(0, kSocialRewardCoins, 0, SaveType::SocialReward);
}

void ParseManager::otvetMagazin(int64_t coins) {
    if (ParseManagerPlus* parsePlus = SM::shared()->returnPrPlus()) parsePlus->otvetSaveInAppComplete(coins);
}

void ParseManager::shareFB(const std::string& text, const std::string& /*secondText*/) {
    java()->PostVK(text);
    // Runs as soon as the post has been handed over; the spin sequence does not wait to learn
    // whether the post succeeded.
    resumeMachineAfterShare();
}

int ParseManager::getSendGiftFriend(const std::string& friendId) const {
    return mayReceiveGift(sentGiftList, friendId) ? kGiftAllowed : kGiftRefused;
}

int ParseManager::getCoundSendGift() const { return sentGiftCount(sentGiftList); }

void ParseManager::getDataParse() {
    recordRead_ = true;
    UserSettings* settings = UserSettings::shared();
    const std::string record = settings->getStringForKey(kRecordKey);
    socialRewardDue = settings->getBoolForKey(kSocialRewardKey);
    const int points = settings->getIntegerForKey(kStatusKey);
    rated = settings->getBoolForKey(kRatedKey);
    // The VIP points are handed over before getGoldAndLevel, because that call ends the loading.
    if (StatusManager* status = SM::shared()->returnStatus()) status->createStatus(points);
    getGoldAndLevel(record);
}

// Every value is handed to its service before endLoadParse is called, so the root layer goes on
// only with the loaded totals. A service that is not registered is passed over and its value is
// dropped.
void ParseManager::getGoldAndLevel(const std::string& record) {
    const SaveRecordFields fields = readSaveRecord(record);
    for (const std::string& repair : fields.repairs) gx::log("%s", repair.c_str());
    BoostCharms::shared()->setData(fields.boostText);
    SM* sm = SM::shared();
    if (GoldManager* gold = sm->returnGoldM()) gold->setGoldParse(fields.balance);
    if (LevelManager* level = sm->returnLevelM()) level->setParseLevel(fields.experience, fields.level);
    if (HelloWorld* root = sm->returnHello()) root->endLoadParse();
}

void ParseManager::setDataParse(int stake, int64_t coinChange, int64_t expChange, int type) {
    gx::log("getDataParse");
    const SaveEvent event{stake, coinChange, expChange, type};
    const LevelManager* level = SM::shared()->returnLevelM();
    if (!recordRead_) {
        // The totals are not the player's until the record has been read: keep the stored one.
        gx::log("Save of type %d skipped: the save record has not been read yet; the stored record stays", type);
        // The continuation runs even though nothing was stored, because the caller's flow waits
        // for it: after a skipped spin save, for example, the reels still have to be told that
        // they may stop. The save observer is not called in this case.
        runContinuation(event);
        return;
    }
    if (!level || !SM::shared()->returnGoldM()) {
        // A record composed without the services would hold zeros: keep the stored one.
        gx::log("Save of type %d skipped: no coin balance or level to save; the stored record stays", type);
        runContinuation(event);
        return;
    }
    setGoldAndLevel(UserSettings::shared()->getStringForKey(kRecordKey), level->getLevel(), event);
}

// Expects the coin balance and the level service to exist, which setDataParse has checked; neither
// pointer is tested again here. The previous record is only logged, and no part of it is carried
// into the new one.
void ParseManager::setGoldAndLevel(const std::string& previousRecord, int level, const SaveEvent& event) {
    gx::log("setDataParse");
    gx::log("%s", previousRecord.c_str());
    SM* sm = SM::shared();
    LevelManager* levels = sm->returnLevelM();
    // The totals are read now, so a credit must be made before the save. With a balance of 1500
    // that already includes a coinChange of 500, the record gets 1500; the change is not added
    // again.
    const int64_t balance = sm->returnGoldM()->get_gold();
    const int64_t experience = levels->getLevelExp();
    // The level bonus has been paid by the credit before this save; no later credit carries it.
    levels->levelUpPending = false;
    const std::string record = composeSaveRecord(balance, level, experience, BoostCharms::shared()->getDataParse());
    gx::log("set parse %s", record.c_str());
    UserSettings* settings = UserSettings::shared();
    settings->setStringForKey(kRecordKey, record);
    // The reward is marked as paid only here, next to the record that holds its coins, so both go
    // out in the same flush. A skipped save leaves the reward due.
    if (event.type == SaveType::SocialReward) {
        settings->setBoolForKey(kSocialRewardKey, false);
        socialRewardDue = false;
    }
    settings->flush();
    gx::log("!!!!!!!!!!!!!!!!!!!!!!!!!ZAPIS' %s ", record.c_str());
    // The observer comes before the continuation because the continuation may itself save; the
    // saves are then reported in the order they were stored.
    if (saveObserver_) saveObserver_(event, record);
    runContinuation(event);
}

void ParseManager::setStatus(int points) { UserSettings::shared()->setIntegerForKey(kStatusKey, points); }

void ParseManager::setSaveContinuation(int type, SaveContinuation continuation) {
    // An empty function is erased and not stored, because runContinuation calls whatever entry it
    // finds, and calling an empty std::function throws.
    if (continuation) {
        continuations_[type] = std::move(continuation);
    } else {
        continuations_.erase(type);
    }
}

void ParseManager::runContinuation(const SaveEvent& event) const {
    // find is used because a lookup with [] would add an empty entry for an unknown type; a type
    // without a continuation simply ends here.
    const auto it = continuations_.find(event.type);
    if (it == continuations_.end()) return;
    // A copy, so a continuation that replaces its own entry or removes this node runs to its end.
    const SaveContinuation continuation = it->second;
    continuation(event);
}
