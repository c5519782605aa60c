#pragma once

#include "engine/LabelBMFont.h"
#include "engine/Layer.h"
#include "engine/Sprite.h"
#include "rules/PromoTable.h"

class LevelManager;

// The lobby: the top panel with the coin balance, level and experience, the options and shop buttons and
// the decoration. The root layer builds a fresh lobby at start and after every return from a machine, adds
// it at z-order 0 and registers it in SM. The machine carousel, the bottom panel and the ad table join it
// with their own code.
class MainMenuLayer : public gx::Layer {
public:
    static MainMenuLayer* create();
    ~MainMenuLayer() override;
    const char* typeName() const override { return "MainMenuLayer"; }

    // Builds the top panel and starts the lobby music.
    void initElementsMenu();
    // Fills the labels from the coin and level services and asks for the bonus timer.
    void OpenMenu();
    // The first lobby after the back-end's first answer: unused textures go and the splash closes.
    void initPosleParsa();
    // Every later lobby: unused textures go and the machine's loading screen closes.
    void ExitLobbyMenu();
    // The lobby's input on and off: every menu of the lobby.
    void onTouchMenu();
    void offTouchMenu();
    // Handler of the options button.
    void openSettings();
    // The VIP status page (the bottom panel's VIP button).
    void openSatus();
    // Starts machine `machineNumber` (1 to 30): the music stops, the lobby's input goes off, the machine's
    // loading screen comes up and the lobby removes itself; the root layer then drops the lobby's sheet after
    // 0.3 s and opens the machine 0.5 s later.
    void btnOpenSlot(int machineNumber);

    // The promos of the configuration and their trigger types, kept by the first lobby.
    void settings_reklama(const std::vector<int>& ids, const std::vector<int>& types);
    // Marks the promos of trigger `type` as due; the next frames open them one by one.
    void openTypeReklama(int type);
    // Each frame with the check set opens the promo window for the first due promo, if any.
    void update(float dt) override;

    // The next frame serves a due promo.
    bool reklamaCheck = false;

    gx::LabelBMFont* getGoldLabel() const { return goldLabel; }
    gx::LabelBMFont* getExpLabel() const { return expLabel; }
    gx::LabelBMFont* getLevelLabel() const { return levelLabel; }
    gx::Sprite* getExpBar() const { return expBar; }

private:
    void addOptionsButton();
    // The plates of the top panel, at the top edge of the window.
    gx::Sprite* addPlate(const char* frame, float x, int zOrder);
    void addCornerDecorations();
    void addFillerStrip(float fromX, float toX);
    void addShopButton(const gx::Sprite* moneyPlate);
    void addProgress(const gx::Sprite* moneyPlate, const gx::Sprite* goldPlate, const gx::Sprite* expPlate);
    void setMenusEnabled(bool enabled);
    // The level, the experience percentage and the bar's slide.
    void showProgress(const LevelManager& level);

    gx::LabelBMFont* goldLabel = nullptr;
    gx::LabelBMFont* expLabel = nullptr;
    gx::LabelBMFont* levelLabel = nullptr;
    gx::Sprite* expBar = nullptr;
    PromoTable promos;
};
