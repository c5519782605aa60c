/*
 * Forwards the game's requests to the Java listener held in java_. Each forwarder first asks
 * registered for that pointer and makes its call only when it is not null, so the check and the
 * log line live in one place. The void forwarders return nothing to their caller when the call is
 * dropped; only the log shows it. Any answer to them has to come back by another path.
 */
#include "shell/NativeCallListener.h"

#include "engine/Log.h"

NativeCallListener* NativeCallListener::listener = nullptr;

NativeCallListener* NativeCallListener::getListener() {
    // The check and the creation take no lock, so the first call must not race with one from
    // another thread.
    if (!listener) listener = new NativeCallListener();
    return listener;
}

// The name is used for the log line alone and does not choose what is called; each forwarder names
// its Java method again in its own call.
JavaListener* NativeCallListener::registered(const char* method) const {
    if (!java_) gx::log("NativeCallListener: no Java listener is registered yet; \"%s\" is not called", method);
    return java_;
}

bool NativeCallListener::getConnectNetwork() {
    JavaListener* java = registered("getInternetConnect");
    // The && stops at a null listener, so a caller sees "no listener" and "no network" as the same
    // false.
    return java && java->getInternetConnect();
}

void NativeCallListener::zaprosBonusTimeFirst() {
    if (JavaListener* java = registered("zaprosBonusTimeFirst")) java->zaprosBonusTimeFirst();
}

void NativeCallListener::zaprosBonusTimeLast() {
    if (JavaListener* java = registered("zaprosBonusTimeLast")) java->zaprosBonusTimeLast();
}

void NativeCallListener::collectBonus() {
    if (JavaListener* java = registered("collectBonus")) java->collectBonus();
}

void NativeCallListener::isSettings() {
    if (JavaListener* java = registered("isSettings")) java->isSettings();
}

void NativeCallListener::downloadAtlas(int machine, int position) {
    if (JavaListener* java = registered("downloadAtlas")) java->downloadAtlas(machine, position);
}

void NativeCallListener::openURL(const std::string& url) {
    if (JavaListener* java = registered("openURL\xD0\xA1")) java->openURL(url);
}

void NativeCallListener::loadInApp() {
    if (JavaListener* java = registered("loadInApp")) java->loadInApp();
}

void NativeCallListener::buyInApp(const std::string& productId) {
    if (JavaListener* java = registered("buyInApp")) java->buyInApp(productId);
}

void NativeCallListener::openBanner() {
    if (JavaListener* java = registered("openBanner")) java->openBanner();
}

void NativeCallListener::openOfferWall() {
    if (JavaListener* java = registered("openOfferWall")) java->openOfferWall();
}

void NativeCallListener::loadMoneyOfferWall() {
    if (JavaListener* java = registered("loadMoneyOfferWall")) java->loadMoneyOfferWall();
}

void NativeCallListener::pushLocal(int seconds) {
    if (JavaListener* java = registered("pushLocal")) java->pushLocal(seconds);
}

bool NativeCallListener::inizializeVK() {
    JavaListener* java = registered("inizializeVK");
    return java && java->inizializeVK();
}

void NativeCallListener::loginVK() {
    if (JavaListener* java = registered("loginVK")) java->loginVK();
}

void NativeCallListener::logoutVK() {
    if (JavaListener* java = registered("logoutVK")) java->logoutVK();
}

void NativeCallListener::PostVK(const std::string& text) {
    if (JavaListener* java = registered("PostVK")) java->PostVK(text);
}
