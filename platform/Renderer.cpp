#include "platform/Renderer.h"

#include <utility>

#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Inspector.h"
#include "engine/Scene.h"
#include "engine/SeededPlatform.h"
#include "lobby/MagazinManager.h"
#include "lobby/OknoManager.h"

namespace slots {

Renderer::Renderer(ApplicationFactory factory)
    : factory_(std::move(factory)), play_([this](std::string line) { events_.push_back(std::move(line)); }) {}

Renderer::~Renderer() {
    if (seededPlatform_) gx::setPlatform(previousPlatform_);
    if (!capturing_) return;
    gx::setLogSink(std::move(previousLogSink_));
    gx::AudioEngine::instance().setListener(std::move(previousAudioListener_));
}

void Renderer::captureEvents() {
    if (capturing_) return;
    capturing_ = true;
    previousLogSink_ = gx::setLogSink([this](const std::string& line) { events_.push_back("log: " + line); });
    previousAudioListener_ = gx::AudioEngine::instance().setListener(
        [this](const std::string& line) { events_.push_back("audio: " + line); });
}

void Renderer::setDirectories(const std::string& packageDir, const std::string& writableDir) {
    gx::FileUtils& files = gx::FileUtils::instance();
    files.setPackageDirectory(packageDir);
    files.setWritableDirectory(writableDir);
}

void Renderer::setSeed(uint64_t seed) {
    if (application_ || seededPlatform_) {
        gx::log("setSeed: the game's streams are chosen already; a seed must come once, before init");
        return;
    }
    seededPlatform_ = std::make_unique<gx::SeededPlatform>(seed);
    previousPlatform_ = gx::setPlatform(seededPlatform_.get());
}

void Renderer::init(int width, int height) {
    gx::Director& director = gx::Director::instance();
    if (director.hasView()) return;
    if (width <= 0 || height <= 0) {
        gx::log("init: view size %dx%d is not usable", width, height);
        return;
    }
    captureEvents();
    director.setView(gx::Size{static_cast<float>(width), static_cast<float>(height)});
    application_ = factory_();
    application_->applicationDidFinishLaunching();
}

bool Renderer::requireApplication(const char* call) const {
    if (application_) return true;
    gx::log("%s: no application yet; init must come first", call);
    return false;
}

void Renderer::renderFrame() {
    if (!requireApplication("renderFrame")) return;
    gx::Director& director = gx::Director::instance();
    director.mainLoop(director.getAnimationInterval());
    play_.afterFrame();
}

void Renderer::pause() {
    if (requireApplication("pause")) application_->applicationDidEnterBackground();
}

void Renderer::resume() {
    if (requireApplication("resume")) application_->applicationWillEnterForeground();
}

void Renderer::touch(gx::TouchPhase phase, int id, float x, float y) {
    if (!requireApplication("touch")) return;
    gx::Director::instance().getTouchDispatcher().queueTouch(phase, id, flipY(gx::Vec2{x, y}));
}

std::string Renderer::dumpScene() const {
    if (!requireApplication("dumpScene")) return {};
    return gx::Inspector::dumpScene(gx::Director::instance().getRunningScene());
}

std::string Renderer::visibleTexts() const {
    if (!requireApplication("visibleTexts")) return {};
    std::string out;
    for (const std::string& text : gx::Inspector::visibleTexts(gx::Director::instance().getRunningScene())) {
        if (!out.empty()) out += '\n';
        out += text;
    }
    return out;
}

bool Renderer::tapNode(std::string_view tagPath) {
    if (!requireApplication("tapNode")) return false;
    gx::Node* node = gx::Inspector::findByTagPath(gx::Director::instance().getRunningScene(), tagPath);
    if (!node) {
        gx::log("tapNode: no node at tag path \"%.*s\"", static_cast<int>(tagPath.size()), tagPath.data());
        return false;
    }
    return gx::Inspector::tapNode(node);
}

std::optional<gx::Vec2> Renderer::shownNodeCentre(std::string_view name) const {
    if (!requireApplication("shownNodeCentre")) return std::nullopt;
    return shownCentreBelow(gx::Director::instance().getRunningScene(), name, "shownNodeCentre");
}

std::optional<std::vector<std::string>> Renderer::windowTexts() const {
    if (!requireApplication("windowTexts")) return std::nullopt;
    const gx::Node* window = play_.currentWindow();
    if (!window) return std::nullopt;
    std::vector<std::string> texts{window->getName()};
    for (std::string& text : gx::Inspector::visibleTexts(window)) texts.push_back(std::move(text));
    return texts;
}

std::optional<gx::Vec2> Renderer::windowButtonCentre(std::string_view name) const {
    if (!requireApplication("windowButtonCentre")) return std::nullopt;
    gx::Node* window = play_.currentWindow();
    if (!window) {
        gx::log("windowButtonCentre: no window is open");
        return std::nullopt;
    }
    return shownCentreBelow(window, name, "windowButtonCentre");
}

std::optional<gx::Vec2> Renderer::shopBuyButtonCentre(std::string_view productId) const {
    if (!requireApplication("shopBuyButtonCentre")) return std::nullopt;
    auto* shop = dynamic_cast<MagazinManager*>(play_.currentWindow());
    if (!shop) {
        gx::log("shopBuyButtonCentre: the coin shop is not the window on top");
        return std::nullopt;
    }
    for (size_t row = 0; row < shop->productIds.size(); ++row) {
        if (shop->productIds[row] != productId) continue;
        if (const gx::Node* button = shop->buyButton(row)) return flipY(gx::Inspector::worldCentre(button));
    }
    gx::log("shopBuyButtonCentre: the coin shop sells no \"%.*s\"", static_cast<int>(productId.size()),
            productId.data());
    return std::nullopt;
}

std::optional<gx::Vec2> Renderer::shownCentreBelow(gx::Node* root, std::string_view name, const char* call) const {
    const gx::Node* node = gx::Inspector::findShownByName(root, name);
    if (!node) {
        gx::log("%s: no node named \"%.*s\" is shown", call, static_cast<int>(name.size()), name.data());
        return std::nullopt;
    }
    return flipY(gx::Inspector::worldCentre(node));
}

gx::Vec2 Renderer::flipY(gx::Vec2 point) const {
    return gx::Vec2{point.x, gx::Director::instance().getWinSize().height - point.y};
}

std::vector<std::string> Renderer::drainEvents() {
    if (!requireApplication("drainEvents")) return {};
    // The host prints the audio lines from here; the engine's own record need not grow with them.
    gx::AudioEngine::instance().clearRecorded();
    return std::exchange(events_, {});
}

}  // namespace slots
