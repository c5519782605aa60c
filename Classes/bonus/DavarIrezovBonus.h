#pragma once

#include <array>

#include "bonus/PickBonusLayer.h"

// Machine 1's bonus game: a monkey pulls one of five ropes, and bananas or an anvil drop on it; the super
// game is two boxes with question marks. The scene is built once the machine scene has set the owner; a
// won pick is credited when the bananas land, and a touch in the super game is never claimed.
class DavarIrezovBonus : public PickBonusLayer {
public:
    static BonusGameLayer* create();
    DavarIrezovBonus() : PickBonusLayer(1) {}

private:
    void buildObjects() override;
    void resetObjects() override;
    gx::Node* regularObject(int i) const override { return ropes[static_cast<size_t>(i)]; }
    gx::Node* superObject(int k) const override { return boxes[static_cast<size_t>(k)]; }
    bool hitsRegular(int i, gx::Vec2 p) const override;
    void revealRegular(int i, const PickResult& result) override;
    void revealSuper(int k, const PickResult& result) override;
    void regularOutcome(int, const PickResult&) override {}
    void showSuperObjects() override;
    void onRearm() override;

    void buildMonkey();
    void animSymbol(int i, const PickResult& result);
    void animateRukaHvat();
    void animateRukaOthvat();
    void animateVipadaet(const PickResult& result);
    void animateEstBanani();
    void animateNakovalnya();
    gx::Sprite* part(int tag) const;
    void faceRight(bool right);

    std::array<gx::Sprite*, 5> ropes{};
    std::array<gx::Sprite*, 2> boxes{};
    std::array<gx::Sprite*, 2> questionMarks{};
    gx::Sprite* dropSprite = nullptr;
    gx::Node* monkey = nullptr;
};
