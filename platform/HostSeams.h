#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Geometry.h"
#include "engine/Platform.h"
#include "platform/HostPlay.h"
#include "platform/Renderer.h"

namespace gx {
class Node;
}

namespace slots {

// The desktop host's calls into the game beside the app's own, over one Renderer: the seed of every stream,
// the scene reads and taps of the player lines, and HostPlay, whose report lines join the renderer's events
// and which looks at the game after every frame. Built with SLOTS_HOST_SEAMS only: an app's library has none
// of it. Every call comes on the renderer thread.
class HostSeams {
public:
    explicit HostSeams(Renderer& renderer);
    // Gives the platform seam its previous platform back and leaves the renderer's frames alone.
    ~HostSeams();
    HostSeams(const HostSeams&) = delete;
    HostSeams& operator=(const HostSeams&) = delete;

    // Every random stream and the clock of the platform seam follow `seed` (gx::SeededPlatform), so a run
    // repeats; only before init, since the launch already draws. Without it the streams are the real ones.
    void setSeed(uint64_t seed);

    // The calls below log and answer empty before init.
    std::string dumpScene() const;
    // The visible texts of the running scene, one a line.
    std::string visibleTexts() const;
    // Taps the node at `tagPath` (see gx::Inspector) in the running scene; false when there is none.
    bool tapNode(std::string_view tagPath);
    // The view coordinates of the centre of the first node named `name` that is shown on screen: where a
    // player taps it. Nothing (and a log line) when no such node is shown.
    std::optional<gx::Vec2> shownNodeCentre(std::string_view name) const;
    // The name (its kind) of the window on top (PlayerView) followed by its visible texts; nothing when no
    // window is open.
    std::optional<std::vector<std::string>> windowTexts() const;
    // As shownNodeCentre, among the nodes of the window on top.
    std::optional<gx::Vec2> windowButtonCentre(std::string_view name) const;
    // The view coordinates where a tap picks the `k`-th object (from 1) that the bonus game offers now;
    // nothing (and a log line) when it offers no pick or fewer objects.
    std::optional<gx::Vec2> bonusPickCentre(int k) const;
    // The view coordinates of the buy button of the coin shop's row that sells `productId`, when the shop is
    // the window on top; nothing (and a log line) otherwise.
    std::optional<gx::Vec2> shopBuyButtonCentre(std::string_view productId) const;
    HostPlay& play() { return play_; }

private:
    std::optional<gx::Vec2> shownCentreBelow(gx::Node* root, std::string_view name, const char* call) const;

    Renderer& renderer_;
    HostPlay play_;
    std::unique_ptr<gx::Platform> seededPlatform_;
    gx::Platform* previousPlatform_ = nullptr;
};

}  // namespace slots
