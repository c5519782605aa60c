/*
 * Creates all the coins in one call at the window's centre and sends each straight to a drawn
 * target over a drawn time. Every coin removes itself, so the caller has nothing to clear.
 */
#include "machine/EffectCentrMoney.h"

#include "engine/Actions.h"
#include "machine/EffectPieces.h"
#include "rules/GoldFinale.h"

namespace {

constexpr int kCoins = 250;
constexpr const char* kCoinFrame = "1_coin_1.png";
constexpr float kCoinFrameDelay = 0.05f;

}  // namespace

void EffectCentrMoney::createEffectCentrMoney(gx::Node* parent, int z) {
    if (!parent) return;
    const ScreenMetrics window = screenMetrics();
    const Draw draw = cosmeticDraw();
    const std::span<const std::string> spins = coinAnimations();
    for (int i = 0; i < kCoins; ++i) {
        gx::Sprite* coin = addFramePiece(parent, kCoinFrame, z, {window.w / 2, window.h / 2}, window.s);
        if (!coin) return;
        // The animations are dealt out in turn: with three of them, coins 0, 1, 2 and 3 play 0, 1,
        // 2 and 0. With none the coins fly on a still frame.
        if (!spins.empty()) spinForever(coin, spins[static_cast<size_t>(i) % spins.size()], kCoinFrameDelay);
        const PathPoint end = centreBurstTarget(static_cast<int>(window.w), static_cast<int>(window.h),
                                                coin->boundingBox().size.width, draw);
        coin->runAction(gx::Sequence::create(gx::MoveTo::create(centreBurstTime(draw), toVec(end)),
                                             gx::RemoveSelf::create()));
    }
}
