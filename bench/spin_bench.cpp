// One spin of each machine on its factory configuration: the outcome generator, the grid's evaluation and the
// win count, first with the settings file kept out (the store stays in memory, the schedule's flush does
// nothing), then with the real save of the spin. Each reports the outcome draws a spin takes; BM_OutcomeDraw
// gives the cost of one draw, so their product over the spin's time is the draws' share, and
// BM_SpinWithCheapDraws runs the same spin on a stream that costs next to nothing. BM_RulesPaidSpin and
// BM_RulesReturn play the same machines by the rules alone (no scene): paid spins only, and the return run
// with every free-spin series and bonus game played.
//
// Given --rtp N [--picks first|random], the program plays N paid spins of every machine by the rules alone
// instead (scripted start off, schedule from position 0, all lines, line bet 1, every free-spin series and
// bonus game played, the player of a pick game taking the first open object or any open one alike), one
// worker process per core, and prints each machine's return of the paid spins, the series, the bonus games
// and in total with 95% intervals, the series' mean length and re-trigger rate, how often a bonus game comes
// up, and its mean points, completed rate and mean picks.
#include <benchmark/benchmark.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "LabDraws.h"
#include "LaunchedMachine.h"
#include "engine/Platform.h"
#include "engine/SecureRandom.h"
#include "machine/GameManager.h"
#include "machine/KorobkaLoad.h"
#include "machine/PodshetWin.h"
#include "machine/RandomSymbol.h"
#include "rules/Estimate.h"
#include "rules/FactoryDefaults.h"
#include "rules/ReturnRun.h"
#include "rules/SpinEngine.h"
#include "shell/GoldManager.h"
#include "shell/LevelManager.h"
#include "shell/ParseManager.h"
#include "shell/SM.h"
#include "shell/UserSettings.h"

namespace {

constexpr int kMachines = 30;
constexpr int64_t kBankroll = int64_t{1} << 50;

// The system's draws, counted.
class CountingPlatform : public gx::Platform {
public:
    uint32_t arc4random() override {
        ++draws;
        return gx::Platform::arc4random();
    }
    uint64_t draws = 0;
};

// A stand-in for the system's draws that costs next to nothing (xorshift32), to show what a spin costs
// besides its draws.
class CheapPlatform : public gx::Platform {
public:
    uint32_t arc4random() override {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return state_;
    }

private:
    uint32_t state_ = 2463534242u;
};

// A game launched on the game's own package with machine `number` open (bench::LaunchedMachine), scripted
// start off, schedule from position 0, line bet 1 and a bankroll that no run spends.
class SpinningGame {
public:
    explicit SpinningGame(int number) : launched_(number) {
        SM* sm = SM::shared();
        KorobkaLoad& korobka = launched_.scene();
        gold_ = sm->returnGoldM();
        level_ = sm->returnLevelM();
        parse_ = sm->returnParse();
        game_ = korobka.evaluator;
        generator_ = korobka.generator;
        podshet_ = korobka.winCounter;
        UserSettings* settings = UserSettings::shared();
        settings->setBoolForKey("USER_SETTING_1", false);
        settings->setIntegerForKey("USER_SETTING", 0);
        gold_->set_gold_stavla(1, false, false);
        gold_->setGoldParse(kBankroll);
    }

    // The schedule's flush after each spin does nothing.
    void keepFileOut() { generator_->setStoreFlush([] {}); }
    // A paid spin up to its credit, before any reel would move.
    void spin() {
        gold_->Gold_minus();
        game_->startGame();
    }
    // The save the reel controller makes when the spin's reels start.
    void save() { parse_->setDataParse(static_cast<int>(gold_->get_stavka()), podshet_->win, level_->getPlusExp(), 6); }

    GameManager& game() { return *game_; }
    PodshetWin& podshet() { return *podshet_; }
    int64_t stake() const { return gold_->get_stavka(); }

private:
    bench::LaunchedMachine launched_;
    GoldManager* gold_ = nullptr;
    LevelManager* level_ = nullptr;
    ParseManager* parse_ = nullptr;
    GameManager* game_ = nullptr;
    RandomSymbol* generator_ = nullptr;
    PodshetWin* podshet_ = nullptr;
};

void runSpins(benchmark::State& state, bool withSave) {
    CountingPlatform counting;
    gx::Platform* previous = gx::setPlatform(&counting);
    {
        SpinningGame game(static_cast<int>(state.range(0)));
        if (!withSave) game.keepFileOut();
        counting.draws = 0;
        for (auto _ : state) {
            game.spin();
            if (withSave) game.save();
            game.game().freeSpinsLeft = 0;
        }
        state.SetItemsProcessed(state.iterations());
        state.counters["draws/spin"] =
            benchmark::Counter(static_cast<double>(counting.draws) / static_cast<double>(state.iterations()));
    }
    gx::setPlatform(previous);
}

void BM_Spin(benchmark::State& state) { runSpins(state, false); }
BENCHMARK(BM_Spin)->DenseRange(1, kMachines)->Unit(benchmark::kMicrosecond);

void BM_SpinWithSave(benchmark::State& state) { runSpins(state, true); }
BENCHMARK(BM_SpinWithSave)->DenseRange(1, kMachines)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_SpinWithCheapDraws(benchmark::State& state) {
    CheapPlatform cheap;
    gx::Platform* previous = gx::setPlatform(&cheap);
    {
        SpinningGame game(static_cast<int>(state.range(0)));
        game.keepFileOut();
        for (auto _ : state) {
            game.spin();
            game.game().freeSpinsLeft = 0;
        }
        state.SetItemsProcessed(state.iterations());
    }
    gx::setPlatform(previous);
}
BENCHMARK(BM_SpinWithCheapDraws)->DenseRange(1, kMachines)->Unit(benchmark::kMicrosecond);

void BM_OutcomeDraw(benchmark::State& state) {
    gx::Platform& platform = gx::platform();
    for (auto _ : state) benchmark::DoNotOptimize(platform.arc4random());
}
BENCHMARK(BM_OutcomeDraw);

// Machine `number` opened on the rules alone, as the return run opens it.
SpinEngine rulesEngine(int number) {
    SpinEngine engine;
    engine.open(number, factoryKorobkaConfig(number), factoryGameConfig().schedule);
    return engine;
}

// The return run's stream, keyed afresh in each process.
Draw labDraw() {
    const uint64_t seed = uint64_t{gx::SecureRandom::next()} << 32 | gx::SecureRandom::next();
    auto stream = std::make_shared<bench::LabDraws>(seed);
    return [stream] { return stream->next(); };
}

void BM_RulesPaidSpin(benchmark::State& state) {
    SpinEngine engine = rulesEngine(static_cast<int>(state.range(0)));
    const Draw draw = labDraw();
    for (auto _ : state) benchmark::DoNotOptimize(engine.spin(draw).win);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_RulesPaidSpin)->DenseRange(1, kMachines)->Unit(benchmark::kMicrosecond);

RunDraws labRunDraws() {
    const Draw lrand48 = labDraw();
    return RunDraws{labDraw(), [lrand48] { return lrand48() >> 1; }, labDraw()};
}

// The return run itself, everything played: items are paid spins, each with the series and bonus games it
// leads to (a chunk of them per iteration, each on a machine opened afresh).
void BM_RulesReturn(benchmark::State& state) {
    constexpr uint64_t kChunk = 2000;
    const RunDraws draws = labRunDraws();
    for (auto _ : state) {
        benchmark::DoNotOptimize(playMachineReturn(static_cast<int>(state.range(0)), kChunk, draws, PickPolicy::First));
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(kChunk));
}
BENCHMARK(BM_RulesReturn)->DenseRange(1, kMachines)->Unit(benchmark::kMillisecond);

std::string percent(const Estimate& estimate) {
    char text[48];
    std::snprintf(text, sizeof text, "%7.3f%% ±%6.3f", 100.0 * estimate.mean(), 100.0 * estimate.halfWidth());
    return text;
}

std::string mean(const Estimate& estimate) {
    char text[48];
    std::snprintf(text, sizeof text, "%7.3f ±%6.3f", estimate.mean(), estimate.halfWidth());
    return text;
}

constexpr const char* kRowFormat =
    "%-8s %-18s %-18s %-18s %-18s %-16s %-16s %-16s %-18s %-16s %-16s\n";

void printRow(int number, const MachineReturn& r) {
    std::printf(kRowFormat, std::to_string(number).c_str(), percent(r.paid).c_str(), percent(r.series).c_str(),
                percent(r.bonus).c_str(), percent(r.total).c_str(), mean(r.seriesLength).c_str(),
                percent(r.retrigger).c_str(), percent(r.bonusGames).c_str(), mean(r.bonusPoints).c_str(),
                percent(r.bonusCompleted).c_str(), mean(r.bonusPicks).c_str());
    std::fflush(stdout);
}

PickPolicy picks = PickPolicy::First;

MachineReturn playMachine(int number, uint64_t spins) {
    return playMachineReturn(number, spins, labRunDraws(), picks);
}

// What a worker sends back for one machine.
struct PlayedMachine {
    int number = 0;
    MachineReturn result;
};

// Plays machines first, first + step, ... and writes each result to `out` as it is done.
[[noreturn]] void runWorker(int first, int step, uint64_t spins, int out) {
    for (int number = first; number <= kMachines; number += step) {
        const PlayedMachine played{number, playMachine(number, spins)};
        if (write(out, &played, sizeof played) != static_cast<ssize_t>(sizeof played)) _exit(1);
    }
    _exit(0);
}

// One worker process per core, each playing a share of the machines on a stream of its own (a forked
// process keys its own); the game's singletons are per process. Rows are printed in machine order as soon
// as every machine before them is done.
int printReturns(uint64_t spins) {
    std::printf("Return of %llu paid spins per machine, played by the rules alone: 25 lines, line bet 1, scripted "
                "start off, schedule from 0.\n",
                static_cast<unsigned long long>(spins));
    std::printf("Returns are shares of the stake; free-spin series and bonus games are played (picks: %s). "
                "Intervals are 95%%.\n",
                picks == PickPolicy::First ? "the first open object" : "any open object alike");
    std::printf("series length: free spins per series; retrigger: free spins that won more; bonus rate: paid "
                "spins with a bonus game; points, completed and picks: per bonus game.\n\n");
    std::printf(kRowFormat, "machine", "paid", "series", "bonus", "total", "series length", "retrigger",
                "bonus rate", "bonus points", "completed", "picks");
    std::fflush(stdout);
    const int workers = std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, kMachines);
    std::vector<pollfd> pipes;
    std::vector<pid_t> children;
    for (int w = 0; w < workers; ++w) {
        int ends[2];
        if (pipe(ends) != 0) return 1;
        const pid_t child = fork();
        if (child < 0) return 1;
        if (child == 0) {
            close(ends[0]);
            runWorker(w + 1, workers, spins, ends[1]);
        }
        close(ends[1]);
        pipes.push_back(pollfd{ends[0], POLLIN, 0});
        children.push_back(child);
    }
    std::vector<std::optional<MachineReturn>> results(kMachines + 1);
    int nextToPrint = 1;
    int open = workers;
    while (open > 0) {
        if (poll(pipes.data(), pipes.size(), -1) < 0) {
            if (errno == EINTR) continue;
            return 1;
        }
        for (pollfd& end : pipes) {
            if (end.fd < 0 || end.revents == 0) continue;
            PlayedMachine played;
            if (read(end.fd, &played, sizeof played) == static_cast<ssize_t>(sizeof played) && played.number >= 1 &&
                played.number <= kMachines) {
                results[static_cast<size_t>(played.number)] = played.result;
            } else {
                close(end.fd);
                end.fd = -1;
                --open;
            }
        }
        for (; nextToPrint <= kMachines && results[static_cast<size_t>(nextToPrint)]; ++nextToPrint) {
            printRow(nextToPrint, *results[static_cast<size_t>(nextToPrint)]);
        }
    }
    bool allExited = true;
    for (pid_t child : children) {
        int status = 0;
        waitpid(child, &status, 0);
        allExited = allExited && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }
    if (!allExited || nextToPrint <= kMachines) {
        std::fprintf(stderr, "spin_bench: a worker failed; machine %d and later are missing\n", nextToPrint);
        return 1;
    }
    return 0;
}

// Takes "--picks first|random" out of the arguments; first when it is not there.
PickPolicy takePicks(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--picks") != 0) continue;
        const char* value = i + 1 < argc ? argv[i + 1] : "";
        if (std::strcmp(value, "first") == 0) return PickPolicy::First;
        if (std::strcmp(value, "random") == 0) return PickPolicy::Random;
        std::fprintf(stderr, "--picks takes first or random\n");
        std::exit(2);
    }
    return PickPolicy::First;
}

// Takes "--rtp N" out of the arguments; 0 when it is not there.
uint64_t takeRtpSpins(int& argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--rtp") != 0) continue;
        const uint64_t spins = i + 1 < argc ? std::strtoull(argv[i + 1], nullptr, 10) : 0;
        if (spins == 0) {
            std::fprintf(stderr, "--rtp needs a number of spins\n");
            std::exit(2);
        }
        return spins;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (const uint64_t spins = takeRtpSpins(argc, argv)) {
        picks = takePicks(argc, argv);
        return printReturns(spins);
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
