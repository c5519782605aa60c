#pragma once

#include <array>
#include <vector>

#include "bonus/PickBonusLayer.h"

// Machine 6's bonus game: a spy walks to one of four safes and cracks it (gold, a folder or a glass, or a
// bomb), and a super game of two doors (a radio operator with hearts, or a thug). The spy reacts to each
// result when the next pick is armed; the reaction to a lost super pick or a finished super game saves.
class ZizevaziBonus : public PickBonusLayer {
public:
    static BonusGameLayer* create();
    ZizevaziBonus();

private:
    void buildObjects() override;
    void resetObjects() override;
    gx::Node* regularObject(int i) const override { return safeBodies[static_cast<size_t>(i)]; }
    gx::Node* superObject(int k) const override { return doorGroups[static_cast<size_t>(k)]; }
    bool hitsSuper(int k, gx::Vec2 p) const override;
    gx::Vec2 superTapPoint(int k) const override;
    void revealRegular(int i, const PickResult& result) override;
    void revealSuper(int k, const PickResult& result) override;
    void superOutcome(int k, const PickResult& result) override;
    void showSuperObjects() override;
    void onRearm() override;
    void onEndGame() override { removePickObjects(); }

    void buildSpy();
    void buildDoors();
    void placeSpy();
    void react();
    void walkTo(size_t safe);
    void crack(size_t safe, bool won);
    void soundBoom(bool won);
    gx::Sprite* addToDoor(size_t door, const char* frame, int z, gx::Vec2 local);
    void removePickObjects();

    // -1: nothing to react to; 0: the last pick lost; 1: it won.
    int reaction = -1;
    std::array<gx::Sprite*, 4> safeBodies{};
    std::array<gx::Sprite*, 4> safeDoors{};
    std::array<gx::Sprite*, 4> safeDials{};
    std::array<gx::Sprite*, 4> safeContents{};
    gx::Sprite* pedestal = nullptr;
    gx::Node* spyGroup = nullptr;
    gx::Sprite* spyBody = nullptr;
    gx::Sprite* spyFace = nullptr;
    gx::Sprite* spyHand = nullptr;
    gx::Sprite* spyForearm = nullptr;
    std::array<gx::Node*, 2> doorGroups{};
    std::array<gx::Sprite*, 4> doorLeaves{};
    std::array<gx::Sprite*, 2> doorPanels{};
    std::array<gx::Sprite*, 2> doorLamps{};
    std::array<gx::Sprite*, 2> doorPanelsLit{};
    gx::Sprite* alarmLamps = nullptr;
    // What a super pick put into a door group: the figure, its animated part, the thug's arms.
    std::vector<gx::RefPtr<gx::Node>> pickObjects;
};
