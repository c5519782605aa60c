#pragma once

#include <cstdint>
#include <string>

// The game's side of every function that the Java class qelvarin.slots.brastovime.Slots calls (its
// exports, named Java_qelvarin_slots_brastovime_Slots_ + the method name). The platform converts the Java
// arguments and forwards here; each call checks the services it needs first. A service missing from SM
// logs "LOLOLOLOL " + the export's full name and the call does nothing; so does a call before the game has
// started, or one with a machine number or lobby position out of range (with a line of its own). Every call
// comes on the engine thread.
class JavaBridge {
public:
    // "USER_ID", flushed at once.
    void setParseUserId(const std::string& id) const;
    // Any key, without a flush: the next flush of anything writes it.
    void setUserSettingString(const std::string& key, const std::string& value) const;
    void setUserSettingInteger(const std::string& key, int value) const;
    // The pushed configuration is in place: the game opens (once per run).
    void openGameParseId() const;
    // The bonus-timer answer: `last` the time of the last collection (-1: none), `now` the server's time.
    void otvetBonusTimeId(int64_t last, int64_t now) const;
    // The files of `machine`, shown at lobby `position`, are downloaded: remembered under the machine's name
    // and the position marked present. With a position the lobby does not have, the machine is remembered
    // all the same, and the position being downloaded is marked present when it shows that machine.
    void downloadAtlasEnded(int machine, int position) const;
    // The download for lobby `position` failed: the download queue is emptied (also for a position the lobby
    // does not have, which turns no carousel label back).
    void downloadAtlasError(int position) const;
    // The machine's base name; the empty text for a number outside 1 to 30.
    std::string numberToName(int number) const;
    void openUpdateWindow(const std::string& version) const;
    // A product id of a finished purchase, or "ERROR".
    void completeBuyInApp(const std::string& result) const;
    // The product-list answer: 1 when it loaded.
    void completeLoadInApp(int answer) const;
    // The banner shows when the first two are both true; the third has no effect.
    void iSopenBanner(bool first, bool second, bool third) const;
    // The time bonus was collected: the prize wheel, when it is the current window, spins for free.
    void collectBonusEndRequest(bool collected) const;
    void completeOfferWall(int coins) const;
    void autorizeVKcomplete() const;
    void autorizeVKerror() const;
    int getTESTSERVERVERSION() const { return 0; }
};
