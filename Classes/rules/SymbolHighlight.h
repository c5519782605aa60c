#pragma once

#include <string>

// How a reel cell shows its symbol and highlights it when it wins.

// The script a highlight hands the cell to: the regular symbols 1 to 9 have one table, the wild, the scatter
// and the bonus symbol a script each; every other code has none.
enum class HighlightScript { None, Regular, Wild, Scatter, Bonus };

// What startAnimation does before and after the cell's script runs.
struct HighlightStart {
    // False: a looping highlight asked of a cell that had no one-shot highlight since its display changed.
    bool starts = false;
    // A one-shot highlight marks the cell, so that the end-of-spin loop animates it again.
    bool marksAnimated = false;
    HighlightScript script = HighlightScript::None;
    // The delay of the self-stop, set after the script ran (the specials' scripts use the field meanwhile).
    float animationLength = 1.0f;
    // A one-shot highlight pulses the cell's scale.
    bool pulses = false;
};

// The start of a highlight of `code`, looping or one-shot, on a cell whose `animated` mark is as given.
HighlightStart highlightStart(bool loop, bool animated, int code);

// A one-shot highlight stops itself after animationLength when its script started something; a looping one
// runs until the cell is stopped.
bool highlightStopsItself(bool loop, bool scriptStarted);

// The pieces of a regular symbol's highlight on one machine.
enum class RegularPieces {
    None,
    // The cell shows `frame`; an outline sprite of `outline` (anchor (0, 0), at (0, 0), at `z`) fades out and
    // in, 0.5 s each, once or forever when looping.
    OutlineBlink,
    // The cell runs the named animation: forever, or when `onceUnlessLooping`, once unless looping.
    Animation,
    // The cell shows `frame`.
    Frame,
    // Machine 2, symbol 9: the wild's animation with a dripping overlay, the same either way.
    DrippingWild,
    // Machine 9, symbol 7: the cell fades, a clover grows and a rainbow plays over it.
    Clover,
    // Machine 9, symbol 8: one turning sparkle that blinks, once or forever.
    Sparkle,
};

struct RegularScript {
    RegularPieces pieces = RegularPieces::None;
    const char* frame = "";
    const char* outline = "";
    int z = 0;
    const char* animation = "";
    bool onceUnlessLooping = false;
    // The cell's scale becomes this many global scales before the animation (0: unchanged).
    float scaleFirst = 0.0f;
    // Machine 7: bubbles rise from the cell after the pieces.
    bool bubbles = false;
};

// The highlight of regular symbol `symbol` (1 to 9) on machine `machine`; RegularPieces::None for the machines
// and symbols that have none (every machine but 2, 3, 4, 7 and 9, and every code outside 1 to 9).
const RegularScript& regularScript(int machine, int symbol);

// The frame a cell shows for `code` on reel `reelIndex` (0 leftmost, 4 rightmost): the machine's dictionary
// frame, except that machine 3's scatter shows the ship's bow on the leftmost reel and its stern on the
// rightmost one. The result is `dictionaryFrame` itself or a name that lives for the whole run.
const std::string& symbolFrameOnReel(int machine, int code, int reelIndex, const std::string& dictionaryFrame);
