/*
 * Runs the coin shop from request to close. createMagazin puts the layer on the root, raises the
 * waiting overlay and asks the store for rows. The answer enters at otvetMagaz, which closes the
 * overlay, copies the rows into arrays indexed by row and has otvetMagazin build the window from
 * them. A buy button finds its product again through its tag, and closeMagazin takes the window
 * down and gives the game its input back.
 */
#include "lobby/MagazinManager.h"

#include <cmath>

#include "engine/LayerColor.h"
#include "engine/Log.h"
#include "engine/Menu.h"
#include "engine/MenuItemImage.h"
#include "engine/Scale9Sprite.h"
#include "lobby/MainMenuLayer.h"
#include "lobby/OknoManager.h"
#include "lobby/WindowPieces.h"
#include "rules/CoinShop.h"
#include "rules/VipPages.h"
#include "shell/AudioManager.h"
#include "shell/HelloWorld.h"
#include "shell/LoaderLayer.h"
#include "shell/ParseManagerPlus.h"
#include "shell/SM.h"
#include "shell/ScreenMetrics.h"
#include "shell/StatusManager.h"

namespace {

constexpr int kShopZ = 50;
constexpr int kShopTouchPriority = -2000;
// kShopZ places the shop on the root layer. The z-orders from here on sort the shop's own
// children: shade at the back, then header, frame, row contents and badges.
constexpr int kShadeZ = 48;
constexpr int kHeaderZ = 49;
constexpr int kFrameZ = 50;
constexpr int kRowZ = 51;
constexpr int kBadgeZ = 52;
constexpr uint8_t kShadeOpacity = 200;
constexpr const char* kGoldFont = "Gold_font.fnt";
constexpr const char* kWhiteFont = "StoreWhiteFont.fnt";

// Without a status service the player counts as status 0, so rows can still be computed.
int vipStatus() {
    const StatusManager* status = SM::shared()->returnStatus();
    return status ? status->statusLevel() : 0;
}

// Passed to shopRowsAt as its lookup. Without a store it gives a default product instead of
// failing.
CatalogueProduct catalogueProduct(const std::string& id) {
    const ParseManagerPlus* store = SM::shared()->returnPrPlus();
    if (!store) return {};
    return {store->getMoneyInApp(id), store->getStatusInApp(id)};
}

}  // namespace

MagazinManager* MagazinManager::create() {
    MagazinManager* shop = make<MagazinManager>();
    if (!shop) return nullptr;
    shop->setName("Magazin");
    shop->number_ = OknoManager::nextWindowNumber();
    return shop;
}

MagazinManager::~MagazinManager() { SM::forget(this); }

bool MagazinManager::onTouchBegan(gx::Touch* /*touch*/) { return true; }

void MagazinManager::createMagazin() {
    SM* sm = SM::shared();
    HelloWorld* root = sm->returnHello();
    // This check comes before offTouchGame, so a shop that cannot be shown leaves the game's input
    // on.
    if (!root) {
        gx::log("MagazinManager: there is no root layer; the shop is not shown");
        return;
    }
    root->offTouchGame();
    root->addChild(this, kShopZ);
    // The overlay goes up before the request, so an answer arriving inside the call already finds
    // it there to close.
    openWaitLayer();
    if (ParseManagerPlus* store = sm->returnPrPlus()) store->ZaprosMagazin();
}

void MagazinManager::openWaitLayer() {
    // One overlay at a time: if a loading layer is registered, it is kept and no second one is
    // made.
    if (!SM::shared()->returnLoadLayer()) LoaderLayer::createWait();
}

void MagazinManager::closeWaitLayer() { LoaderLayer::closeWaitLayer(); }

void MagazinManager::otvetMagaz(const ShopRows& rows) {
    closeWaitLayer();
    const auto shown = shopRowsAt(rows, catalogueProduct, vipStatus());
    for (size_t i = 0; i < shown.size(); ++i) {
        productIds[i] = shown[i].productId;
        packageCoins[i] = shown[i].coins;
        packageVipPoints[i] = shown[i].vipPoints;
        // The percentage is taken from the raw answer, while the other values come from the rows
        // computed for the player's VIP status.
        packageBonus[i] = rows.percents[i];
        bonusTexts[i] = shown[i].bonusText;
        badges[i] = shown[i].badge;
    }
    otvetMagazin();
}

void MagazinManager::otvetMagazin() {
    AudioManager::play("Menu_btn_buy.wav");
    const ScreenMetrics m = screenMetrics();
    addChild(gx::LayerColor::create(gx::Color4B{0, 0, 0, kShadeOpacity}, m.w, m.h), kShadeZ);
    // Touches with lower priority numbers are asked first, so -2000 puts the shop ahead of the
    // lobby's carousel at 100. As onTouchBegan claims the touch and swallowing is on, nothing
    // behind the shop receives it.
    setTouchPriority(kShopTouchPriority);
    setSwallowsTouches(true);
    setTouchEnabled(true);
    addFrame();
    for (size_t row = 0; row < ShopRows::kRows; ++row) {
        // Rows are stacked upwards: row 0 sits at 0.245 of the height and row 5 at 0.245 + 5 *
        // 0.0873 = 0.6815. An empty product id leaves its place blank, and the other rows do not
        // move up.
        if (!productIds[row].empty()) addRow(row, 0.245f * m.h + static_cast<float>(row) * 0.0873f * m.h);
    }
    addStatusCaption();
    addCloseButton();
}

void MagazinManager::addFrame() {
    const ScreenMetrics m = screenMetrics();
    background = placedSprite("Store_Credits_store_Bg.png", {0.5f, 0.5f}, {std::floor(m.w / 2.0f), 0.45f * m.h}, m.s);
    addChild(background, kFrameZ);
    gx::Scale9Sprite* frame = gx::Scale9Sprite::createWithSpriteFrameName("circle_ramka_rubber.png");
    const gx::Size original = frame->getOriginalSize();
    // Only the middle stretches. The borders keep their size: 100 on the left and right, 211 in
    // height for top and bottom together.
    frame->setCapInsets(gx::Rect{100.0f, 105.0f, original.width - 200.0f, original.height - 211.0f});
    const gx::Size box = background->boundingBox().size;
    // The box is already scaled and the frame is scaled again below, hence the division. With a
    // scale of 0.5 and a box 600 wide, the frame is set to 1200 + 50 = 1250 and shows 625 wide.
    frame->setPreferredSize(gx::Size{box.width / m.s + 50.0f, box.height / m.s + 32.0f});
    frame->setAnchorPoint(gx::Vec2{0.5f, 0.5f});
    frame->setPosition(background->getPositionX(), background->getPositionY() - 2.0f);
    frame->setScale(m.s);
    addChild(frame, kFrameZ);
    addChild(placedSprite("Store_Credits_btn_active.png", {0.5f, 0.0f}, {m.w / 2.0f, 0.81f * m.h}, m.s), kHeaderZ);
}

void MagazinManager::addRow(size_t row, float y) {
    const ScreenMetrics m = screenMetrics();
    const float c = std::floor(m.w / 2.0f);
    // Numbers and price are anchored at their right edge, so values of different lengths line up
    // in a column.
    addLabel(this, std::to_string(packageCoins[row]), kGoldFont, {c - 0.38f * m.h, y}, 1.0f, kRowZ, {1.0f, 0.5f});
    addLabel(this, std::to_string(packageVipPoints[row]), kGoldFont, {c - 0.17f * m.h, y}, 1.0f, kRowZ, {1.0f, 0.5f});
    std::string price = "0";
    if (const ParseManagerPlus* store = SM::shared()->returnPrPlus()) price = store->getPriceInApp(productIds[row]);
    gx::logText(price);
    addLabel(this, price, kWhiteFont, {c + 0.19f * m.h, y}, 0.9f, kRowZ, {1.0f, 0.5f});
    if (!bonusTexts[row].empty()) addLabel(this, bonusTexts[row], kGoldFont, {c + 0.3f * m.h, y}, 1.0f, kRowZ, {0.5f, 0.5f});
    gx::MenuItemImage* buy = addButton(this, "Store_Buy_btn_normal.png", "Store_Buy_btn_active.png",
                                       {c + 0.51f * m.h, y}, kRowZ, [this](gx::MenuItem* item) { buyBtn(item); },
                                       "buyBtn", kWindowButtonPriority, {0.7f, 0.5f});
    // The tag is how buyBtn and buyButton get from a button to its row: row 3 carries 103.
    buy->setTag(kBuyTag + static_cast<int>(row));
    if (!badges[row].empty()) addChild(placedSprite(badges[row], {0.0f, 0.5f}, {c + 0.55f * m.h, y}, m.s), kBadgeZ);
}

void MagazinManager::addStatusCaption() {
    const ScreenMetrics m = screenMetrics();
    const int shown = vipStatusView(0, vipStatus()).shown;
    gx::log("%d", shown);
    addChild(placedSprite(vipStatusPictures(shown).text, {0.0f, 1.0f},
                          {std::floor(m.w / 2.0f) - 0.535f * m.h, 0.15f * m.h}, 0.8f * m.s),
             kRowZ);
}

void MagazinManager::addCloseButton() {
    // The button sits on the background's upper right corner, so addFrame must have run first.
    const gx::Rect box = background->boundingBox();
    addButton(this, "BTN_Close_normal.png", "BTN_Close_active.png", {box.getMaxX(), box.getMaxY()}, kRowZ,
              [this](gx::MenuItem*) { closeMagazin(); }, kCloseButton, kWindowButtonPriority);
}

void MagazinManager::buyBtn(gx::MenuItem* item) {
    const int row = item->getTag() - kBuyTag;
    if (closed || row < 0 || row >= static_cast<int>(ShopRows::kRows)) return;
    // The id is copied and the callback captures nothing of the shop, so it does not depend on the
    // shop still existing when it runs.
    const std::string productId = productIds[static_cast<size_t>(row)];
    OknoManager::pressStoreButton(false, [productId](ParseManagerPlus& store) {
        openWaitLayer();
        store.buyInApp(productId);
    });
}

// The buttons are searched two levels down, as the items of the shop's children. The cast skips
// other nodes that might carry the same tag.
gx::MenuItem* MagazinManager::buyButton(size_t row) const {
    for (const gx::RefPtr<gx::Node>& child : getChildren()) {
        for (const gx::RefPtr<gx::Node>& item : child->getChildren()) {
            auto* button = dynamic_cast<gx::MenuItem*>(item.get());
            if (button && button->getTag() == kBuyTag + static_cast<int>(row)) return button;
        }
    }
    return nullptr;
}

void MagazinManager::closeMagazin() {
    if (closed) return;
    // Set before the teardown, so a second close does nothing and buyBtn ignores later presses.
    closed = true;
    // Leaving the parent may drop the last reference to the shop, and this one keeps it valid for
    // the calls after that.
    const gx::RefPtr<MagazinManager> keepAlive(this);
    AudioManager::play(kCloseSound);
    SM* sm = SM::shared();
    sm->crMagazin(nullptr);
    removeAllChildrenWithCleanup(true);
    removeFromParentAndCleanup(true);
    setTouchEnabled(false);
    // The counterpart of offTouchGame in createMagazin; without it the game would stay deaf to
    // touches.
    if (HelloWorld* root = sm->returnHello()) root->onTouchGame();
    // Trigger 3 marks the closing of the shop for the ad table. Over an open machine there may be
    // no lobby, and then nothing is raised.
    if (MainMenuLayer* lobby = sm->returnMenu()) lobby->openTypeReklama(3);
}
