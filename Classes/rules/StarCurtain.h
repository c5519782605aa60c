#pragma once

#include <array>
#include <vector>

#include "rules/SymbolCode.h"

// The blinking star curtain over the reels during a free-spin series: ten rows of stars in the gaps between
// the reels (and beside the outer reels, except on machines 1 to 4), lit from the top row down.

// One star: its place on the screen and the two waits of its blink cycle (wait, fade in 0.05 s, fade out
// 0.63 s, wait), which together last kCurtainCycle.
struct CurtainStar {
    float x = 0.0f;
    float y = 0.0f;
    float leadDelay = 0.0f;
    float tailDelay = 0.0f;
};

constexpr int kCurtainRows = 10;
constexpr float kCurtainFadeIn = 0.05f;
constexpr float kCurtainFadeOut = 0.63f;
constexpr float kCurtainCycle = 1.41f;

// The columns' offsets from the window's centre line, in pixels, left to right, from the reels' centre
// offsets (in pixels too) and the global scale: the four gaps between the reels, and on every machine but 1
// to 4 a column beyond each outer reel, with the corrections of machines 5 and 6.
std::vector<float> curtainColumns(int machine, const std::array<float, kMaxReels>& reelOffsets, float s);

// Every star, the top row first, each row left to right, on a window w by h.
std::vector<CurtainStar> starCurtain(int machine, const std::array<float, kMaxReels>& reelOffsets, int w, int h,
                                     float s);
