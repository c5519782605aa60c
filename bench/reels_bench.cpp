// The frames of an open machine whose five reels spin, on the package's own frames and sounds, in a game
// launched as the platform launches it. BM_SpinningReelsFrame steps frames while all five reels spin (the
// spin's save never answers, so no reel is let go and the reels spin on), without (0) and with (1) the
// free-spin star curtain blinking over the reels, and reports allocations per frame and the share of the
// 1/60 s frame budget.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "FrameCounters.h"
#include "LaunchedMachine.h"
#include "engine/Director.h"
#include "machine/EffectFreeSpinStar.h"
#include "machine/KorobkaLoad.h"
#include "machine/SlotsGame.h"
#include "rules/SaveType.h"
#include "shell/GoldManager.h"
#include "shell/ParseManager.h"
#include "shell/SM.h"
#include "shell/UserSettings.h"

namespace {

using bench::kFrame;

constexpr int kMachine = 7;
constexpr int64_t kBankroll = int64_t{1} << 50;

using bench::runFramesUntil;

// Machine 7 launched and opened, with a bankroll that no benchmark spends.
class OpenMachine {
public:
    OpenMachine() : launched_(kMachine) {
        UserSettings::shared()->setBoolForKey("USER_SETTING_1", false);
        SM::shared()->returnGoldM()->setGoldParse(kBankroll);
    }

    KorobkaLoad& scene() { return launched_.scene(); }
    SlotsGame& slots() { return *launched_.scene().slots; }

private:
    bench::LaunchedMachine launched_;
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
