#pragma once

#include <array>
#include <vector>

#include "bonus/PickBonusLayer.h"

// Machine 18's bonus game: a bear robs one of four beehives per stage, honeycombs win the stage's prize and
// a wasp ends the game; after four stages the bear opens one of two barrels, honey or a wasp. Each step ends
// with its named animation.
class VudizEvidBonus : public PickBonusLayer {
public:
    static BonusGameLayer* create();
    VudizEvidBonus() : PickBonusLayer(18) { timing.showEndsStage = true; }

private:
    void buildObjects() override;
    void resetObjects() override {}
    gx::Node* regularObject(int i) const override;
    gx::Node* superObject(int k) const override;
    void revealRegular(int i, const PickResult& result) override;
    void revealSuper(int k, const PickResult& result) override;
    void showSuperObjects() override;
    void onOpen() override;
    void onRearm() override;
    void onEndGame() override { dropObjects(); }

    void normalHead();
    void dropObjects();

    gx::Sprite* background = nullptr;
    std::vector<gx::RefPtr<gx::Sprite>> hives;
    std::vector<gx::RefPtr<gx::Sprite>> barrels;
    std::vector<gx::RefPtr<gx::Sprite>> lids;
    gx::RefPtr<gx::Sprite> bear;
    gx::RefPtr<gx::Sprite> head;
    gx::RefPtr<gx::Sprite> leftArm;
    gx::RefPtr<gx::Sprite> rightArm;
};
