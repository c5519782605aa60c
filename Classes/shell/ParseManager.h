#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "engine/Node.h"

// Save types: the event that ends in a save, which decides the save's continuation.
namespace SaveType {
constexpr int TimeBonus = 1;      // time bonus collected; offer-wall coins
constexpr int DoubleUp = 2;       // double-up result
constexpr int BonusGame = 3;      // bonus-game win
constexpr int ShopPackage = 5;    // coin package bought
constexpr int Spin = 6;           // a spin's stake, win and experience
constexpr int SocialReward = 8;   // the one-time social-login reward
constexpr int SilverWheel = 9;    // paid wheel spins
constexpr int GoldWheel = 10;
constexpr int PlatinumWheel = 11;
}  // namespace SaveType

// What a caller of the save call says about its event. The record itself is composed from the current
// totals, not from these.
struct SaveEvent {
    int stake = 0;
    int64_t coinChange = 0;
    int64_t expChange = 0;
    int type = 0;
};

// Runs after the save's flush, inside the save call, to resume the flow of the caller that saved.
using SaveContinuation = std::function<void(const SaveEvent&)>;

// The back-end data node, a child of the root layer for the whole run. It reads the save record into the
// coin, level, VIP and boost services when the game opens, and every change of coins or experience that must
// last ends in its single save call, setDataParse.
class ParseManager : public gx::Node {
public:
    static ParseManager* create();
    ~ParseManager() override;
    bool init() override;
    const char* typeName() const override { return "ParseManager"; }

    // The start read, once when the game opens: "USER_DATA", "USER_FB_connect", "USER_Status" and
    // "USER_Rate" into the services that are registered.
    void getDataParse();
    // Reads the record field by field (a missing or malformed field takes its default, with a log line)
    // and hands the values to the boost counters, the coin balance and the level.
    void getGoldAndLevel(const std::string& record);

    // The save call: composes the record from the current balance, level, experience and boost counters,
    // stores it under "USER_DATA", flushes the settings file, then runs the continuation of the event's type,
    // all before it returns. The arguments describe the event; the record does not use them.
    void setDataParse(int stake, int64_t coinChange, int64_t expChange, int type);
    // Stores the VIP points under "USER_Status"; the next save flushes them.
    void setStatus(int points);

    // Installs the continuation of saves of `type`, replacing the one it had; an empty function leaves the
    // type without one.
    void setSaveContinuation(int type, SaveContinuation continuation);

    // The back-end exchange at launch: logs "START" and logs the player in. No Java side is there to ask
    // for the network yet, so the launch goes the offline way: the game opens at once from the stored
    // configuration.
    void initParseTestManager();
    void initTest();
    void loginUser();
    // Parses the stored global configuration, reads the save record and ends in the root layer's
    // endLoadParse.
    void openGame();
    // Asks the Java side for the bonus timer; with `showUnavailable` the lobby's countdown first shows that
    // the time is unknown. Neither the Java side nor the countdown is there yet: the request is logged.
    void zaprosBonusTime(bool showUnavailable);
    // Asks the Java side to download the files of `machine`, which stands at lobby `position`.
    void downloadAtlas(int machine, int position);

    // The player is logged in to the social network.
    bool socialLoggedIn = false;
    // The one-time social-login reward is still due ("USER_FB_connect").
    bool socialRewardDue = false;
    // The player has rated the game ("USER_Rate").
    bool rated = false;

private:
    void setGoldAndLevel(const std::string& previousRecord, int level, const SaveEvent& event);
    void runContinuation(const SaveEvent& event) const;

    std::map<int, SaveContinuation> continuations_;
};
