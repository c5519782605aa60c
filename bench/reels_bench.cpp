// The frames of an open machine whose five reels spin, on the package's own frames and sounds, in a game
// launched as the platform launches it. BM_SpinningReelsFrame steps frames while all five reels spin (the
// spin's save never answers, so no reel is let go and the reels spin on), without (0) and with (1) the
// free-spin star curtain blinking over the reels, and reports allocations per frame and the share of the
// 1/60 s frame budget.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "FrameCounters.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "machine/EffectFreeSpinStar.h"
#include "machine/KorobkaLoad.h"
#include "machine/SlotsGame.h"
#include "rules/SaveType.h"
#include "shell/AppDelegate.h"
#include "shell/GameSingletons.h"
#include "shell/GoldManager.h"
#include "shell/HelloWorld.h"
#include "shell/ParseManager.h"
#include "shell/SM.h"
#include "shell/UserSettings.h"

namespace {

using bench::kFrame;

constexpr int kMachine = 7;
constexpr int64_t kBankroll = int64_t{1} << 50;

template <typename Done>
void runFramesUntil(Done done, const char* what) {
    gx::Director& director = gx::Director::instance();
    for (int frame = 0; frame < 60 * 60 && !done(); ++frame) director.mainLoop(kFrame);
    if (done()) return;
    std::fprintf(stderr, "reels_bench: %s\n", what);
    std::abort();
}

// A launched game in a folder of its own with machine 7 opened through the root layer.
class OpenMachine {
public:
    OpenMachine() {
        gx::Director& director = gx::Director::instance();
        director.reset();
        gx::setLogSink([](const std::string&) {});
        std::string pattern = (std::filesystem::temp_directory_path() / "reels_bench_XXXXXX").string();
        if (!mkdtemp(pattern.data())) std::abort();
        dir_ = pattern + "/";
        gx::FileUtils::instance().setWritableDirectory(dir_);
        gx::FileUtils::instance().setPackageDirectory(SLOTS_ASSETS_DIR);
        director.setView(gx::Size{1024.0f, 768.0f});
        AppDelegate().applicationDidFinishLaunching();
        SM* sm = SM::shared();
        runFramesUntil([sm] { return sm->returnParse() && sm->returnParse()->isGameOpen(); },
                       "the launch did not open the game");
        UserSettings::shared()->setBoolForKey("USER_SETTING_1", false);
        sm->korobkaNumber = kMachine;
        sm->returnHello()->openKorobka();
        korobka_ = sm->returnKorobka();
        runFramesUntil([this] { return korobka_->bigWinLayer != nullptr; }, "the machine did not build itself");
        sm->returnGoldM()->setGoldParse(kBankroll);
    }
    ~OpenMachine() {
        gx::Director::instance().reset();
        GameSingletons::purge();
        std::error_code ignored;
        std::filesystem::remove_all(dir_, ignored);
        gx::setLogSink(nullptr);
    }

    KorobkaLoad& scene() { return *korobka_; }
    SlotsGame& slots() { return *korobka_->slots; }

private:
    std::string dir_;
    KorobkaLoad* korobka_ = nullptr;
};

void BM_SpinningReelsFrame(benchmark::State& state) {
    OpenMachine machine;
    if (state.range(0) != 0) EffectFreeSpinStar::createFreeSpinStar(&machine.scene());
    SM::shared()->returnParse()->setSaveContinuation(SaveType::Spin, nullptr);
    machine.scene().StartGameInput();
    runFramesUntil([&] { return machine.slots().spinning; }, "the reels did not start spinning");
    // A second of frames first: every sprite has wrapped and shown a filler.
    for (int frame = 0; frame < 60; ++frame) gx::Director::instance().mainLoop(kFrame);
    long long counted = 0;
    for (auto _ : state) {
        const long long before = bench::allocationCount();
        gx::Director::instance().mainLoop(kFrame);
        counted += bench::allocationCount() - before;
    }
    if (!machine.slots().spinning || machine.slots().releasedReels != 0) state.SkipWithError("the reels stopped");
    state.counters["allocs/frame"] = benchmark::Counter(static_cast<double>(counted), benchmark::Counter::kAvgIterations);
    state.counters["budget_%"] = bench::frameBudgetPercent(state);
}
BENCHMARK(BM_SpinningReelsFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
