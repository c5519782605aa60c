/*
 * Drops coins along Bezier curves, with start, path and timing taken from coinDrop for each index.
 * All the coins are added at once, and each waits out its own delay at its start point.
 */
#include "machine/EffectDownMoney.h"

#include "engine/Actions.h"
#include "machine/EffectPieces.h"
#include "rules/CelebrationPaths.h"

void EffectDownMoney::createEffectDownMoney(gx::Node* parent, int z) {
    const ScreenMetrics window = screenMetrics();
    const Draw draw = cosmeticDraw();
    for (int i = 0; i < kCoins; ++i) {
        gx::Sprite* coin = framePiece("1_coin_1.png");
        if (!coin) return;
        const PieceFlight drop = coinDrop(i, static_cast<int>(window.w), static_cast<int>(window.h), draw);
        coin->setScale(window.s);
        parent->addChild(coin, z);
        coin->setPosition(toVec(drop.start));
        spinForever(coin, coinAnimations()[static_cast<size_t>(drop.animation)], drop.frameDelay);
        turnForever(coin, drop.turnDegrees, drop.turnPeriod);
        const gx::BezierConfig path{toVec(drop.control1), toVec(drop.control2), toVec(drop.end)};
        // Removal comes last in the sequence, and it also ends the endless spin and turn, which
        // have no stop of their own.
        coin->runAction(gx::Sequence::create(gx::DelayTime::create(drop.startDelay),
                                             gx::BezierTo::create(drop.duration, path), gx::RemoveSelf::create()));
    }
}
