#pragma once

#include <memory>
#include <set>
#include <string>

#include "engine/Sprite.h"
#include "engine/Value.h"
#include "rules/SymbolHighlight.h"

// The sprite of one reel cell of the open machine. The reel controller makes one per strip position, moves
// them and tells each which symbol code to show when it wraps to the top of its reel; the payline layer has
// the landed cells highlight themselves. At rest the cell shows the frame of its code at the global scale, at
// full opacity, with no children and no actions. Every piece a highlight adds is a child of the cell, so it
// moves with the reel and goes with stopAnimation.
class SymbolSlots : public gx::Sprite {
public:
    // `symbolFrames` is the machine's "symbol" dictionary (code as decimal text to frame name), shared by the
    // reel controller's cells.
    static SymbolSlots* create(int code, std::shared_ptr<const gx::Value> symbolFrames, int machineNumber);
    using gx::Sprite::init;
    bool init(int code, std::shared_ptr<const gx::Value> frames, int machine);
    const char* typeName() const override { return "SymbolSlots"; }

    // Shows the frame of `code` (on machine 3 the scatter by reelIndex) and clears `animated`; running
    // actions and children stay. A code without a frame keeps the picture shown, with a log line.
    void setDisplay(int code);
    // One-shot (false) or looping (true) highlight; a looping one runs only on a cell whose one-shot
    // highlight ran since its display last changed.
    void startAnimation(bool loop);
    // Back to rest: actions stopped, children removed, the frame of frameName shown.
    void stopAnimation();
    void startScaleAnimation();
    // To 1.1 times the current scale in 0.4 s and back in 0.4 s (action tag 1).
    void scaleAnim();
    // Places `child` at (fx, fy) of this cell's unscaled size, (0, 0) being its bottom-left corner.
    void setPosInThis(gx::Node* child, float fx, float fy) const;
    // The highlight of regular symbol `symbol` on this machine; false when it has none or nothing started.
    bool symbolAnim(int symbol, bool loop);
    // The special symbols' scripts of this machine (the catalogue's); false for a machine without one.
    bool wildAnim(bool loop);
    bool scatterAnim(bool loop);
    bool bonusAnim(bool loop);
    // One bubble rising on alternate sides, and the next one 0.5 s later (machine 7).
    void bubbleAnim();

    int code = 0;
    int machineNumber = 0;
    std::shared_ptr<const gx::Value> symbolFrames;
    // The frame of the current code: what stopAnimation shows again.
    std::string frameName;
    // The delay of a one-shot highlight's self-stop.
    float animationLength = 1.0f;
    bool animated = false;
    // The side of the next bubble; never reset, so bubbles alternate across highlights too.
    bool bubbleOnLeft = false;
    // The reel on which the cell last wrapped, written by the reel controller before setDisplay.
    int reelIndex = 0;

private:
    bool runScript(HighlightScript script, bool loop);
    // The dictionary's frame name of `code`; empty, logged once per code, when the dictionary has none.
    const std::string& dictionaryFrame(int code);
    // Shows the cached frame `name` and remembers it as frameName; a missing frame keeps the shown one.
    void showFrame(const std::string& name);
    // Shows the cached frame `name` for a highlight only; frameName stays.
    void showPicture(const std::string& name);
    // A child of the cached frame at z and (fx, fy), or null when the frame is missing.
    gx::Sprite* addPiece(const std::string& frame, int z, float fx, float fy, gx::Vec2 anchor);
    void outlineBlink(const RegularScript& script, bool loop);
    void drippingWild();
    void clover(bool loop);
    void sparkle(bool loop);
    float restScale() const;

    std::set<int> reportedCodes;
};
