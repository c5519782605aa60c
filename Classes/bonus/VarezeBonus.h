#pragma once

#include <array>

#include "bonus/PickBonusLayer.h"
#include "rules/ToolLook.h"

// Machine 11's bonus game: four tool boxes, a won one shows its tool and a lost one a stop sign; the super
// game offers two cases, one full of tools.
class VarezeBonus : public PickBonusLayer {
public:
    static BonusGameLayer* create();
    VarezeBonus() : PickBonusLayer(11) {}

private:
    void buildObjects() override;
    void resetObjects() override;
    gx::Node* regularObject(int i) const override { return boxes[static_cast<size_t>(i)]; }
    gx::Node* superObject(int k) const override { return boxes[static_cast<size_t>(k + 1)]; }
    void revealRegular(int i, const PickResult& result) override;
    void revealSuper(int k, const PickResult& result) override;
    void regularOutcome(int i, const PickResult& result) override;
    void superOutcome(int, const PickResult&) override {}
    void showSuperObjects() override;
    void onOpen() override;

    void endAnimGame();
    void startAnimSuperGame();
    void endAnimSuperGame();

    gx::Sprite* background = nullptr;
    std::array<gx::Sprite*, 4> bottoms{};
    std::array<gx::Sprite*, 4> boxes{};
    std::array<gx::Sprite*, 4> tools{};
    // The look each box's tool was last drawn, which a draw of 3 keeps.
    std::array<Tool, 4> toolLooks{Tool::Hammer, Tool::Hammer, Tool::Hammer, Tool::Hammer};
};
