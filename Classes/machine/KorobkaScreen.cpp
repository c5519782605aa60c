/*
 * Builds the slot machine's screen piece by piece, then runs its music loop, double-up glow and
 * free-spin panel. Later steps measure what earlier ones placed, so order matters: the top panels
 * come before the fillers, experience bar, shop button and progress labels, and the spin button
 * before the double-up button. The small buttons fit between the maximum-lines and double-up
 * buttons, and the bottom captions take their edges from the small buttons. The bet and progress
 * labels must exist before makePaylines passes them to the gold manager.
 */
#include "machine/KorobkaLoad.h"

#include <cstddef>
#include <functional>
#include <utility>

#include "bonus/BonusGameLayer.h"
#include "bonus/BonusGames.h"
#include "engine/Actions.h"
#include "engine/Animate.h"
#include "engine/AnimationCache.h"
#include "engine/Log.h"
#include "machine/GameManager.h"
#include "machine/LinesManager.h"
#include "machine/NodeNames.h"
#include "machine/PodshetWin.h"
#include "machine/SlotsGame.h"
#include "machine/SpinButtonManager.h"
#include "rules/KorobkaLayout.h"
#include "rules/MachineCatalogue.h"
#include "rules/MachineNames.h"
#include "shell/AudioManager.h"
#include "shell/ButtonPicture.h"
#include "shell/GoldManager.h"
#include "shell/LevelManager.h"
#include "shell/SM.h"
#include "shell/ScreenMetrics.h"

namespace {

constexpr const char* kLabelFont = "FranklinGitikDemi40pt.fnt";
constexpr const char* kLevelFont = "LevelNUMBER_SD.fnt";
// Draw order of the scene's children, from the back to the front. The experience bar lies under
// the top panels, the captions lie over the dividers, and the bonus layer covers the rest of this
// screen.
constexpr int kBackgroundZ = -10;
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
constexpr int kBonusLayerZ = 40;
// Counted from the start of the melody, not from its end, so a melody longer than this is started
// again before it finishes.
constexpr float kMusicRepeat = 14.0f;
constexpr float kPanelMove = 0.3f;
constexpr float kPanelFadeIn = 0.05f;
constexpr float kPanelFadeOut = 0.25f;
// Shared by addFreeSpinPanel and setPosScatterPanel, so that the hidden and the shown place stay
// exactly one panel height apart.
constexpr float kPanelHeightShare = 0.872f;
// The glow of the double-up button turns once in this time.
constexpr float kGlowTurn = 7.0f;
constexpr float kDoubleAnimPause = 0.3f;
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
    // The action is moved into the item's call-back, which drops the menu item argument, so
    // actions need no parameter.
    gx::MenuItemSprite* item =
        gx::MenuItemSprite::create(normal, selected, [action = std::move(action)](gx::MenuItem*) { action(); });
    item->setName(name);
    return item;
}
// The bounding box already includes scale and anchor, so these are the edges as drawn, in the
// parent's coordinates.
Extent extentOf(const gx::Node* node) {
    const gx::Rect box = node->boundingBox();
    return Extent{box.getMinX(), box.getMaxX()};
}

}  // namespace

// ---- The build of the screen ----

void KorobkaLoad::readTexts() {
    machineTitle = requiredEntry("name_slots").asString();
    bonusTitle = requiredEntry("name_bonus_game").asString();
    bonusDescription = requiredEntry("bonus_game_opisanie").asString();
    bonusFinishText1 = requiredEntry("bonus_game_opisanie_finish_1").asString();
    bonusFinishText2 = requiredEntry("bonus_game_opisanie_finish_2").asString();
}

// The shares place the panels' centres, as the anchor is the middle of the top edge: in a window
// 1000 wide they stand at 690, 467 and 235. The sprites are returned because the fillers, the
// experience bar, the shop button and the progress labels are all placed from their edges.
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
    // One unscaled panel height above the shown place. With a window 1000 high and a panel 100
    // high that is 872 + 100 = 972, and setPosScatterPanel later moves it to 872. Both use the
    // same x, so the slide is straight down.
    freeSpinPanel->setPosition(static_cast<float>(SM::shared()->returnWinSizeWidth() / 2),
                               kPanelHeightShare * m.h + freeSpinPanel->getContentSize().height);
    freeSpinPanel->setScale(m.s);
    freeSpinPanel->setOpacity(0);
    addChild(freeSpinPanel, kFreeSpinPanelZ);
}

// The filler picture is one pixel wide and comes from its own file.
void KorobkaLoad::addFillers(const TopBar& bar) {
    const ScreenMetrics m = screenMetrics();
    // The panels are passed from left to right: money, level, experience.
    for (const FillerStrip& strip :
         topBarFillers(m.w, extentOf(bar.money), extentOf(bar.level), extentOf(bar.experience))) {
        gx::Sprite* filler = gx::Sprite::create("Top_panel_bg_1px.png");
        filler->setAnchorPoint(gx::Vec2{0.0f, 1.0f});
        filler->setScale(m.s);
        // Has to follow setScale, which sets both axes and would overwrite the strip's own width.
        filler->setScaleX(strip.scaleX);
        filler->setPosition(strip.x, m.h);
        addChild(filler, kTopPanelZ);
    }
}

// One pixel wide too, stretched over the window's width without smoothing.
void KorobkaLoad::addBottomPanel() {
    const ScreenMetrics m = screenMetrics();
    gx::Sprite* panel = gx::Sprite::create("Down_Panel.png");
    // The setting belongs to the texture, not to the sprite, so it holds for every sprite that
    // shares this texture.
    if (gx::Texture2D* texture = panel->getTexture()) texture->setAliasTexParameters();
    panel->setAnchorPoint(gx::Vec2{0.0f, 0.0f});
    panel->setPosition(0.0f, 0.0f);
    panel->setScaleY(m.s);
    // The width of the window serves directly as the scale, which is right only while the picture
    // stays one unit wide.
    panel->setScaleX(m.w);
    addChild(panel, kMoneyPanelZ);
}

void KorobkaLoad::addExpBar(const TopBar& bar) {
    const ScreenMetrics m = screenMetrics();
    const gx::Rect panel = bar.experience->boundingBox();
    expBar = frameSprite("Bar_exp.png", gx::Vec2{0.5f, 0.5f});
    // The panel hangs from the middle of its top edge, so the bar's centre lands just inside the
    // panel's left edge and a little above its middle. For a panel 200 wide at x 690 that is 690 -
    // 96 = 594.
    expBar->setPosition(bar.experience->getPositionX() - 0.48f * panel.size.width,
                        bar.experience->getPositionY() - 0.45f * panel.size.height);
    expBar->setScale(m.s);
    addChild(expBar, kExpBarZ);
}

gx::Sprite* KorobkaLoad::addBackground() {
    const ScreenMetrics m = screenMetrics();
    gx::Sprite* background = frameSprite(requiredEntry("name_fon").asString(), gx::Vec2{0.5f, 0.45f});
    // The point at 45% of the picture's height is laid on 50.5% of the window's height. The sprite
    // is returned so that addCovers can attach to its upper and lower edges.
    background->setPosition(m.w / 2.0f, 0.505f * m.h);
    background->setScale(m.s);
    addChild(background, kBackgroundZ);
    return background;
}

// Both covers are optional.
void KorobkaLoad::addCovers(const gx::Sprite* background) {
    const ScreenMetrics m = screenMetrics();
    const gx::Rect box = background->boundingBox();
    // The anchor and the edge belong together: the upper cover hangs by its top from the
    // background's top edge, the lower one stands with its bottom on the bottom edge.
    struct Cover {
        const char* key;
        gx::Vec2 anchor;
        float edge;
    };
    for (const Cover& cover : {Cover{"Up_sprite", {0.5f, 1.0f}, box.getMaxY()},
                               Cover{"Down_sprite", {0.5f, 0.0f}, box.getMinY()}}) {
        const gx::Value& entry = machineDictionary.at(cover.key);
        // A machine without this cover has no dictionary under the key.
        if (!entry.isDict()) continue;
        gx::Sprite* sprite = frameSprite(entry.at("name").asString(), cover.anchor);
        sprite->setScale(m.s);
        // The dictionary's x is a share of the window's width, while y is an offset from the
        // background's edge as a share of the window's height. With y at -0.02 and a window 1000
        // high, the cover sits 20 units below that edge.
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
    // Places the button almost centred on the money panel's right edge, so it overlaps the panel's
    // end.
    shopItem->setAnchorPoint(gx::Vec2{0.45f, 0.5f});
    shopItem->setPosition(bar.money->boundingBox().getMaxX(), kTopButtonShare * m.h);
    shopMenu = menuOf(shopItem);
    addChild(shopMenu, kButtonMenuZ);
}

// Placed with the bottom captions.
void KorobkaLoad::addBetLabels() {
    // The evaluator and the win counter must already exist, since both are given a label below and
    // the first label reads the evaluator's line count.
    const float scale = 0.7f * screenMetrics().s;
    const gx::Vec2 anchor{0.5f, 0.75f};
    linesLabel = label(std::to_string(evaluator->activeLines), kLabelFont, anchor, scale);
    totalBetLabel = label("0", kLabelFont, anchor, scale);
    winLabel = label("0", kLabelFont, anchor, scale);
    // The line bet stays blank and the total bet stays at 0 until the gold manager receives both
    // labels in makePaylines.
    lineBetLabel = label(" ", kLabelFont, anchor, scale);
    for (gx::LabelBMFont* made : {linesLabel, totalBetLabel, winLabel, lineBetLabel}) addChild(made, kLabelZ);
    evaluator->setLinesLabel(linesLabel);
    winCounter->setWinLabel(winLabel);
}

// Children of the panel, fading with it.
void KorobkaLoad::addFreeSpinLabels() {
    // The children are placed in the panel's own unscaled coordinates, hence the content size and
    // not the bounding box. The panel's scale is applied to them on top.
    const gx::Size panel = freeSpinPanel->getContentSize();
    freeSpinCaption = gx::LabelBMFont::create("Free spins : ", kLabelFont);
    freeSpinCaption->setAnchorPoint(gx::Vec2{0.55f, 0.4f});
    freeSpinCaption->setPosition(panel.width / 2.0f, panel.height / 2.0f);
    freeSpinCountLabel = gx::LabelBMFont::create("0", kLabelFont);
    freeSpinCountLabel->setAnchorPoint(gx::Vec2{0.0f, 0.4f});
    for (gx::LabelBMFont* made : {freeSpinCaption, freeSpinCountLabel}) {
        // Set on each label separately, because setPosScatterPanel also fades the panel and the
        // two labels one by one.
        made->setOpacity(0);
        made->setScale(0.8f * made->getScale());
        freeSpinPanel->addChild(made, kLabelZ);
    }
    // Done after the loop, because the caption's right edge is correct only once its scale is set.
    // The count is anchored at its left, so more digits grow away from the caption.
    freeSpinCountLabel->setPosition(freeSpinCaption->boundingBox().getMaxX(), freeSpinCaption->getPositionY());
}

// Needs addExpBar first, because the level and percentage labels take their height from the
// experience bar.
void KorobkaLoad::addProgressLabels(const TopBar& bar) {
    const ScreenMetrics m = screenMetrics();
    const gx::Rect level = bar.level->boundingBox();
    levelLabel = label("0", kLevelFont, gx::Vec2{0.5f, 0.6f}, 0.7f * m.s);
    levelLabel->setPosition(level.getMinX() + level.size.width / 2.0f, expBar->getPositionY());
    addChild(levelLabel, kLabelZ);
    expPercentLabel = label("0", kLabelFont, gx::Vec2{0.5f, 0.6f}, 0.75f * m.s);
    // The bar is anchored at its centre, so a quarter of its width to the right is the middle of
    // its right half.
    expPercentLabel->setPosition(expBar->getPositionX() + 0.25f * expBar->boundingBox().size.width,
                                 expBar->getPositionY());
    addChild(expPercentLabel, kLabelZ);
    const GoldManager* gold = SM::shared()->returnGoldM();
    const gx::Rect money = bar.money->boundingBox();
    // Anchored at the left, so a growing balance extends to the right from a fixed start. Without
    // a gold manager it reads 0.
    balanceLabel = label(std::to_string(gold ? gold->get_gold() : 0), kLabelFont, gx::Vec2{0.0f, 0.5f}, 0.7f * m.s);
    balanceLabel->setPosition(money.getMinX() + 0.23f * money.size.width, money.getMinY() + 0.48f * money.size.height);
    addChild(balanceLabel, kLabelZ);
    // The labels are handed over before the slot initialisation is called, so that call can
    // already use them.
    if (LevelManager* levels = SM::shared()->returnLevelM()) {
        levels->setMachineLabels(levelLabel, expPercentLabel, expBar);
        levels->initLevelManagerSlot();
    }
}

void KorobkaLoad::addSpinButton() {
    const ScreenMetrics m = screenMetrics();
    // The three pictures share one anchor, place and scale, so changing from one to another does
    // not move the button.
    auto picture = [&m](const char* background, const char* text) {
        gx::Sprite* made = textButtonPicture(background, text);
        made->setAnchorPoint(gx::Vec2{1.0f, 0.0f});
        made->setPosition(0.995f * m.w, kButtonRowShare * m.h);
        made->setScale(m.s);
        return made;
    };
    // Kept as a member because addDoubleButton measures its left edge.
    spinNormalSprite = picture("Btn_spin_1.png", "Btn_spin_1_Txt.png");
    gx::Sprite* pressed = picture("Btn_spin_2.png", "Btn_spin_2_Txt.png");
    gx::Sprite* autoSpin = picture("Btn_spin_1.png", "TXT_AutoPlay_Normal.png");
    spinButton = SpinButtonManager::create();
    spinButton->createSpinButton(spinNormalSprite, pressed, autoSpin);
    addChild(spinButton, kSpinButtonZ);
}

// Needs addSpinButton first: the button is placed to the left of the spin picture, with a gap of
// 0.5% of the window's width.
void KorobkaLoad::addDoubleButton() {
    const ScreenMetrics m = screenMetrics();
    doubleItem = buttonItem(textButtonPicture("Duble_panel_btn_normal.png", "Duble_txt_normal.png"),
                            textButtonPicture("Duble_panel_btn_active.png", "Duble_txt_active.png"),
                            node_names::kDouble, [this] { StartGameDouble(); });
    doubleItem->setAnchorPoint(gx::Vec2{1.0f, 0.0f});
    doubleItem->setPosition(spinNormalSprite->boundingBox().getMinX() - 0.005f * m.w, kButtonRowShare * m.h);
    doubleItem->setScale(m.s);
    const gx::Size size = doubleItem->getContentSize();
    // The glow and the animation are children of the item, so their centre comes from its unscaled
    // size.
    const gx::Vec2 centre{size.width / 2.0f, size.height / 2.0f};
    doubleGlow = gx::Sprite::createWithSpriteFrameName("Duble_panel_Light.png");
    doubleGlow->setPosition(centre);
    doubleGlow->runAction(gx::RepeatForever::create(gx::RotateBy::create(kGlowTurn, 360.0f)));
    doubleItem->addChild(doubleGlow, -2);
    doubleAnim = gx::Sprite::createWithSpriteFrameName("Duble_btn_anim_1.png");
    doubleAnim->setPosition(centre);
    // Without this animation in the cache the sprite remains a still picture.
    if (gx::Animation* animation = gx::AnimationCache::instance().animationByName("anim_btn_double")) {
        doubleAnim->runAction(gx::RepeatForever::create(
            gx::Sequence::create(gx::Animate::create(animation), gx::DelayTime::create(kDoubleAnimPause))));
    }
    doubleItem->addChild(doubleAnim, 1);
    doubleMenu = menuOf(doubleItem);
    addChild(doubleMenu, kDoubleMenuZ);
    // Only hides the glow and the animation. Their endless actions stay attached, so showing them
    // later needs no new start.
    setEnableAnimBtnDouble(false);
}

// The right edge of this button is the left limit for the row in addSmallButtons.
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
    // The whole item is stretched by m.sx across and m.s upwards, so the text inside is given a
    // horizontal scale of its own to make up for the difference.
    const float textScaleX = textScaleInStretch(m.s, m.sx);
    // Returns the menu and fills the item through a reference to the scene's member, so one call
    // sets both members of a button.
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
    // This sprite is made only to read the picture's width and is not added to the scene.
    const float pictureWidth = gx::Sprite::createWithSpriteFrameName("Btn_s_bg_1.png")->getContentSize().width;
    // Both neighbouring buttons must be in place, since the row is fitted between the right edge
    // of one and the left edge of the other.
    const auto row = smallButtonRow(maxLinesItem->boundingBox().getMaxX(), doubleItem->boundingBox().getMinX(), m.w,
                                    pictureWidth, m.s);
    // The item and the menu are references to the scene's own members, so the loop below fills
    // those members directly.
    struct Small {
        const char* text1;
        const char* text2;
        const char* name;
        void (KorobkaLoad::*action)();
        gx::MenuItemSprite*& item;
        gx::Menu*& menu;
    };
    // The order must match the places in the row, because entry k takes place k. The row must not
    // have more places than there are entries here.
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
        // The member pointer is copied into the call-back, because the table it comes from is gone
        // by the time a button is pressed.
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
    // The small buttons and the double-up button must be placed before this runs, since every
    // column edge comes from their boxes.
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
    // Lines and line bet each span their own pair of minus and plus buttons. Total bet and win
    // share the column between the bet plus button and the double-up button, one above the other,
    // with 3 units left free at each side.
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
        // The divider is anchored at its right end, so the value lies inside it. For a divider 100
        // wide ending at x 400, the value goes to 372.
        c.value->setPosition(c.dividerX - 0.28f * divider->boundingBox().size.width, y);
    }
}

void KorobkaLoad::makeReels() { slots->initSymbol(machineDictionary); }

// Runs after addBetLabels and addProgressLabels, whose labels go to the gold manager here.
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
    // Set after initLinesManager, which uses neither pointer. The lines manager's own functions
    // check both for null before using them.
    paylines->slots = slots;
    paylines->evaluator = evaluator;
}

// By the machine's name, which need not be its number's.
void KorobkaLoad::addBonusLayer() {
    // A name without a bonus game leaves bonusLayer unset, and the machine still runs.
    const int bonusMachine = boxIdByName(machineName);
    if (bonusMachine == kNoBonusMachine) {
        gx::log("KorobkaLoad: no bonus game is named \"%s\"; machine %d plays without one", machineName.c_str(),
                machineNumber);
        return;
    }
    bonusLayer = BonusGames::create(bonusMachine);
    if (!bonusLayer) return;
    // Set before initBonusGame, so the bonus game can reach the scene while it builds itself.
    bonusLayer->korobka = this;
    addChild(bonusLayer, kBonusLayerZ);
    // Only machines with this flag in their row build the bonus scene now. For the others the
    // layer is added without that call. Either way it is hidden afterwards.
    if (machineRow(bonusMachine)->buildsBonusSceneAtInit) bonusLayer->initBonusGame();
    bonusLayer->setVisible(false);
}

// ---- The screen ----

void KorobkaLoad::BoxMusic() {
    if (AudioManager* sound = audio()) sound->playMusic(machineName + "_melody.mp3", false);
    // Scheduled even without an audio manager. The manager is looked up again on each round, so
    // the melody starts on a later one if it has become available by then.
    scheduleBoxMusic(kMusicRepeat);
}

void KorobkaLoad::scheduleBoxMusic(float delay) {
    // Removes the waiting timer first, so there is at most one. A call with a new delay therefore
    // replaces the old wait instead of adding a second loop.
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
    // An opacity above 0 counts as shown, so repeated calls during a series do not restart the
    // slide. Hiding has no such check.
    if (show && freeSpinPanel->getOpacity() > 0) return;
    SM* sm = SM::shared();
    const float height = static_cast<float>(sm->returnWinSizeHeight());
    const float shownY = kPanelHeightShare * height;
    const gx::Vec2 place{static_cast<float>(sm->returnWinSizeWidth() / 2),
                         show ? shownY : shownY + freeSpinPanel->getContentSize().height};
    // The slide takes 0.3 s. The fade in lasts 0.05 s, so the panel is visible for nearly all of
    // its way down, and the fade out lasts 0.25 s, so it is gone just before the way up ends.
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
