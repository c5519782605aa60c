#pragma once

#include <array>

#include "bonus/RunningLightLayer.h"

// Machine 8's running-light game: a ring of 22 cells whose 18 fruits are shuffled once for the layer's
// life, and three columns of fruits that tick down into their windows; a win lights its window and the
// legend's box and pops up its coin value. It shows no bet.
class DizurUvadBonus : public RunningLightLayer {
public:
    static BonusGameLayer* create();
    int fruitAt(int cell) const override;
    DizurUvadBonus() : RunningLightLayer(8) {}

    // The fruit id shown by the column node that sits in column `column`'s window, or -1.
    int fruitInWindow(int column) const;
    const FruitColumns& columns() const { return columnIds; }

private:
    void buildScenery() override;
    ReelFruits startReels(int steps) override;
    void scrollBar() override;
    void resetTurn() override;
    void showWin(const LightVerdict& verdict) override;
    void onLightStep() override;

    void buildRing();
    void buildColumns();
    void buildLegend();
    void layColumns();
    float rowY(int row) const;

    RingIds ringIds = kRingFruitIds;
    FruitColumns columnIds{};
    std::array<gx::Sprite*, kLightReels> windows{};
    std::array<std::array<gx::Node*, kColumnRows>, kLightReels> columnNodes{};
    std::array<std::array<gx::Sprite*, kColumnRows>, kLightReels> columnFruits{};
    std::array<gx::Sprite*, kFruitKinds> legendBoxes{};
    std::array<gx::Sprite*, 2> triesDigits{};
    int scrollTick = 0;
    int scrollTicks = 0;
};
