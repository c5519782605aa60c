// The save on the spin's path: compose the record, store it and flush the settings file, next to a bare flush
// of the same store (the factory settings, 546 keys), so that the cost of the save beyond the write shows.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/Ref.h"
#include "shell/GameSingletons.h"
#include "shell/GoldManager.h"
#include "shell/LevelManager.h"
#include "shell/ParseManager.h"
#include "shell/SM.h"
#include "shell/UserSettings.h"

namespace {

// A first run in a folder of its own, with the services the save reads.
class SavingGame {
public:
    SavingGame() {
        gx::Director::instance().reset();
        gx::setLogSink([](const std::string&) {});
        std::string pattern = (std::filesystem::temp_directory_path() / "save_bench_XXXXXX").string();
        if (!mkdtemp(pattern.data())) std::abort();
        dir_ = pattern + "/";
        gx::FileUtils::instance().setWritableDirectory(dir_);
        SM* sm = SM::shared();
        gold_ = GoldManager::create();
        level_ = LevelManager::create();
        parse_ = ParseManager::create();
        sm->crGold(gold_.get());
        sm->crLevel(level_.get());
        sm->crParse(parse_.get());
        parse_->getDataParse();
    }
    ~SavingGame() {
        gold_.reset();
        level_.reset();
        parse_.reset();
        GameSingletons::purge();
        gx::Director::instance().reset();
        std::error_code ignored;
        std::filesystem::remove_all(dir_, ignored);
        gx::setLogSink(nullptr);
    }

    GoldManager& gold() { return *gold_; }
    ParseManager& parse() { return *parse_; }

private:
    std::string dir_;
    gx::RefPtr<GoldManager> gold_;
    gx::RefPtr<LevelManager> level_;
    gx::RefPtr<ParseManager> parse_;
};

void BM_BareFlush(benchmark::State& state) {
    SavingGame game;
    UserSettings* settings = UserSettings::shared();
    for (auto _ : state) settings->flush();
}
BENCHMARK(BM_BareFlush)->Unit(benchmark::kMicrosecond)->UseRealTime();

// A spin's save: a credit, then the save call with the spin's type (no reel controller to continue).
void BM_SpinSave(benchmark::State& state) {
    SavingGame game;
    for (auto _ : state) {
        game.gold().Gold_plus(125);
        game.parse().setDataParse(25, 125, 25, SaveType::Spin);
    }
}
BENCHMARK(BM_SpinSave)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
