#include "machine/KorobkaLoad.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <utility>

#include "bonus/BonusGameLayer.h"
#include "bonus/BonusGames.h"
#include "engine/Actions.h"
#include "engine/Animate.h"
#include "engine/AnimationCache.h"
#include "engine/Log.h"
#include "engine/TextureCache.h"
#include "lobby/OknoManager.h"
#include "machine/BigWinManager.h"
#include "machine/BtnLineManager.h"
#include "machine/DoubleManager.h"
#include "machine/EffectFreeSpinStar.h"
#include "machine/EffectPieces.h"
#include "machine/GameManager.h"
#include "machine/LinesManager.h"
#include "machine/NodeNames.h"
#include "machine/PlayTableManager.h"
#include "machine/PodshetWin.h"
#include "machine/RandomSymbol.h"
#include "machine/SlotsGame.h"
#include "machine/SpinButtonManager.h"
#include "rules/CoinMath.h"
#include "rules/KorobkaLayout.h"
#include "rules/LastChance.h"
#include "rules/LineCount.h"
#include "rules/LobbyButton.h"
#include "rules/MachineCatalogue.h"
#include "rules/MachineNames.h"
#include "rules/PlayWindows.h"
#include "rules/SaveType.h"
#include "rules/SymbolCode.h"
#include "shell/AudioManager.h"
#include "shell/ButtonPicture.h"
#include "shell/GoldManager.h"
#include "shell/HelloWorld.h"
#include "shell/LevelManager.h"
#include "shell/Loader.h"
#include "shell/LoaderLayer.h"
#include "shell/ParseManager.h"
#include "shell/ParseManagerPlus.h"
#include "shell/SM.h"
#include "shell/ScreenMetrics.h"

namespace {

constexpr const char* kLabelFont = "FranklinGitikDemi40pt.fnt";
constexpr const char* kLevelFont = "LevelNUMBER_SD.fnt";
constexpr const char* kBetSound = "Slots_bet.wav";

constexpr int kBackgroundZ = -10;
constexpr int kSlotsZ = -9;
constexpr int kCoverZ = -7;
constexpr int kFreeSpinPanelZ = 2;
constexpr int kExpBarZ = 3;
constexpr int kTopPanelZ = 4;
constexpr int kMoneyPanelZ = 5;
constexpr int kButtonMenuZ = 6;
constexpr int kDividerZ = 7;
constexpr int kCaptionZ = 8;
constexpr int kLabelZ = 10;
constexpr int kSpinButtonZ = 10;
constexpr int kDoubleMenuZ = 12;
constexpr int kBigWinZ = 15;
constexpr int kPayTableZ = 20;
constexpr int kBonusLayerZ = 40;
constexpr int kDoubleLayerZ = 60;

constexpr float kMusicRepeat = 14.0f;
constexpr float kPanelMove = 0.3f;
constexpr float kPanelFadeIn = 0.05f;
constexpr float kPanelFadeOut = 0.25f;
constexpr float kPanelHeightShare = 0.872f;
// The glow of the double-up button turns once in this time.
constexpr float kGlowTurn = 7.0f;
constexpr float kDoubleAnimPause = 0.3f;
// The steps of the way back to the lobby, each after the one before.
constexpr float kLeaveStep = 0.5f;
// The buttons' bottom edge and the captions' rows, as shares of the window's height.
constexpr float kButtonRowShare = 0.015f;
constexpr float kTopButtonShare = 0.95f;
constexpr float kUpperCaptionShare = 0.13f;
constexpr float kLowerCaptionShare = 0.055f;

AudioManager* audio() { return SM::shared()->returnAudio(); }

gx::LabelBMFont* label(const std::string& text, const char* font, gx::Vec2 anchor, float scale) {
    gx::LabelBMFont* made = gx::LabelBMFont::create(text, font);
    made->setAnchorPoint(anchor);
    made->setScale(scale);
    return made;
}

// An item of two button pictures whose call-back is `action` on the scene, named for the host and the tests.
gx::MenuItemSprite* buttonItem(gx::Sprite* normal, gx::Sprite* selected, const char* name,
                               std::function<void()> action) {
    gx::MenuItemSprite* item =
        gx::MenuItemSprite::create(normal, selected, [action = std::move(action)](gx::MenuItem*) { action(); });
    item->setName(name);
    return item;
}

Extent extentOf(const gx::Node* node) {
    const gx::Rect box = node->boundingBox();
    return Extent{box.getMinX(), box.getMaxX()};
}

}  // namespace

KorobkaLoad* KorobkaLoad::create(int machineNumber, int giftFreeSpins) {
    return make<KorobkaLoad>(machineNumber, giftFreeSpins);
}

KorobkaLoad::~KorobkaLoad() { SM::forget(this); }

bool KorobkaLoad::init(int number, int freeSpins) {
    if (!gx::Layer::init()) return false;
    machineNumber = number;
    giftFreeSpins = freeSpins;
    pendingBonusWin = 0;
    return true;
}

// ---- The build ----

void KorobkaLoad::initKorobka() {
    setTouchPriority(kTouchPriority);
    setTouchEnabled(true);
    if (!readMachineDictionary()) {
        leaveMachine();
        return;
    }
    makeSpinObjects();
    addDoubleLayer();
    takeGiftFreeSpins();
    readTexts();
    const TopBar bar = addTopBar();
    addFreeSpinPanel();
    addFillers(bar);
    addBottomPanel();
    addExpBar(bar);
    addCovers(addBackground());
    addShopButton(bar);
    addBetLabels();
    addFreeSpinLabels();
    addProgressLabels(bar);
    addSpinButton();
    addDoubleButton();
    addMaxLinesButton();
    addTopButtons();
    addSmallButtons();
    addBottomCaptions();
    makeReels();
    makePaylines();
    offTouchMenu();
    if (Loader* loader = SM::shared()->returnLoader()) loader->BOXAnim(machineNumber, true);
    addBonusLayer();
    scheduleUpdate();
    initElemKorobka();
}

void KorobkaLoad::addDoubleLayer() {
    doubleLayer = DoubleManager::create();
    addChild(doubleLayer, kDoubleLayerZ);
    doubleLayer->initManager();
    SM::shared()->crDouble(doubleLayer);
}

void KorobkaLoad::initElemKorobka() {
    bigWinLayer = BigWinManager::create();
    bigWinLayer->initBigWinManager();
    addChild(bigWinLayer, kBigWinZ);
    SM::shared()->crBW(bigWinLayer);
    generator->openKorobka(machineNumber);
    lineMarkers = BtnLineManager::create();
    lineMarkers->initBtnLine(this);
    addChild(lineMarkers);
    playTable = PlayTableManager::create();
    playTable->initPlayTable(*this);
    addChild(playTable, kPayTableZ);
    CloseOknoLoad();
    onTouchMenu();
}

void KorobkaLoad::CloseOknoLoad() {
    if (LoaderLayer* overlay = SM::shared()->returnLoadLayer()) overlay->closeLoadLayer();
    gx::TextureCache::instance().dumpCachedTextureInfo();
    BoxMusic();
}

// Without an entry there is nothing to build the machine from.
bool KorobkaLoad::readMachineDictionary() {
    const Loader* loader = SM::shared()->returnLoader();
    if (loader) machineDictionary = loader->getSettingsDictionary().at(std::to_string(machineNumber));
    if (!machineDictionary.isDict()) {
        gx::log("KorobkaLoad: \"settings.plist\" has no entry for machine %d; back to the lobby", machineNumber);
        return false;
    }
    machineName = requiredEntry("name").asString();
    return true;
}

const gx::Value& KorobkaLoad::requiredEntry(const char* key) const {
    const gx::Value& entry = machineDictionary.at(key);
    if (entry.isNone()) gx::log("KorobkaLoad: machine %d's \"settings.plist\" entry has no \"%s\"", machineNumber, key);
    return entry;
}

// The generator has no SM slot: only the evaluator reaches it.
void KorobkaLoad::makeSpinObjects() {
    SM* sm = SM::shared();
    slots = SlotsGame::create();
    addChild(slots, kSlotsZ);
    sm->crSlots(slots);
    evaluator = GameManager::create();
    addChild(evaluator);
    sm->crGM(evaluator);
    evaluator->initGM(machineNumber);
    generator = RandomSymbol::create();
    generator->initRandomManager();
    addChild(generator);
    winCounter = PodshetWin::create();
    addChild(winCounter);
    sm->crPodshet(winCounter);
    winCounter->initPodshet(machineNumber);
    evaluator->generator = generator;
    evaluator->winCounter = winCounter;
    slots->evaluator = evaluator;
}

void KorobkaLoad::takeGiftFreeSpins() {
    giftSession = false;
    if (giftFreeSpins <= 0) return;
    evaluator->freeSpinsLeft = giftFreeSpins;
    giftFreeSpins = 0;
    giftSession = true;
}

void KorobkaLoad::readTexts() {
    machineTitle = requiredEntry("name_slots").asString();
    bonusTitle = requiredEntry("name_bonus_game").asString();
    bonusDescription = requiredEntry("bonus_game_opisanie").asString();
    bonusFinishText1 = requiredEntry("bonus_game_opisanie_finish_1").asString();
    bonusFinishText2 = requiredEntry("bonus_game_opisanie_finish_2").asString();
}

KorobkaLoad::TopBar KorobkaLoad::addTopBar() {
    const ScreenMetrics m = screenMetrics();
    auto panel = [this, &m](const char* frame, float share, int z) {
        gx::Sprite* sprite = frameSprite(frame, gx::Vec2{0.5f, 1.0f});
        sprite->setScale(m.s);
        sprite->setPosition(share * m.w, m.h);
        addChild(sprite, z);
        return sprite;
    };
    TopBar bar;
    bar.experience = panel("Top_panel_exp.png", 0.69f, kTopPanelZ);
    bar.level = panel("Top_panel_Gold.png", 0.467f, kTopPanelZ);
    bar.money = panel("Top_panel_ingame_money.png", 0.235f, kMoneyPanelZ);
    return bar;
}

// Hidden above its place until a free-spin series slides it in.
void KorobkaLoad::addFreeSpinPanel() {
    const ScreenMetrics m = screenMetrics();
    freeSpinPanel = frameSprite("scatter_panel.png", gx::Vec2{0.5f, 0.5f});
    freeSpinPanel->setPosition(static_cast<float>(SM::shared()->returnWinSizeWidth() / 2),
                               kPanelHeightShare * m.h + freeSpinPanel->getContentSize().height);
    freeSpinPanel->setScale(m.s);
    freeSpinPanel->setOpacity(0);
    addChild(freeSpinPanel, kFreeSpinPanelZ);
}

// The filler picture is one pixel wide and comes from its own file.
void KorobkaLoad::addFillers(const TopBar& bar) {
    const ScreenMetrics m = screenMetrics();
    for (const FillerStrip& strip :
         topBarFillers(m.w, extentOf(bar.money), extentOf(bar.level), extentOf(bar.experience))) {
        gx::Sprite* filler = gx::Sprite::create("Top_panel_bg_1px.png");
        filler->setAnchorPoint(gx::Vec2{0.0f, 1.0f});
        filler->setScale(m.s);
        filler->setScaleX(strip.scaleX);
        filler->setPosition(strip.x, m.h);
        addChild(filler, kTopPanelZ);
    }
}

// One pixel wide too, stretched over the window's width without smoothing.
void KorobkaLoad::addBottomPanel() {
    const ScreenMetrics m = screenMetrics();
    gx::Sprite* panel = gx::Sprite::create("Down_Panel.png");
    if (gx::Texture2D* texture = panel->getTexture()) texture->setAliasTexParameters();
    panel->setAnchorPoint(gx::Vec2{0.0f, 0.0f});
    panel->setPosition(0.0f, 0.0f);
    panel->setScaleY(m.s);
    panel->setScaleX(m.w);
    addChild(panel, kMoneyPanelZ);
}

void KorobkaLoad::addExpBar(const TopBar& bar) {
    const ScreenMetrics m = screenMetrics();
    const gx::Rect panel = bar.experience->boundingBox();
    expBar = frameSprite("Bar_exp.png", gx::Vec2{0.5f, 0.5f});
    expBar->setPosition(bar.experience->getPositionX() - 0.48f * panel.size.width,
                        bar.experience->getPositionY() - 0.45f * panel.size.height);
    expBar->setScale(m.s);
    addChild(expBar, kExpBarZ);
}

gx::Sprite* KorobkaLoad::addBackground() {
    const ScreenMetrics m = screenMetrics();
    gx::Sprite* background = frameSprite(requiredEntry("name_fon").asString(), gx::Vec2{0.5f, 0.45f});
    background->setPosition(m.w / 2.0f, 0.505f * m.h);
    background->setScale(m.s);
    addChild(background, kBackgroundZ);
    return background;
}

// Both covers are optional.
void KorobkaLoad::addCovers(const gx::Sprite* background) {
    const ScreenMetrics m = screenMetrics();
    const gx::Rect box = background->boundingBox();
    struct Cover {
        const char* key;
        gx::Vec2 anchor;
        float edge;
    };
    for (const Cover& cover : {Cover{"Up_sprite", {0.5f, 1.0f}, box.getMaxY()},
                               Cover{"Down_sprite", {0.5f, 0.0f}, box.getMinY()}}) {
        const gx::Value& entry = machineDictionary.at(cover.key);
        if (!entry.isDict()) continue;
        gx::Sprite* sprite = frameSprite(entry.at("name").asString(), cover.anchor);
        sprite->setScale(m.s);
        sprite->setPosition(m.w * entry.at("x").asFloat(), cover.edge + m.h * entry.at("y").asFloat());
        addChild(sprite, kCoverZ);
    }
}

void KorobkaLoad::addShopButton(const TopBar& bar) {
    const ScreenMetrics m = screenMetrics();
    shopItem = buttonItem(frameSprite("BTN_Buy_bg_1.png", gx::Vec2{0.0f, 0.0f}),
                          frameSprite("BTN_Buy_bg_2.png", gx::Vec2{0.0f, 0.0f}), node_names::kShop,
                          [this] { openMagazin(); });
    shopItem->setScale(m.s);
    shopItem->setAnchorPoint(gx::Vec2{0.45f, 0.5f});
    shopItem->setPosition(bar.money->boundingBox().getMaxX(), kTopButtonShare * m.h);
    shopMenu = menuOf(shopItem);
    addChild(shopMenu, kButtonMenuZ);
}

// Placed with the bottom captions.
void KorobkaLoad::addBetLabels() {
    const float scale = 0.7f * screenMetrics().s;
    const gx::Vec2 anchor{0.5f, 0.75f};
    linesLabel = label(std::to_string(evaluator->activeLines), kLabelFont, anchor, scale);
    totalBetLabel = label("0", kLabelFont, anchor, scale);
    winLabel = label("0", kLabelFont, anchor, scale);
    lineBetLabel = label(" ", kLabelFont, anchor, scale);
    for (gx::LabelBMFont* made : {linesLabel, totalBetLabel, winLabel, lineBetLabel}) addChild(made, kLabelZ);
    evaluator->setLinesLabel(linesLabel);
    winCounter->setWinLabel(winLabel);
}

// Children of the panel, fading with it.
void KorobkaLoad::addFreeSpinLabels() {
    const gx::Size panel = freeSpinPanel->getContentSize();
    freeSpinCaption = gx::LabelBMFont::create("Free spins : ", kLabelFont);
    freeSpinCaption->setAnchorPoint(gx::Vec2{0.55f, 0.4f});
    freeSpinCaption->setPosition(panel.width / 2.0f, panel.height / 2.0f);
    freeSpinCountLabel = gx::LabelBMFont::create("0", kLabelFont);
    freeSpinCountLabel->setAnchorPoint(gx::Vec2{0.0f, 0.4f});
    for (gx::LabelBMFont* made : {freeSpinCaption, freeSpinCountLabel}) {
        made->setOpacity(0);
        made->setScale(0.8f * made->getScale());
        freeSpinPanel->addChild(made, kLabelZ);
    }
    freeSpinCountLabel->setPosition(freeSpinCaption->boundingBox().getMaxX(), freeSpinCaption->getPositionY());
}

void KorobkaLoad::addProgressLabels(const TopBar& bar) {
    const ScreenMetrics m = screenMetrics();
    const gx::Rect level = bar.level->boundingBox();
    levelLabel = label("0", kLevelFont, gx::Vec2{0.5f, 0.6f}, 0.7f * m.s);
    levelLabel->setPosition(level.getMinX() + level.size.width / 2.0f, expBar->getPositionY());
    addChild(levelLabel, kLabelZ);
    expPercentLabel = label("0", kLabelFont, gx::Vec2{0.5f, 0.6f}, 0.75f * m.s);
    expPercentLabel->setPosition(expBar->getPositionX() + 0.25f * expBar->boundingBox().size.width,
                                 expBar->getPositionY());
    addChild(expPercentLabel, kLabelZ);
    const GoldManager* gold = SM::shared()->returnGoldM();
    const gx::Rect money = bar.money->boundingBox();
    balanceLabel = label(std::to_string(gold ? gold->get_gold() : 0), kLabelFont, gx::Vec2{0.0f, 0.5f}, 0.7f * m.s);
    balanceLabel->setPosition(money.getMinX() + 0.23f * money.size.width, money.getMinY() + 0.48f * money.size.height);
    addChild(balanceLabel, kLabelZ);
    if (LevelManager* levels = SM::shared()->returnLevelM()) {
        levels->setMachineLabels(levelLabel, expPercentLabel, expBar);
        levels->initLevelManagerSlot();
    }
}

void KorobkaLoad::addSpinButton() {
    const ScreenMetrics m = screenMetrics();
    auto picture = [&m](const char* background, const char* text) {
        gx::Sprite* made = textButtonPicture(background, text);
        made->setAnchorPoint(gx::Vec2{1.0f, 0.0f});
        made->setPosition(0.995f * m.w, kButtonRowShare * m.h);
        made->setScale(m.s);
        return made;
    };
    spinNormalSprite = picture("Btn_spin_1.png", "Btn_spin_1_Txt.png");
    gx::Sprite* pressed = picture("Btn_spin_2.png", "Btn_spin_2_Txt.png");
    gx::Sprite* autoSpin = picture("Btn_spin_1.png", "TXT_AutoPlay_Normal.png");
    spinButton = SpinButtonManager::create();
    spinButton->createSpinButton(spinNormalSprite, pressed, autoSpin);
    addChild(spinButton, kSpinButtonZ);
}

void KorobkaLoad::addDoubleButton() {
    const ScreenMetrics m = screenMetrics();
    doubleItem = buttonItem(textButtonPicture("Duble_panel_btn_normal.png", "Duble_txt_normal.png"),
                            textButtonPicture("Duble_panel_btn_active.png", "Duble_txt_active.png"),
                            node_names::kDouble, [this] { StartGameDouble(); });
    doubleItem->setAnchorPoint(gx::Vec2{1.0f, 0.0f});
    doubleItem->setPosition(spinNormalSprite->boundingBox().getMinX() - 0.005f * m.w, kButtonRowShare * m.h);
    doubleItem->setScale(m.s);
    const gx::Size size = doubleItem->getContentSize();
    const gx::Vec2 centre{size.width / 2.0f, size.height / 2.0f};
    doubleGlow = gx::Sprite::createWithSpriteFrameName("Duble_panel_Light.png");
    doubleGlow->setPosition(centre);
    doubleGlow->runAction(gx::RepeatForever::create(gx::RotateBy::create(kGlowTurn, 360.0f)));
    doubleItem->addChild(doubleGlow, -2);
    doubleAnim = gx::Sprite::createWithSpriteFrameName("Duble_btn_anim_1.png");
    doubleAnim->setPosition(centre);
    if (gx::Animation* animation = gx::AnimationCache::instance().animationByName("anim_btn_double")) {
        doubleAnim->runAction(gx::RepeatForever::create(
            gx::Sequence::create(gx::Animate::create(animation), gx::DelayTime::create(kDoubleAnimPause))));
    }
    doubleItem->addChild(doubleAnim, 1);
    doubleMenu = menuOf(doubleItem);
    addChild(doubleMenu, kDoubleMenuZ);
    setEnableAnimBtnDouble(false);
}

void KorobkaLoad::addMaxLinesButton() {
    const ScreenMetrics m = screenMetrics();
    maxLinesItem = buttonItem(textButtonPicture("BTN_MaxLines_bg_1.png", "BTN_MaxLine_Txt_1.png"),
                              textButtonPicture("BTN_MaxLines_bg_2.png", "BTN_MaxLine_Txt_2.png"),
                              node_names::kMaxLines, [this] { StartGameInputMaxLine(); });
    maxLinesItem->setScale(m.s);
    maxLinesItem->setAnchorPoint(gx::Vec2{0.0f, 0.0f});
    maxLinesItem->setPosition(0.005f * m.w, kButtonRowShare * m.h);
    maxLinesMenu = menuOf(maxLinesItem);
    addChild(maxLinesMenu, kButtonMenuZ);
}

// The backgrounds stretch with the window's width; the texts keep their proportions.
void KorobkaLoad::addTopButtons() {
    const ScreenMetrics m = screenMetrics();
    const float textScaleX = textScaleInStretch(m.s, m.sx);
    auto button = [this, &m, textScaleX](const char* background1, const char* text1, const char* background2,
                                         const char* text2, float share, const char* name,
                                         std::function<void()> action, gx::MenuItemSprite*& item) {
        item = buttonItem(textButtonPicture(background1, text1, textScaleX),
                          textButtonPicture(background2, text2, textScaleX), name, std::move(action));
        item->setScaleX(m.sx);
        item->setScaleY(m.s);
        item->setAnchorPoint(gx::Vec2{0.5f, 0.5f});
        item->setPosition(share * m.w, kTopButtonShare * m.h);
        gx::Menu* menu = menuOf(item);
        addChild(menu, kButtonMenuZ);
        return menu;
    };
    payTableMenu = button("BTN_Sett_bg_1.png", "BTN_play_table_Txt_1.png", "BTN_Sett_bg_2.png",
                          "BTN_play_table_Txt_2.png", 0.9f, node_names::kPayTable, [this] { openPlayTable(); },
                          payTableItem);
    settingsMenu = button("BTN_Sett_bg_1.png", "BTN_Setting_Txt_1.png", "BTN_Sett_bg_2.png", "BTN_Setting_Txt_2.png",
                          0.962f, node_names::kSettings, [this] { openOknoSettings(); }, settingsItem);
    lobbyMenu = button("BTN_Lobby_bg_1.png", "BTN_Lobby_Txt_1.png", "BTN_Lobby_bg_2.png", "BTN_Lobby_Txt_2.png",
                       0.0583f, node_names::kLobby, [this] { ExitLobby(); }, lobbyItem);
}

// Lines minus and plus, then bet minus and plus, in the room between the maximum-lines and double-up buttons.
void KorobkaLoad::addSmallButtons() {
    const ScreenMetrics m = screenMetrics();
    const float pictureWidth = gx::Sprite::createWithSpriteFrameName("Btn_s_bg_1.png")->getContentSize().width;
    const auto row = smallButtonRow(maxLinesItem->boundingBox().getMaxX(), doubleItem->boundingBox().getMinX(), m.w,
                                    pictureWidth, m.s);
    struct Small {
        const char* text1;
        const char* text2;
        const char* name;
        void (KorobkaLoad::*action)();
        gx::MenuItemSprite*& item;
        gx::Menu*& menu;
    };
    const Small buttons[] = {
        {"Btn_sm_Txt_1.png", "Btn_sm_Txt_2.png", node_names::kLinesMinus, &KorobkaLoad::set_line_kol_minus,
         linesMinusItem, linesMinusMenu},
        {"Btn_sp_Txt_1.png", "Btn_sp_Txt_2.png", node_names::kLinesPlus, &KorobkaLoad::set_line_kol_plus,
         linesPlusItem, linesPlusMenu},
        {"Btn_sm_Txt_1.png", "Btn_sm_Txt_2.png", node_names::kBetMinus, &KorobkaLoad::set_stavka_minus,
         betMinusItem, betMinusMenu},
        {"Btn_sp_Txt_1.png", "Btn_sp_Txt_2.png", node_names::kBetPlus, &KorobkaLoad::set_stavka_plus, betPlusItem,
         betPlusMenu},
    };
    for (size_t k = 0; k < row.size(); ++k) {
        const Small& small = buttons[k];
        small.item = buttonItem(textButtonPicture("Btn_s_bg_1.png", small.text1, row[k].textScaleX),
                                textButtonPicture("Btn_s_bg_2.png", small.text2, row[k].textScaleX), small.name,
                                [this, action = small.action] { (this->*action)(); });
        small.item->setScaleX(row[k].scaleX);
        small.item->setScaleY(m.s);
        small.item->setAnchorPoint(gx::Vec2{0.0f, 0.0f});
        small.item->setPosition(row[k].x, kButtonRowShare * m.h);
        small.menu = menuOf(small.item);
        addChild(small.menu, kButtonMenuZ);
    }
}

// Each value sits left of its divider, its caption on the divider's left.
void KorobkaLoad::addBottomCaptions() {
    const ScreenMetrics m = screenMetrics();
    const gx::Rect linesMinus = linesMinusItem->boundingBox();
    const gx::Rect linesPlus = linesPlusItem->boundingBox();
    const gx::Rect betMinus = betMinusItem->boundingBox();
    const gx::Rect betPlus = betPlusItem->boundingBox();
    const float doubleLeft = doubleItem->boundingBox().getMinX();
    struct Caption {
        float dividerX;
        const char* frame;
        float captionX;
        float heightShare;
        gx::LabelBMFont* value;
    };
    const Caption captions[] = {
        {linesPlus.getMaxX(), "Down_Panel_line_lines.png", linesMinus.getMinX(), kUpperCaptionShare, linesLabel},
        {betPlus.getMaxX(), "Down_Panel_line_bet.png", betMinus.getMinX(), kUpperCaptionShare, lineBetLabel},
        {doubleLeft - 3.0f, "Down_panel_line_TB.png", betPlus.getMaxX() + 3.0f, kUpperCaptionShare, totalBetLabel},
        {doubleLeft - 3.0f, "Down_Panel_line_win.png", betPlus.getMaxX() + 3.0f, kLowerCaptionShare, winLabel},
    };
    for (const Caption& c : captions) {
        const float y = c.heightShare * m.h;
        gx::Sprite* divider = frameSprite("Down_Panel_line.png", gx::Vec2{1.0f, 0.5f});
        divider->setScale(m.s);
        divider->setPosition(c.dividerX, y);
        addChild(divider, kDividerZ);
        gx::Sprite* caption = frameSprite(c.frame, gx::Vec2{0.0f, 0.5f});
        caption->setScale(m.s);
        caption->setPosition(c.captionX, y);
        addChild(caption, kCaptionZ);
        c.value->setPosition(c.dividerX - 0.28f * divider->boundingBox().size.width, y);
    }
}

void KorobkaLoad::makeReels() { slots->initSymbol(machineDictionary); }

void KorobkaLoad::makePaylines() {
    SM* sm = SM::shared();
    paylines = LinesManager::create();
    addChild(paylines);
    sm->crLine(paylines);
    paylines->initLinesManager(machineDictionary, this);
    if (GoldManager* gold = sm->returnGoldM()) {
        gold->setMachineLabels(balanceLabel, lineBetLabel, totalBetLabel);
        gold->initGoldManagerSlot();
    }
    paylines->slots = slots;
    paylines->evaluator = evaluator;
}

// By the machine's name, which need not be its number's.
void KorobkaLoad::addBonusLayer() {
    const int bonusMachine = boxIdByName(machineName);
    if (bonusMachine == kNoBonusMachine) {
        gx::log("KorobkaLoad: no bonus game is named \"%s\"; machine %d plays without one", machineName.c_str(),
                machineNumber);
        return;
    }
    bonusLayer = BonusGames::create(bonusMachine);
    if (!bonusLayer) return;
    bonusLayer->korobka = this;
    addChild(bonusLayer, kBonusLayerZ);
    if (machineRow(bonusMachine)->buildsBonusSceneAtInit) bonusLayer->initBonusGame();
    bonusLayer->setVisible(false);
}

void KorobkaLoad::update(float) {
    if (slots) slots->frameStep();
}

bool KorobkaLoad::onTouchBegan(gx::Touch* /*touch*/) {
    if (paylines && paylines->showRunning) {
        if (slots) slots->lineShowSkipped = true;
        paylines->otobLinesSTOP();
    }
    return false;
}

// ---- The buttons ----

void KorobkaLoad::set_stavka_plus() {
    if (slots->busy) return;
    AudioManager::play(kBetSound);
    paylines->stopStartVisibleLine();
    if (GoldManager* gold = SM::shared()->returnGoldM()) gold->set_gold_stavla(1, true, false);
}

void KorobkaLoad::set_stavka_minus() {
    if (slots->busy) return;
    AudioManager::play(kBetSound);
    paylines->stopStartVisibleLine();
    if (GoldManager* gold = SM::shared()->returnGoldM()) gold->set_gold_stavla(-1, true, false);
}

void KorobkaLoad::set_line_kol_plus() {
    if (slots->busy) return;
    AudioManager::play(kBetSound);
    evaluator->set_line_kol(1, false);
}

void KorobkaLoad::set_line_kol_minus() {
    if (slots->busy) return;
    AudioManager::play(kBetSound);
    evaluator->set_line_kol(-1, false);
}

void KorobkaLoad::StartGameInputMaxLine() {
    if (slots->busy) return;
    evaluator->set_line_kol(kAllLines, false);
    if (GoldManager* gold = SM::shared()->returnGoldM()) gold->set_gold_stavla(gold->get_kol_stavok(), false, false);
    if (takeStake()) playSpin();
}

void KorobkaLoad::StartGameDouble() {
    if (slots->busy || winCounter->win <= 0) return;
    AudioManager::play("btn_duble.wav");
    if (doubleLayer) doubleLayer->openDouble(winCounter->win);
}

void KorobkaLoad::openPlayTable() {
    if (slots->busy) return;
    AudioManager::play("pay_table_open.wav");
    if (HelloWorld* root = SM::shared()->returnHello()) root->offTouchGame();
    if (playTable) playTable->OpenPlayTable();
}

void KorobkaLoad::openMagazin() {
    if (slots->busy) return;
    if (HelloWorld* root = SM::shared()->returnHello()) root->openMagazin();
}

void KorobkaLoad::openOknoSettings() {
    if (slots->busy) return;
    if (OknoManager* window = OknoManager::create()) window->createSettings();
}

void KorobkaLoad::ExitLobby() {
    const LobbyButtonEffect effect =
        lobbyButtonEffect(slots->busy, bonusRunning, evaluator->freeSpinsLeft, slots->waitsForNextFreeSpin());
    if (effect == LobbyButtonEffect::Ignored) return;
    AudioManager::play("Menu_btn_lobby.wav");
    if (effect == LobbyButtonEffect::Leave) leaveMachine();
    if (effect == LobbyButtonEffect::AskToQuit) {
        slots->holdNextFreeSpin();
        if (OknoManager* window = OknoManager::create()) window->createExitScatter();
    }
}

// Runs inside the lobby button's call-back, the quit window's or the build: the scene removes itself, so what
// follows its removal runs on the root layer with copies of what it needs.
void KorobkaLoad::leaveMachine() {
    SM* sm = SM::shared();
    const int number = machineNumber;
    if (Loader* loader = sm->returnLoader()) loader->BOXAnim(number, false);
    if (bonusLayer) {
        bonusLayer->removeAllChildrenWithCleanup(true);
        bonusLayer->removeFromParentAndCleanup(true);
        bonusLayer = nullptr;
    }
    for (const gx::RefPtr<gx::Node>& child : getChildren()) child->stopAllActions();
    sm->Exit_lobby();
    // Leaving the running scene also takes the scene and its layers off the touch dispatcher.
    removeAllChildrenWithCleanup(true);
    removeFromParentAndCleanup(true);
    if (ParseManagerPlus* parsePlus = sm->returnPrPlus()) parsePlus->closeKorobka();
    LoaderLayer::createK(number);
    HelloWorld* root = sm->returnHello();
    if (!root) return;
    auto withLoader = [](void (Loader::*step)()) {
        return gx::CallFunc::create([step] {
            if (Loader* loader = SM::shared()->returnLoader()) (loader->*step)();
        });
    };
    root->runAction(gx::Sequence::create(gx::DelayTime::create(kLeaveStep), withLoader(&Loader::removeAtlas),
                                         gx::DelayTime::create(kLeaveStep), withLoader(&Loader::onAtlasMenu),
                                         gx::DelayTime::create(kLeaveStep),
                                         gx::CallFunc::create([root] { root->openMenu(); })));
}

// ---- The spin starts ----

bool KorobkaLoad::canPaySpin() const {
    const GoldManager* gold = SM::shared()->returnGoldM();
    return gold && gold->get_bet() > 0 && gold->isYesGoldSpin();
}

bool KorobkaLoad::takeStake() {
    GoldManager* gold = SM::shared()->returnGoldM();
    if (!gold || gold->get_bet() <= 0) {
        gx::log("KorobkaLoad: machine %d has no line bet to stake; no spin starts", machineNumber);
        slots->busy = false;
        slots->switchAutoSpinOff();
        return false;
    }
    if (!gold->isYesGoldSpin()) {
        slots->switchAutoSpinOff();
        initOknoNeedGold();
        return false;
    }
    gold->Gold_minus();
    return true;
}

void KorobkaLoad::StartGameInput() {
    if (slots->busy) return;
    AudioManager::play(machineName + "_spin.wav");
    if (takeStake()) playSpin();
}

void KorobkaLoad::StartGameAuto(bool freeSpin) {
    if (freeSpin) {
        slots->switchAutoSpinOff();
    } else if (!takeStake()) {
        return;
    }
    playSpin();
}

void KorobkaLoad::playSpin() {
    if (paylines) paylines->stopStartVisibleLine();
    evaluator->startGame();
    slots->StartGame();
}

bool KorobkaLoad::isLastShans(bool check) {
    SM* sm = SM::shared();
    GoldManager* gold = sm->returnGoldM();
    if (!gold) return false;
    if (check) {
        const std::optional<LastChanceStake> found =
            lastChanceStake(gold->get_gold(), gold->get_stavka_array(), gold->get_kol_stavok(), evaluator->activeLines);
        lastChanceFound_ = found.has_value();
        if (found) {
            lastChanceBet = found->betIndex;
            lastChanceLines = found->lines;
        }
        return lastChanceFound_;
    }
    if (!lastChanceFound_) {
        gx::log("KorobkaLoad: no play-on was found for the need-coins window; nothing is spun");
        return false;
    }
    lastChanceFound_ = false;
    gold->set_gold_stavla(lastChanceBet + 1, false, false);
    evaluator->set_line_kol(lastChanceLines, true);
    StartGameInput();
    return true;
}

// ---- The screen ----

std::array<gx::Menu*, 10> KorobkaLoad::menus() const {
    return {shopMenu,     betMinusMenu, betPlusMenu,    lobbyMenu,     maxLinesMenu,
            payTableMenu, settingsMenu, linesMinusMenu, linesPlusMenu, doubleMenu};
}

void KorobkaLoad::onTouchMenu() {
    for (gx::Menu* menu : menus()) {
        if (!menu) continue;
        menu->setEnabled(true);
        menu->unselectTrackedItem();
    }
    if (spinButton) spinButton->onTouchSpin();
    if (lineMarkers) lineMarkers->enabled = true;
}

// The first call comes before the second half of the build has made the line markers.
void KorobkaLoad::offTouchMenu() {
    for (gx::Menu* menu : menus()) {
        if (menu) menu->setEnabled(false);
    }
    if (spinButton) spinButton->offTouchSpin();
    if (lineMarkers) lineMarkers->enabled = false;
}

void KorobkaLoad::BoxMusic() {
    if (AudioManager* sound = audio()) sound->playMusic(machineName + "_melody.mp3", false);
    scheduleBoxMusic(kMusicRepeat);
}

void KorobkaLoad::scheduleBoxMusic(float delay) {
    stopActionByTag(kMusicTag);
    gx::Action* music = gx::Sequence::create(gx::DelayTime::create(delay), gx::CallFunc::create([this] { BoxMusic(); }));
    music->setTag(kMusicTag);
    runAction(music);
}

void KorobkaLoad::setEnableAnimBtnDouble(bool enable) {
    if (doubleGlow) doubleGlow->setVisible(enable);
    if (doubleAnim) doubleAnim->setVisible(enable);
}

void KorobkaLoad::setPosScatterPanel(bool show) {
    if (!freeSpinPanel) return;
    if (show && freeSpinPanel->getOpacity() > 0) return;
    SM* sm = SM::shared();
    const float height = static_cast<float>(sm->returnWinSizeHeight());
    const float shownY = kPanelHeightShare * height;
    const gx::Vec2 place{static_cast<float>(sm->returnWinSizeWidth() / 2),
                         show ? shownY : shownY + freeSpinPanel->getContentSize().height};
    freeSpinPanel->runAction(gx::MoveTo::create(kPanelMove, place));
    for (gx::Node* node : {static_cast<gx::Node*>(freeSpinPanel), static_cast<gx::Node*>(freeSpinCaption),
                           static_cast<gx::Node*>(freeSpinCountLabel)}) {
        if (!node) continue;
        if (show) {
            node->runAction(gx::FadeIn::create(kPanelFadeIn));
        } else {
            node->runAction(gx::FadeOut::create(kPanelFadeOut));
        }
    }
}

void KorobkaLoad::setFreeSpintLabel(int count) {
    if (freeSpinCountLabel) freeSpinCountLabel->setString(std::to_string(count));
}

// ---- The windows' hand-offs ----

void KorobkaLoad::initOknoLevelUp() {
    const LevelManager* level = SM::shared()->returnLevelM();
    if (OknoManager* window = OknoManager::create()) window->createLevelUp(level ? level->getLevel() : 0);
}

void KorobkaLoad::closeOknoLevelUp() { slots->stopGameEffect(); }

void KorobkaLoad::ExitNewBoxOpen() {
    slots->busy = false;
    slots->switchAutoSpinOff();
    ExitLobby();
}

void KorobkaLoad::initOknoWinGoldScatter() {
    removeChildByTag(EffectFreeSpinStar::kTag);
    const std::string frame = machineDictionary.at("symbol").at(std::to_string(kScatterCode)).asString();
    gx::Sprite* scatter = frame.empty() ? nullptr : framePiece(frame);
    const int64_t win = winCounter->seriesWin;
    winCounter->seriesWin = 0;
    if (OknoManager* window = OknoManager::create()) window->createScatterWin(scatter, win);
}

void KorobkaLoad::closeOknoWinGoldScatter() {
    slots->seriesFreeSpins = 0;
    slots->stopGameEffect();
}

void KorobkaLoad::CloseOknoScatter() {
    evaluator->freeSpinsLeft = 0;
    leaveMachine();
}

void KorobkaLoad::initOknoNeedGold() {
    slots->busy = false;
    if (OknoManager* window = OknoManager::create()) window->createNeedGold();
}

// ---- The bonus game ----

void KorobkaLoad::openBonusGame(int symbols) {
    offTouchMenu();
    bonusRunning = true;
    bonusSymbols = symbols;
    bonusWinSaved_ = false;
    if (OknoManager* window = OknoManager::create()) window->createBonusGameStart();
    if (bonusLayer) bonusLayer->openBonusGame(symbols);
}

// A machine without a bonus game ends its bonus at the window's Start: the machine's input comes back on and
// the end-of-spin sequence goes on, so nothing waits for a bonus game that is not there.
void KorobkaLoad::closeOknoBonusGameStart() {
    if (bonusLayer) {
        bonusLayer->touchOn = true;
        bonusLayer->turnOn();
        return;
    }
    gx::log("KorobkaLoad: machine %d (\"%s\") has no bonus game; the bonus of %d symbols is skipped", machineNumber,
            machineName.c_str(), bonusSymbols);
    bonusRunning = false;
    onTouchMenu();
    slots->stopGameEffect();
}

void KorobkaLoad::parseSaveMoneyBonusGame(int64_t points) {
    if (bonusWinSaved_) {
        gx::log("KorobkaLoad: the bonus game's win is credited already; %lld points are not paid again",
                static_cast<long long>(points));
        return;
    }
    SM* sm = SM::shared();
    GoldManager* gold = sm->returnGoldM();
    ParseManager* parse = sm->returnParse();
    if (!gold || !parse) return;
    bonusWinSaved_ = true;
    const int64_t amount = multiplyAmounts(points, gold->get_stavka());
    gold->Gold_plus(amount);
    parse->setDataParse(0, amount, 0, SaveType::BonusGame);
}

void KorobkaLoad::otvetParseBonusGame() {
    if (bonusLayer) bonusLayer->otvetParseBonus();
}

// The window shows the same 64-bit product that the bonus game credited.
void KorobkaLoad::initOknoWinBonusGame(int points, bool completed) {
    const GoldManager* gold = SM::shared()->returnGoldM();
    const int64_t totalBet = gold ? gold->get_stavka() : 0;
    pendingBonusWin = bonusGameTotal(points, totalBet);
    if (OknoManager* window = OknoManager::create()) window->createBonusWin(points, totalBet, completed);
    if (bonusLayer) bonusLayer->setVisible(false);
}

// The pending win is taken before the sequence goes on, so it joins the spin's win once.
void KorobkaLoad::closeOknoWinBonusGame() {
    bonusRunning = false;
    if (GoldManager* gold = SM::shared()->returnGoldM()) gold->Gold_plus_label();
    onTouchMenu();
    const int64_t win = pendingBonusWin;
    pendingBonusWin = 0;
    winCounter->plus_Win_game(win, true);
    slots->stopGameEffect();
}
