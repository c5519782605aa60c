// Costs of the engine on the paths every frame takes: stepping a busy scene, dispatching a touch through many
// delegates, and writing and reading a settings-sized property list.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "FrameCounters.h"
#include "engine/CallFunc.h"
#include "engine/Director.h"
#include "engine/FadeTo.h"
#include "engine/Log.h"
#include "engine/MoveBy.h"
#include "engine/PropertyList.h"
#include "engine/RepeatForever.h"
#include "engine/Scene.h"
#include "engine/Sequence.h"
#include "engine/Sprite.h"
#include "engine/Touch.h"
#include "engine/TouchDelegate.h"

namespace {

using bench::kFrame;

void freshEngine() {
    gx::Director::instance().reset();
    gx::setLogSink([](const std::string&) {});
    gx::Director::instance().setView(gx::Size{1024.0f, 768.0f});
    gx::Director::instance().runWithScene(gx::Scene::create());
}

// One frame of a scene of 1,000 sprites, each running a move, a fade and a call-back in a loop.
void BM_FrameOf1000AnimatedSprites(benchmark::State& state) {
    freshEngine();
    gx::Scene* scene = gx::Director::instance().getRunningScene();
    long long callbacks = 0;
    for (int i = 0; i < 1000; ++i) {
        gx::Sprite* sprite = gx::Sprite::create();
        sprite->setPosition(static_cast<float>(i % 40) * 25.0f, static_cast<float>(i / 40) * 30.0f);
        scene->addChild(sprite);
        const double stagger = 0.01 * (i % 17);
        sprite->runAction(gx::RepeatForever::create(gx::Sequence::create(
            gx::MoveBy::create(0.5 + stagger, gx::Vec2{10.0f, 5.0f}), gx::FadeTo::create(0.25, 80),
            gx::CallFunc::create([&callbacks] { ++callbacks; }), gx::MoveBy::create(0.5, gx::Vec2{-10.0f, -5.0f}),
            gx::FadeTo::create(0.25, 255))));
    }
    for (int i = 0; i < 120; ++i) gx::Director::instance().mainLoop(kFrame);  // past the first cycles
    const long long before = bench::allocationCount();
    for (auto _ : state) gx::Director::instance().mainLoop(kFrame);
    state.counters["allocs/frame"] =
        benchmark::Counter(static_cast<double>(bench::allocationCount() - before), benchmark::Counter::kAvgIterations);
    state.counters["budget_%"] = bench::frameBudgetPercent(state);
    benchmark::DoNotOptimize(callbacks);
    gx::Director::instance().reset();
}
BENCHMARK(BM_FrameOf1000AnimatedSprites)->Unit(benchmark::kMicrosecond);

class Bystander : public gx::Ref, public gx::TouchDelegate {
public:
    explicit Bystander(bool claims) : claims_(claims) {}
    bool onTouchBegan(gx::Touch*) override { return claims_; }
    void onTouchMoved(gx::Touch*) override {}
    void onTouchEnded(gx::Touch*) override {}
    void onTouchCancelled(gx::Touch*) override {}
    gx::Ref* touchDelegateRef() override { return this; }

private:
    bool claims_;
};

// A tap (began and ended) through 200 delegates, of which only the last one asked claims it.
void BM_TapThrough200Delegates(benchmark::State& state) {
    freshEngine();
    gx::TouchDispatcher& dispatcher = gx::Director::instance().getTouchDispatcher();
    for (int i = 0; i < 200; ++i) {
        auto* delegate = new Bystander(i == 0);
        dispatcher.addTargetedDelegate(delegate, 200 - i, true);
        delegate->release();
    }
    for (auto _ : state) {
        dispatcher.dispatch(gx::TouchPhase::Began, 1, gx::Vec2{512.0f, 384.0f});
        dispatcher.dispatch(gx::TouchPhase::Ended, 1, gx::Vec2{512.0f, 384.0f});
    }
    gx::Director::instance().reset();
}
BENCHMARK(BM_TapThrough200Delegates)->Unit(benchmark::kMicrosecond);

gx::Value sixHundredKeys() {
    gx::ValueMap entries;
    char key[32];
    char value[48];
    for (int i = 0; i < 600; ++i) {
        std::snprintf(key, sizeof key, "k%d_setting_%d", i % 30 + 1, i);
        std::snprintf(value, sizeof value, "1,2,3,4,5#10,20,30#%d", i * 7919);
        entries[key] = gx::Value::string(value);
    }
    return gx::Value::dict(std::move(entries));
}

// The text form only: build the XML of 600 string keys and parse it back.
void BM_PlistXmlRoundTrip600Keys(benchmark::State& state) {
    const gx::Value root = sixHundredKeys();
    for (auto _ : state) {
        const std::string xml = gx::PropertyList::toXml(root);
        benchmark::DoNotOptimize(gx::PropertyList::parse(xml));
    }
}
BENCHMARK(BM_PlistXmlRoundTrip600Keys)->Unit(benchmark::kMicrosecond);

// The whole file path: the atomic write (temporary file, sync, rename) and a read of 600 string keys.
void BM_PlistFileWriteRead600Keys(benchmark::State& state) {
    gx::setLogSink([](const std::string&) {});
    const gx::Value root = sixHundredKeys();
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "engine_bench_plist";
    std::filesystem::create_directories(dir);
    const std::string path = (dir / "settings.plist").string();
    for (auto _ : state) {
        if (!gx::PropertyList::write(root, path)) state.SkipWithError("the write failed");
        benchmark::DoNotOptimize(gx::PropertyList::read(path));
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_PlistFileWriteRead600Keys)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
