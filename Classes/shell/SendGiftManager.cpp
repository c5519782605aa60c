/*
 * Builds a draggable, clipped list of friends with check boxes and tracks which are ticked.
 * createPanel fills the rows from the configuration tables, filtered through the back-end, and
 * every accepted drag step moves the shared rows node and then refreshes what is shown and
 * tappable. rowList and tickedRows run in parallel by row index, and a check box finds its row
 * through its tag. The panel must already be a child of its window when createPanel runs, since
 * the send button is attached to that parent.
 */
#include "shell/SendGiftManager.h"

#include "engine/Touch.h"
#include "lobby/OknoManager.h"
#include "lobby/WindowPieces.h"
#include "rules/GiftList.h"
#include "shell/ParseManager.h"
#include "shell/ParseManagerPlus.h"
#include "shell/SM.h"
#include "shell/ScreenMetrics.h"

namespace {

constexpr const char* kNameFont = "Aria";
constexpr float kNameSize = 30.0f;
constexpr gx::Color3B kFirstListTint{90, 185, 255};
constexpr const char* kBoxEmpty = "SendGift_box_n.png";
constexpr const char* kBoxTicked = "SendGift_box_a.png";
constexpr const char* kSeparator = "GIFT_Yellow_razdel.png";
constexpr int kPanelPriority = -2001;
// The send button and the check boxes answer before the panel takes a touch for a drag.
constexpr int kButtonPriority = -2002;
constexpr float kRowStep = 1.6f;
// Measured in label heights from the label's lower edge. For a height of 40 the separator lies 20
// + 11.2 = 31.2 below the row's centre, about half of the 64 step to the next row.
constexpr float kSeparatorDrop = 0.28f;
constexpr float kNameX = 0.25f;
constexpr float kBoxGap = 0.02f;

ParseManager* parse() { return SM::shared()->returnParse(); }

float labelHeight(const gx::Node* label) { return label->getContentSize().height * label->getScaleY(); }

}  // namespace

SendGiftManager* SendGiftManager::create() { return gx::Node::make<SendGiftManager>(); }

bool SendGiftManager::init() {
    if (!gx::Layer::init()) return false;
    setName("SendGiftManager");
    const ScreenMetrics m = screenMetrics();
    // The clipping shape: at 1024 by 768 it spans x from 204.8 to 1024 and y from 211.2 to 614.4.
    gx::Node* area = gx::Node::create();
    area->setAnchorPoint({0.0f, 0.0f});
    area->setPosition(0.2f * m.w, 0.275f * m.h);
    area->setContentSize({0.8f * m.w, 0.525f * m.h});
    clipNode = gx::ClippingNode::create(area);
    addChild(clipNode);
    rows = gx::Node::create();
    rows->setPosition(0.0f, kFirstRowTop * m.h);
    clipNode->addChild(rows);
    setTouchPriority(kPanelPriority);
    setSwallowsTouches(true);
    setTouchEnabled(true);
    return true;
}

// The rows hold plain pointers to nodes that the node tree owns, so they are dropped here and not
// kept past the scene.
void SendGiftManager::onExit() {
    rowList.clear();
    tickedRows.clear();
    gx::Layer::onExit();
}

void SendGiftManager::createPanel(int /*listKind*/) {
    const ParseManagerPlus* plus = SM::shared()->returnPrPlus();
    const ParseManager* back = parse();
    // Without either object the list stays empty, but the send button is still added.
    if (plus && back) {
        const auto mayReceive = [back](const std::string& id) {
            return back->getSendGiftFriend(id) == ParseManager::kGiftAllowed;
        };
        for (const GiftRow& row : giftRows(plus->friendLists[0], plus->friendLists[1], mayReceive)) {
            addRow(row.id, row.name, row.fromFirstList);
        }
    }
    friendRowCount = static_cast<int>(rowList.size());
    // Sized only after all rows are in, so that each row has its flag; enabledBtn comes last
    // because it reads the finished positions.
    tickedRows.assign(rowList.size(), false);
    addSendButton();
    enabledBtn();
}

void SendGiftManager::addRow(const std::string& friendId, const std::string& name, bool tinted) {
    const ScreenMetrics m = screenMetrics();
    // Taken before the row is pushed, so the first row sits at y 0. With a label height of 40, row
    // 2 lies at -1.6 * 40 * 2 = -128.
    const int index = static_cast<int>(rowList.size());
    Row row{friendId, name};
    row.label = gx::LabelTTF::create(name, kNameFont, kNameSize);
    row.label->setAnchorPoint({0.0f, 0.5f});
    row.label->setScale(m.s);
    if (tinted) row.label->setColor(kFirstListTint);
    const float height = labelHeight(row.label);
    const float x = kNameX * m.w;
    const float y = -kRowStep * height * static_cast<float>(index);
    row.label->setPosition(x, y);
    rows->addChild(row.label);

    row.separator = placedSprite(kSeparator, {0.0f, 0.5f}, {x, y - height / 2.0f - kSeparatorDrop * height}, m.s);
    rows->addChild(row.separator);

    // Both states share one picture, so a press alone doesn't look like a tick; checkBox swaps the
    // two together.
    row.box = gx::MenuItemImage::create(kBoxEmpty, kBoxEmpty, [this](gx::MenuItem* item) { checkBox(item); });
    row.box->setTag(kBoxTag + index);
    row.box->setAnchorPoint({0.0f, 0.5f});
    row.box->setScale(m.s);
    // The bounding box reflects the label's scale and position, so both must be set before this
    // line.
    row.box->setPosition(row.label->boundingBox().getMaxX() + kBoxGap * m.w, y);
    row.menu = gx::Menu::create({row.box});
    row.menu->setTouchPriority(kButtonPriority);
    rows->addChild(row.menu);
    rowList.push_back(row);
}

void SendGiftManager::addSendButton() {
    gx::Node* window = getParent();
    // With no parent there is nowhere to hang the button, and the panel goes without it.
    if (!window) return;
    const ScreenMetrics m = screenMetrics();
    gx::MenuItemImage* send =
        gx::MenuItemImage::create("SendGiftGreen_btn_normal.png", "SendGiftGreen_btn_active.png",
                                  [this](gx::MenuItem*) { sendGift(); });
    send->setName("sendGift");
    send->setScale(m.s);
    send->setPosition(0.5f * m.w, 0.2f * m.h);
    gx::Menu* menu = gx::Menu::create({send});
    menu->setTouchPriority(kButtonPriority);
    window->addChild(menu, getZOrder() + 1);
}

void SendGiftManager::checkBox(gx::MenuItem* item) {
    // Undoes the tag set in addRow: tag 1003 is row 3. Tags outside the list are ignored.
    const int index = item->getTag() - kBoxTag;
    if (index < 0 || index >= friendRowCount) return;
    Row& row = rowList[static_cast<size_t>(index)];
    // Unticking comes before the limit test, so it works at the limit too and makes room for
    // another tick.
    if (tickedRows[static_cast<size_t>(index)]) {
        tickedRows[static_cast<size_t>(index)] = false;
        --tickedCount;
        row.box->setNormalImageName(kBoxEmpty);
        row.box->setSelectedImageName(kBoxEmpty);
        return;
    }
    const ParseManager* back = parse();
    // Without a back-end the allowance passed is 0.
    if (!mayTickAnother(tickedCount, back ? back->getCoundSendGift() : 0)) return;
    tickedRows[static_cast<size_t>(index)] = true;
    ++tickedCount;
    row.box->setNormalImageName(kBoxTicked);
    row.box->setSelectedImageName(kBoxTicked);
}

void SendGiftManager::enabledBtn() {
    const float h = screenMetrics().h;
    for (const Row& row : rowList) {
        // Label positions are relative to the moving rows node; converting them to world space
        // makes the drag offset count.
        const float y = rows->convertToWorldSpace(row.label->getPosition()).y;
        const bool shown = rowShown(y, h);
        row.label->setVisible(shown);
        row.separator->setVisible(shown);
        row.menu->setVisible(shown);
        row.box->setEnabled(rowEnabled(y, h));
    }
}

std::vector<std::string> SendGiftManager::tickedIds() const {
    std::vector<std::string> ids;
    for (size_t i = 0; i < rowList.size(); ++i) {
        if (tickedRows[i]) ids.push_back(rowList[i].friendId);
    }
    return ids;
}

// Nothing sends the collected ids anywhere: the window closes.
void SendGiftManager::sendGift() {
    const std::vector<std::string> ids = tickedIds();
    if (ids.empty()) return;
    // The ids matter here only for being non-empty. A parent that is not an OknoManager is left
    // alone.
    if (auto* window = dynamic_cast<OknoManager*>(getParent())) window->closeOkno();
}

bool SendGiftManager::onTouchBegan(gx::Touch* touch) {
    const ScreenMetrics m = screenMetrics();
    const gx::Vec2 at = touch->getLocation();
    // Refused touches leave the drag state unchanged.
    if (!startsDrag(at.x, at.y, m.w, m.h)) return false;
    panelStartY = rows->getPositionY();
    touchStartY = at.y;
    dragging = true;
    return true;
}

void SendGiftManager::onTouchMoved(gx::Touch* touch) {
    const float y = touch->getLocation().y;
    if (!dragging || y == touchStartY) return;
    // An empty result rejects the step and keeps the old start values, so the next move is still
    // measured from the last accepted point.
    const std::optional<float> panelY = draggedPanelY(panelStartY, y - touchStartY, lastRowDepth(), screenMetrics().h);
    if (!panelY) return;
    rows->setPositionY(*panelY);
    // Rebases the drag on each accepted step: after a move from 300 to 320, a touch at 325 adds 5,
    // not 25.
    touchStartY = y;
    panelStartY = *panelY;
    enabledBtn();
}

void SendGiftManager::onTouchEnded(gx::Touch* /*touch*/) { finishDrag(); }

void SendGiftManager::onTouchCancelled(gx::Touch* /*touch*/) { finishDrag(); }

void SendGiftManager::finishDrag() { dragging = false; }

float SendGiftManager::lastRowDepth() const {
    // Guards front() and back(), which need a row. Rows run downwards, so the depth is positive:
    // five rows of height 40 give 0 - (-256) = 256.
    if (rowList.empty()) return 0.0f;
    return rowList.front().label->getPositionY() - rowList.back().label->getPositionY();
}
