/*
 * Throws a fountain of spinning pieces along Bezier curves; the gem version only picks the frame
 * and the animations. All the pieces are made in one call, and the start delay from fountainThrow
 * spreads them out in time. Each removes itself after its flight.
 */
#include "machine/EffectDownGems.h"

#include "engine/Actions.h"
#include "machine/EffectPieces.h"
#include "rules/CelebrationPaths.h"

namespace {

// An even draw plays the first, an odd one the second.
const std::string kGemAnimations[] = {"anim_effect_gem_1", "anim_effect_gem_2"};

}  // namespace

void EffectDownGems::createEffectDownGems(gx::Node* parent, int z) {
    createFountain(parent, z, "1_gem_1.png", kGemAnimations);
}

void EffectDownGems::createFountain(gx::Node* parent, int z, const std::string& frame,
                                    std::span<const std::string> animations) {
    const ScreenMetrics window = screenMetrics();
    const Draw draw = cosmeticDraw();
    for (int i = 0; i < kPieces; ++i) {
        gx::Sprite* piece = framePiece(frame);
        if (!piece) return;
        const FountainThrow fly = fountainThrow(i, static_cast<int>(window.w), static_cast<int>(window.h), window.s,
                                                static_cast<int>(animations.size()), draw);
        piece->setScale(fly.startScale);
        parent->addChild(piece, z);
        piece->setPosition(toVec(fly.start));
        // The index was drawn for the size of this same list; an empty list has nothing to index,
        // so the pieces then keep their still frame.
        if (!animations.empty()) spinForever(piece, animations[static_cast<size_t>(fly.animation)], fly.frameDelay);
        turnForever(piece, fly.turnDegrees, fly.turnPeriod);
        const gx::BezierConfig path{toVec(fly.control1), toVec(fly.control2), toVec(fly.end)};
        // Flight and growth share one duration, so a piece reaches its end scale as it arrives.
        // The spin and the turn are separate actions and already run during the delay.
        piece->runAction(gx::Sequence::create(
            gx::DelayTime::create(fly.startDelay),
            gx::Spawn::create(gx::BezierTo::create(fly.duration, path), gx::ScaleTo::create(fly.duration, fly.endScale)),
            gx::RemoveSelf::create()));
    }
}
