#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/AudioEngine.h"
#include "engine/Geometry.h"
#include "engine/Log.h"
#include "engine/TouchDispatcher.h"
#include "platform/Application.h"

namespace slots {

// The native side of the Java renderer, the one object its entry points forward to. It owns the application,
// steps the engine, turns view touches into engine touches and collects the log and audio lines for the
// platform, with the lines others report among them. Every call comes on the renderer thread.
class Renderer {
public:
    using ApplicationFactory = std::function<std::unique_ptr<Application>()>;

    // The one renderer of the process, which the platform's entry points forward to. It lives as long as the
    // process: the VM may call in until the very end, so no static destructor may run against it.
    static Renderer& process();

    explicit Renderer(ApplicationFactory factory = createApplication);
    // Gives the log and the audio engine their previous outlets back.
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Where the app's shipped files are and where it may write; given by the platform before init.
    void setDirectories(const std::string& packageDir, const std::string& writableDir);
    // Creates the view and launches the application while there is no view; with a view, nothing is reloaded.
    void init(int width, int height);
    bool hasApplication() const { return application_ != nullptr; }

    // The calls below log and do nothing (or answer empty) before init.
    // One frame of the director's animation interval, then the frame observer.
    void renderFrame();
    void pause();
    void resume();
    // `x`, `y` in view coordinates: origin at the top left, y pointing down.
    void touch(gx::TouchPhase phase, int id, float x, float y);
    // The lines logged, played and reported since the last call, "log: " or "audio: " first for the game's
    // own, in the order they happened.
    std::vector<std::string> drainEvents();

    // Called after every frame; one observer at a time, none with an empty function.
    void setFrameObserver(std::function<void()> observer) { frameObserver_ = std::move(observer); }
    // A line among the game's own events, as it happens.
    void report(std::string line) { events_.push_back(std::move(line)); }
    // True once init has launched the application; otherwise logs that `call` came too early.
    bool requireApplication(const char* call) const;
    // View y points down from the top edge, engine y up from the bottom: one flip maps either to the other.
    gx::Vec2 flipY(gx::Vec2 point) const;

private:
    void captureEvents();

    ApplicationFactory factory_;
    std::unique_ptr<Application> application_;
    std::vector<std::string> events_;
    bool capturing_ = false;
    gx::LogSink previousLogSink_;
    gx::AudioEngine::Listener previousAudioListener_;
    std::function<void()> frameObserver_;
};

}  // namespace slots
