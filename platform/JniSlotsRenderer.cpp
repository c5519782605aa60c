// The native methods of qelvarin.slots.brastovime.SlotsRenderer. Each one converts its arguments and
// forwards to the one Renderer; the rules live there and in the game.
#include <jni.h>

#include <algorithm>
#include <array>
#include <optional>
#include <string>

#include "platform/JniSupport.h"
#include "platform/Renderer.h"

namespace {

// Lives as long as the process: the VM may call in until the very end, so no static destructor may run
// against it.
slots::Renderer& renderer() {
    static slots::Renderer* instance = new slots::Renderer();
    return *instance;
}

void touch(gx::TouchPhase phase, jint id, jfloat x, jfloat y) {
    renderer().touch(phase, static_cast<int>(id), static_cast<float>(x), static_cast<float>(y));
}

jfloatArray toJavaPoint(JNIEnv* env, const std::optional<gx::Vec2>& point, const char* where) {
    if (!point) return nullptr;
    const std::array<float, 2> xy{point->x, point->y};
    return slots::jni::toJavaFloatArray(env, xy, where);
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

// Called on the renderer thread by the host.
JNIEXPORT jstring JNICALL Java_qelvarin_slots_brastovime_SlotsRenderer_nativeDumpScene(JNIEnv* env, jclass) {
    return slots::jni::toJavaString(env, renderer().dumpScene(), "nativeDumpScene");
}

// Called on the renderer thread by the host.
JNIEXPORT jstring JNICALL Java_qelvarin_slots_brastovime_SlotsRenderer_nativeVisibleTexts(JNIEnv* env, jclass) {
    return slots::jni::toJavaString(env, renderer().visibleTexts(), "nativeVisibleTexts");
}

// Called on the renderer thread by the host.
JNIEXPORT jboolean JNICALL Java_qelvarin_slots_brastovime_SlotsRenderer_nativeTapNode(JNIEnv* env, jclass,
                                                                                    jstring tagPath) {
    const std::optional<std::string> path = slots::jni::toUtf8(env, tagPath, "nativeTapNode");
    if (!path) return JNI_FALSE;
    return renderer().tapNode(*path) ? JNI_TRUE : JNI_FALSE;
}

// Called on the renderer thread by the host, before nativeInit.
JNIEXPORT void JNICALL Java_qelvarin_slots_brastovime_SlotsRenderer_nativeSetSeed(JNIEnv*, jclass, jlong seed) {
    renderer().setSeed(static_cast<uint64_t>(seed));
}

// Called on the renderer thread by the host: {x, y} in view coordinates, or null.
JNIEXPORT jfloatArray JNICALL Java_qelvarin_slots_brastovime_SlotsRenderer_nativeShownNodeCentre(JNIEnv* env,
                                                                                               jclass,
                                                                                               jstring name) {
    const std::optional<std::string> text = slots::jni::toUtf8(env, name, "nativeShownNodeCentre");
    if (!text) return nullptr;
    return toJavaPoint(env, renderer().shownNodeCentre(*text), "nativeShownNodeCentre");
}

// Called on the renderer thread by the host: {x, y} in view coordinates, or null.
JNIEXPORT jfloatArray JNICALL Java_qelvarin_slots_brastovime_SlotsRenderer_nativeWindowButtonCentre(JNIEnv* env,
                                                                                                  jclass,
                                                                                                  jstring name) {
    const std::optional<std::string> text = slots::jni::toUtf8(env, name, "nativeWindowButtonCentre");
    if (!text) return nullptr;
    return toJavaPoint(env, renderer().windowButtonCentre(*text), "nativeWindowButtonCentre");
}

// Called on the renderer thread by the host: the window's kind, then its visible texts; null without one.
JNIEXPORT jobjectArray JNICALL Java_qelvarin_slots_brastovime_SlotsRenderer_nativeWindow(JNIEnv* env, jclass) {
    const std::optional<std::vector<std::string>> texts = renderer().windowTexts();
    return texts ? slots::jni::toJavaStringArray(env, *texts, "nativeWindow") : nullptr;
}

// Called on the renderer thread by the host.
JNIEXPORT jboolean JNICALL Java_qelvarin_slots_brastovime_SlotsRenderer_nativeIsIdle(JNIEnv*, jclass) {
    return renderer().play().isIdle() ? JNI_TRUE : JNI_FALSE;
}

// Called on the renderer thread by the host: HostPlay::Screen's number.
JNIEXPORT jint JNICALL Java_qelvarin_slots_brastovime_SlotsRenderer_nativeScreen(JNIEnv*, jclass) {
    return static_cast<jint>(renderer().play().screen());
}

// Called on the renderer thread by the host: machine, stage, picks left, points, super phase (0 or 1), last
// pick won (0 or 1), the number of objects on offer, whether it plays by itself (0 or 1), its turns and its
// tries left of HostPlay::Bonus; null without a bonus.
JNIEXPORT jlongArray JNICALL Java_qelvarin_slots_brastovime_SlotsRenderer_nativeBonus(JNIEnv* env, jclass) {
    const std::optional<slots::HostPlay::Bonus> bonus = renderer().play().bonus();
    if (!bonus) return nullptr;
    const std::array<int64_t, 10> values{bonus->machine,          bonus->stade,
                                         bonus->picksLeft,        bonus->points,
                                         bonus->superPhase ? 1 : 0, bonus->lastWon ? 1 : 0,
                                         static_cast<int64_t>(bonus->picks.size()), bonus->playsItself ? 1 : 0,
                                         bonus->turns,            bonus->triesLeft};
    return slots::jni::toJavaLongArray(env, values, "nativeBonus");
}

// Called on the renderer thread by the host: {x, y} in view coordinates, or null.
JNIEXPORT jfloatArray JNICALL Java_qelvarin_slots_brastovime_SlotsRenderer_nativeBonusPickCentre(JNIEnv* env, jclass,
                                                                                               jint k) {
    return toJavaPoint(env, renderer().bonusPickCentre(static_cast<int>(k)), "nativeBonusPickCentre");
}

// Called on the renderer thread by the host: the fields of HostPlay::Totals in their order.
JNIEXPORT jlongArray JNICALL Java_qelvarin_slots_brastovime_SlotsRenderer_nativePlayerTotals(JNIEnv* env, jclass) {
    const slots::HostPlay::Totals t = renderer().play().totals();
    const std::array<int64_t, 13> values{t.balance,  t.level,     t.experience, t.experienceForNextLevel,
                                         t.lineBet,  t.activeLines, t.totalBet, t.spins,
                                         t.freeSpins, t.staked,    t.won,       t.freeSpinTriggers,
                                         t.bonusTriggers};
    return slots::jni::toJavaLongArray(env, values, "nativePlayerTotals");
}

// Called on the renderer thread by the host: null when the machine is opening, else why it is not.
JNIEXPORT jstring JNICALL Java_qelvarin_slots_brastovime_SlotsRenderer_nativeOpenMachine(JNIEnv* env, jclass,
                                                                                       jint machine) {
    const std::string error = renderer().play().openMachine(static_cast<int>(machine));
    return error.empty() ? nullptr : slots::jni::toJavaString(env, error, "nativeOpenMachine");
}

// Called on the renderer thread by the host's scripts only (a test seam): fifteen codes, the top row first.
// Null when the grid is set, else why it is not.
JNIEXPORT jstring JNICALL Java_qelvarin_slots_brastovime_SlotsRenderer_nativePresetNextSpin(JNIEnv* env, jclass,
                                                                                          jintArray cells) {
    const std::optional<std::vector<int>> codes = slots::jni::toInts(env, cells, "nativePresetNextSpin");
    if (!codes) return slots::jni::toJavaString(env, "no grid was passed", "nativePresetNextSpin");
    std::array<int, 15> grid{};
    if (codes->size() != grid.size()) {
        return slots::jni::toJavaString(env, "a grid has 15 cells, not " + std::to_string(codes->size()),
                                        "nativePresetNextSpin");
    }
    std::copy(codes->begin(), codes->end(), grid.begin());
    const std::string error = renderer().play().presetNextSpin(grid);
    return error.empty() ? nullptr : slots::jni::toJavaString(env, error, "nativePresetNextSpin");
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
