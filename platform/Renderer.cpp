/*
 * Forwards the platform's calls to the engine singletons and to one application that the factory
 * makes in init. Until init has launched it, the frame, pause, resume, touch and drain calls stop
 * at requireApplication. Captured log and audio lines gather in events_ until drainEvents hands
 * them over.
 */
#include "platform/Renderer.h"

#include <utility>

#include "engine/Director.h"
#include "engine/FileUtils.h"

namespace slots {

Renderer& Renderer::process() {
    static Renderer* instance = new Renderer();
    return *instance;
}

Renderer::Renderer(ApplicationFactory factory) : factory_(std::move(factory)) {}

Renderer::~Renderer() {
    // Without a capture nothing was replaced, and moving the empty saved outlets in would wipe
    // ones this object never set.
    if (!capturing_) return;
    gx::setLogSink(std::move(previousLogSink_));
    gx::AudioEngine::instance().setListener(std::move(previousAudioListener_));
}

void Renderer::captureEvents() {
    // A second capture would save this object's own lambdas as the previous outlets, and the
    // destructor would then restore callbacks into a dead object.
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

void Renderer::init(int width, int height) {
    gx::Director& director = gx::Director::instance();
    if (director.hasView()) return;
    // A refused size leaves the view unset, so a later init with a usable size still goes through.
    if (width <= 0 || height <= 0) {
        gx::log("init: view size %dx%d is not usable", width, height);
        return;
    }
    // Capturing comes before the view and the launch so that the lines logged during both are
    // kept.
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
    if (frameObserver_) frameObserver_();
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

gx::Vec2 Renderer::flipY(gx::Vec2 point) const {
    // With a window height of 768, y 100 becomes 668, and 668 becomes 100 again.
    return gx::Vec2{point.x, gx::Director::instance().getWinSize().height - point.y};
}

std::vector<std::string> Renderer::drainEvents() {
    // Lines reported before init stay in events_ and come out with the first drain after it.
    if (!requireApplication("drainEvents")) return {};
    // The host prints the audio lines from here; the engine's own record need not grow with them.
    gx::AudioEngine::instance().clearRecorded();
    return std::exchange(events_, {});
}

}  // namespace slots
