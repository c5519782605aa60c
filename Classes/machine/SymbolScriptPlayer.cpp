/*
 * Turns a symbol's script into sprites and running actions on one reel cell. play sets the cell's
 * frame, creates the pieces, starts the steps of the pieces and then of the cell, and ends with
 * the coins or bubbles. Each step text is parsed into a tree; runTop splits its outermost
 * side-by-side parts, and buildForever or buildFinite makes one action of each part. The order
 * matters: positions are fractions of the cell's size, and steps can refer to other pieces by
 * their index in pieces_.
 */
#include "machine/SymbolScriptPlayer.h"

#include "engine/Actions.h"
#include "engine/Animate.h"
#include "engine/AnimationCache.h"
#include "engine/Log.h"
#include "engine/Platform.h"
#include "engine/SpriteFrameCache.h"
#include "machine/EffectPieces.h"
#include "rules/SymbolCode.h"

namespace {

using Kind = ScriptStep::Kind;

constexpr const char* kCoinFrame = "Rozereza_symbol_moneta.png";
constexpr const char* kBubbleFrame = "More_Seahorsel_puzir.png";
constexpr float kCoinPixelsPerSecond = 10.0f;

// A delay of no length takes the place of an action that cannot be built, so a sequence or repeat
// around it still gets a valid child.
gx::FiniteTimeAction* instant() { return gx::DelayTime::create(0.0); }

}  // namespace

bool SymbolScriptPlayer::play(const SpecialScript& script) {
    if (!script.exists) return false;
    if (loop_ && script.nothingWhenLooping) return true;
    // The frame goes first because cellPoint measures against the cell's current size. If it is
    // missing, the cell keeps its picture and the rest of the script still plays.
    if (script.cellFrame) {
        if (gx::SpriteFrame* frame = gx::SpriteFrameCache::instance().spriteFrameByName(script.cellFrame)) {
            cell_.setDisplayFrame(frame);
        }
    }
    // Filled to full length with nulls so that a piece keeps its script index even when an earlier
    // one is skipped. If piece 1 is left out, piece 2 is still pieces_[2].
    pieces_.assign(script.pieces.size(), nullptr);
    for (size_t k = 0; k < script.pieces.size(); ++k) {
        if (loop_ && script.pieces[k].onceOnly) continue;
        pieces_[k] = addPiece(script.pieces[k]);
    }
    // A second pass, because a step of piece 0 may show or hide piece 3, which has to exist when
    // the step is built.
    for (size_t k = 0; k < script.pieces.size(); ++k) {
        const ScriptPiece& piece = script.pieces[k];
        // Loop steps replace the normal ones only when looping and when given. An empty loop text
        // counts as given, and runSteps then starts nothing.
        if (pieces_[k]) runSteps(pieces_[k].get(), loop_ && piece.loopSteps ? piece.loopSteps : piece.steps);
    }
    runSteps(&cell_, loop_ && script.cellLoopSteps ? script.cellLoopSteps : script.cellSteps);
    if (script.flight == ScriptFlight::CoinFountain) coinFountain();
    if (script.flight == ScriptFlight::RisingBubbles) risingBubbles();
    return true;
}

gx::Sprite* SymbolScriptPlayer::addPiece(const ScriptPiece& piece) {
    gx::Sprite* sprite = framePiece(piece.frame);
    if (!sprite) return nullptr;
    sprite->setAnchorPoint(gx::Vec2{piece.anchorX, piece.anchorY});
    sprite->setScale(piece.scale);
    sprite->setRotation(piece.rotation);
    // Two ways to start out of sight: at opacity 0 a fade brings the piece in, while an invisible
    // piece stays unseen through any fade until a Visible step names it.
    if (piece.hidden) sprite->setOpacity(0);
    if (piece.unseen) sprite->setVisible(false);
    cell_.addChild(sprite, piece.z);
    sprite->setPosition(cellPoint(piece.fx, piece.fy, piece.dx, piece.dy));
    return sprite;
}

// The fractions scale with the cell, the pixels do not. In a cell of 200 by 150, 0.3 and 0.5 with
// 10 pixels in x give (70, 75).
gx::Vec2 SymbolScriptPlayer::cellPoint(float fx, float fy, float pixelsX, float pixelsY) const {
    const gx::Size size = cell_.getContentSize();
    return gx::Vec2{size.width * fx + pixelsX, size.height * fy + pixelsY};
}

void SymbolScriptPlayer::runSteps(gx::Sprite* target, const char* text) {
    // Null or empty text means that there are no steps, which is not worth a log line.
    if (!text || !*text) return;
    std::string error;
    const std::optional<ScriptStep> steps = parseScriptSteps(text, error);
    if (!steps) {
        gx::log("SymbolSlots: machine %d's steps \"%s\" do not read (%s); they start nothing", machineNumber_,
                text, error.c_str());
        return;
    }
    runTop(target, *steps);
}

// An endless action cannot be a child of a Spawn, which takes finite ones, so outermost
// side-by-side parts are started separately. A Turn beside a FadeIn becomes two actions on the
// target: the fade ends and the turn goes on.
void SymbolScriptPlayer::runTop(gx::Sprite* target, const ScriptStep& step) {
    if (step.kind == Kind::Spawn) {
        for (const ScriptStep& side : step.children) runTop(target, side);
        return;
    }
    if (gx::Action* action = runsForever(step) ? buildForever(target, step) : buildFinite(target, step)) {
        target->runAction(action);
    }
}

// Handles a step that runsForever reports as endless. A Forever step needs at least one child and
// the play steps need their names, as these are read without a check.
gx::Action* SymbolScriptPlayer::buildForever(gx::Sprite* target, const ScriptStep& step) {
    switch (step.kind) {
        case Kind::Forever:
            return gx::RepeatForever::create(buildFinite(target, step.children.front()));
        case Kind::Turn:
            return gx::RepeatForever::create(gx::RotateBy::create(step.duration, 360.0f));
        case Kind::PlayForever:
            return gx::RepeatForever::create(buildAnimation(step.names.front()));
        case Kind::PlayByReel:
            return gx::RepeatForever::create(buildAnimation(nameByReel(step)));
        default:
            break;
    }
    // The endless part sits deeper, such as a Turn after a FadeIn in a sequence. buildFinite then
    // keeps the fade and puts an instant() in place of the turn.
    gx::log("SymbolSlots: machine %d's steps hold a step without end inside others; it runs once", machineNumber_);
    return buildFinite(target, step);
}

// Builds from the leaves up: the children are finished actions before the step that wraps them is
// made. The meaning of x and count depends on the kind: x is a scale, an angle or a fraction of
// the cell, and count is a number of repeats or a piece index.
gx::FiniteTimeAction* SymbolScriptPlayer::buildFinite(gx::Sprite* target, const ScriptStep& step) {
    std::vector<gx::FiniteTimeAction*> children;
    for (const ScriptStep& child : step.children) children.push_back(buildFinite(target, child));
    switch (step.kind) {
        case Kind::Delay:
            return gx::DelayTime::create(step.duration);
        case Kind::FadeIn:
            return gx::FadeIn::create(step.duration);
        case Kind::FadeOut:
            return gx::FadeOut::create(step.duration);
        case Kind::Show:
            // A fade of no length sets the opacity at once and still fits into a sequence.
            return gx::FadeTo::create(0.0, 255);
        case Kind::Hide:
            return gx::FadeTo::create(0.0, 0);
        case Kind::ScaleTo:
            return gx::ScaleTo::create(step.duration, step.x);
        case Kind::MoveTo:
            // The goal is a fraction of the cell's size, not the target's, and is fixed when the
            // action is built.
            return gx::MoveTo::create(step.duration, cellPoint(step.x, step.y));
        case Kind::RotateTo:
            return gx::RotateTo::create(step.duration, step.x);
        case Kind::RotateBy:
            return gx::RotateBy::create(step.duration, step.x);
        case Kind::Eased:
            // Easing needs an action with a duration. An instant one, such as the CallFunc of a
            // Visible step, is passed on unchanged.
            if (auto* interval = dynamic_cast<gx::ActionInterval*>(children.front())) {
                return gx::EaseSineInOut::create(interval);
            }
            return children.front();
        case Kind::Sequence:
            return gx::Sequence::create(children);
        case Kind::Spawn:
            return gx::Spawn::create(children);
        case Kind::Repeat:
            return gx::Repeat::create(children.front(), static_cast<unsigned>(step.count));
        case Kind::Play:
            return buildAnimation(step.names.front());
        case Kind::Visible:
            return buildVisibility(step.count, true);
        case Kind::Invisible:
            return buildVisibility(step.count, false);
        case Kind::Rest:
            // A draw of 0 to 9 gives 0.4 to 1.3 s, so a draw of 7 rests 1.1 s. It is drawn once
            // while building, so a repeat around it rests equally long each round.
            return gx::DelayTime::create(0.4 + 0.1 * (gx::platform().arc4randomCosmetic() % 10));
        case Kind::Bubbles:
            return gx::CallFunc::create(bubbles_);
        case Kind::Forever:
        case Kind::Turn:
        case Kind::PlayForever:
        case Kind::PlayByReel:
            break;
    }
    gx::log("SymbolSlots: machine %d's steps hold a step without end inside others; it is left out",
            machineNumber_);
    return instant();
}

// A missing animation (logged once by the cache) takes no time.
gx::FiniteTimeAction* SymbolScriptPlayer::buildAnimation(const std::string& name) {
    gx::Animation* animation = gx::AnimationCache::instance().animationByName(name);
    return animation ? static_cast<gx::FiniteTimeAction*>(gx::Animate::create(animation)) : instant();
}

// The callback holds its own reference to the piece, so it works after this player is gone. An
// index out of range, or a piece that was left out, gives a callback that does nothing but keeps
// its place in the sequence.
gx::FiniteTimeAction* SymbolScriptPlayer::buildVisibility(int pieceIndex, bool visible) {
    gx::RefPtr<gx::Sprite> piece;
    if (pieceIndex >= 0 && static_cast<size_t>(pieceIndex) < pieces_.size())
        piece = pieces_[static_cast<size_t>(pieceIndex)];
    return gx::CallFunc::create([piece, visible] {
        if (piece) piece->setVisible(visible);
    });
}

// Needs three names: the first for reel 0, the second for the last reel and the third for those
// between. Were kMaxReels 5, reel 4 would take names[1] and reels 1 to 3 names[2].
const std::string& SymbolScriptPlayer::nameByReel(const ScriptStep& step) const {
    if (reelIndex_ == 0) return step.names[0];
    if (reelIndex_ == kMaxReels - 1) return step.names[1];
    return step.names[2];
}

// Ten coins fly out and fade; three more come to rest where the first one's flight ends.
void SymbolScriptPlayer::coinFountain() {
    // The leading colons call the free function that draws the flights, not this method.
    const CoinFountain fountain = ::coinFountain([] { return static_cast<uint32_t>(gx::platform().lrand48()); });
    const gx::Vec2 anchor{0.532f, 0.601f};
    auto coin = [this, anchor](gx::Vec2 at) {
        gx::Sprite* made = framePiece(kCoinFrame);
        if (!made) return made;
        made->setAnchorPoint(anchor);
        cell_.addChild(made, 1);
        made->setPosition(at);
        return made;
    };
    for (size_t i = 0; i < fountain.durations.size(); ++i) {
        const float t = fountain.durations[i];
        // Longer flights are shifted further: 1.5 s gives 15 pixels.
        const float px = kCoinPixelsPerSecond * t;
        if (gx::Sprite* flying = coin(cellPoint(0.3f, 0.5f))) {
            const gx::BezierConfig curve{cellPoint(0.2f, 0.5f, px), cellPoint(0.25f, 0.33f, px),
                                         cellPoint(0.22f, 0.15f, px)};
            // Flight and fade last equally long, so the coin is invisible when it stops. It stays
            // a child of the cell until the cell's children are removed.
            flying->runAction(gx::Spawn::create(gx::BezierTo::create(t, curve), gx::FadeOut::create(t)));
        }
        // The resting coins belong to the first flight and use its shift, so the other rounds skip
        // them.
        if (i != 0) continue;
        struct Resting {
            float fx, fy, delay;
        };
        for (const Resting& rest :
             {Resting{0.2f, 0.15f, 0.5f}, Resting{0.22f, 0.16f, 0.7f}, Resting{0.23f, 0.15f, 0.5f}}) {
            if (gx::Sprite* lying = coin(cellPoint(rest.fx, rest.fy, px, px))) {
                // Without this the coin would lie there in full view during its delay.
                lying->setOpacity(0);
                lying->runAction(gx::Sequence::create(gx::DelayTime::create(rest.delay), gx::FadeIn::create(0.2)));
            }
        }
    }
}

// Ten bubbles rise behind the picture, one every 0.3 s, and go at the top.
void SymbolScriptPlayer::risingBubbles() {
    for (const Flight& bubble : ::risingBubbles(cosmeticDraw())) {
        gx::Sprite* made = framePiece(kBubbleFrame);
        if (!made) continue;
        cell_.addChild(made, -1);
        made->setPosition(cellPoint(bubble.start.x, bubble.start.y));
        const gx::BezierConfig curve{cellPoint(bubble.curve[0].x, bubble.curve[0].y),
                                     cellPoint(bubble.curve[1].x, bubble.curve[1].y),
                                     cellPoint(bubble.curve[2].x, bubble.curve[2].y)};
        // Each bubble waits out its own delay at its start point, so all are created at once but
        // rise in turn. RemoveSelf keeps finished ones from piling up in the cell.
        made->runAction(gx::Sequence::create(gx::DelayTime::create(bubble.delay),
                                             gx::BezierTo::create(bubble.duration, curve), gx::RemoveSelf::create()));
    }
}
