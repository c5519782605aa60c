/*
 * Builds the lobby screen, feeds its labels, serves its promos and takes it down when a machine
 * starts. initElementsMenu must run first, because OpenMenu writes to the labels and the
 * experience bar it creates. After that, initPosleParsa or ExitLobbyMenu closes the loading
 * overlay and starts the frame update, which is what shows waiting promos. Services and sibling
 * layers are looked up in SM at each use and mostly skipped when absent. btnOpenSlot ends the
 * lobby and leaves the remaining steps to the root layer.
 */
#include "lobby/MainMenuLayer.h"

#include <cstdint>
#include <optional>
#include <string>

#include "engine/Actions.h"
#include "engine/Log.h"
#include "engine/Menu.h"
#include "engine/MenuItemSprite.h"
#include "engine/TextureCache.h"
#include "lobby/FriendListManager.h"
#include "lobby/MenuMoveAndBtnManager.h"
#include "lobby/OknoManager.h"
#include "lobby/OknoManager2.h"
#include "lobby/ReklamaManager.h"
#include "rules/LevelRules.h"
#include "rules/SaveType.h"
#include "shell/AudioManager.h"
#include "shell/ButtonPicture.h"
#include "shell/GoldManager.h"
#include "shell/HelloWorld.h"
#include "shell/LevelManager.h"
#include "shell/Loader.h"
#include "shell/LoaderLayer.h"
#include "shell/ParseManager.h"
#include "shell/SM.h"
#include "shell/ScreenMetrics.h"

namespace {

constexpr const char* kLabelFont = "FranklinGitikDemi40pt.fnt";
constexpr const char* kLevelFont = "LevelNUMBER_SD.fnt";
// These z-orders interlock with the numbers passed in place: the experience bar is at 2, under the
// plates at 4 to 6, and the labels at 7 lie over the plates.
constexpr int kButtonMenuZ = 6;
constexpr int kLabelZ = 7;
constexpr int kDecorationZ = 5;
constexpr int kFillerZ = 4;
constexpr int kCarouselZ = 1;
constexpr int kBottomPanelZ = 10;
// A machine's start: the lobby's sheet goes after this, and the machine opens after that much more.
constexpr float kLobbySheetDropDelay = 0.3f;
// Counted from the sheet's drop, so the machine opens 0.3 + 0.5 = 0.8 s after the start.
constexpr float kMachineOpenDelay = 0.5f;

// The "0" is a placeholder; OpenMenu writes the real values once the services can supply them.
gx::LabelBMFont* zeroLabel(const char* font, gx::Vec2 anchor, float scale) {
    gx::LabelBMFont* label = gx::LabelBMFont::create("0", font);
    label->setAnchorPoint(anchor);
    label->setScale(scale);
    return label;
}

void closeLoadingOverlay() {
    if (LoaderLayer* overlay = SM::shared()->returnLoadLayer()) overlay->closeLoadLayer();
}

}  // namespace

MainMenuLayer* MainMenuLayer::create() { return make<MainMenuLayer>(); }

MainMenuLayer::~MainMenuLayer() { SM::forget(this); }

void MainMenuLayer::initElementsMenu() {
    SM::shared()->giftFreeSpins = 0;
    const ScreenMetrics m = screenMetrics();
    addOptionsButton();
    // The plates come first, since the filler strips, the shop button and the progress labels are
    // all placed from their bounding boxes.
    gx::Sprite* expPlate = addPlate("Top_panel_exp.png", 0.69f * m.w, 4);
    gx::Sprite* goldPlate = addPlate("Top_panel_Gold.png", 0.467f * m.w, 6);
    gx::Sprite* moneyPlate = addPlate("Top_panel_money.png", 0.18f * m.w, 5);
    addCornerDecorations();
    const gx::Rect money = moneyPlate->boundingBox();
    const gx::Rect exp = expPlate->boundingBox();
    // The strips overlap the plates by a point or two, so no gap shows at the seams. With the
    // money plate at 50 to 300, the experience plate at 600 to 800 and a window of 1000, they
    // cover 0 to 51, 299 to 602 and 799 to 1000. The middle one runs on behind the gold plate.
    addFillerStrip(0.0f, money.getMinX() + 1.0f);
    addFillerStrip(money.getMaxX() - 1.0f, exp.getMinX() + 2.0f);
    addFillerStrip(exp.getMaxX() - 1.0f, m.w);
    addShopButton(moneyPlate);
    addProgress(moneyPlate, goldPlate, expPlate);
    addBottomPanel();
    // addProgress has created the labels by now; handed over any earlier, they would still be
    // null.
    if (GoldManager* gold = SM::shared()->returnGoldM()) gold->setLobbyLabel(goldLabel);
    if (LevelManager* level = SM::shared()->returnLevelM()) level->setLobbyLabels(expLabel, levelLabel);
    if (AudioManager* audio = SM::shared()->returnAudio()) audio->playMusic("Lobby_melody.mp3");
}

void MainMenuLayer::addBottomPanel() {
    FriendListManager* panel = FriendListManager::create();
    addChild(panel, kBottomPanelZ);
    panel->initManager();
    // Registered in SM because setMenusEnabled and btnOpenSlot look the panel up there, not among
    // the lobby's children.
    SM::shared()->crFrM(panel);
}

void MainMenuLayer::addOptionsButton() {
    const ScreenMetrics m = screenMetrics();
    // Cancels the item's horizontal stretch for the text. With m.sx 1.5 and m.s 1.2 the text gets
    // 0.8, and 0.8 * 1.5 gives 1.2 again, equal to its vertical scale.
    const float textScaleX = m.s / m.sx;
    gx::MenuItemSprite* item = gx::MenuItemSprite::create(
        textButtonPicture("BTN_Sett_bg_1.png", "BTN_Setting_Txt_1.png", textScaleX),
        textButtonPicture("BTN_Sett_bg_2.png", "BTN_Setting_Txt_2.png", textScaleX),
        [this](gx::MenuItem*) { openSettings(); });
    item->setName("openSettings");
    // The background stretches with the window's width while the text keeps its proportions.
    item->setScaleX(m.sx);
    item->setScaleY(m.s);
    item->setAnchorPoint(gx::Vec2{0.5f, 0.5f});
    item->setPosition(0.962f * m.w, 0.95f * m.h);
    addChild(menuOf(item), kButtonMenuZ);
}

// The plate hangs from the top edge by its top centre, so x is the middle of the plate.
gx::Sprite* MainMenuLayer::addPlate(const char* frame, float x, int zOrder) {
    const ScreenMetrics m = screenMetrics();
    gx::Sprite* plate = frameSprite(frame, gx::Vec2{0.5f, 1.0f});
    plate->setScale(m.s);
    plate->setPosition(x, m.h);
    addChild(plate, zOrder);
    return plate;
}

void MainMenuLayer::addCornerDecorations() {
    const ScreenMetrics m = screenMetrics();
    struct Corner {
        bool vertical;
        gx::Vec2 anchor;
        float fx;
        float fy;
        bool flipX;
        bool flipY;
    };
    // Horizontal bars sit half a vertical bar's width in from x; vertical ones at x itself.
    constexpr Corner kCorners[] = {
        {true, {0.5f, 0.0f}, 0.03f, 0.58f, true, false},  {false, {0.0f, 0.0f}, 0.03f, 0.87f, true, false},
        {true, {0.5f, 0.0f}, 0.97f, 0.58f, false, false}, {false, {1.0f, 0.0f}, 0.97f, 0.87f, false, false},
        {true, {0.5f, 0.0f}, 0.03f, 0.2f, true, true},    {false, {0.0f, 0.0f}, 0.03f, 0.22f, true, true},
        {true, {0.5f, 0.0f}, 0.97f, 0.2f, false, true},   {false, {1.0f, 0.0f}, 0.97f, 0.22f, false, true},
    };
    // Filled by each vertical bar and read by the horizontal one after it, so in the table a
    // vertical entry must come before its horizontal partner.
    float verticalWidth = 0.0f;
    for (const Corner& corner : kCorners) {
        gx::Sprite* sprite =
            frameSprite(corner.vertical ? "Corner_Decor_Vertikal.png" : "Corner_Decor_Horizontal.png", corner.anchor);
        sprite->setScale(m.s);
        sprite->setFlipX(corner.flipX);
        sprite->setFlipY(corner.flipY);
        if (corner.vertical) verticalWidth = sprite->boundingBox().size.width;
        // Inward means right on the left side and left on the right side. With a bar 40 wide in a
        // window of 1000, the left horizontal bar starts at 30 + 20 = 50 and the right one ends at
        // 970 - 20 = 950.
        const float inward = corner.fx < 0.5f ? verticalWidth / 2.0f : -verticalWidth / 2.0f;
        sprite->setPosition(corner.fx * m.w + (corner.vertical ? 0.0f : inward), corner.fy * m.h);
        addChild(sprite, kDecorationZ);
    }
}

void MainMenuLayer::addFillerStrip(float fromX, float toX) {
    const ScreenMetrics m = screenMetrics();
    gx::Sprite* strip = gx::Sprite::create("Top_panel_bg_1px.png");
    // Anchored at its top left, the strip grows rightwards from fromX and hangs from the top edge
    // like the plates.
    strip->setAnchorPoint(gx::Vec2{0.0f, 1.0f});
    strip->setScaleY(m.s);
    // The image is one pixel wide: the x-scale is the width to cover in points.
    strip->setScaleX(toX - fromX);
    strip->setPosition(fromX, m.h);
    addChild(strip, kFillerZ);
}

void MainMenuLayer::addShopButton(const gx::Sprite* moneyPlate) {
    const ScreenMetrics m = screenMetrics();
    gx::MenuItemSprite* item = gx::MenuItemSprite::create(
        frameSprite("BTN_Buy_bg_1.png", gx::Vec2{0.0f, 0.0f}), frameSprite("BTN_Buy_bg_2.png", gx::Vec2{0.0f, 0.0f}),
        [](gx::MenuItem*) {
            if (HelloWorld* root = SM::shared()->returnHello()) root->openMagazin();
        });
    item->setName("openMagazin");
    item->setScale(m.s);
    // The button straddles the plate's right edge: a quarter of its width lies over the plate and
    // the rest beyond. Of a button 80 wide, 20 overlap.
    item->setAnchorPoint(gx::Vec2{0.25f, 0.5f});
    item->setPosition(moneyPlate->boundingBox().getMaxX(), 0.95f * m.h);
    addChild(menuOf(item), kButtonMenuZ);
}

// The plates do not hold what their names suggest: the coin balance goes on the money plate and
// the level on the gold plate.
void MainMenuLayer::addProgress(const gx::Sprite* moneyPlate, const gx::Sprite* goldPlate,
                                const gx::Sprite* expPlate) {
    const ScreenMetrics m = screenMetrics();
    const gx::Rect exp = expPlate->boundingBox();
    // The middle anchor is the empty position of the bar; showProgress changes the anchor later
    // and leaves the position alone.
    expBar = frameSprite("Bar_exp.png", gx::Vec2{0.5f, 0.5f});
    expBar->setPosition(expPlate->getPositionX() - 0.48f * exp.size.width,
                        expPlate->getPositionY() - 0.45f * exp.size.height);
    expBar->setScale(m.s);
    addChild(expBar, 2);

    const gx::Rect money = moneyPlate->boundingBox();
    goldLabel = zeroLabel(kLabelFont, gx::Vec2{0.0f, 0.5f}, 0.8f * m.s);
    goldLabel->setPosition(money.getMinX() + 0.2f * money.size.width, money.getMinY() + 0.48f * money.size.height);
    addChild(goldLabel, kLabelZ);

    const gx::Rect bar = expBar->boundingBox();
    expLabel = zeroLabel(kLabelFont, gx::Vec2{0.5f, 0.6f}, 0.75f * m.s);
    // Placed from the bar's position and width, not from its edges, so the text stays put when the
    // bar slides.
    expLabel->setPosition(expBar->getPositionX() + 0.25f * bar.size.width, expBar->getPositionY());
    addChild(expLabel, kLabelZ);

    levelLabel = zeroLabel(kLevelFont, gx::Vec2{0.5f, 0.6f}, 0.7f * m.s);
    levelLabel->setPosition(goldPlate->boundingBox().getMidX(), expBar->getPositionY());
    addChild(levelLabel, kLabelZ);
}

void MainMenuLayer::OpenMenu() {
    SM* sm = SM::shared();
    carousel = MenuMoveAndBtnManager::create();
    // The carousel hangs its background on the lobby it finds in SM, so this lobby must be
    // registered there before OpenMenu is called.
    carousel->initMenuManager();
    addChild(carousel, kCarouselZ);
    if (GoldManager* gold = sm->returnGoldM()) goldLabel->setString(std::to_string(gold->get_gold()));
    if (LevelManager* level = sm->returnLevelM()) showProgress(*level);
    // Comes after initMenuManager, because it tints, shifts and labels the icons built there.
    carousel->OpenMenu();
    if (ParseManager* parse = sm->returnParse()) parse->zaprosBonusTime(true);
}

void MainMenuLayer::showProgress(const LevelManager& level) {
    levelLabel->setString(std::to_string(level.getLevel()));
    const int64_t exp = level.getLevelExp();
    const int64_t needed = level.getExpNextLevel();
    expLabel->setString(progressText(exp, needed));
    // The bar slides by its anchor: its centre on its position when empty, its left edge when full.
    expBar->setAnchorPoint(gx::Vec2{expBarAnchorX(exp, needed), 0.5f});
}

void MainMenuLayer::initPosleParsa() {
    gx::TextureCache& textures = gx::TextureCache::instance();
    textures.removeUnusedTextures();
    textures.dumpCachedTextureInfo();
    closeLoadingOverlay();
    // Until this call update does not run, so no promo can appear while the loading overlay is
    // still up.
    scheduleUpdate();
}

void MainMenuLayer::ExitLobbyMenu() {
    gx::TextureCache& textures = gx::TextureCache::instance();
    textures.removeUnusedTextures();
    closeLoadingOverlay();
    textures.dumpCachedTextureInfo();
    // Raised before the update starts, so the first frame already sees trigger 2, the return from
    // a machine.
    openTypeReklama(2);
    scheduleUpdate();
}

void MainMenuLayer::onTouchMenu() { setMenusEnabled(true); }

void MainMenuLayer::offTouchMenu() { setMenusEnabled(false); }

// Only direct children that are menus are switched, so a new button is covered if its menu is
// added to the lobby itself. The carousel and the bottom panel are no such menus and get their own
// calls.
void MainMenuLayer::setMenusEnabled(bool enabled) {
    // Null until OpenMenu has run.
    if (carousel) carousel->setInputOn(enabled);
    for (const gx::RefPtr<gx::Node>& child : getChildren()) {
        if (auto* menu = dynamic_cast<gx::Menu*>(child.get())) menu->setEnabled(enabled);
    }
    FriendListManager* panel = SM::shared()->returnFrListM();
    if (!panel) return;
    if (enabled) {
        panel->onTouchFrList();
    } else {
        panel->offTouchFrList();
    }
}

void MainMenuLayer::settings_reklama(const std::vector<int>& ids, const std::vector<int>& types) {
    adTable.set(ids, types);
}

void MainMenuLayer::openTypeReklama(int type) { adTable.raise(type); }

void MainMenuLayer::update(float /*dt*/) {
    if (!adTable.isArmed()) return;
    // At most one promo per call. When serve finds none, no window opens.
    if (const std::optional<int> id = adTable.serve()) showPromo(*id);
}

// The promo becomes a child of the root layer, so switching the lobby's menus off does not touch
// its buttons. Without a root no promo is created at all.
void MainMenuLayer::showPromo(int id) {
    HelloWorld* root = SM::shared()->returnHello();
    ReklamaManager* promo = root ? ReklamaManager::create() : nullptr;
    if (!promo) return;
    root->addChild(promo, ReklamaManager::kZOrder);
    promo->open_reklama(id);
}

void MainMenuLayer::setMenuText(int position) {
    if (carousel) carousel->setLabelBoxDownload(position);
}

void MainMenuLayer::parseSaveMoneyCollectBonus(int64_t coins) {
    // Only the second argument carries a value here, and the save type tells which kind of credit
    // it is. Without the parse service nothing is saved.
    if (ParseManager* parse = SM::shared()->returnParse()) parse->setDataParse(0, coins, 0, SaveType::TimeBonus);
}

void MainMenuLayer::openSatus() {
    AudioManager::play("Lobby_btn_status.wav");
    if (OknoManager2* page = OknoManager2::create()) page->createStatus();
}

void MainMenuLayer::btnOpenSlot(int machineNumber) {
    SM* sm = SM::shared();
    if (AudioManager* audio = sm->returnAudio()) audio->stopMusic();
    // Must come before the panel is removed, because it still calls the panel.
    offTouchMenu();
    // Its exit stores the jackpot and the time.
    if (FriendListManager* panel = sm->returnFrListM()) {
        panel->removeAllChildrenWithCleanup(true);
        panel->removeFromParentAndCleanup(true);
    }
    sm->Open_game();
    LoaderLayer::createK(machineNumber);
    // Stored now because openKorobka, called later without an argument, is not told the number.
    sm->korobkaNumber = machineNumber;
    // No promo may be served for a lobby that is on its way out.
    unscheduleUpdate();
    removeAllChildrenWithCleanup(true);
    // This can destroy the lobby, so the code below uses only sm and root and no member.
    removeFromParentAndCleanup(true);
    HelloWorld* root = sm->returnHello();
    if (!root) return;
    // The sequence runs on the root because actions on the removed lobby would not go on. The
    // loader is looked up when its step runs, not captured beforehand.
    root->runAction(gx::Sequence::create(gx::DelayTime::create(kLobbySheetDropDelay), gx::CallFunc::create([] {
                                             if (Loader* loader = SM::shared()->returnLoader()) loader->offAtlasMenu();
                                         }),
                                         gx::DelayTime::create(kMachineOpenDelay),
                                         gx::CallFunc::create([root] { root->openKorobka(); })));
}

void MainMenuLayer::openSettings() {
    if (OknoManager* window = OknoManager::create()) window->createSettings();
}
