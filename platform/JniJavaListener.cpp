/*
 * Carries the game's requests to a Java object and brings its yes-or-no answers back. Registration
 * pins the object and looks up a method id for each table row; until it has run, a request ends in
 * a log line and nothing else. Each public method picks a row and passes it to one of three call
 * helpers, which first obtain an environment for the current thread, then make the JNI call, then
 * clear what Java threw. Table, enum and id array share one index, so their order must match.
 */
#include "platform/JniJavaListener.h"

#include "engine/Log.h"
#include "platform/JniSupport.h"

namespace slots::jni {
namespace {

// `name` is the exact Java name and `signature` its JNI descriptor: "(II)V" takes two ints and
// returns nothing, "()Z" takes nothing and returns a boolean. The callers below must pass
// arguments that fit the descriptor, since JNI does not convert them.
struct MethodSignature {
    const char* name;
    const char* signature;
};

// The listener's methods, in the order of JniJavaListener::Method. The last letter of "openURLС" is the
// Cyrillic capital Es (UTF-8 D0 A1, the same bytes in JNI's modified UTF-8).
constexpr std::array<MethodSignature, 17> kMethods = {{
    {"getInternetConnect", "()Z"},
    {"zaprosBonusTimeFirst", "()V"},
    {"zaprosBonusTimeLast", "()V"},
    {"collectBonus", "()V"},
    {"isSettings", "()V"},
    {"downloadAtlas", "(II)V"},
    {"openURL\xD0\xA1", "(Ljava/lang/String;)V"},
    {"loadInApp", "()V"},
    {"buyInApp", "(Ljava/lang/String;)V"},
    {"openBanner", "()V"},
    {"openOfferWall", "()V"},
    {"loadMoneyOfferWall", "()V"},
    {"pushLocal", "(I)V"},
    {"inizializeVK", "()Z"},
    {"loginVK", "()V"},
    {"logoutVK", "()V"},
    {"PostVK", "(Ljava/lang/String;)V"},
}};

// Only the `i` member is set, which is the one JNI reads for an "I" in the descriptor.
jvalue intValue(int value) {
    jvalue v;
    v.i = static_cast<jint>(value);
    return v;
}

}  // namespace

void JniJavaListener::createNative(JNIEnv* env, jobject listener) {
    // This catches a missing or extra row, but not two rows in the wrong order.
    static_assert(kMethods.size() == MethodCount, "one signature per listener method");
    JavaVM* vm = nullptr;
    if (env->GetJavaVM(&vm) != JNI_OK || !vm) vm = javaVm();
    // The reference passed in is valid only during the current native call, so a global one is
    // needed for later calls. It is made before the old one is deleted, which lets a failure leave
    // the earlier registration intact.
    jobject global = env->NewGlobalRef(listener);
    if (!global) {
        clearException(env, "startTimer");
        gx::log("startTimer: no global reference to the listener could be made; the earlier registration stays");
        return;
    }
    if (listener_) env->DeleteGlobalRef(listener_);
    listener_ = global;
    vm_ = vm;
    jclass type = env->GetObjectClass(listener);
    for (size_t i = 0; i < kMethods.size(); ++i) {
        // The lookup uses the object's runtime class, and each registration overwrites every id,
        // so none is left over from an earlier listener's class.
        ids_[i] = env->GetMethodID(type, kMethods[i].name, kMethods[i].signature);
        // A failed lookup leaves a Java error pending, which must be cleared before the next
        // GetMethodID. The null id is what prepareCall later tests.
        if (clearException(env, "startTimer") || !ids_[i]) {
            ids_[i] = nullptr;
            gx::log("startTimer: the listener has no method %s %s; the game's calls of it are skipped",
                    kMethods[i].name, kMethods[i].signature);
        }
    }
    // The ids outlive this class reference, because the global reference to the listener keeps its
    // class loaded.
    env->DeleteLocalRef(type);
}

JNIEnv* JniJavaListener::prepareCall(Method method) const {
    // `method` must be below MethodCount, as it indexes both the table and the ids unchecked.
    const char* name = kMethods[method].name;
    if (!vm_ || !listener_) {
        gx::log("%s: no Java listener is registered; not called", name);
        return nullptr;
    }
    if (!ids_[method]) {
        gx::log("%s: the Java listener lacks this method; not called", name);
        return nullptr;
    }
    JavaVMAttachArgs arguments{JNI_VERSION_1_6, const_cast<char*>(">>>TimerThread"), nullptr};
    JNIEnv* env = nullptr;
    if (vm_->AttachCurrentThread(reinterpret_cast<void**>(&env), &arguments) != JNI_OK || !env) {
        gx::log("%s: the thread could not be attached to the VM; not called", name);
        return nullptr;
    }
    return env;
}

bool JniJavaListener::callBool(Method method) {
    JNIEnv* env = prepareCall(method);
    if (!env) return false;
    const jboolean answer = env->CallBooleanMethod(listener_, ids_[method]);
    // The answer has no meaning if Java threw, so this test comes before it is used.
    if (clearException(env, kMethods[method].name)) return false;
    return answer == JNI_TRUE;
}

// `arguments` needs one element per parameter in the descriptor, in order; null is for methods
// that take none.
void JniJavaListener::callVoid(Method method, const jvalue* arguments) {
    JNIEnv* env = prepareCall(method);
    if (!env) return;
    env->CallVoidMethodA(listener_, ids_[method], arguments);
    clearException(env, kMethods[method].name);
}

void JniJavaListener::callVoidWithText(Method method, const std::string& text) {
    JNIEnv* env = prepareCall(method);
    if (!env) return;
    const char* name = kMethods[method].name;
    jstring javaText = toJavaString(env, text, name);
    if (!javaText) return;
    jvalue argument;
    argument.l = javaText;
    env->CallVoidMethodA(listener_, ids_[method], &argument);
    clearException(env, name);
    // A natively attached thread may not return to Java for a long time, so local references would
    // pile up if they were not deleted here.
    env->DeleteLocalRef(javaText);
}

bool JniJavaListener::getInternetConnect() { return callBool(GetInternetConnect); }

void JniJavaListener::zaprosBonusTimeFirst() { callVoid(ZaprosBonusTimeFirst); }

void JniJavaListener::zaprosBonusTimeLast() { callVoid(ZaprosBonusTimeLast); }

void JniJavaListener::collectBonus() { callVoid(CollectBonus); }

void JniJavaListener::isSettings() { callVoid(IsSettings); }

void JniJavaListener::downloadAtlas(int machine, int position) {
    // The array order is the Java parameter order: downloadAtlas(3, 1) sends 3 first and 1 second.
    const jvalue arguments[] = {intValue(machine), intValue(position)};
    callVoid(DownloadAtlas, arguments);
}

void JniJavaListener::openURL(const std::string& url) { callVoidWithText(OpenUrl, url); }

void JniJavaListener::loadInApp() { callVoid(LoadInApp); }

void JniJavaListener::buyInApp(const std::string& productId) { callVoidWithText(BuyInApp, productId); }

void JniJavaListener::openBanner() { callVoid(OpenBanner); }

void JniJavaListener::openOfferWall() { callVoid(OpenOfferWall); }

void JniJavaListener::loadMoneyOfferWall() { callVoid(LoadMoneyOfferWall); }

void JniJavaListener::pushLocal(int seconds) {
    const jvalue argument = intValue(seconds);
    callVoid(PushLocal, &argument);
}

bool JniJavaListener::inizializeVK() { return callBool(InizializeVK); }

void JniJavaListener::loginVK() { callVoid(LoginVK); }

void JniJavaListener::logoutVK() { callVoid(LogoutVK); }

// The enumerator ends in an underscore because the class already has a method called PostVK.
void JniJavaListener::PostVK(const std::string& text) { callVoidWithText(PostVK_, text); }

}  // namespace slots::jni
