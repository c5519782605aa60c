/*
 * Builds the brilliant-win banner from pieces with separate actions: gems at z 4, the title at 3
 * and the light at 1. The sparkles are children of the title, so they drop with it and are placed
 * in its own coordinates. The whole run follows from fixed delays, with no callback between the
 * pieces.
 */
#include "machine/EffectBrilliantWin.h"

#include <vector>

#include "engine/Actions.h"
#include "machine/EffectPieces.h"
#include "rules/CelebrationPaths.h"

namespace {

// The spots of the sparkles as fractions of the title's unscaled size, and their size factors.
struct SparkleSpot {
    float fx;
    float fy;
    float factor;
};

// sparkleSpots gives indexes into this table. A row left out would be filled with zeros, which
// makes a sparkle of no size at the title's corner.
constexpr SparkleSpot kSpots[kSparkleSpots] = {
    {0.63f, 0.42f, 1.1f}, {0.09f, 0.26f, 0.7f}, {0.21f, 0.8f, 1.3f},  {0.86f, 0.445f, 0.9f},
    {0.565f, 0.84f, 1.3f}, {0.29f, 0.37f, 0.7f}, {0.46f, 0.575f, 0.9f},
};

void addSparkles(gx::Sprite* title, float s) {
    const gx::Size size = title->getContentSize();
    const std::vector<int> spots = sparkleSpots(EffectBrilliantWin::kSparkles, cosmeticDraw());
    for (size_t j = 0; j < spots.size(); ++j) {
        const SparkleSpot& spot = kSpots[spots[j]];
        gx::Sprite* sparkle =
            addFramePiece(title, "brilliant_blik.png", 1, gx::Vec2{size.width * spot.fx, size.height * spot.fy}, 0.0f);
        if (!sparkle) return;
        turnForever(sparkle, 360.0f, 7.0f);
        // The first sparkle starts at 1.0 s, just as the title lands. Each takes 0.5 s and the
        // next begins after 0.3 s, so neighbours overlap by 0.2 s; the twentieth starts at 6.7 s.
        // They end at scale 0 but stay children of the title.
        sparkle->runAction(gx::Sequence::create(gx::DelayTime::create(1.0 + 0.3 * static_cast<double>(j)),
                                                gx::ScaleTo::create(0.25, s * spot.factor),
                                                gx::ScaleTo::create(0.25, 0.0f)));
    }
}

}  // namespace

void EffectBrilliantWin::createBrilliantWin(gx::Node* parent) {
    const ScreenMetrics window = screenMetrics();
    const float middle = window.w / 2;
    const float h = window.h;
    if (gx::Sprite* gems = addFramePiece(parent, "mega_win.png", 4, gx::Vec2{middle, 0.44f * h}, window.s / 2)) {
        gems->runAction(gx::ScaleTo::create(0.5, window.s));
    }
    if (gx::Sprite* light = addFramePiece(parent, "mega_win_light.png", 1, gx::Vec2{middle, 0.5f * h}, window.s)) {
        light->setOpacity(0);
        // After a wait of 0.25 s the growth and the fade start together, and the light has its
        // full size at 0.75 s.
        light->runAction(gx::Sequence::create(
            gx::DelayTime::create(0.25),
            gx::Spawn::create(gx::ScaleTo::create(0.5, 2 * window.s), gx::FadeIn::create(0.4))));
        turnForever(light, 360.0f, 7.0f);
    }
    gx::Sprite* title = holderPiece("brilliant_win.png");
    title->setScale(window.s);
    parent->addChild(title, 3);
    title->setPosition(middle, 1.4f * h);
    title->runAction(gx::Sequence::create(gx::DelayTime::create(0.5), gx::MoveTo::create(0.5, gx::Vec2{middle, 0.6f * h})));
    addSparkles(title, window.s);
}
