#pragma once

#include <cstdint>
#include <vector>

#include "engine/LabelBMFont.h"
#include "engine/Layer.h"
#include "engine/Sprite.h"
#include "rules/AdTable.h"

class LevelManager;
class MenuMoveAndBtnManager;

// The lobby: the top panel with the coin balance, level and experience, the options and shop buttons and
// the decoration; the machine carousel; the bottom panel; and the ad table, whose promos its frame update
// serves one at a time. The root layer builds a fresh lobby at start and after every return from a
// machine, adds it at z-order 0 and registers it in SM.
class MainMenuLayer : public gx::Layer {
public:
    static MainMenuLayer* create();
    ~MainMenuLayer() override;
    const char* typeName() const override { return "MainMenuLayer"; }

    // Builds the top panel and the bottom panel and starts the lobby music.
    void initElementsMenu();
    // Builds the carousel, fills the labels from the coin and level services and asks for the bonus timer.
    void OpenMenu();
    // The first lobby after the back-end's first answer: unused textures go, the splash closes and the ad
    // table is served.
    void initPosleParsa();
    // Every later lobby: unused textures go, the machine's loading screen closes and the return's trigger is
    // raised.
    void ExitLobbyMenu();
    // The lobby's input on and off: the carousel, every menu of the lobby and of the bottom panel.
    void onTouchMenu();
    void offTouchMenu();
    // Handler of the options button.
    void openSettings();
    // The bottom panel's VIP button: the VIP status pages.
    void openSatus();
    // Saves the time bonus's credit.
    void parseSaveMoneyCollectBonus(int64_t coins);
    // A machine download failed: the carousel's labels say so.
    void setMenuText(int position);
    // The configuration's ad table: one entry per id with a type.
    void settings_reklama(const std::vector<int>& ids, const std::vector<int>& types);
    // Raises a trigger: the entries of `type` wait to be shown, the others no longer.
    void openTypeReklama(int type);
    // A promo is about to be served (or a served one has closed): the carousel opens nothing meanwhile.
    bool isPromoPending() const { return adTable.isArmed(); }
    // A served promo has closed: the next waiting one of its trigger follows on the next frame.
    void setReklamaCheck() { adTable.arm(); }
    // Serves the next waiting promo when the check is armed.
    void update(float dt) override;
    // Starts machine `machineNumber` (1 to 30): the music stops, the lobby's input goes off, the machine's
    // loading screen comes up and the lobby removes itself; the root layer then drops the lobby's sheet after
    // 0.3 s and opens the machine 0.5 s later.
    void btnOpenSlot(int machineNumber);

    gx::LabelBMFont* getGoldLabel() const { return goldLabel; }
    gx::LabelBMFont* getExpLabel() const { return expLabel; }
    gx::LabelBMFont* getLevelLabel() const { return levelLabel; }
    gx::Sprite* getExpBar() const { return expBar; }
    // Null until OpenMenu.
    MenuMoveAndBtnManager* getCarousel() const { return carousel; }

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
    void addBottomPanel();
    // The promo window for the promo `id`.
    void showPromo(int id);

    gx::LabelBMFont* goldLabel = nullptr;
    gx::LabelBMFont* expLabel = nullptr;
    gx::LabelBMFont* levelLabel = nullptr;
    gx::Sprite* expBar = nullptr;
    MenuMoveAndBtnManager* carousel = nullptr;
    AdTable adTable;
};
