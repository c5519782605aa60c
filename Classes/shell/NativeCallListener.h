#pragma once

#include <string>

#include "shell/JavaListener.h"

// The game's calls into the app's Java part: a plain singleton, created on first use and never freed, that
// holds the registered Java listener and calls it. The platform registers its JNI listener when the Java
// side calls startTimer; until then every call logs and does nothing (a bool call answers false).
class NativeCallListener {
public:
    static NativeCallListener* getListener();

    // The listener the calls go to; not owned, it must outlive its registration. Null unregisters.
    void setJavaListener(JavaListener* java) { java_ = java; }
    bool hasJavaListener() const { return java_ != nullptr; }

    bool getConnectNetwork();
    void zaprosBonusTimeFirst();
    void zaprosBonusTimeLast();
    void collectBonus();
    void isSettings();
    void downloadAtlas(int machine, int position);
    void openURL(const std::string& url);
    void loadInApp();
    void buyInApp(const std::string& productId);
    void openBanner();
    void openOfferWall();
    void loadMoneyOfferWall();
    void pushLocal(int seconds);
    bool inizializeVK();
    void loginVK();
    void logoutVK();
    void PostVK(const std::string& text);

private:
    NativeCallListener() = default;
    // The registered listener, or null with a log line naming the Java method that is not called.
    JavaListener* registered(const char* method) const;

    JavaListener* java_ = nullptr;

    static NativeCallListener* listener;
};
