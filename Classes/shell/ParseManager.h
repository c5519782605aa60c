#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>

#include "engine/Node.h"
#include "rules/GameConfig.h"
#include "rules/SaveType.h"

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
// Hears a save whose record was stored and flushed, before its continuation runs: the event and the record.
using SaveObserver = std::function<void(const SaveEvent&, const std::string& record)>;

// The back-end data node, a child of the root layer for the whole run. At launch it runs the exchange with
// the back-end through the Java side and opens the game from the stored keys; it then reads the save record
// into the coin, level, VIP and boost services, and every change of coins or experience that must last ends
// in its single save call, setDataParse. It also carries the other parts' requests to the Java side.
class ParseManager : public gx::Node {
public:
    static ParseManager* create();
    ~ParseManager() override;
    bool init() override;
    // Leaving the scene stops the node's actions.
    void onExit() override;
    const char* typeName() const override { return "ParseManager"; }

    // The start read, once when the game opens: "USER_DATA", "USER_FB_connect", "USER_Status" and
    // "USER_Rate" into the services that are registered. A save before it keeps the stored record.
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
    // Installs the one observer of the stored saves (the desktop host reports spins with it); an empty
    // function removes it.
    void setSaveObserver(SaveObserver observer) { saveObserver_ = std::move(observer); }

    // The back-end exchange at launch: logs "START" and logs the player in.
    void initParseTestManager();
    void initTest();
    // Without the network the game opens at once from the stored configuration; with it the Java side is
    // asked for the back-end's configuration, which it pushes into the settings store before it calls the
    // export that opens the game. There is no time-out: the splash stays up until then.
    void loginUser();
    void isSettingAll();
    // Parses the stored global configuration, reads the save record and ends in the root layer's
    // endLoadParse. The game opens once per run: later calls are logged and ignored.
    void openGame();
    bool isGameOpen() const { return gameOpen_; }
    // The texts of the global keys as the settings store holds them: what opening the game parses.
    static GameConfigTexts readGameConfigTexts();

    // Asks the Java side for the bonus timer; with `showUnavailable` the lobby's countdown first shows that
    // the time is unknown. Without the network a local notification for 0 s is asked for instead.
    void zaprosBonusTime(bool showUnavailable);
    // The time bonus is collected; the answer comes through the export collectBonusEndRequest.
    void collectBonus();
    // Asks the Java side to download the files of `machine` at lobby `position`.
    void downloadAtlas(int machine, int position);
    // A download failed: the lobby's absent machines show their start text again and the download queue is
    // emptied.
    void downloadError(int position);
    void openURL_f(const std::string& url);
    void openBanner();
    // The player rated the game: stored and flushed the first time, nothing afterwards.
    void setRate();
    void loginFacebook();
    // Logs out of the social network and closes the current loading overlay.
    void disconFacebook();
    // The social-login answer: a failure lets an open machine go on with its end-of-spin sequence; a
    // success marks the player logged in and pays the one-time reward of 500 coins and 300 VIP points.
    void loginFacebook_request(bool ok);
    // The continuation of a coin package's save.
    void otvetMagazin(int64_t coins);
    // Posts `text` to the social network (the second text is not sent); then an open machine goes on with
    // its play.
    void shareFB(const std::string& text, const std::string& secondText);
    // The daily gift check of a friend: kGiftAllowed when the friend may still get a gift today, else
    // kGiftRefused. Nothing fills the list of today's gifts, and until it is filled the check refuses every
    // friend.
    int getSendGiftFriend(const std::string& friendId) const;
    // The gifts sent today: the number of ids in the list of today's gifts.
    int getCoundSendGift() const;
    static constexpr int kGiftRefused = 100;
    static constexpr int kGiftAllowed = 101;

    // The player is logged in to the social network.
    bool socialLoggedIn = false;
    // The one-time social-login reward is still due ("USER_FB_connect").
    bool socialRewardDue = false;
    // The player has rated the game ("USER_Rate").
    bool rated = false;
    // The ids of today's gift receivers, "#" between them, "0" for none; empty until something fills it.
    std::string sentGiftList;

private:
    void setGoldAndLevel(const std::string& previousRecord, int level, const SaveEvent& event);
    void runContinuation(const SaveEvent& event) const;

    std::map<int, SaveContinuation> continuations_;
    SaveObserver saveObserver_;
    bool gameOpen_ = false;
    bool recordRead_ = false;
};
