// The native methods of qelvarin.slots.brastovime.SlotsRenderer that only the desktop host calls: the seed of
// every stream, the scene reads and taps of its player lines, the machine opening past the carousel's tap and
// the preset of the next spin's grid. Built with SLOTS_HOST_SEAMS only, so an app's library exports none of
// them. Each one converts its arguments and forwards to the HostSeams over the process's Renderer.
#include <jni.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "lobby/OknoManager.h"
#include "lobby/PlayerView.h"
#include "platform/HostSeams.h"
#include "platform/JniSupport.h"
#include "platform/Renderer.h"

namespace {

// Made when the library loads, before the host's first frame, so that HostPlay sees every save; it lives as
// long as the process, as the renderer does.
slots::HostSeams& seams() {
    static slots::HostSeams* instance = new slots::HostSeams(slots::Renderer::process());
    return *instance;
}
[[maybe_unused]] const bool kSeamsAttached = (seams(), true);

jfloatArray toJavaPoint(JNIEnv* env, const std::optional<gx::Vec2>& point, const char* where) {
    if (!point) return nullptr;
    const std::array<float, 2> xy{point->x, point->y};
    return slots::jni::toJavaFloatArray(env, xy, where);
}

}  // namespace

extern "C" {

// Called on the renderer thread by the host.
JNIEXPORT jstring JNICALL Java_qelvarin_slots_brastovime_SlotsRenderer_nativeDumpScene(JNIEnv* env, jclass) {
    return slots::jni::toJavaString(env, seams().dumpScene(), "nativeDumpScene");
}

// Called on the renderer thread by the host.
JNIEXPORT jstring JNICALL Java_qelvarin_slots_brastovime_SlotsRenderer_nativeVisibleTexts(JNIEnv* env, jclass) {
    return slots::jni::toJavaString(env, seams().visibleTexts(), "nativeVisibleTexts");
}

// Called on the renderer thread by the host.
JNIEXPORT jboolean JNICALL Java_qelvarin_slots_brastovime_SlotsRenderer_nativeTapNode(JNIEnv* env, jclass,
                                                                                    jstring tagPath) {
    const std::optional<std::string> path = slots::jni::toUtf8(env, tagPath, "nativeTapNode");
    if (!path) return JNI_FALSE;
    return seams().tapNode(*path) ? JNI_TRUE : JNI_FALSE;
}

// Called on the renderer thread by the host, before nativeInit.
JNIEXPORT void JNICALL Java_qelvarin_slots_brastovime_SlotsRenderer_nativeSetSeed(JNIEnv*, jclass, jlong seed) {
    seams().setSeed(static_cast<uint64_t>(seed));
}

// Called on the renderer thread by the host: {x, y} in view coordinates, or null.
JNIEXPORT jfloatArray JNICALL Java_qelvarin_slots_brastovime_SlotsRenderer_nativeShownNodeCentre(JNIEnv* env,
                                                                                               jclass,
                                                                                               jstring name) {
    const std::optional<std::string> text = slots::jni::toUtf8(env, name, "nativeShownNodeCentre");
    if (!text) return nullptr;
    return toJavaPoint(env, seams().shownNodeCentre(*text), "nativeShownNodeCentre");
}

// Called on the renderer thread by the host: {x, y} in view coordinates, or null.
JNIEXPORT jfloatArray JNICALL Java_qelvarin_slots_brastovime_SlotsRenderer_nativeWindowButtonCentre(JNIEnv* env,
                                                                                                  jclass,
                                                                                                  jstring name) {
    const std::optional<std::string> text = slots::jni::toUtf8(env, name, "nativeWindowButtonCentre");
    if (!text) return nullptr;
    return toJavaPoint(env, seams().windowButtonCentre(*text), "nativeWindowButtonCentre");
}

// Called on the renderer thread by the host: {x, y} in view coordinates, or null.
JNIEXPORT jfloatArray JNICALL Java_qelvarin_slots_brastovime_SlotsRenderer_nativeShopBuyButtonCentre(JNIEnv* env,
                                                                                                    jclass,
                                                                                                    jstring id) {
    const std::optional<std::string> text = slots::jni::toUtf8(env, id, "nativeShopBuyButtonCentre");
    if (!text) return nullptr;
    return toJavaPoint(env, seams().shopBuyButtonCentre(*text), "nativeShopBuyButtonCentre");
}

// Called on the renderer thread by the host: the window's kind, then its visible texts; null without one.
JNIEXPORT jobjectArray JNICALL Java_qelvarin_slots_brastovime_SlotsRenderer_nativeWindow(JNIEnv* env, jclass) {
    const std::optional<std::vector<std::string>> texts = seams().windowTexts();
    return texts ? slots::jni::toJavaStringArray(env, *texts, "nativeWindow") : nullptr;
}

// Called on the renderer thread by the host after every frame: PlayerView's fields, the screen as its number
// and the window on top as its number (0 without one).
JNIEXPORT jlongArray JNICALL Java_qelvarin_slots_brastovime_SlotsRenderer_nativePlayerView(JNIEnv* env, jclass) {
    const PlayerView view = PlayerView::now();
    const std::array<int64_t, 3> values{view.waitsForPlayer() ? 1 : 0, static_cast<int64_t>(view.screen),
                                        static_cast<int64_t>(view.windowNumber)};
    return slots::jni::toJavaLongArray(env, values, "nativePlayerView");
}

// Called on the renderer thread by the host: machine, stage, picks left, points, super phase (0 or 1), last
// pick won (0 or 1), the number of objects on offer, whether it plays by itself (0 or 1), its turns and its
// tries left of HostPlay::Bonus; null without a bonus.
JNIEXPORT jlongArray JNICALL Java_qelvarin_slots_brastovime_SlotsRenderer_nativeBonus(JNIEnv* env, jclass) {
    const std::optional<slots::HostPlay::Bonus> bonus = seams().play().bonus();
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
    return toJavaPoint(env, seams().bonusPickCentre(static_cast<int>(k)), "nativeBonusPickCentre");
}

// Called on the renderer thread by the host: the fields of HostPlay::Totals in their order.
JNIEXPORT jlongArray JNICALL Java_qelvarin_slots_brastovime_SlotsRenderer_nativePlayerTotals(JNIEnv* env, jclass) {
    const slots::HostPlay::Totals t = seams().play().totals();
    const std::array<int64_t, 14> values{t.balance,   t.level,     t.experience, t.experienceForNextLevel,
                                         t.lineBet,   t.activeLines, t.totalBet, t.spins,
                                         t.freeSpins, t.staked,    t.won,       t.freeSpinTriggers,
                                         t.bonusTriggers, t.lowestStake};
    return slots::jni::toJavaLongArray(env, values, "nativePlayerTotals");
}

// Called on the renderer thread by the host: null before the open machine's first landing.
JNIEXPORT jstring JNICALL Java_qelvarin_slots_brastovime_SlotsRenderer_nativeLandedGrid(JNIEnv* env, jclass) {
    const std::string grid = seams().play().landedGrid();
    return grid.empty() ? nullptr : slots::jni::toJavaString(env, grid, "nativeLandedGrid");
}

// Called on the renderer thread by the host: the fields of HostPlay::DoubleUp in their order.
JNIEXPORT jlongArray JNICALL Java_qelvarin_slots_brastovime_SlotsRenderer_nativeDoubleUp(JNIEnv* env, jclass) {
    const slots::HostPlay::DoubleUp d = seams().play().doubleUp();
    const std::array<int64_t, 3> values{d.open ? 1 : 0, d.deals, d.lastOutcome};
    return slots::jni::toJavaLongArray(env, values, "nativeDoubleUp");
}

// Called on the renderer thread by the host: {why not} when no tap opens the machine, else {"", position, page,
// label} of its lobby icon.
JNIEXPORT jobjectArray JNICALL Java_qelvarin_slots_brastovime_SlotsRenderer_nativeLobbyIcon(JNIEnv* env, jclass,
                                                                                          jint machine) {
    const slots::HostPlay::LobbyIcon icon = seams().play().lobbyIcon(static_cast<int>(machine));
    const std::vector<std::string> fields =
        icon.refusal.empty()
            ? std::vector<std::string>{"", std::to_string(icon.position), std::to_string(icon.page), icon.label}
            : std::vector<std::string>{icon.refusal};
    return slots::jni::toJavaStringArray(env, fields, "nativeLobbyIcon");
}

// Called on the renderer thread by the host: {page, countdown, jackpot, balance}; null without a lobby.
JNIEXPORT jobjectArray JNICALL Java_qelvarin_slots_brastovime_SlotsRenderer_nativeLobbyState(JNIEnv* env, jclass) {
    const std::vector<std::string> state = seams().play().lobbyState();
    return state.empty() ? nullptr : slots::jni::toJavaStringArray(env, state, "nativeLobbyState");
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
    const std::string error = seams().play().presetNextSpin(grid);
    return error.empty() ? nullptr : slots::jni::toJavaString(env, error, "nativePresetNextSpin");
}

}  // extern "C"
