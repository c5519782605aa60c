#pragma once

#include <vector>

#include "bonus/PickBonusLayer.h"

// Machine 16's bonus game: a sailor rows to one of four fins swimming round an island, a dolphin wins the
// stage's prize and a shark ends the game; the super game hangs two pieces of meat before a castaway, who
// pulls one down. Each step ends with its named animation.
class VodozizeBonus : public PickBonusLayer {
public:
    static BonusGameLayer* create();
    VodozizeBonus() : PickBonusLayer(16) { timing.showEndsStage = true; }

private:
    void buildObjects() override;
    void resetObjects() override {}
    gx::Node* regularObject(int i) const override;
    gx::Node* superObject(int k) const override { return regularObject(k); }
    // A fin is hit on itself or on its arrow grown by 40 points (times the scale) on every side.
    bool hitsRegular(int i, gx::Vec2 p) const override;
    gx::Vec2 regularTapPoint(int i) const override;
    void revealRegular(int i, const PickResult& result) override;
    void revealSuper(int k, const PickResult& result) override;
    void showSuperObjects() override;
    void onOpen() override;
    void onEndGame() override { dropObjects(); }

    void swim(gx::Sprite* fin);
    void animObaregenGem();
    void animObaregenLose();
    void obaregenStade();
    void animChestWin();
    void animChestLose();
    void cut();
    void animObaregenSuperLose();
    void soundChange() { playSound("varoru_bonus_change.wav"); }
    void soundLose() { playSound("varoru_bonus_fail.wav"); }
    void soundWin() { playSound("varoru_super_bonus_win.wav"); }
    gx::Sprite* fin(size_t i) const { return fins[i].get(); }
    void dropObjects();

    gx::Sprite* background = nullptr;
    // The sailor in the regular phase, the castaway in the super game.
    gx::RefPtr<gx::Sprite> hero;
    // The fins and their arrows; the two pieces of meat in the super game.
    std::vector<gx::RefPtr<gx::Sprite>> fins;
    std::vector<gx::RefPtr<gx::Sprite>> arrows;
};
