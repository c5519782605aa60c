#pragma once

#include "rules/CelebrationPaths.h"
#include "rules/Draw.h"

// The gold bonus's finale: the coins that burst from the screen's centre, and the fan of its seven gold
// symbols. Sizes in screen points.

// Where a coin of the burst ends: a random point of a random edge of the w x h screen, `margin` beyond it.
PathPoint centreBurstTarget(int w, int h, float margin, const Draw& draw);
// How long a coin of the burst flies: 1 s to 1.5 s.
float centreBurstTime(const Draw& draw);

// The offset from the centre of gold symbol `index` (0 to 6) of the fan: on an arc of `radius` above the
// centre, from the left to the right.
PathPoint fanOffset(int index, float radius);
