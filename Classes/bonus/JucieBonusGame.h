#pragma once

#include <array>
#include <vector>

#include "bonus/RunningLightLayer.h"

// Machine 28's running-light game: a fixed ring of 26 lamps and three fruit reels that run once per frame
// and stop one after the other on the fruits of the turn; a win lights the paying reel's square and the
// bet label counts the points. It plays its own music.
class JucieBonusGame : public RunningLightLayer {
public:
    static BonusGameLayer* create();
    int fruitAt(int cell) const override;
    JucieBonusGame() : RunningLightLayer(28) {}

    // The fruit shown by the node of reel `reel` that sits in its window once the reel has stopped, or -1.
    int fruitInWindow(int reel) const;
    int stoppedReelCount() const { return stoppedReels; }

private:
    void buildScenery() override;
    ReelFruits startReels(int steps) override;
    void scrollBar() override;
    void resetTurn() override;
    void showWin(const LightVerdict& verdict) override;
    void beforeJudge() override;
    void endShow() override;
    static void stopEffects();

    void buildRing();
    void buildReels();
    void buildLegend();
    void wrapReel(size_t reel);
    void stopReel(size_t reel);
    void aimAt(size_t reel);
    gx::Sprite* backSquare(size_t reel) const;

    struct ReelNode {
        gx::Node* node = nullptr;
        gx::Sprite* fruit = nullptr;
    };
    // Each reel's nodes from the bottom up; a node that runs out below goes to the top.
    std::array<std::vector<ReelNode>, kLightReels> reels;
    std::array<gx::Sprite*, 2> triesDigits{};
    int stoppedReels = 0;
    gx::Node* reelTarget = nullptr;
    int scrollTick = 0;
};
