/*
 * Joins the host to the running game over one Renderer: HostPlay's lines go out through it and its
 * frame observer drives HostPlay. The scene calls first require an application, then find a node
 * or window and answer with its texts, a tap or its centre. Centres pass through the renderer's
 * flipY to become view coordinates. setSeed is the exception in order, as it has to come before
 * the application exists.
 */
#include "platform/HostSeams.h"

#include <utility>

#include "engine/Director.h"
#include "engine/Inspector.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/SeededPlatform.h"
#include "lobby/MagazinManager.h"
#include "lobby/OknoManager.h"
#include "lobby/PlayerView.h"

namespace slots {

// The line callback and the frame observer refer to the renderer and to this object, so the
// renderer must outlive it.
HostSeams::HostSeams(Renderer& renderer)
    : renderer_(renderer), play_([&renderer](std::string line) { renderer.report(std::move(line)); }) {
    renderer_.setFrameObserver([this] { play_.afterFrame(); });
}

HostSeams::~HostSeams() {
    // The observer goes first, since it calls play_, which is destroyed after this body.
    renderer_.setFrameObserver({});
    // The previous platform returns while the seeded one still exists; the member that owns it is
    // freed after this body.
    if (seededPlatform_) gx::setPlatform(previousPlatform_);
}

void HostSeams::setSeed(uint64_t seed) {
    // A second seed is refused as well: it would free the platform in use and record it as the
    // previous one.
    if (renderer_.hasApplication() || seededPlatform_) {
        gx::log("setSeed: the game's streams are chosen already; a seed must come once, before init");
        return;
    }
    seededPlatform_ = std::make_unique<gx::SeededPlatform>(seed);
    previousPlatform_ = gx::setPlatform(seededPlatform_.get());
}

std::string HostSeams::dumpScene() const {
    if (!renderer_.requireApplication("dumpScene")) return {};
    return gx::Inspector::dumpScene(gx::Director::instance().getRunningScene());
}

std::string HostSeams::visibleTexts() const {
    if (!renderer_.requireApplication("visibleTexts")) return {};
    std::string out;
    for (const std::string& text : gx::Inspector::visibleTexts(gx::Director::instance().getRunningScene())) {
        // The line break goes between texts, so the result has none at its end.
        if (!out.empty()) out += '\n';
        out += text;
    }
    return out;
}

bool HostSeams::tapNode(std::string_view tagPath) {
    if (!renderer_.requireApplication("tapNode")) return false;
    gx::Node* node = gx::Inspector::findByTagPath(gx::Director::instance().getRunningScene(), tagPath);
    if (!node) {
        // A string_view need not end in a zero byte, so its length is passed along with its data.
        gx::log("tapNode: no node at tag path \"%.*s\"", static_cast<int>(tagPath.size()), tagPath.data());
        return false;
    }
    return gx::Inspector::tapNode(node);
}

std::optional<gx::Vec2> HostSeams::shownNodeCentre(std::string_view name) const {
    if (!renderer_.requireApplication("shownNodeCentre")) return std::nullopt;
    return shownCentreBelow(gx::Director::instance().getRunningScene(), name, "shownNodeCentre");
}

std::optional<std::vector<std::string>> HostSeams::windowTexts() const {
    if (!renderer_.requireApplication("windowTexts")) return std::nullopt;
    const gx::Node* window = PlayerView::now().windowOnTop;
    if (!window) return std::nullopt;
    // The window's name is the first entry, so an open window without visible texts still gives a
    // list of one.
    std::vector<std::string> texts{window->getName()};
    for (std::string& text : gx::Inspector::visibleTexts(window)) texts.push_back(std::move(text));
    return texts;
}

std::optional<gx::Vec2> HostSeams::windowButtonCentre(std::string_view name) const {
    if (!renderer_.requireApplication("windowButtonCentre")) return std::nullopt;
    gx::Node* window = PlayerView::now().windowOnTop;
    if (!window) {
        gx::log("windowButtonCentre: no window is open");
        return std::nullopt;
    }
    return shownCentreBelow(window, name, "windowButtonCentre");
}

std::optional<gx::Vec2> HostSeams::bonusPickCentre(int k) const {
    if (!renderer_.requireApplication("bonusPickCentre")) return std::nullopt;
    const std::optional<HostPlay::Bonus> bonus = play_.bonus();
    if (!bonus || bonus->picks.empty()) {
        gx::log("bonusPickCentre: no bonus game waits for a pick");
        return std::nullopt;
    }
    // k counts from 1: with 3 objects, 1 to 3 are accepted and k = 3 reads index 2. The check
    // comes before the cast to size_t, where a negative index would turn into a huge one.
    if (k < 1 || k > static_cast<int>(bonus->picks.size())) {
        gx::log("bonusPickCentre: the bonus game offers %zu objects, not %d", bonus->picks.size(), k);
        return std::nullopt;
    }
    return renderer_.flipY(bonus->picks[static_cast<size_t>(k - 1)]);
}

std::optional<gx::Vec2> HostSeams::shopBuyButtonCentre(std::string_view productId) const {
    if (!renderer_.requireApplication("shopBuyButtonCentre")) return std::nullopt;
    // Null both when no window is open and when the one on top is of another kind.
    auto* shop = dynamic_cast<MagazinManager*>(PlayerView::now().windowOnTop);
    if (!shop) {
        gx::log("shopBuyButtonCentre: the coin shop is not the window on top");
        return std::nullopt;
    }
    for (size_t row = 0; row < shop->productIds.size(); ++row) {
        if (shop->productIds[row] != productId) continue;
        // A matching row without a button does not end the search; if no other row matches, the
        // call ends in the log line below.
        if (const gx::Node* button = shop->buyButton(row)) return renderer_.flipY(gx::Inspector::worldCentre(button));
    }
    gx::log("shopBuyButtonCentre: the coin shop sells no \"%.*s\"", static_cast<int>(productId.size()),
            productId.data());
    return std::nullopt;
}

// `call` is the public method's name, so the log line shows which request found nothing.
std::optional<gx::Vec2> HostSeams::shownCentreBelow(gx::Node* root, std::string_view name, const char* call) const {
    const gx::Node* node = gx::Inspector::findShownByName(root, name);
    if (!node) {
        gx::log("%s: no node named \"%.*s\" is shown", call, static_cast<int>(name.size()), name.data());
        return std::nullopt;
    }
    return renderer_.flipY(gx::Inspector::worldCentre(node));
}

}  // namespace slots
