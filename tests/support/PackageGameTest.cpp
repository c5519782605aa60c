/*
 * Fixture that runs tests against the real package's graphics and sounds on top of ShellTest's
 * scripted shell. SetUp builds the Loader and then the AudioManager on the running scene and
 * registers both with SM. Tests then load a machine's files, step frames, and read the results
 * from the recorded audio and log lines.
 */
#include "support/PackageGameTest.h"

#include <cmath>

#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "shell/AudioManager.h"
#include "shell/Loader.h"
#include "shell/SM.h"
#include "support/DownloadedFiles.h"

namespace machine_test {

void PackageGameTest::SetUp() {
    ShellTest::SetUp();
    // Keeps ShellTest's platform so that TearDown can put it back before ShellTest::TearDown
    // restores the one before that.
    shellPlatform_ = gx::setPlatform(&draws);
    gx::FileUtils::instance().setPackageDirectory(SLOTS_ASSETS_DIR);
    loader = Loader::create();
    scene->addChild(loader);
    SM::shared()->crL(loader);
    loader->load_png();
    audio = AudioManager::create();
    scene->addChild(audio);
    audio->initAudioManager();
    SM::shared()->crAudioM(audio);
    // Drops what loading logged, so logsContaining counts from the end of SetUp.
    logLines.clear();
}

void PackageGameTest::TearDown() {
    gx::setPlatform(shellPlatform_);
    ShellTest::TearDown();
}

void PackageGameTest::openMachineFiles(int number) {
    const gx::Value& entry = loader->getSettingsDictionary().at(std::to_string(number));
    // An entry not marked "1" needs its files in the writable folder before LoadAtlas runs.
    if (entry.at("FilesInDevice").asString() != "1") test_support::installDownloadedFiles(number, writableDir());
    SM::shared()->korobkaNumber = number;
    loader->LoadAtlas(number);
    loader->BOXAnim(number, true);
}

void PackageGameTest::resizeWindow(float width, float height) { gx::Director::instance().setView(gx::Size{width, height}); }

gx::Node* PackageGameTest::addLayer() {
    gx::Node* layer = gx::Node::create();
    scene->addChild(layer);
    return layer;
}

void PackageGameTest::run(double seconds) { frames(static_cast<int>(std::lround(seconds * 60.0))); }

int PackageGameTest::playsOf(const std::string& file) const {
    int count = 0;
    for (const std::string& line : gx::AudioEngine::instance().recorded()) {
        // rfind with position 0 matches only a line that starts with the call's name.
        count += line.rfind("playEffect ", 0) == 0 && line.find(file) != std::string::npos ? 1 : 0;
    }
    return count;
}

int PackageGameTest::logsContaining(const std::string& text) const {
    int count = 0;
    for (const std::string& line : logLines) count += line.find(text) != std::string::npos ? 1 : 0;
    return count;
}

}  // namespace machine_test
