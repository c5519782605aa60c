#pragma once

#include <vector>

#include "bonus/PickBonusLayer.h"

// Machine 17's bonus game: a gnome pulls the lever of one of four mine carts, a diamond wins the cart's
// prize and slime ends the game; the super game offers two chests and a key, gold and a crown or bones.
// Each step ends with its named animation.
class RadirBonus : public PickBonusLayer {
public:
    static BonusGameLayer* create();
    RadirBonus() : PickBonusLayer(17) { timing.showEndsStage = true; }

private:
    void buildObjects() override;
    void resetObjects() override {}
    // The gnome stands with its stone again at every re-arm.
    void onRearm() override;
    gx::Node* regularObject(int i) const override;
    gx::Node* superObject(int k) const override { return regularObject(k); }
    // A cart is hit on itself or on its lever.
    bool hitsRegular(int i, gx::Vec2 p) const override;
    void revealRegular(int i, const PickResult& result) override;
    void revealSuper(int k, const PickResult& result) override;
    void showSuperObjects() override;
    void onOpen() override;
    void onEndGame() override { dropObjects(); }

    void animSeletedDisplay();
    void animDisplayTelega();
    void animRadirGem();
    void animRadirLose();
    void animChestWin();
    void animChestLose();
    void animRadirSuperWin();
    void animRadirSuperLose();
    void animCrownSuper();
    void postKorona();
    // The gnome walks to the cart and pulls its lever; a diamond or slime comes out of it.
    gx::Sprite* pullLever(size_t i, float gnomeY, const char* frame, gx::Vec2 at, int z);
    gx::Sprite* cart(size_t i) const { return carts[i].get(); }
    void dropObjects();

    gx::Sprite* background = nullptr;
    gx::RefPtr<gx::Sprite> gnome;
    // The carts and their levers; the two chests in the super game.
    std::vector<gx::RefPtr<gx::Sprite>> carts;
    std::vector<gx::RefPtr<gx::Sprite>> levers;
};
