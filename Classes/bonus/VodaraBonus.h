#pragma once

#include <array>

#include "bonus/PickBonusLayer.h"

// Machine 3's bonus game: four jewel caskets, whose won pick shows a pulsing jewel, and a super game of two
// scrolls, whose won one unrolls a map of the new world.
class VodaraBonus : public PickBonusLayer {
public:
    static BonusGameLayer* create();
    VodaraBonus() : PickBonusLayer(3) {}

private:
    void buildObjects() override;
    void resetObjects() override;
    gx::Node* regularObject(int i) const override { return casketBottoms[static_cast<size_t>(i)]; }
    gx::Node* superObject(int k) const override { return k == 0 ? scrollLeft : scrollRight; }
    void revealRegular(int i, const PickResult& result) override;
    void revealSuper(int k, const PickResult& result) override;
    void showSuperObjects() override;
    void soundBoom(bool super);
    void logPick() const;

    std::array<gx::Sprite*, 4> casketBottoms{};
    std::array<gx::Sprite*, 4> casketLids{};
    std::array<gx::Sprite*, 4> casketJewels{};
    std::array<gx::Sprite*, 4> jewelGlows{};
    gx::Sprite* candleLight = nullptr;
    gx::Sprite* candleFlame = nullptr;
    gx::Sprite* scrollLeft = nullptr;
    gx::Sprite* scrollRight = nullptr;
    gx::Sprite* newWorldMap = nullptr;
    gx::Sprite* scrollRays = nullptr;
};
