#pragma once

#include <array>

#include "bonus/PickBonusLayer.h"

// Machine 5's bonus game: four books that open on a symbol, and a super game of two hatches, one hiding a
// sphinx. It plays no sounds of its own.
class VozuZaReBonus : public PickBonusLayer {
public:
    static BonusGameLayer* create();
    VozuZaReBonus() : PickBonusLayer(5) {}

private:
    void buildObjects() override;
    void resetObjects() override;
    gx::Node* regularObject(int i) const override { return books[static_cast<size_t>(i)]; }
    gx::Node* superObject(int k) const override { return hatches[static_cast<size_t>(k)]; }
    void revealRegular(int i, const PickResult& result) override;
    void revealSuper(int k, const PickResult& result) override;
    void showSuperObjects() override;
    void onOpen() override;

    gx::Sprite* background = nullptr;
    std::array<gx::Sprite*, 4> books{};
    std::array<gx::Sprite*, 4> bookSymbols{};
    std::array<gx::Sprite*, 2> hatches{};
};
