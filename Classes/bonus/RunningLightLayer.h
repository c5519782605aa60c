#pragma once

#include <functional>
#include <string>
#include <vector>

#include "bonus/PickBonusLayer.h"
#include "engine/Ref.h"
#include "rules/RunningLight.h"

// The running-light games' layer: turns of a light around a ring of cells beside three fruit reels, with
// no pick. A turn draws the light's steps and the reels' fruits, runs the light chain and the reel chain
// side by side, and judges the stop when the light's chain ends; the next turn follows 3 s later until the
// exit that uses up the last try saves. Both chains are tagged and stopped when a turn starts, so a turn
// never runs beside the last one's reels. A game adds its scene, its reels and how a win shows.
class RunningLightLayer : public PickBonusLayer {
public:
    void openBonusGame(int bonusSymbols) override;

    const RunningLight& light() const { return light_; }
    // The fruits the reels stop on in this turn, reel A first.
    const ReelFruits& reelResults() const { return results_; }
    // The fruit of ring cell `cell`, -1 on an exit.
    virtual int fruitAt(int cell) const = 0;

protected:
    explicit RunningLightLayer(int machine);

    static constexpr int kLightChainTag = 7001;
    static constexpr int kReelChainTag = 7002;

    // ---- What a game adds ----
    // Its reels for a turn of `steps` light steps: their fruits drawn, their nodes set up for the ticks.
    virtual ReelFruits startReels(int steps) = 0;
    // One tick of the reels; the game schedules the next one with afterReel.
    virtual void scrollBar() = 0;
    // A turn starts: the looks of the last win go, the tries show.
    virtual void resetTurn() = 0;
    // How a paying stop shows, the points credited already.
    virtual void showWin(const LightVerdict& verdict) = 0;
    // Before a stop is judged, and each step of the light.
    virtual void beforeJudge() {}
    // The bonus has ended.
    virtual void endShow() {}
    virtual void onLightStep() {}

    // The light's cells in ring order: each holds its light as its child tagged kLightTag.
    static constexpr int kLightTag = 2;
    std::vector<gx::RefPtr<gx::Node>> ringCells;
    // The next cell of the ring at `place` (x from the middle and y, in window heights), showing `face` at
    // `faceScale` as its child tagged kFaceTag; the game adds its light.
    static constexpr int kFaceTag = 1;
    gx::Node* addRingCell(gx::Vec2 place, const std::string& face, float faceScale);
    // The reel chain's next tick after `seconds`.
    void afterReel(float seconds, std::function<void()> step);
    // The legend's multiplier pictures, by fruit id.
    static const char* const kMultiplierFrames[kFruitKinds];
    // The frame of the tries digits for the tries left (1 to 3).
    static std::string triesFrame(const char* const (&frames)[3], int tries);

private:
    void buildObjects() final;
    void resetObjects() final {}
    gx::Node* regularObject(int) const final { return nullptr; }
    gx::Node* superObject(int) const final { return nullptr; }
    void revealRegular(int, const PickResult&) final {}
    void revealSuper(int, const PickResult&) final {}
    void showSuperObjects() final {}
    void onTurnOn() final;
    void onEndGame() final;
    // The scene of the game, built once.
    virtual void buildScenery() = 0;

    void playGame();
    void selectNextSybmol();
    void checkWin();
    void setLight(int cell, bool on);
    void afterLight(float seconds, std::function<void()> step);
    void stopChains();

    RunningLight light_;
    ReelFruits results_{};
};
