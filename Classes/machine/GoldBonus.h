#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/LabelBMFont.h"
#include "engine/Node.h"
#include "engine/Ref.h"
#include "engine/Sprite.h"
#include "rules/GoldMedals.h"

// The gold-medal panel of the machine scene: up to seven gold medals, each worth a bet times its slot's
// multiplier, paid as their sum when the seventh arrives. The panel stays hidden until a medal shows.
//
// Finding the nodes (for tests and the host): the panel sprite is named "goldBonusPanel", its total label
// "goldBonusTotal"; the medal pictures on it carry the tag 123 and their captions 124.
class GoldBonus : public gx::Node {
public:
    static constexpr int kMedalTag = 123;
    static constexpr int kCaptionTag = 124;
    // From the medal's pay-out until the machine plays on and the panel starts again.
    static constexpr double kPayOutTime = 5.2;

    static GoldBonus* create();
    ~GoldBonus() override;
    const char* typeName() const override { return "GoldBonus"; }

    // On the open machine's scene at z 1: the panel of the window's layout with the slots' captions, the
    // total label and the coin, all hidden, and no medal. False without an open machine.
    bool initGoldBonus();

    // A medal worth `bet` times the next slot's multiplier; the seventh credits the sum of the seven.
    void up_symbol(int64_t bet);
    // Shows the newest medal and its caption on its slot and the panel; a gold symbol waiting flies there.
    void up_symbol_vis();
    // The total label counts up to the medals' sum in 10 ticks.
    void plus_win_label();
    void plus_win_label2();
    int64_t getGoldBonusWin() const { return medals.total(); }
    int getStadeGoldBonus() const { return medals.collected(); }
    // `n` medals at the maximum total bet; those beyond the seventh wait for the next collection. True when
    // the collection is complete.
    bool BuyMedal(int n);
    // The pay-out: the balance counts up, the counter shows the total, the finale and a burst of coins
    // play; after kPayOutTime the machine plays on and the panel starts again.
    void openOknoWin();
    // The same pay-out for bought medals without the burst of coins, the machine's input off meanwhile.
    void restartGoldBonusBuy();
    // A new collection: no medal and no total; medals that waited are bought now, else the panel hides.
    void restartGoldBonus();
    // Slides the panel in (its children fading in) or out by its own size (fading out).
    void setPosGoldBonusPanel(bool show);
    // A copy of the panel for the quit window: the medals so far, the total and the coin.
    gx::Sprite* getPanelExitLobby() const;

    // The gold symbol whose medal flies next; the panel keeps it until then.
    void setGoldSymbol(gx::Sprite* symbol) { goldSymbol = symbol; }
    bool isCompleted() const { return medals.isCompleted(); }
    int waitingMedals() const { return medals.waiting(); }
    gx::Sprite* panelSprite() const { return panel; }
    gx::LabelBMFont* totalLabel() const { return label; }

    // The open machine's frame of its gold symbol, which its medals show.
    static std::string goldSymbolFrame();

private:
    void buildSlots();
    void buildTotal();
    void showMedal(int slot);
    void writeTotal(int64_t amount);
    // `bought`: the machine's input is off until the pay-out ends.
    void payOut(bool bought);
    gx::Vec2 slotPosition(int slot) const;
    gx::Vec2 hiddenOffset() const;

    GoldMedals medals;
    GoldBonusLayout layout;
    gx::Vec2 restPosition;
    gx::Sprite* panel = nullptr;
    gx::LabelBMFont* label = nullptr;
    gx::Sprite* coin = nullptr;
    std::string medalFrame;
    gx::RefPtr<gx::Sprite> goldSymbol;
    int64_t shownTotal = 0;
    int64_t countFrom = 0;
    int countTicks = 0;
};
