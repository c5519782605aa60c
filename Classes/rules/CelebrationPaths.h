#pragma once

#include <cstdint>
#include <vector>

#include "rules/Draw.h"

// The paths and timings of the win celebration's pieces, each drawn afresh for every use of a draw in the
// order given. w and h are the window's width and height in pixels, s the global scale. A remainder by a
// spread of the window (0.2 w, 0.1 h, ...) takes the spread's whole part and at least 1, so that a window
// too small for the spread never divides by zero.

struct PathPoint {
    float x = 0.0f;
    float y = 0.0f;
};

// The flight of one piece: where it waits, what it plays, how it turns, and the curve it follows once its
// start delay has passed.
struct PieceFlight {
    PathPoint start;
    // Which of the effect's animations it plays.
    int animation = 0;
    float frameDelay = 0.0f;
    // One turn of this many degrees (0: it does not turn) every turnPeriod seconds.
    float turnDegrees = 0.0f;
    float turnPeriod = 0.0f;
    float startDelay = 0.0f;
    // The flight along the curve through the two control points to the end.
    float duration = 0.0f;
    PathPoint control1;
    PathPoint control2;
    PathPoint end;
};

// A falling coin of the coin rain, the `index`-th of 400, playing one of the four coin animations. Draws: x,
// animation, frame delay, turn, turn period, start delay, duration, then both spreads of each control point.
PieceFlight coinDrop(int index, int w, int h, const Draw& draw);

// A piece thrown up from the bottom by a fountain, the `index`-th of 250, alternately to the right (even
// index) and to the left, growing from startScale to endScale as it flies.
struct FountainThrow : PieceFlight {
    float startScale = 0.0f;
    float endScale = 0.0f;
};

// Draws: start x, start scale, animation (of `animations`), frame delay, turn, turn period, start delay,
// duration, then the spreads of the first control point, the second control point's x, its height, the
// end's drop and the end scale.
FountainThrow fountainThrow(int index, int w, int h, float s, int animations, const Draw& draw);

// The gap by which a fountain piece's start moves on per index: 0.009 s for the first, 0.018 s up to index
// 21, 0.009 s again, and from index 242 on 0.0002 s more for each piece.
double fountainGap(int index);

// The turn of a coin or gem from one draw: by r AND 3, 360 degrees (0), none (3) or -360 degrees (1, 2).
float coinTurnDegrees(uint32_t r);

// The brilliant banner's sparkles stand on this many spots.
constexpr int kSparkleSpots = 7;

// The spot of each of `count` sparkles: r mod 7, drawn again while it equals the previous sparkle's spot, at
// most four draws for one sparkle (the fourth stands).
std::vector<int> sparkleSpots(int count, const Draw& draw);

// A popping star's turn: 360 degrees (odd draw) or -360, one turn per 3.1 to 10.9 s, and the delay before it
// pops in, from draws read as signed 32-bit numbers with the C remainder (which keeps the sign); a negative
// delay is none.
struct MenuStarTurn {
    float degrees = 0.0f;
    float period = 0.0f;
    float popDelay = 0.0f;
};

// Draws: direction, period, delay.
MenuStarTurn menuStarTurn(const Draw& draw);
