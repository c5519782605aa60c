/*
 * Shows one symbol in a reel cell and runs its highlight. setDisplay chooses the picture and keeps
 * its name in frameName; startAnimation asks highlightStart what to play and passes it through
 * runScript to the regular scripts here or to a SymbolScriptPlayer. A highlight may change the
 * cell's picture, opacity and scale and add children, but it leaves frameName alone. That is what
 * lets stopAnimation drop the actions and children and bring the resting look back.
 */
#include "machine/SymbolSlots.h"

#include <cstdio>

#include "engine/Actions.h"
#include "engine/Log.h"
#include "engine/Platform.h"
#include "engine/SpriteFrameCache.h"
#include "machine/EffectPieces.h"
#include "machine/SymbolScriptPlayer.h"
#include "rules/SymbolCode.h"
#include "shell/SM.h"

namespace {

constexpr int kPulseTag = 1;
constexpr float kPulseGrowth = 1.1f;
constexpr float kPulseHalf = 0.4f;
constexpr float kBlinkHalf = 0.5f;
constexpr float kBubbleInterval = 0.5f;

// dictionaryFrame returns a reference, so its empty answer must be an object that outlives the
// call.
const std::string kNoFrame;

// The cell's script of `symbol` played by a player that knows the cell by its sprite, machine and reel.
bool playSpecialScript(SymbolSlots& cell, bool loop, SpecialSymbol symbol) {
    // The player dies when this function returns, so the callback captures the cell and not the
    // player.
    SymbolScriptPlayer player(cell, cell.machineNumber, cell.reelIndex, [slots = &cell] { slots->bubbleAnim(); }, loop);
    return player.play(specialScript(cell.machineNumber, symbol));
}

}  // namespace

SymbolSlots* SymbolSlots::create(int code, std::shared_ptr<const gx::Value> symbolFrames, int machineNumber) {
    return make<SymbolSlots>(code, std::move(symbolFrames), machineNumber);
}

bool SymbolSlots::init(int newCode, std::shared_ptr<const gx::Value> frames, int machine) {
    if (!gx::Sprite::init(nullptr)) return false;
    symbolFrames = std::move(frames);
    machineNumber = machine;
    code = newCode;
    animated = false;
    reelIndex = 0;
    // dictionaryFrame reads symbolFrames and machineNumber, so both are set before it. The plain
    // entry is shown here; the choice by reel is made in setDisplay.
    const std::string& entry = dictionaryFrame(newCode);
    if (!entry.empty()) showFrame(entry);
    setScale(restScale());
    setAnchorPoint(gx::Vec2{0.5f, 0.5f});
    return true;
}

float SymbolSlots::restScale() const { return SM::shared()->returnWinSize_o_size(); }

// Looks the code up by its decimal text, so 7 is read under "7". Returns an empty name when there
// is no usable entry, which callers take as a sign to leave the picture alone.
const std::string& SymbolSlots::dictionaryFrame(int wanted) {
    if (symbolFrames) {
        const std::string& entry = symbolFrames->at(std::to_string(wanted)).asString();
        if (!entry.empty()) return entry;
    }
    // insert reports true only for a code not yet in the set, so a code that comes round again is
    // not logged again.
    if (reportedCodes.insert(wanted).second) {
        gx::log("SymbolSlots: machine %d has no frame for symbol %d; the cell keeps its picture", machineNumber,
                wanted);
    }
    return kNoFrame;
}

void SymbolSlots::showFrame(const std::string& name) {
    if (gx::SpriteFrame* frame = gx::SpriteFrameCache::instance().spriteFrameByName(name)) {
        setDisplayFrame(frame);
        // Kept only once the frame is found, so stopAnimation always returns to a picture that
        // could be shown.
        frameName = name;
    }
}

// Changes the picture for a highlight without touching frameName, unlike showFrame.
void SymbolSlots::showPicture(const std::string& name) {
    if (name.empty()) return;
    if (gx::SpriteFrame* frame = gx::SpriteFrameCache::instance().spriteFrameByName(name)) setDisplayFrame(frame);
}

void SymbolSlots::setDisplay(int newCode) {
    const std::string& entry = dictionaryFrame(newCode);
    if (machineNumber == 3 && newCode == kScatterCode) gx::log("%d", reelIndex);
    // The new code is taken even when it has no frame, so code and picture can differ until the
    // next setDisplay.
    code = newCode;
    animated = false;
    // The frame may depend on the reel, so reelIndex has to be set before this call.
    if (!entry.empty()) showFrame(symbolFrameOnReel(machineNumber, newCode, reelIndex, entry));
}

void SymbolSlots::startAnimation(bool loop) {
    const HighlightStart start = highlightStart(loop, animated, code);
    if (!start.starts) return;
    animationLength = 1.0f;
    if (start.marksAnimated) animated = true;
    // Runs before scaleAnim, because a regular script may set the cell's scale and the pulse grows
    // from the scale it finds.
    const bool started = runScript(start.script, loop);
    animationLength = start.animationLength;
    if (start.pulses) scaleAnim();
    if (highlightStopsItself(loop, started)) {
        // The timer runs on the cell itself, so an earlier stopAnimation stops it along with
        // everything else.
        runAction(gx::Sequence::create(gx::DelayTime::create(animationLength),
                                       gx::CallFunc::create([this] { stopAnimation(); })));
    }
}

// The answer tells whether anything was started, and highlightStopsItself uses it to decide on the
// timer.
bool SymbolSlots::runScript(HighlightScript script, bool loop) {
    switch (script) {
        case HighlightScript::Regular: return symbolAnim(code, loop);
        case HighlightScript::Wild: return wildAnim(loop);
        case HighlightScript::Scatter: return scatterAnim(loop);
        case HighlightScript::Bonus: return bonusAnim(loop);
        case HighlightScript::None: return false;
    }
    return false;
}

void SymbolSlots::stopAnimation() {
    // Goes first so that no callback, such as the next round of bubbleAnim, adds a child after the
    // children are removed. The lines below undo what scripts change: clover hides the cell,
    // scaleFirst resizes it, and showPicture swaps its frame.
    stopAllActions();
    setOpacity(255);
    setScale(restScale());
    if (getChildrenCount() > 0) removeAllChildrenWithCleanup(true);
    setScale(restScale());
    showPicture(frameName);
}

void SymbolSlots::startScaleAnimation() { scaleAnim(); }

void SymbolSlots::scaleAnim() {
    // The pulse returns to the scale it started from. From 0.5 it grows to 0.55 in 0.4 s and is
    // back at 0.5 after 0.8 s.
    const float current = getScale();
    gx::Action* pulse = gx::Sequence::create(gx::ScaleTo::create(kPulseHalf, kPulseGrowth * current),
                                             gx::ScaleTo::create(kPulseHalf, current));
    pulse->setTag(kPulseTag);
    runAction(pulse);
}

// The fractions are of the cell's unscaled size; as a child, the piece shares the cell's scale.
void SymbolSlots::setPosInThis(gx::Node* child, float fx, float fy) const {
    const gx::Size size = getContentSize();
    child->setPosition(size.width * fx, size.height * fy);
}

gx::Sprite* SymbolSlots::addPiece(const std::string& frame, int z, float fx, float fy, gx::Vec2 anchor) {
    gx::Sprite* piece = framePiece(frame);
    if (!piece) return nullptr;
    piece->setAnchorPoint(anchor);
    addChild(piece, z);
    setPosInThis(piece, fx, fy);
    return piece;
}

// Returns whether the symbol has a highlight to play. False comes from a script without pieces, or
// from an animation that did not start when neither a first scale nor bubbles changed the cell.
bool SymbolSlots::symbolAnim(int symbol, bool loop) {
    const RegularScript& script = regularScript(machineNumber, symbol);
    bool started = true;
    switch (script.pieces) {
        case RegularPieces::None: return false;
        case RegularPieces::OutlineBlink: outlineBlink(script, loop); break;
        case RegularPieces::Animation:
            // The first scale is a factor on the resting one: 0.8 on a rest of 0.5 gives 0.4. It
            // counts as a start by itself, even if the animation does not run.
            if (script.scaleFirst > 0.0f) setScale(script.scaleFirst * restScale());
            started = runNamedAnimation(this, script.animation, loop || !script.onceUnlessLooping) ||
                      script.scaleFirst > 0.0f;
            break;
        case RegularPieces::Frame: showPicture(script.frame); break;
        case RegularPieces::DrippingWild: drippingWild(); break;
        case RegularPieces::Clover: clover(loop); break;
        case RegularPieces::Sparkle: sparkle(loop); break;
    }
    if (script.bubbles) {
        bubbleAnim();
        started = true;
    }
    return started;
}

void SymbolSlots::outlineBlink(const RegularScript& script, bool loop) {
    showPicture(script.frame);
    // Anchor and position are both the lower left corner, so the outline lies exactly over the
    // cell's corner.
    gx::Sprite* outline = addPiece(script.outline, script.z, 0.0f, 0.0f, gx::Vec2{0.0f, 0.0f});
    if (!outline) return;
    gx::FiniteTimeAction* blink =
        gx::Sequence::create(gx::FadeOut::create(kBlinkHalf), gx::FadeIn::create(kBlinkHalf));
    // One blink takes 0.5 s out and 0.5 s in. It ends at full opacity, so the rounds join without
    // a jump.
    outline->runAction(loop ? static_cast<gx::Action*>(gx::RepeatForever::create(blink)) : blink);
}

void SymbolSlots::drippingWild() {
    runNamedAnimation(this, "symbol_dedivi_dave_wild", true);
    gx::Sprite* drops = addPiece("Dedivi_dave_wild_kapli.PNG", 1, 0.5f, 0.3f, gx::Vec2{0.5f, 0.5f});
    if (!drops) return;
    drops->setOpacity(0);
    // Both endless actions have a round of 0.4 s and so stay in step: each drop starts unseen at
    // half size, is brightest after 0.2 s and has faded out when it reaches full size.
    drops->runAction(gx::RepeatForever::create(gx::Sequence::create(gx::FadeIn::create(0.2), gx::FadeOut::create(0.2))));
    drops->runAction(gx::RepeatForever::create(
        gx::Sequence::create(gx::ScaleTo::create(0.0, 0.5f), gx::ScaleTo::create(0.4, 1.0f))));
}

void SymbolSlots::clover(bool loop) {
    // Hides the cell's own picture, as the leaf piece takes its place. stopAnimation sets the
    // opacity back.
    setOpacity(0);
    gx::Sprite* leaf = addPiece("Zorod_Ovor_symbol_06.png", 1, 1.0f, 0.0f, gx::Vec2{1.0f, 0.0f});
    gx::Sprite* rainbow = addPiece("Zorod_Ovor_klever_raduga_1.png", 2, 0.0f, 0.0f, gx::Vec2{0.0f, 0.0f});
    if (leaf) {
        gx::FiniteTimeAction* shrink = gx::ScaleTo::create(0.5, 0.8f);
        // Looping leaves the leaf at 0.8 and the rainbow shown. Otherwise both end after 1 s: 0.5
        // + 0.5 for the leaf, 0.2 + 0.6 + 0.2 for the rainbow.
        leaf->runAction(loop ? shrink : gx::Sequence::create(shrink, gx::ScaleTo::create(0.5, 1.0f)));
    }
    if (rainbow) {
        rainbow->setOpacity(0);
        runNamedAnimation(rainbow, "symbol_vozu_divo_symbol_klever", true);
        gx::FiniteTimeAction* show = gx::FadeIn::create(0.2);
        rainbow->runAction(loop ? show
                                : gx::Sequence::create(show, gx::DelayTime::create(0.6), gx::FadeOut::create(0.2)));
    }
}

void SymbolSlots::sparkle(bool loop) {
    gx::Sprite* glint = addPiece("Zorod_Ovor_blesk.png", 1, 0.25f, 0.67f, gx::Vec2{0.5f, 0.45f});
    if (!glint) return;
    glint->setScale(3.0f);
    turnForever(glint, 360.0f, 2.0f);
    // A single blink lasts 1 s with no rest. When looping, a draw of 3 adds 0.7 s and makes each
    // round 1.7 s, so glints in different cells can drift apart.
    const double rest = loop ? 0.4 + 0.1 * (gx::platform().arc4randomCosmetic() % 10) : 0.0;
    gx::FiniteTimeAction* blink = gx::Sequence::create(gx::FadeIn::create(0.4), gx::DelayTime::create(0.2),
                                                       gx::FadeOut::create(0.4), gx::DelayTime::create(rest));
    glint->runAction(loop ? static_cast<gx::Action*>(gx::RepeatForever::create(blink)) : blink);
}

void SymbolSlots::bubbleAnim() {
    char name[40];
    // The lowest two bits give 0 to 3, so the frame number is 1 to 4.
    std::snprintf(name, sizeof name, "Duzevo_rivov_puziri_%u.png", 1 + (gx::platform().arc4randomCosmetic() & 3));
    const float fx = bubbleOnLeft ? 0.1f : 0.9f;
    if (gx::Sprite* bubble = addPiece(name, 10, fx, 0.1f, gx::Vec2{0.5f, 0.0f})) {
        bubble->setOpacity(0);
        // Straight up from the start to 65% of the cell's height: 130 in a cell 200 high.
        const gx::Vec2 top{bubble->getPositionX(), 0.65f * getContentSize().height};
        // The fades add up to 1 s, the same as the rise, so the bubble is gone from sight just
        // when it is removed.
        bubble->runAction(gx::Sequence::create(
            gx::Spawn::create(gx::Sequence::create(gx::FadeIn::create(0.3), gx::DelayTime::create(0.4),
                                                   gx::FadeOut::create(0.3)),
                              gx::MoveTo::create(1.0, top)),
            gx::RemoveSelf::create()));
    }
    bubbleOnLeft = !bubbleOnLeft;
    // Each call books the next one, 0.5 s later and on the other side, even if the frame was
    // missing. The chain has no end of its own; stopAllActions in stopAnimation breaks it.
    runAction(gx::Sequence::create(gx::DelayTime::create(kBubbleInterval),
                                   gx::CallFunc::create([this] { bubbleAnim(); })));
}

// The three special highlights differ only in the symbol they ask for. Each returns false when the
// machine has no script for it.
bool SymbolSlots::wildAnim(bool loop) {
    return playSpecialScript(*this, loop, SpecialSymbol::Wild);
}

bool SymbolSlots::scatterAnim(bool loop) {
    return playSpecialScript(*this, loop, SpecialSymbol::Scatter);
}

bool SymbolSlots::bonusAnim(bool loop) {
    return playSpecialScript(*this, loop, SpecialSymbol::Bonus);
}
