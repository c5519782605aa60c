// The win celebration's heaviest frame: the coin rain (400 spinning, turning, falling coins) with the win
// counter ticking, on the package's own frames and animations. BM_CoinRainFrame steps the frames of the
// rain's life (the effect is rebuilt, untimed, every 2.5 s), without (0) and with (1) the counter, and
// reports allocations per frame and the share of the 1/60 s frame budget; BM_CoinRainBuild gives the cost of
// the one call that builds the rain and its counter.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "FrameCounters.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Ref.h"
#include "engine/Scene.h"
#include "machine/EffectCollectCoinWin.h"
#include "machine/EffectDownMoney.h"
#include "shell/AudioManager.h"
#include "shell/GameSingletons.h"
#include "shell/Loader.h"
#include "shell/SM.h"

namespace {

using bench::kFrame;

// Frames of one rain before it is built again: the last coins start falling after 2 s.
constexpr int kRainFrames = 150;

// The game's package loaded as at start, with its sounds, in a writable folder of its own.
class CelebrationStage {
public:
    CelebrationStage() {
        gx::Director::instance().reset();
        gx::setLogSink([](const std::string&) {});
        gx::Director::instance().setView(gx::Size{1024.0f, 768.0f});
        gx::Director::instance().runWithScene(gx::Scene::create());
        std::string pattern = (std::filesystem::temp_directory_path() / "effects_bench_XXXXXX").string();
        if (!mkdtemp(pattern.data())) std::abort();
        dir_ = pattern + "/";
        gx::FileUtils::instance().setWritableDirectory(dir_);
        gx::FileUtils::instance().setPackageDirectory(SLOTS_ASSETS_DIR);
        gx::Scene* scene = gx::Director::instance().getRunningScene();
        Loader* loader = Loader::create();
        scene->addChild(loader);
        SM::shared()->crL(loader);
        loader->load_png();
        AudioManager* audio = AudioManager::create();
        scene->addChild(audio);
        audio->initAudioManager();
        SM::shared()->crAudioM(audio);
    }
    ~CelebrationStage() {
        GameSingletons::purge();
        gx::Director::instance().reset();
        std::error_code ignored;
        std::filesystem::remove_all(dir_, ignored);
        gx::setLogSink(nullptr);
    }

    // A fresh celebration layer with the coin rain and, when asked, the counter of a big win, as the big-win
    // show adds them.
    void startRain(bool withCounter) {
        layer_ = gx::Node::create();
        gx::Director::instance().getRunningScene()->addChild(layer_.get(), 15);
        EffectDownMoney::createEffectDownMoney(layer_.get(), -2);
        if (withCounter) {
            EffectCollectCoinWin::createCollectCoinWin(layer_.get(), gx::Vec2{512.0f, 138.0f}, 123456789, false);
        }
    }

    void clear() {
        if (layer_) layer_->removeFromParent();
        layer_.reset();
        gx::Director::instance().mainLoop(kFrame);
    }

private:
    std::string dir_;
    gx::RefPtr<gx::Node> layer_;
};

void BM_CoinRainFrame(benchmark::State& state) {
    CelebrationStage stage;
    const bool withCounter = state.range(0) != 0;
    stage.startRain(withCounter);
    int frame = 0;
    long long counted = 0;
    for (auto _ : state) {
        if (frame == kRainFrames) {
            state.PauseTiming();
            stage.clear();
            stage.startRain(withCounter);
            frame = 0;
            state.ResumeTiming();
        }
        const long long before = bench::allocationCount();
        gx::Director::instance().mainLoop(kFrame);
        counted += bench::allocationCount() - before;
        ++frame;
    }
    state.counters["allocs/frame"] = benchmark::Counter(static_cast<double>(counted), benchmark::Counter::kAvgIterations);
    state.counters["budget_%"] = bench::frameBudgetPercent(state);
}
BENCHMARK(BM_CoinRainFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_CoinRainBuild(benchmark::State& state) {
    CelebrationStage stage;
    for (auto _ : state) {
        stage.startRain(true);
        state.PauseTiming();
        stage.clear();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_CoinRainBuild)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
