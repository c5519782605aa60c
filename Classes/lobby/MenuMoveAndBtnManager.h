#pragma once

#include <string>
#include <vector>

#include "engine/LabelBMFont.h"
#include "engine/Layer.h"
#include "engine/Ref.h"
#include "engine/Sprite.h"
#include "rules/CarouselPaging.h"

class SymbolBox;

// The machine carousel in the middle of the lobby: one icon per lobby position, three to a page, ten pages
// side by side, moved a page at a time by a swipe or by the two arrows, with a status label on each icon.
// A tap on an icon opens the machine, or queues the download of its files when they are absent. The lobby
// builds one with every lobby; the page survives in the root layer and the settings store.
//
// Finding the nodes (for tests and the host): the icon of lobby position p is named "icon<p>" and its label
// "label<p>"; the arrows are "arrowLeft" and "arrowRight".
class MenuMoveAndBtnManager : public gx::Layer {
public:
    static MenuMoveAndBtnManager* create();
    ~MenuMoveAndBtnManager() override;
    bool init() override;
    void onExit() override;
    const char* typeName() const override { return "MenuMoveAndBtnManager"; }

    // Builds the background (on the lobby), the icons with their labels and the arrows, laid out on page 1.
    void initMenuManager();
    // The tints by level, the remembered page and the labels.
    void OpenMenu();
    // Every status label from the level and the files' state.
    void setLabelBox();
    // A download failed and the queue is emptied: every unlocked position whose files are absent, the failed
    // one included, reads "TAP TO START".
    void setLabelBoxDownload(int position);
    // Every icon moves by `direction` window widths in 0.5 s; the move ends with endMoveMenu.
    void moveMenu(int direction);
    // The background to the place of the current page, at once or in 0.5 s.
    void moveFon(bool immediate);
    // The page is settled: input again, the arrows' pictures, the page remembered.
    void endMoveMenu();

    // The carousel claims every touch that reaches it.
    bool onTouchBegan(gx::Touch* touch) override;
    void onTouchMoved(gx::Touch* touch) override;
    void onTouchEnded(gx::Touch* touch) override;
    void onTouchCancelled(gx::Touch* touch) override;

    void setInputOn(bool on) { paging.inputOn = on; }
    int getPage() const { return paging.page(); }
    bool isMoving() const { return paging.isMoving(); }
    // The status label of a lobby position; null for a position the carousel does not place.
    const gx::LabelBMFont* labelAt(int position) const;

private:
    // The icon's scale while pressed, and back.
    void touchB(int position);
    void touchE(int position);
    void apply(const CarouselEffects& effects);
    void pulseArrow(gx::Sprite* arrow);
    // The tapped icon opens its machine, queues its download or only sounds.
    void tapIcon(int position);
    CarouselHit hitAt(gx::Vec2 point) const;
    bool strictlyInside(int position, gx::Vec2 point) const;
    int playerLevel() const;
    void showLabel(int position, const std::string& text);

    CarouselPaging paging;
    // Per placed position: the machine, the level that opens it, its icon and label.
    std::vector<int> machineNumbers;
    std::vector<int> requiredLevel;
    std::vector<gx::RefPtr<SymbolBox>> icons;
    std::vector<gx::RefPtr<gx::LabelBMFont>> statusLabels;
    gx::Sprite* lobbyBackground = nullptr;
    gx::Sprite* leftArrow = nullptr;
    gx::Sprite* rightArrow = nullptr;
};
