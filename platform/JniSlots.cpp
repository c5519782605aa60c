// The native methods of qelvarin.slots.brastovime.Slots. Each one converts its Java arguments (strings
// through UTF-16 to UTF-8; a null string is logged and the call dropped) and forwards to the game's
// JavaBridge, or, for startTimer, registers the Java listener the game calls. The Java side makes every
// call on the renderer thread, the thread that steps the engine.
#include <jni.h>

#include <optional>
#include <string>

#include "engine/Log.h"
#include "platform/JniJavaListener.h"
#include "platform/JniSupport.h"
#include "shell/JavaBridge.h"
#include "shell/NativeCallListener.h"

namespace {

// One const instance serves all the exports below, so they can call only the bridge's const
// methods.
const JavaBridge bridge;

// Lives as long as the process: the game may call Java until the very end, so no static destructor may
// delete its global reference behind the VM's back.
slots::jni::JniJavaListener& javaListener() {
    // Built on the first call and reused afterwards, so a repeated startTimer changes the
    // registration inside the same object and pointers handed out earlier stay valid.
    static auto* instance = new slots::jni::JniJavaListener();
    return *instance;
}

// `exportName` only labels log lines. An empty Java string still gives a value, so the callers'
// tests drop null or failed conversions but let "" through to the game.
std::optional<std::string> text(JNIEnv* env, jstring value, const char* exportName) {
    return slots::jni::toUtf8(env, value, exportName);
}

}  // namespace

extern "C" {

// May be called again with another listener, which then replaces the first. A null one is turned
// away here, before anything stored is touched.
JNIEXPORT void JNICALL Java_qelvarin_slots_brastovime_Slots_startTimer(JNIEnv* env, jclass, jobject listener) {
    if (!listener) {
        gx::log("startTimer: a null listener was passed; the registration is unchanged");
        return;
    }
    // Registration comes first, so that the game receives the pointer only after the method ids
    // have been looked up. If registration fails the pointer is still handed over, and calls then
    // use the earlier listener or, without one, are skipped with a log line.
    javaListener().createNative(env, listener);
    NativeCallListener::getListener()->setJavaListener(&javaListener());
}

JNIEXPORT void JNICALL Java_qelvarin_slots_brastovime_Slots_setParseUserId(JNIEnv* env, jclass, jstring id) {
    if (const auto value = text(env, id, "setParseUserId")) bridge.setParseUserId(*value);
}

JNIEXPORT void JNICALL Java_qelvarin_slots_brastovime_Slots_setUserSettingString(JNIEnv* env, jclass, jstring key,
                                                                               jstring value) {
    // Both strings are converted before either is tested, so each null gets its own log line; with
    // two nulls there are two lines and no call.
    const auto keyText = text(env, key, "setUserSettingString");
    const auto valueText = text(env, value, "setUserSettingString");
    if (keyText && valueText) bridge.setUserSettingString(*keyText, *valueText);
}

JNIEXPORT void JNICALL Java_qelvarin_slots_brastovime_Slots_setUserSettingInteger(JNIEnv* env, jclass, jstring key,
                                                                                jint value) {
    // Only the key can stop this call; the integer is forwarded whatever its value.
    if (const auto keyText = text(env, key, "setUserSettingInteger")) {
        bridge.setUserSettingInteger(*keyText, static_cast<int>(value));
    }
}

JNIEXPORT void JNICALL Java_qelvarin_slots_brastovime_Slots_openGameParseId(JNIEnv*, jclass) {
    bridge.openGameParseId();
}

JNIEXPORT void JNICALL Java_qelvarin_slots_brastovime_Slots_otvetBonusTimeId(JNIEnv*, jclass, jlong last,
                                                                           jlong now) {
    // Both types are 64 bits wide, so the casts keep the full value; passing through int would cut
    // off anything above 2147483647.
    bridge.otvetBonusTimeId(static_cast<int64_t>(last), static_cast<int64_t>(now));
}

// Takes the same pair, in the same order, as the listener's downloadAtlas sends to Java, whereas
// downloadAtlasError below carries the position alone.
JNIEXPORT void JNICALL Java_qelvarin_slots_brastovime_Slots_downloadAtlasEnded(JNIEnv*, jclass, jint machine,
                                                                             jint position) {
    bridge.downloadAtlasEnded(static_cast<int>(machine), static_cast<int>(position));
}

JNIEXPORT void JNICALL Java_qelvarin_slots_brastovime_Slots_downloadAtlasError(JNIEnv*, jclass, jint position) {
    bridge.downloadAtlasError(static_cast<int>(position));
}

JNIEXPORT jstring JNICALL Java_qelvarin_slots_brastovime_Slots_numberToName(JNIEnv* env, jclass, jint number) {
    // The result is a local reference that the VM releases after the native method returns, so it
    // is not deleted here. Java receives null when the string could not be made.
    return slots::jni::toJavaString(env, bridge.numberToName(static_cast<int>(number)), "numberToName");
}

JNIEXPORT void JNICALL Java_qelvarin_slots_brastovime_Slots_openUpdateWindow(JNIEnv* env, jclass, jstring version) {
    if (const auto value = text(env, version, "openUpdateWindow")) bridge.openUpdateWindow(*value);
}

// The text is passed on whole; nothing in it is parsed or checked at this level.
JNIEXPORT void JNICALL Java_qelvarin_slots_brastovime_Slots_completeBuyInApp(JNIEnv* env, jclass, jstring result) {
    if (const auto value = text(env, result, "completeBuyInApp")) bridge.completeBuyInApp(*value);
}

JNIEXPORT void JNICALL Java_qelvarin_slots_brastovime_Slots_completeLoadInApp(JNIEnv*, jclass, jint answer) {
    bridge.completeLoadInApp(static_cast<int>(answer));
}

JNIEXPORT void JNICALL Java_qelvarin_slots_brastovime_Slots_iSopenBanner(JNIEnv*, jclass, jboolean first,
                                                                       jboolean second, jboolean third) {
    // Comparing with JNI_FALSE turns every nonzero byte into true, so a jboolean of 2 counts as
    // true just as 1 does. The order of the three flags is kept.
    bridge.iSopenBanner(first != JNI_FALSE, second != JNI_FALSE, third != JNI_FALSE);
}

JNIEXPORT void JNICALL Java_qelvarin_slots_brastovime_Slots_collectBonusEndRequest(JNIEnv*, jclass,
                                                                                 jboolean collected) {
    // The same nonzero rule applies: only 0 reports false.
    bridge.collectBonusEndRequest(collected != JNI_FALSE);
}

JNIEXPORT void JNICALL Java_qelvarin_slots_brastovime_Slots_completeOfferWall(JNIEnv*, jclass, jint coins) {
    // The count is forwarded as it comes, with no range check at this level.
    bridge.completeOfferWall(static_cast<int>(coins));
}

// Success and failure arrive through two separate exports without arguments, so neither needs the
// environment or can be dropped by a failed conversion.
JNIEXPORT void JNICALL Java_qelvarin_slots_brastovime_Slots_autorizeVKcomplete(JNIEnv*, jclass) {
    bridge.autorizeVKcomplete();
}

JNIEXPORT void JNICALL Java_qelvarin_slots_brastovime_Slots_autorizeVKerror(JNIEnv*, jclass) {
    bridge.autorizeVKerror();
}

JNIEXPORT jint JNICALL Java_qelvarin_slots_brastovime_Slots_getTESTSERVERVERSION(JNIEnv*, jclass) {
    // Here the value travels the other way, from the game to Java, as a plain int that needs no
    // reference handling.
    return static_cast<jint>(bridge.getTESTSERVERVERSION());
}

}  // extern "C"
