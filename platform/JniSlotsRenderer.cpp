// The native methods of qelvarin.slots.brastovime.SlotsRenderer that an app calls. Each one converts its
// arguments and forwards to the process's Renderer; the rules live there and in the game. The desktop host's
// own natives are in JniHostSeams.cpp.
#include <jni.h>

#include <optional>
#include <string>

#include "platform/JniSupport.h"
#include "platform/Renderer.h"

namespace {

slots::Renderer& renderer() { return slots::Renderer::process(); }

void touch(gx::TouchPhase phase, jint id, jfloat x, jfloat y) {
    renderer().touch(phase, static_cast<int>(id), static_cast<float>(x), static_cast<float>(y));
}


}  // namespace

extern "C" {

// Called on the renderer thread before nativeInit.
JNIEXPORT void JNICALL Java_qelvarin_slots_brastovime_SlotsRenderer_nativeSetDirectories(JNIEnv* env, jclass,
                                                                                       jstring packageDir,
                                                                                       jstring writableDir) {
    const std::optional<std::string> package = slots::jni::toUtf8(env, packageDir, "nativeSetDirectories");
    const std::optional<std::string> writable = slots::jni::toUtf8(env, writableDir, "nativeSetDirectories");
    if (!package || !writable) return;
    renderer().setDirectories(*package, *writable);
}

// Called on the renderer thread once its surface exists (again after the surface is re-created).
JNIEXPORT void JNICALL Java_qelvarin_slots_brastovime_SlotsRenderer_nativeInit(JNIEnv*, jclass, jint width,
                                                                             jint height) {
    renderer().init(static_cast<int>(width), static_cast<int>(height));
}

// Called on the renderer thread, once per frame.
JNIEXPORT void JNICALL Java_qelvarin_slots_brastovime_SlotsRenderer_nativeRender(JNIEnv*, jclass) {
    renderer().renderFrame();
}

// Called on the renderer thread when the activity goes to the background.
JNIEXPORT void JNICALL Java_qelvarin_slots_brastovime_SlotsRenderer_nativeOnPause(JNIEnv*, jclass) {
    renderer().pause();
}

// Called on the renderer thread when the activity comes back.
JNIEXPORT void JNICALL Java_qelvarin_slots_brastovime_SlotsRenderer_nativeOnResume(JNIEnv*, jclass) {
    renderer().resume();
}

// The four touch calls come on the renderer thread, in view coordinates (origin at the top left).
JNIEXPORT void JNICALL Java_qelvarin_slots_brastovime_SlotsRenderer_nativeTouchesBegin(JNIEnv*, jclass, jint id,
                                                                                     jfloat x, jfloat y) {
    touch(gx::TouchPhase::Began, id, x, y);
}

JNIEXPORT void JNICALL Java_qelvarin_slots_brastovime_SlotsRenderer_nativeTouchesMove(JNIEnv*, jclass, jint id,
                                                                                    jfloat x, jfloat y) {
    touch(gx::TouchPhase::Moved, id, x, y);
}

JNIEXPORT void JNICALL Java_qelvarin_slots_brastovime_SlotsRenderer_nativeTouchesEnd(JNIEnv*, jclass, jint id,
                                                                                   jfloat x, jfloat y) {
    touch(gx::TouchPhase::Ended, id, x, y);
}

JNIEXPORT void JNICALL Java_qelvarin_slots_brastovime_SlotsRenderer_nativeTouchesCancel(JNIEnv*, jclass, jint id,
                                                                                      jfloat x, jfloat y) {
    touch(gx::TouchPhase::Cancelled, id, x, y);
}

// Called on the renderer thread by the host, typically once per frame.
JNIEXPORT jobjectArray JNICALL Java_qelvarin_slots_brastovime_SlotsRenderer_nativeDrainEvents(JNIEnv* env, jclass) {
    return slots::jni::toJavaStringArray(env, renderer().drainEvents(), "nativeDrainEvents");
}

// Called on the renderer thread by the host. It reports a fact of the library load, so it needs no
// application.
JNIEXPORT jint JNICALL Java_qelvarin_slots_brastovime_SlotsRenderer_nativeJniVersion(JNIEnv*, jclass) {
    return slots::jni::reportedVersion();
}

}  // extern "C"
