#pragma once

#include <array>

#include "bonus/PickBonusLayer.h"

// Machine 7's bonus game: four sea shells that open on a shining pearl or on bubbles, and a super game of two
// treasure chests. At most one shine and one rays-or-bubbles effect are alive at a time.
class ZererevBonus : public PickBonusLayer {
public:
    static BonusGameLayer* create();
    ZererevBonus();

private:
    void buildObjects() override;
    void resetObjects() override;
    gx::Node* regularObject(int i) const override { return shells[static_cast<size_t>(i)]; }
    gx::Node* superObject(int k) const override { return chests[static_cast<size_t>(k)]; }
    bool hitsRegular(int i, gx::Vec2 p) const override;
    gx::Vec2 regularTapPoint(int i) const override;
    void revealRegular(int i, const PickResult& result) override;
    void revealSuper(int k, const PickResult& result) override;
    void regularOutcome(int i, const PickResult& result) override;
    void showSuperObjects() override;
    void onOpen() override;
    void onEndGame() override;
    void soundBoomNextFrame(bool super);
    void removePopups();
    // A new shine and a new effect on `parent`, each in place of the last one made.
    gx::Sprite* newShine(gx::Node* parent, gx::Vec2 local);
    gx::Sprite* newEffect(gx::Node* parent, const char* frame, gx::Vec2 local, float scale);
    void bubbles(gx::Node* parent, gx::Vec2 local);

    std::array<gx::Sprite*, 4> shells{};
    std::array<gx::Sprite*, 4> pearls{};
    std::array<gx::Sprite*, 2> chests{};
    gx::RefPtr<gx::Sprite> pearlShine;
    gx::RefPtr<gx::Sprite> pearlEffect;
};
