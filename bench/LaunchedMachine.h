#pragma once
// A game launched as the platform launches it, on the game's own package, in a writable folder of its own,
// with one machine opened through the root layer (it builds itself from its description in the package).
// For the benchmark programs that run a machine; the folder and the game's singletons go with the object.

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "machine/KorobkaLoad.h"
#include "shell/AppDelegate.h"
#include "shell/GameSingletons.h"
#include "shell/HelloWorld.h"
#include "shell/ParseManager.h"
#include "shell/SM.h"

namespace bench {

// Steps frames of 1/60 s until `done` holds; a game that does not get there within a minute of simulated
// time is a broken build, and the benchmark stops.
template <typename Done>
void runFramesUntil(Done done, const char* what) {
    gx::Director& director = gx::Director::instance();
    for (int frame = 0; frame < 60 * 60 && !done(); ++frame) director.mainLoop(1.0 / 60.0);
    if (done()) return;
    std::fprintf(stderr, "benchmark: %s\n", what);
    std::abort();
}

class LaunchedMachine {
public:
    explicit LaunchedMachine(int machine) {
        gx::Director& director = gx::Director::instance();
        director.reset();
        gx::setLogSink([](const std::string&) {});
        std::string pattern = (std::filesystem::temp_directory_path() / "slots_bench_XXXXXX").string();
        if (!mkdtemp(pattern.data())) std::abort();
        dir_ = pattern + "/";
        gx::FileUtils::instance().setWritableDirectory(dir_);
        gx::FileUtils::instance().setPackageDirectory(SLOTS_ASSETS_DIR);
        director.setView(gx::Size{1024.0f, 768.0f});
        AppDelegate().applicationDidFinishLaunching();
        SM* sm = SM::shared();
        runFramesUntil([sm] { return sm->returnParse() && sm->returnParse()->isGameOpen(); },
                       "the launch did not open the game");
        sm->korobkaNumber = machine;
        sm->returnHello()->openKorobka();
        korobka_ = sm->returnKorobka();
        runFramesUntil([this] { return korobka_->bigWinLayer != nullptr; }, "the machine did not build itself");
    }
    ~LaunchedMachine() {
        gx::Director::instance().reset();
        GameSingletons::purge();
        std::error_code ignored;
        std::filesystem::remove_all(dir_, ignored);
        gx::setLogSink(nullptr);
    }
    LaunchedMachine(const LaunchedMachine&) = delete;
    LaunchedMachine& operator=(const LaunchedMachine&) = delete;

    KorobkaLoad& scene() { return *korobka_; }

private:
    std::string dir_;
    KorobkaLoad* korobka_ = nullptr;
};

}  // namespace bench
