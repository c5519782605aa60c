#pragma once

#include <cstdint>

// What a spin stakes and what it adds to a free-spin series as it starts. The save of a spin carries its stake
// and the previous spin's win; a free spin stakes nothing, and the previous spin's win joins the series' win.
struct SpinAccount {
    int64_t stake = 0;
    int64_t seriesWin = 0;
};

SpinAccount spinAccount(bool freeSpin, int64_t totalBet, int64_t previousWin, int64_t seriesWin);
