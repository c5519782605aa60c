#include "shell/ParseManager.h"

#include "engine/Log.h"
#include "shell/BoostCharms.h"
#include "shell/GoldManager.h"
#include "shell/HelloWorld.h"
#include "shell/LevelManager.h"
#include "shell/ParseManagerPlus.h"
#include "shell/SM.h"
#include "shell/SaveRecord.h"
#include "shell/StatusManager.h"
#include "shell/UserSettings.h"

namespace {

constexpr const char* kRecordKey = "USER_DATA";
constexpr const char* kSocialRewardKey = "USER_FB_connect";
constexpr const char* kStatusKey = "USER_Status";
constexpr const char* kRatedKey = "USER_Rate";

void refreshBalanceLabels(const SaveEvent&) {
    if (GoldManager* gold = SM::shared()->returnGoldM()) gold->Gold_plus_label();
}

// The continuation of each save type whose target exists; a type without an entry has none. Each
// continuation reaches its target through SM and does nothing when the target is absent.
const std::pair<int, void (*)(const SaveEvent&)> kContinuations[] = {
    {SaveType::SocialReward, refreshBalanceLabels},
};

}  // namespace

ParseManager* ParseManager::create() { return make<ParseManager>(); }

ParseManager::~ParseManager() { SM::forget(this); }

bool ParseManager::init() {
    for (const auto& [type, continuation] : kContinuations) continuations_[type] = continuation;
    return true;
}

void ParseManager::initParseTestManager() { initTest(); }

void ParseManager::initTest() {
    gx::log("START");
    loginUser();
}

void ParseManager::loginUser() {
    gx::log("Login User");
    socialLoggedIn = false;
    openGame();
}

void ParseManager::openGame() {
    gx::log("Start begin settings");
    UserSettings* settings = UserSettings::shared();
    std::string number = settings->getStringForKey("ALL_set_number");
    std::string level = settings->getStringForKey("ALL_set_level");
    std::string balance = settings->getStringForKey("ALL_set_balance");
    std::string reklama = settings->getStringForKey("ALL_reklama");
    std::string stavka = settings->getStringForKey("ALL_stavka_array");
    std::string inApp = settings->getStringForKey("ALL_inAppSettings");
    const int kol = settings->getIntegerForKey("ALL_set_kol");
    gx::log("settings");
    if (ParseManagerPlus* parsePlus = SM::shared()->returnPrPlus()) {
        parsePlus->openGame(std::move(number), std::move(level), kol, std::move(reklama), std::move(stavka),
                            std::move(inApp), 0, std::move(balance));
    }
    gx::log("НЕ УПАЛ");
    getDataParse();
}

void ParseManager::zaprosBonusTime(bool showUnavailable) {
    gx::log("ParseManager: bonus timer wanted (show unavailable %d); no Java side to ask yet", showUnavailable);
}

void ParseManager::downloadAtlas(int machine, int position) {
    gx::log("ParseManager: download of machine %d (lobby position %d) wanted; no Java side to ask yet", machine, position);
}

void ParseManager::getDataParse() {
    UserSettings* settings = UserSettings::shared();
    const std::string record = settings->getStringForKey(kRecordKey);
    socialRewardDue = settings->getBoolForKey(kSocialRewardKey);
    const int points = settings->getIntegerForKey(kStatusKey);
    rated = settings->getBoolForKey(kRatedKey);
    if (StatusManager* status = SM::shared()->returnStatus()) status->createStatus(points);
    getGoldAndLevel(record);
}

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
    if (!level || !SM::shared()->returnGoldM()) {
        // A record composed without the services would hold zeros: keep the stored one.
        gx::log("Save of type %d skipped: no coin balance or level to save; the stored record stays", type);
        runContinuation(event);
        return;
    }
    setGoldAndLevel(UserSettings::shared()->getStringForKey(kRecordKey), level->getLevel(), event);
}

void ParseManager::setGoldAndLevel(const std::string& previousRecord, int level, const SaveEvent& event) {
    gx::log("setDataParse");
    gx::log("%s", previousRecord.c_str());
    SM* sm = SM::shared();
    LevelManager* levels = sm->returnLevelM();
    const int64_t balance = sm->returnGoldM()->get_gold();
    const int64_t experience = levels->getLevelExp();
    // The level bonus has been paid by the credit before this save; no later credit carries it.
    levels->levelUpPending = false;
    const std::string record = composeSaveRecord(balance, level, experience, BoostCharms::shared()->getDataParse());
    gx::log("set parse %s", record.c_str());
    UserSettings* settings = UserSettings::shared();
    settings->setStringForKey(kRecordKey, record);
    if (event.type == SaveType::SocialReward) {
        settings->setBoolForKey(kSocialRewardKey, false);
        socialRewardDue = false;
    }
    settings->flush();
    gx::log("!!!!!!!!!!!!!!!!!!!!!!!!!ZAPIS' %s ", record.c_str());
    runContinuation(event);
}

void ParseManager::setStatus(int points) { UserSettings::shared()->setIntegerForKey(kStatusKey, points); }

void ParseManager::setSaveContinuation(int type, SaveContinuation continuation) {
    if (continuation) {
        continuations_[type] = std::move(continuation);
    } else {
        continuations_.erase(type);
    }
}

void ParseManager::runContinuation(const SaveEvent& event) const {
    const auto it = continuations_.find(event.type);
    if (it == continuations_.end()) return;
    // A copy, so a continuation that replaces its own entry or removes this node runs to its end.
    const SaveContinuation continuation = it->second;
    continuation(event);
}
