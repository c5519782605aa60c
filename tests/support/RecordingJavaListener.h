#pragma once

#include <functional>
#include <string>
#include <vector>

#include "shell/JavaListener.h"

namespace shell::test {

// A Java side for the C++ tests: records every call as "name" or "name(arguments)" in order, answers the
// two bool methods from its fields and, when `onCall` is set, runs it inside each call (after recording it),
// so a test can answer synchronously through the exports the way a Java side may.
class RecordingJavaListener : public JavaListener {
public:
    bool getInternetConnect() override;
    void zaprosBonusTimeFirst() override { record("zaprosBonusTimeFirst"); }
    void zaprosBonusTimeLast() override { record("zaprosBonusTimeLast"); }
    void collectBonus() override { record("collectBonus"); }
    void isSettings() override { record("isSettings"); }
    void downloadAtlas(int machine, int position) override;
    void openURL(const std::string& url) override { record("openURL(" + url + ")"); }
    void loadInApp() override { record("loadInApp"); }
    void buyInApp(const std::string& productId) override { record("buyInApp(" + productId + ")"); }
    void openBanner() override { record("openBanner"); }
    void openOfferWall() override { record("openOfferWall"); }
    void loadMoneyOfferWall() override { record("loadMoneyOfferWall"); }
    void pushLocal(int seconds) override { record("pushLocal(" + std::to_string(seconds) + ")"); }
    bool inizializeVK() override;
    void loginVK() override { record("loginVK"); }
    void logoutVK() override { record("logoutVK"); }
    void PostVK(const std::string& text) override { record("PostVK(" + text + ")"); }

    // The calls from `from` on.
    std::vector<std::string> since(size_t from) const;
    int count(const std::string& call) const;

    bool network = false;
    bool socialLoggedIn = false;
    std::function<void(const std::string& call)> onCall;
    std::vector<std::string> calls;

private:
    void record(std::string call);
};

}  // namespace shell::test
