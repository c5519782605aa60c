#pragma once

#include <string>

// The app's Java part as the game calls it: one operation per method of the Java listener object, under the
// listener's own method names. The platform implements it over JNI; tests put a recording fake in its place.
// Every call is made on the engine thread and is synchronous: an answer the Java side gives through an
// export may arrive inside the call. A call that fails answers false (bool methods) or does nothing.
class JavaListener {
public:
    virtual ~JavaListener() = default;

    // "getInternetConnect" "()Z": the network is available.
    virtual bool getInternetConnect() = 0;
    // "zaprosBonusTimeFirst" "()V" and "zaprosBonusTimeLast" "()V": the bonus-timer times, answered
    // through otvetBonusTimeId; the first while the player has no id yet.
    virtual void zaprosBonusTimeFirst() = 0;
    virtual void zaprosBonusTimeLast() = 0;
    // "collectBonus" "()V": answered through collectBonusEndRequest.
    virtual void collectBonus() = 0;
    // "isSettings" "()V": the Java side pushes the back-end configuration, then calls openGameParseId.
    virtual void isSettings() = 0;
    // "downloadAtlas" "(II)V": answered through downloadAtlasEnded or downloadAtlasError.
    virtual void downloadAtlas(int machine, int position) = 0;
    // "openURLС" "(Ljava/lang/String;)V"; the last letter of the Java name is the Cyrillic capital Es.
    virtual void openURL(const std::string& url) = 0;
    // "loadInApp" "()V": answered through completeLoadInApp.
    virtual void loadInApp() = 0;
    // "buyInApp" "(Ljava/lang/String;)V": answered through completeBuyInApp.
    virtual void buyInApp(const std::string& productId) = 0;
    // "openBanner" "()V".
    virtual void openBanner() = 0;
    // "openOfferWall" "()V" and "loadMoneyOfferWall" "()V".
    virtual void openOfferWall() = 0;
    virtual void loadMoneyOfferWall() = 0;
    // "pushLocal" "(I)V": a local notification in `seconds`.
    virtual void pushLocal(int seconds) = 0;
    // "inizializeVK" "()Z": the player is logged in to the social network.
    virtual bool inizializeVK() = 0;
    // "loginVK" "()V", answered through autorizeVKcomplete or autorizeVKerror; "logoutVK" "()V";
    // "PostVK" "(Ljava/lang/String;)V".
    virtual void loginVK() = 0;
    virtual void logoutVK() = 0;
    virtual void PostVK(const std::string& text) = 0;
};
