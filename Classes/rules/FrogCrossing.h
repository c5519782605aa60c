#pragma once

// The frog crossing's own rules, in window units: the lane the frog swims below the pond, the time of a leg
// to the lane's right end, the side a touch of the super game picks and where the pointer then rests.
constexpr int kFrogRows = 4;
constexpr int kFrogLilies = 5;

// The lane's ends for a window of `width` x `height`: 0.41 heights either side of the middle.
float frogLaneLeft(float width, float height);
float frogLaneRight(float width, float height);

// Seconds of the swim from `x` to the lane's right end: 5 x (1 - 0.82 x (x - left) / height), never below 0
// (a frog placed right of the lane arrives at once).
float frogSwimSeconds(float x, float laneLeft, float height);

// The side a touch at `x` picks in the super game: 0 left of the middle, 1 from the middle on.
int frogSuperSide(float x, float width);

// The pointer's angle, in degrees, once side `side` is picked; it swings between the two.
float frogPointerAngle(int side);
