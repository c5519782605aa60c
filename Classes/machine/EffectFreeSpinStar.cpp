/*
 * Lays out blinking stars from the curtain rule's list of places and hangs them on one tagged
 * node, so that removing this node ends their endless blinking too. The reel positions come from
 * the loaded machine settings, so without a loader nothing is added to the scene.
 */
#include "machine/EffectFreeSpinStar.h"

#include <array>
#include <string>

#include "engine/Actions.h"
#include "engine/Log.h"
#include "machine/EffectPieces.h"
#include "machine/KorobkaLoad.h"
#include "rules/StarCurtain.h"
#include "shell/Loader.h"
#include "shell/SM.h"

namespace {

constexpr int kZ = -6;

// The reels' centre offsets from the window's centre line in pixels: the machine's "pos_s1_X" to "pos_s5_X"
// (in widths of 1024 at the global scale); a missing one reads as 0.
std::array<float, kMaxReels> reelOffsets(const gx::Value& machine, float s) {
    std::array<float, kMaxReels> offsets{};
    for (int reel = 0; reel < kMaxReels; ++reel) {
        const std::string key = "pos_s" + std::to_string(reel + 1) + "_X";
        // A setting of 0.25 at a global scale of 0.5 gives 0.25 * 1024 * 0.5 = 128 pixels.
        offsets[static_cast<size_t>(reel)] = machine.at(key).asFloat() * 1024.0f * s;
    }
    return offsets;
}

}  // namespace

void EffectFreeSpinStar::createFreeSpinStar(KorobkaLoad* scene) {
    const Loader* loader = SM::shared()->returnLoader();
    if (!loader) {
        gx::log("EffectFreeSpinStar: no Loader, so no reel layout; the star curtain is not shown");
        return;
    }
    const ScreenMetrics window = screenMetrics();
    const gx::Value& machine = loader->getSettingsDictionary().at(std::to_string(scene->machineNumber));
    gx::Node* curtain = gx::Node::create();
    scene->addChild(curtain, kZ, kTag);
    for (const CurtainStar& place : starCurtain(scene->machineNumber, reelOffsets(machine, window.s),
                                                static_cast<int>(window.w), static_cast<int>(window.h), window.s)) {
        gx::Sprite* star = addFramePiece(curtain, "Star_free_spins.png", 1, gx::Vec2{place.x, place.y}, window.s);
        // The stars share one frame, so if it is missing for one, the rest would fail too.
        if (!star) return;
        star->setOpacity(0);
        // The lead delay decides when the star lights up and the tail delay fills the rest of its
        // cycle. The wait comes before the fade-in, so the star has to start at opacity 0.
        star->runAction(gx::RepeatForever::create(gx::Sequence::create(
            gx::DelayTime::create(place.leadDelay), gx::FadeIn::create(kCurtainFadeIn),
            gx::FadeOut::create(kCurtainFadeOut), gx::DelayTime::create(place.tailDelay))));
    }
}
