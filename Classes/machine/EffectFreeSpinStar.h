#pragma once

class KorobkaLoad;

// The star curtain of a free-spin series: ten rows of blinking stars in the gaps between the reels, on a node
// of the machine scene (z -6, tag 9876) that the scene removes when the series ends. Light runs down each
// column once every 1.41 s.
class EffectFreeSpinStar {
public:
    static constexpr int kTag = 9876;

    static void createFreeSpinStar(KorobkaLoad* scene);
};
