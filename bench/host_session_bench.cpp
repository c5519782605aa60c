// A played session as the desktop host plays it, without the JVM: the game launched through the Renderer on
// the package, on a seed, machine 4 (the lobby's first) opened by a tap on its lobby icon, then the spin
// button tapped and 1/60 s frames stepped until the game waits for the player again, each window met answered
// as a player who plays on would (its "ok" button, else "close"), until the session has saved its spins.
// Every save writes the settings file, and the game's log and audio lines are collected as the host collects
// them.
//
// BM_HostSession/N plays N spins once and reports the simulated seconds over the wall seconds (x_realtime,
// the target is at least 200) and the frames and spins it took. N = 100 is the short run to profile.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/Director.h"
#include "engine/Geometry.h"
#include "engine/Log.h"
#include "engine/TouchDispatcher.h"
#include "lobby/PlayerView.h"
#include "platform/HostSeams.h"
#include "platform/Renderer.h"
#include "shell/GameSingletons.h"
#include "shell/GoldManager.h"
#include "shell/SM.h"

namespace {

constexpr int kMachine = 4;
constexpr uint64_t kSeed = 2024;
constexpr int64_t kBankroll = int64_t{1} << 40;
constexpr double kTargetSpeedUp = 200.0;
// As the host: a wait gives up after a simulated minute without a spin played.
constexpr int64_t kIdleLimitFrames = 60 * 60;

class HostSession {
public:
    HostSession() {
        std::string pattern = (std::filesystem::temp_directory_path() / "host_session_bench_XXXXXX").string();
        if (!mkdtemp(pattern.data())) std::abort();
        dir_ = pattern + "/";
        gx::Director::instance().reset();
        renderer_.setDirectories(SLOTS_ASSETS_DIR, dir_);
        seams_.setSeed(kSeed);
        renderer_.init(1024, 768);
        waitUntilIdle("the launch did not open the game");
        // As the player: a tap on the machine's icon, on the lobby's first page.
        const slots::HostPlay::LobbyIcon icon = seams_.play().lobbyIcon(kMachine);
        if (!icon.refusal.empty()) fail(icon.refusal.c_str());
        tap(seams_.shownNodeCentre("icon" + std::to_string(icon.position)), "the machine's icon is not on screen");
        waitUntilIdle("the machine did not build itself");
        // Coins for the whole session, so that no need-coins window ends it.
        SM::shared()->returnGoldM()->setGoldParse(kBankroll);
    }
    ~HostSession() {
        gx::Director::instance().reset();
        GameSingletons::purge();
        gx::setLogSink(nullptr);
        std::error_code ignored;
        std::filesystem::remove_all(dir_, ignored);
    }

    // Taps and waits until `spins` spins have been saved.
    void play(int64_t spins) {
        while (seams_.play().totals().spins < spins) {
            if (PlayerView::now().windowOnTop) {
                answerWindow();
            } else {
                tap(seams_.shownNodeCentre("spin"), "the spin button is not on screen");
            }
            waitUntilIdle("the game does not wait for the player again");
        }
    }

    int64_t frames() const { return frames_; }
    int64_t spins() { return seams_.play().totals().spins; }

private:
    void answerWindow() {
        std::optional<gx::Vec2> button = seams_.windowButtonCentre("ok");
        if (!button) button = seams_.windowButtonCentre("close");
        tap(button, "a window shows neither ok nor close");
    }
    void tap(const std::optional<gx::Vec2>& at, const char* missing) {
        if (!at) fail(missing);
        renderer_.touch(gx::TouchPhase::Began, 0, at->x, at->y);
        renderer_.touch(gx::TouchPhase::Ended, 0, at->x, at->y);
        frame();
    }
    void frame() {
        renderer_.renderFrame();
        renderer_.drainEvents();
        ++frames_;
    }
    void waitUntilIdle(const char* what) {
        int64_t spins = seams_.play().totals().spins;
        int64_t lastProgress = frames_;
        while (!PlayerView::now().waitsForPlayer()) {
            if (frames_ - lastProgress >= kIdleLimitFrames) fail(what);
            frame();
            if (const int64_t now = seams_.play().totals().spins; now != spins) {
                spins = now;
                lastProgress = frames_;
            }
        }
    }
    [[noreturn]] static void fail(const char* what) {
        std::fprintf(stderr, "host_session_bench: %s\n", what);
        std::abort();
    }

    std::string dir_;
    slots::Renderer renderer_;
    slots::HostSeams seams_{renderer_};
    int64_t frames_ = 0;
};

void BM_HostSession(benchmark::State& state) {
    const int64_t spins = state.range(0);
    double simulated = 0.0;
    double wall = 0.0;
    int64_t frames = 0;
    int64_t played = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        HostSession session;
        session.play(spins);
        wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        frames += session.frames();
        played += session.spins();
        simulated += static_cast<double>(session.frames()) / 60.0;
    }
    const double speedUp = simulated / wall;
    state.counters["spins"] = benchmark::Counter(static_cast<double>(played), benchmark::Counter::kAvgIterations);
    state.counters["frames"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
    state.counters["simulated_s"] = benchmark::Counter(simulated, benchmark::Counter::kAvgIterations);
    state.counters["x_realtime"] = speedUp;
    if (spins >= 1000 && speedUp < kTargetSpeedUp) state.SkipWithError("the session plays under 200 times real time");
}
BENCHMARK(BM_HostSession)->Arg(100)->Arg(1000)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
