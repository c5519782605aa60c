#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/AudioEngine.h"
#include "engine/Geometry.h"
#include "engine/Log.h"
#include "engine/Platform.h"
#include "engine/TouchDispatcher.h"
#include "platform/Application.h"
#include "platform/HostPlay.h"

namespace slots {

// The native side of the Java renderer, the one object its entry points forward to. It owns the application,
// steps the engine, turns view touches into engine touches and collects the log and audio lines for the host,
// with the report lines of its HostPlay among them. Every call comes on the renderer thread.
class Renderer {
public:
    using ApplicationFactory = std::function<std::unique_ptr<Application>()>;

    explicit Renderer(ApplicationFactory factory = createApplication);
    // Gives the log, the audio engine and the platform seam their previous outlets back.
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Where the app's shipped files are and where it may write; given by the platform before init.
    void setDirectories(const std::string& packageDir, const std::string& writableDir);
    // Every random stream and the clock of the platform seam follow `seed` (gx::SeededPlatform), so a run
    // repeats; only before init, since the launch already draws. Without it the streams are the real ones.
    void setSeed(uint64_t seed);
    // Creates the view and launches the application while there is no view; with a view, nothing is reloaded.
    void init(int width, int height);
    bool hasApplication() const { return application_ != nullptr; }

    // The calls below log and do nothing (or answer empty) before init.
    // One frame of the director's animation interval.
    void renderFrame();
    void pause();
    void resume();
    // `x`, `y` in view coordinates: origin at the top left, y pointing down.
    void touch(gx::TouchPhase phase, int id, float x, float y);
    std::string dumpScene() const;
    // The visible texts of the running scene, one a line.
    std::string visibleTexts() const;
    // Taps the node at `tagPath` (see gx::Inspector) in the running scene; false when there is none.
    bool tapNode(std::string_view tagPath);
    // The view coordinates of the centre of the first node named `name` that is shown on screen: where a
    // player taps it. Nothing (and a log line) when no such node is shown.
    std::optional<gx::Vec2> shownNodeCentre(std::string_view name) const;
    // The name (its kind) of the window on top (HostPlay::currentWindow) followed by its visible texts; nothing
    // when no window is open.
    std::optional<std::vector<std::string>> windowTexts() const;
    // As shownNodeCentre, among the nodes of the window on top.
    std::optional<gx::Vec2> windowButtonCentre(std::string_view name) const;
    // The view coordinates of the buy button of the coin shop's row that sells `productId`, when the shop is
    // the window on top; nothing (and a log line) otherwise.
    std::optional<gx::Vec2> shopBuyButtonCentre(std::string_view productId) const;
    HostPlay& play() { return play_; }
    // The lines logged and played since the last call, "log: " or "audio: " first, in the order they happened.
    std::vector<std::string> drainEvents();

private:
    bool requireApplication(const char* call) const;
    void captureEvents();
    // View y points down from the top edge, engine y up from the bottom: one flip maps either to the other.
    gx::Vec2 flipY(gx::Vec2 point) const;
    std::optional<gx::Vec2> shownCentreBelow(gx::Node* root, std::string_view name, const char* call) const;

    ApplicationFactory factory_;
    std::unique_ptr<Application> application_;
    std::vector<std::string> events_;
    bool capturing_ = false;
    gx::LogSink previousLogSink_;
    gx::AudioEngine::Listener previousAudioListener_;
    std::unique_ptr<gx::Platform> seededPlatform_;
    gx::Platform* previousPlatform_ = nullptr;
    HostPlay play_;
};

}  // namespace slots
