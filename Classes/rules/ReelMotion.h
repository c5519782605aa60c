#pragma once

#include <array>
#include <optional>

#include "rules/SymbolCode.h"

// How the reels of a machine move: by fixed steps per frame, in fractions of the window height H, whatever the
// frame's length. A reel shows its rows on sprites that fall down the strip and wrap back to its top; rows 0,
// 1 and 2 stand at b + p, b + 2p and b + 3p once it has landed (p the pitch, b the bottom margin).

// A reel has two sprites more than the machine has rows.
constexpr int kStripSprites = kMaxRows + 2;

// The reels' share of the window height.
constexpr float kPitchShare = 0.228f;
constexpr float kBottomShare = 0.085f;
// The lift of every sprite when a spin starts, and its length.
constexpr float kLiftShare = 0.03f;
constexpr float kLiftTime = 0.2f;
// A released reel lands once its stop marker is at or below this share of H above the bottom margin.
constexpr float kLandingShare = 0.2f;

// The motion of one spin, normal or hurried.
struct ReelMotion {
    // Fall per frame of a reel still spinning and of a released reel, in pixels.
    float spinStep = 0.0f;
    float stopStep = 0.0f;
    // The landing's bounce and the wait between two releases, in seconds.
    float bounceTime = 0.0f;
    float stopInterval = 0.0f;
};

ReelMotion reelMotion(bool hurried, float windowHeight);

// A released reel whose stop marker stands at `markerHeight` lands now. At or below the threshold: a hurried
// reel falls exactly 0.2 H a frame, so on heights where its marker can sit on the threshold itself it must land
// there, before a fall would take the marker down to the bottom margin.
bool markerLands(float markerHeight, float windowHeight, float bottom);

// Where a landed reel's sprites go: in strip order from the lowest one, the lowest at p, the next at 2p and so
// on (slot 0 follows the last slot), after which all of them rise by `lift` (the whole part of b), so the
// lowest one, row 0, comes to rest at b + p.
struct LandingLayout {
    int lowest = 0;
    // The highest sprite after the layout: the reel's top sprite.
    int top = 0;
    std::array<float, kStripSprites> heights{};
    float lift = 0.0f;
};

// `heights` holds the `count` sprites' heights by slot.
LandingLayout landingLayout(const std::array<float, kStripSprites>& heights, int count, float pitch, float bottom);

// A reel's stop marker before its first wrap since its release.
constexpr int kNoStopMarker = -1;

// Where a falling reel's strip stands: its top sprite, its stop marker (kNoStopMarker before the first wrap
// since its release) and how many of its rows have taken their decided codes.
struct StripState {
    int topSprite = 0;
    int stopMarker = kNoStopMarker;
    int landedCount = 0;
};

// One wrap: sprite `slot` goes to height `y` on top of the strip and becomes its top sprite. A released reel's
// first wrap makes it the stop marker, and its wraps show the decided codes of rows 0, 1, 2 in turn
// (`landedRow`); every other wrap shows a random symbol.
struct StripWrap {
    int slot = 0;
    float y = 0.0f;
    std::optional<int> landedRow;
    StripState after;
};

// The next wrap of a reel whose `count` sprites stand at `heights` (by slot), or nothing: the lowest sprite,
// the one after the top sprite in strip order, wraps once it is at or below the bottom margin, unless it is the
// stop marker. Its new height is the top sprite's plus the pitch, cut to whole pixels.
std::optional<StripWrap> nextStripWrap(const std::array<float, kStripSprites>& heights, int count,
                                       const StripState& strip, bool released, int rows, float pitch, float bottom);
