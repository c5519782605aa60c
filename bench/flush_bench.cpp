// The settings file's costs: one flush of a first-run store (546 keys), the floor of writing the same bytes
// with plain write + fsync + rename, and one load of that file.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "shell/UserSettings.h"

namespace {

// A first-run store in a temporary writable directory, made once for all benchmarks.
class FirstRunStore {
public:
    static FirstRunStore& instance() {
        static FirstRunStore store;
        return store;
    }
    ~FirstRunStore() {
        std::error_code ignored;
        std::filesystem::remove_all(dir_, ignored);
    }
    const std::string& dir() const { return dir_; }

private:
    FirstRunStore() {
        gx::setLogSink([](const std::string&) {});
        std::string pattern = (std::filesystem::temp_directory_path() / "flush_bench_XXXXXX").string();
        if (!mkdtemp(pattern.data())) std::abort();
        dir_ = pattern + "/";
        gx::FileUtils::instance().setWritableDirectory(dir_);
        UserSettings::shared();
    }
    std::string dir_;
};

void BM_FlushFirstRunStore(benchmark::State& state) {
    FirstRunStore::instance();
    UserSettings* settings = UserSettings::shared();
    for (auto _ : state) settings->flush();
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                            static_cast<int64_t>(std::filesystem::file_size(UserSettings::filePath())));
}
BENCHMARK(BM_FlushFirstRunStore)->Unit(benchmark::kMicrosecond);

// The flush floor: the same bytes, already made, written to a temporary file, synced and renamed.
void BM_WriteSameBytesFloor(benchmark::State& state) {
    const std::string& dir = FirstRunStore::instance().dir();
    std::string bytes;
    gx::FileUtils::instance().getStringFromFile(UserSettings::filePath(), bytes);
    const std::string target = dir + "floor.plist";
    const std::string temporary = target + ".tmp";
    for (auto _ : state) {
        const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (fd < 0 || ::write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()) ||
            ::fsync(fd) != 0 || ::close(fd) != 0 || std::rename(temporary.c_str(), target.c_str()) != 0) {
            state.SkipWithError("plain write failed");
            break;
        }
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(bytes.size()));
}
BENCHMARK(BM_WriteSameBytesFloor)->Unit(benchmark::kMicrosecond);

void BM_LoadFirstRunFile(benchmark::State& state) {
    FirstRunStore::instance();
    UserSettings* settings = UserSettings::shared();
    for (auto _ : state) benchmark::DoNotOptimize(settings->inizialize());
}
BENCHMARK(BM_LoadFirstRunFile)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
