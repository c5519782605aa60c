#pragma once

#include <array>

#include "bonus/PickBonusLayer.h"

// Machine 12's bonus game: four money cases whose lids open on money or nothing; the super game offers two
// safe doors with dials, one hiding a heap of gold.
class ZuzIdaruZoreBonus : public PickBonusLayer {
public:
    static BonusGameLayer* create();
    ZuzIdaruZoreBonus() : PickBonusLayer(12) {}

private:
    void buildObjects() override;
    void resetObjects() override;
    gx::Node* regularObject(int i) const override { return caseLids[static_cast<size_t>(i)]; }
    gx::Node* superObject(int k) const override { return caseLids[static_cast<size_t>(k + 1)]; }
    void revealRegular(int i, const PickResult& result) override;
    void revealSuper(int k, const PickResult& result) override;
    void superOutcome(int, const PickResult&) override {}
    void showSuperObjects() override;
    void onOpen() override;

    void startAnimSuperGame();
    void endAnimSuperGame();

    gx::Sprite* background = nullptr;
    std::array<gx::Sprite*, 4> caseBottoms{};
    std::array<gx::Sprite*, 4> caseLids{};
    std::array<gx::Sprite*, 4> contents{};
    std::array<gx::Sprite*, 2> dials{};
};
