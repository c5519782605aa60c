#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/Layer.h"
#include "engine/MenuItem.h"
#include "rules/GameConfig.h"

// The coin shop: a full-screen modal layer of six coin packages, one row each (coins, VIP points, price,
// bonus percentage, buy button), over the lobby or the open machine. The root layer opens it
// (HelloWorld::openMagazin); its rows come from the store catalogue at the player's VIP status.
//
// Finding the nodes: the shop is named "Magazin"; its buy buttons are named "buyBtn" and tagged 100 + row
// (row 0 lowest), its close button "close".
class MagazinManager : public gx::Layer {
public:
    static constexpr int kBuyTag = 100;

    static MagazinManager* create();
    ~MagazinManager() override;
    const char* typeName() const override { return "MagazinManager"; }
    // Numbered with the framework's windows, in the order they are made.
    uint64_t number() const { return number_; }

    // The shop claims every touch that reaches it.
    bool onTouchBegan(gx::Touch* touch) override;

    // The game's input goes off, the shop stands on the root layer and asks for its rows.
    void createMagazin();
    static void openWaitLayer();
    // Closes the current loading overlay; the purchase completion calls it too.
    static void closeWaitLayer();
    // The shop's rows: six product ids and six percentages (rows the configuration does not fill have an
    // empty id and are not built).
    void otvetMagaz(const ShopRows& rows);
    void otvetMagazin();
    void buyBtn(gx::MenuItem* item);
    void closeMagazin();
    // The buy button of `row`; null for a row that is not built.
    gx::MenuItem* buyButton(size_t row) const;

    std::array<int64_t, ShopRows::kRows> packageCoins{};
    std::array<int64_t, ShopRows::kRows> packageBonus{};
    std::array<int64_t, ShopRows::kRows> packageVipPoints{};
    std::array<std::string, ShopRows::kRows> productIds;

private:
    void addFrame();
    void addRow(size_t row, float y);
    void addStatusCaption();
    void addCloseButton();

    gx::Node* background = nullptr;
    std::array<std::string, ShopRows::kRows> bonusTexts;
    std::array<std::string, ShopRows::kRows> badges;
    bool closed = false;
    uint64_t number_ = 0;
};
