/*
 * Small helpers that turn cached frames and animations into sprites and running actions. A missing
 * picture or animation leads to a null, a false or no action, so callers can drop a decoration
 * without stopping the game.
 */
#include "machine/EffectPieces.h"

#include "engine/Actions.h"
#include "engine/Animate.h"
#include "engine/AnimationCache.h"
#include "engine/Platform.h"
#include "engine/SpriteFrameCache.h"
#include "shell/SM.h"

gx::Sprite* framePiece(const std::string& frame) {
    gx::SpriteFrame* cached = gx::SpriteFrameCache::instance().spriteFrameByName(frame);
    return cached ? gx::Sprite::createWithSpriteFrame(cached) : nullptr;
}

// Callers can add children to the result without a null check, unlike that of framePiece.
gx::Sprite* holderPiece(const std::string& frame) {
    gx::Sprite* piece = framePiece(frame);
    return piece ? piece : gx::Sprite::create();
}

gx::Sprite* addFramePiece(gx::Node* parent, const std::string& frame, int z, gx::Vec2 position, float scale) {
    gx::Sprite* piece = framePiece(frame);
    // Returns before the parent is touched, so a missing frame leaves no empty child behind.
    if (!piece) return nullptr;
    piece->setScale(scale);
    parent->addChild(piece, z);
    piece->setPosition(position);
    return piece;
}

bool runNamedAnimation(gx::Sprite* sprite, const std::string& name, bool forever) {
    gx::Animation* animation = gx::AnimationCache::instance().animationByName(name);
    if (!animation) return false;
    gx::Animate* animate = gx::Animate::create(animation);
    if (forever) {
        sprite->runAction(gx::RepeatForever::create(animate));
    } else {
        sprite->runAction(animate);
    }
    return true;
}

void spinForever(gx::Sprite* sprite, const std::string& name, float frameDelay) {
    if (gx::Animation* animation = gx::AnimationCache::instance().animationWithDelay(name, frameDelay)) {
        sprite->runAction(gx::RepeatForever::create(gx::Animate::create(animation)));
    }
}

std::span<const std::string> coinAnimations() {
    // Static storage keeps the names alive after the return; a span over a local array would
    // dangle.
    static const std::string coins[] = {"anim_effect_coin_1", "anim_effect_coin_2", "anim_effect_coin_3",
                                        "anim_effect_coin_4"};
    return coins;
}

void turnForever(gx::Node* node, float degrees, float period) {
    if (degrees == 0.0f) return;
    // RotateBy is relative, so each repeat goes on from the angle reached and the turn shows no
    // jump.
    node->runAction(gx::RepeatForever::create(gx::RotateBy::create(period, degrees)));
}

Draw cosmeticDraw() {
    // The platform is looked up at each draw, so the returned function holds no state and may be
    // copied or kept.
    return [] { return gx::platform().arc4randomCosmetic(); };
}

gx::Vec2 toVec(const PathPoint& point) { return gx::Vec2{point.x, point.y}; }
