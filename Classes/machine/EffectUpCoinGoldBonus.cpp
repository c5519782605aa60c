/*
 * Sends one sprite from one point to another on an arc and removes it on arrival. Both points must
 * be in the parent's coordinates, since the sprite is placed and moved as its child.
 */
#include "machine/EffectUpCoinGoldBonus.h"

#include <algorithm>

#include "engine/BezierTo.h"
#include "engine/RemoveSelf.h"
#include "engine/ScaleTo.h"
#include "engine/Sequence.h"
#include "engine/Spawn.h"
#include "engine/Sprite.h"
#include "machine/GoldSymbolFrame.h"
#include "shell/ScreenMetrics.h"

namespace {

constexpr int kFlightZ = 16;
constexpr double kFlight = 0.5;
constexpr float kArc = 0.15f;

}  // namespace

void EffectUpCoinGoldBonus::createEffectUpCoinGoldBonus(gx::Node* parent, gx::Vec2 from, gx::Vec2 to) {
    if (!parent) return;
    const ScreenMetrics m = screenMetrics();
    gx::Sprite* coin = gx::Sprite::createWithSpriteFrameName(goldSymbolFrame());
    coin->setScale(m.s);
    coin->setPosition(from);
    parent->addChild(coin, kFlightZ);
    // Both control points lie above the higher end: with ends at 100 and 500 and a window height
    // of 640, they are at 500 + 96 = 596.
    const float top = std::max(from.y, to.y) + kArc * m.h;
    const gx::BezierConfig curve{{from.x, top}, {to.x, top}, to};
    // Move and shrink last equally long, so the removal follows as soon as the slot is reached.
    coin->runAction(gx::Sequence::create({gx::Spawn::create({gx::BezierTo::create(kFlight, curve),
                                                             gx::ScaleTo::create(kFlight, m.s / 4.0f)}),
                                          gx::RemoveSelf::create()}));
}
