#pragma once

#include <jni.h>

#include <array>
#include <cstddef>
#include <string>

#include "shell/JavaListener.h"

namespace slots::jni {

// The game's calls into Java over JNI, on the listener object that the Java side registers with startTimer.
// Every call first attaches the calling thread to the VM (JNI 1.6, thread name ">>>TimerThread"; a thread
// already attached just gets its environment; none is ever detached), then calls the method through a global
// reference. A Java exception thrown by the call is logged and cleared, and the call counts as failed (a bool
// method answers false); the Java strings made for a call are released after it.
class JniJavaListener : public JavaListener {
public:
    // Registers `listener`: the VM, a global reference (an earlier registration's is deleted) and the ids of
    // the seventeen methods. A method the object lacks is logged; calls of it are skipped.
    void createNative(JNIEnv* env, jobject listener);

    bool getInternetConnect() override;
    void zaprosBonusTimeFirst() override;
    void zaprosBonusTimeLast() override;
    void collectBonus() override;
    void isSettings() override;
    void downloadAtlas(int machine, int position) override;
    void openURL(const std::string& url) override;
    void loadInApp() override;
    void buyInApp(const std::string& productId) override;
    void openBanner() override;
    void openOfferWall() override;
    void loadMoneyOfferWall() override;
    void pushLocal(int seconds) override;
    bool inizializeVK() override;
    void loginVK() override;
    void logoutVK() override;
    void PostVK(const std::string& text) override;

private:
    // In the order the methods are looked up.
    enum Method : size_t {
        GetInternetConnect,
        ZaprosBonusTimeFirst,
        ZaprosBonusTimeLast,
        CollectBonus,
        IsSettings,
        DownloadAtlas,
        OpenUrl,
        LoadInApp,
        BuyInApp,
        OpenBanner,
        OpenOfferWall,
        LoadMoneyOfferWall,
        PushLocal,
        InizializeVK,
        LoginVK,
        LogoutVK,
        PostVK_,
        MethodCount
    };

    // The calling thread's environment when `method` can be called, else null with a log line.
    JNIEnv* prepareCall(Method method) const;
    bool callBool(Method method);
    void callVoid(Method method, const jvalue* arguments = nullptr);
    void callVoidWithText(Method method, const std::string& text);

    JavaVM* vm_ = nullptr;
    jobject listener_ = nullptr;
    std::array<jmethodID, MethodCount> ids_{};
};

}  // namespace slots::jni
