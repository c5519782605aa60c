#pragma once

#include <string>
#include <vector>

#include "engine/ClippingNode.h"
#include "engine/LabelTTF.h"
#include "engine/Layer.h"
#include "engine/Menu.h"
#include "engine/MenuItemImage.h"
#include "engine/Sprite.h"

// The list inside the "Select friends" gift window: a row per friend who may still receive a gift today,
// each with a check box, and a send button under the list. The rows drag up and down inside the list area,
// which clips them. The window adds the panel at z-order 470 and calls createPanel.
//
// Finding the nodes (for tests and the host): the panel is named "SendGiftManager", its check boxes are
// tagged 1000 + row and the send button is named "sendGift".
class SendGiftManager : public gx::Layer {
public:
    static constexpr int kBoxTag = 1000;

    static SendGiftManager* create();
    bool init() override;
    // Leaving the scene lets go of the rows.
    void onExit() override;
    const char* typeName() const override { return "SendGiftManager"; }

    // Builds the rows from the back-end's two friend lists and the send button in a menu one z-order above
    // the panel on the window. The argument is the window's own and has no effect.
    void createPanel(int listKind);

    // The drag: it starts inside the list area only.
    bool onTouchBegan(gx::Touch* touch) override;
    void onTouchMoved(gx::Touch* touch) override;
    void onTouchEnded(gx::Touch* touch) override;
    void onTouchCancelled(gx::Touch* touch) override;

    // A tap on a row's check box: ticks it (unless today's limit is reached) or unticks it.
    void checkBox(gx::MenuItem* item);
    // Shows the rows that lie on screen and lets the boxes in the list's band take taps.
    void enabledBtn();
    // With rows ticked, collects their friends' ids and closes the gift window; without, does nothing.
    void sendGift();

    int rowCount() const { return friendRowCount; }
    int ticked() const { return tickedCount; }
    // The ids of the ticked rows, in row order.
    std::vector<std::string> tickedIds() const;
    // The node that carries the rows: its y is the panel's y in the drag.
    gx::Node* rowsNode() const { return rows; }
    gx::ClippingNode* clip() const { return clipNode; }

private:
    struct Row {
        std::string friendId;
        std::string name;
        gx::LabelTTF* label = nullptr;
        gx::Menu* menu = nullptr;
        gx::MenuItemImage* box = nullptr;
        gx::Sprite* separator = nullptr;
    };

    void addRow(const std::string& friendId, const std::string& name, bool tinted);
    void addSendButton();
    void finishDrag();
    // How far the last row's label lies below the first's.
    float lastRowDepth() const;

    std::vector<Row> rowList;
    std::vector<bool> tickedRows;
    gx::ClippingNode* clipNode = nullptr;
    gx::Node* rows = nullptr;
    int friendRowCount = 0;
    float panelStartY = 0.0f;
    float touchStartY = 0.0f;
    int tickedCount = 0;
    bool dragging = false;
};
