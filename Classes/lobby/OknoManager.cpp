#include "lobby/OknoManager.h"

#include "engine/Actions.h"
#include "engine/LayerColor.h"
#include "engine/Log.h"
#include "engine/Menu.h"
#include "engine/ParticleSystem.h"
#include "engine/Scale9Sprite.h"
#include "engine/Texture2D.h"
#include "lobby/MainMenuLayer.h"
#include "lobby/SymbolBox.h"
#include "machine/EffectPieces.h"
#include "machine/EffectStarsMenu.h"
#include "machine/GameManager.h"
#include "machine/KorobkaLoad.h"
#include "machine/SlotsGame.h"
#include "rules/PlayWindows.h"
#include "rules/SharePosts.h"
#include "rules/SymbolCode.h"
#include "shell/AudioManager.h"
#include "shell/GoldManager.h"
#include "shell/HelloWorld.h"
#include "shell/LevelManager.h"
#include "shell/Loader.h"
#include "shell/LoaderLayer.h"
#include "shell/NativeCallListener.h"
#include "shell/ParseManager.h"
#include "shell/ParseManagerPlus.h"
#include "shell/SM.h"
#include "shell/UserSettings.h"

namespace {

constexpr const char* kTextFont = "FranklinGitikDemi40pt.fnt";
constexpr const char* kNumberFont = "Didits.fnt";
constexpr const char* kLevelFont = "LevelNUMBER_SD.fnt";
constexpr const char* kCoinFrame = "interface_coin.png";
constexpr const char* kFreeSpinSound = "okno_free_spin.wav";
constexpr const char* kCloseSound = "Menu_btn_close_okno.wav";
constexpr const char* kSettingsSound = "Menu_btn_settings.wav";
constexpr const char* kLobbyMelody = "Lobby_melody.mp3";
constexpr const char* kOkNormal = "OkBtn_normal.png";
constexpr const char* kOkPressed = "OkBtn_active.png";
constexpr const char* kAnswerButton = "ok";
constexpr const char* kCloseButton = "close";
constexpr int kFrameZ = 50;
constexpr int kDimmerZ = 1;
constexpr int kStarsZ = 30;
constexpr uint8_t kDimmerOpacity = 128;
// The machine's music plays again every 14 s under this action tag on the machine scene.
constexpr int kMachineMusicTag = 12345;

void switchGameInputOff() {
    if (HelloWorld* root = SM::shared()->returnHello()) root->offTouchGame();
}

void switchGameInputOn() {
    if (HelloWorld* root = SM::shared()->returnHello()) root->onTouchGame();
}

NativeCallListener* java() { return NativeCallListener::getListener(); }

gx::Sprite* placedSprite(const std::string& frame, gx::Vec2 anchor, gx::Vec2 at, float scale) {
    gx::Sprite* sprite = gx::Sprite::createWithSpriteFrameName(frame);
    sprite->setAnchorPoint(anchor);
    sprite->setPosition(at);
    sprite->setScale(scale);
    return sprite;
}

// The machine's music reschedules itself under kMachineMusicTag. Every running chain stops before the music
// starts again, so turning it on never leaves two chains restarting the track.
void stopMachineMusicChains(KorobkaLoad& korobka) {
    while (korobka.getActionByTag(kMachineMusicTag)) korobka.stopActionByTag(kMachineMusicTag);
}

// Steps that land in parts of the game built on their own: until a target exists its step logs and is
// skipped, and joining it is the one call in place of the log line.
void raiseLobbyAdTrigger(int type) {
    if (MainMenuLayer* lobby = SM::shared()->returnMenu()) lobby->openTypeReklama(type);
}


void showFriendListPanel() { gx::log("OknoManager: the friend list panel is not built yet; the list stays empty"); }

}  // namespace

OknoManager* OknoManager::create() {
    OknoManager* window = make<OknoManager>();
    if (!window) gx::log("OknoManager: the window could not be made");
    return window;
}

OknoManager::~OknoManager() { SM::forget(this); }

bool OknoManager::init() {
    if (!gx::Layer::init()) return false;
    oknoKind = 0;
    return true;
}

bool OknoManager::onTouchBegan(gx::Touch* /*touch*/) { return true; }

// ---------------------------------------------------------------------------------------------------------
// The frame

void OknoManager::createOkno(int z, Handler closeHandler, bool withClose, int frameStyle) {
    createOkno(0.0f, 0.0f, 0.0f, 0.0f, z, closeHandler, withClose, frameStyle);
}

void OknoManager::createOkno(float rectLeft, float rectTop, float rectRight, float rectBottom, int z,
                             Handler closeHandler, bool withClose, int frameStyle) {
    if (!closeHandler) closeHandler = &OknoManager::closeOkno;
    const TouchTiers tiers = touchTiersForZ(z);
    SM* sm = SM::shared();
    HelloWorld* root = sm->returnHello();
    if (!root) {
        gx::log("OknoManager: there is no root layer; the window is not shown");
        return;
    }
    root->addChild(this, z);
    addDimmer();
    setTouchPriority(tiers.window);
    setSwallowsTouches(true);
    setTouchEnabled(true);
    buildFrame(frameStyle, rectLeft, rectTop, rectRight, rectBottom);
    if (withClose && styleHasCloseButton(frameStyle)) addCloseButton(frameStyle, closeHandler, tiers.closeButton);
    holdInputBeneath();
    sm->crOkno(this);
}

void OknoManager::openKind(WindowKind kind) {
    const WindowKindRow& row = windowKind(kind);
    setName(row.name);
    createOkno(row.z, handlerOf(row.close), row.close != CloseHandler::None, row.frameStyle);
    if (row.inputOff) switchGameInputOff();
}

OknoManager::Handler OknoManager::handlerOf(CloseHandler close) {
    switch (close) {
        case CloseHandler::None:
        case CloseHandler::CloseOkno:
            break;
        case CloseHandler::ConnectToFacebook1:
            return &OknoManager::closeConnectToFacebook_1;
        case CloseHandler::DangerLogFacebookTrue:
            return &OknoManager::closeOknoDangerLogFacebook_true;
        case CloseHandler::DangerGameCentr:
            return &OknoManager::closeDangerGameCentr;
        case CloseHandler::WinBonus:
            return &OknoManager::closeOknoWinBonus;
        case CloseHandler::CollectGift:
            return &OknoManager::closeOknoCollectGift;
        case CloseHandler::WinScatterShare2:
            return &OknoManager::closeOknoWinScatterShare2;
        case CloseHandler::OknoLevelUp:
            return &OknoManager::closeOknoLevelUp;
        case CloseHandler::LevelOpenKorobka2:
            return &OknoManager::closeLevelOpenKorobka2;
        case CloseHandler::CloseNeedGold:
            return &OknoManager::closeCloseNeedGold;
        case CloseHandler::ExitScatter2:
            return &OknoManager::closeExitScatter2;
        case CloseHandler::MegaBonus:
            return &OknoManager::closeOknoMegaBonus;
    }
    return &OknoManager::closeOkno;
}

void OknoManager::addDimmer() {
    const SM::WindowMetrics m = effectWindow();
    gx::LayerColor* dimmer = gx::LayerColor::create(gx::Color4B{0, 0, 0, kDimmerOpacity}, m.w, m.h);
    addChild(dimmer, kDimmerZ);
}

void OknoManager::buildFrame(int style, float rectLeft, float rectTop, float rectRight, float rectBottom) {
    if (const LampFrameStyle* lamps = lampFrameStyle(style)) {
        buildLampFrame(*lamps);
    } else if (style == kWheelFrameStyle) {
        buildWheelFrame();
    } else if (style == kNoFrameStyle) {
        const SM::WindowMetrics m = effectWindow();
        gx::Scale9Sprite* empty = gx::Scale9Sprite::create();
        empty->setAnchorPoint(gx::Vec2{0.5f, 0.5f});
        empty->setPosition(m.w / 2.0f, m.h / 2.0f);
        empty->setScale(2.0f * m.s);
        addChild(empty, kFrameZ);
        frameNode = empty;
    } else if (style == kTiledFrameStyle) {
        buildTiledFrame(rectLeft, rectTop, rectRight, rectBottom);
    }
}

void OknoManager::buildLampFrame(const LampFrameStyle& style) {
    constexpr float kInset = 80.0f;
    const SM::WindowMetrics m = effectWindow();
    gx::Scale9Sprite* frame = gx::Scale9Sprite::createWithSpriteFrameName("ramka_tyanuchka.png");
    const gx::Size original = frame->getOriginalSize();
    frame->setCapInsets(gx::Rect{kInset, kInset, original.width - 2.0f * kInset, original.height - 2.0f * kInset});
    frame->setPreferredSize(gx::Size{style.width, style.height});
    frame->setAnchorPoint(gx::Vec2{0.5f, 0.5f});
    frame->setPosition(m.w / 2.0f, m.h / 2.0f);
    frame->setScale(m.s);
    addChild(frame, kFrameZ);
    frameNode = frame;

    struct Strip {
        const char* frame;
        const char* animation;
        gx::Vec2 anchor;
        gx::Vec2 at;
        bool flipY;
    };
    const float W = style.width;
    const float H = style.height;
    const Strip strips[] = {
        {style.edgeStrip, style.edgeAnimation, {0.5f, 0.62f}, {W / 2.0f, H - 16.0f}, false},
        {style.edgeStrip, style.edgeAnimation, {0.5f, 0.38f}, {W / 2.0f, 16.0f}, true},
        {style.sideStrip, style.sideAnimation, {0.5f, 0.5f}, {25.0f, H / 2.0f - style.sideDrop}, false},
        {style.sideStrip, style.sideAnimation, {0.5f, 0.5f}, {W - 25.0f, H / 2.0f - style.sideDrop}, false},
    };
    for (const Strip& strip : strips) {
        gx::Sprite* lamps = placedSprite(strip.frame, strip.anchor, strip.at, 1.0f);
        lamps->setFlipY(strip.flipY);
        frame->addChild(lamps, 1);
        runNamedAnimation(lamps, strip.animation, true);
    }
    if (style.curtains) frame->addChild(placedSprite("shtory.png", {0.5f, 0.5f}, {W / 2.0f, H / 2.0f}, 1.0f), 0);
}

void OknoManager::buildWheelFrame() {
    constexpr float kRubberInset = 100.0f;
    const SM::WindowMetrics m = effectWindow();
    const gx::Vec2 centre{m.w / 2.0f, m.h / 2.0f};
    gx::Scale9Sprite* circle = gx::Scale9Sprite::createWithSpriteFrameName("BG_SpinCircle.png");
    circle->setAnchorPoint(gx::Vec2{0.5f, 0.5f});
    circle->setPosition(centre);
    circle->setScale(m.s);
    addChild(circle, kFrameZ);
    frameNode = circle;

    gx::Scale9Sprite* rubber = gx::Scale9Sprite::createWithSpriteFrameName("circle_ramka_rubber.png");
    const gx::Size original = rubber->getOriginalSize();
    rubber->setCapInsets(gx::Rect{kRubberInset, kRubberInset, original.width - 2.0f * kRubberInset,
                                  original.height - 2.0f * kRubberInset});
    rubber->setPreferredSize(gx::Size{985.0f, 725.0f});
    rubber->setAnchorPoint(gx::Vec2{0.5f, 0.5f});
    rubber->setPosition(centre);
    rubber->setScale(m.s);
    addChild(rubber, kFrameZ + 1);
}

void OknoManager::buildTiledFrame(float rectLeft, float rectTop, float rectRight, float rectBottom) {
    const SM::WindowMetrics m = effectWindow();
    const float left = m.w / 2.0f - rectLeft * m.h;
    const float right = m.w / 2.0f + rectRight * m.h;
    const float top = rectTop * m.h;
    const float bottom = rectBottom * m.h;
    auto piece = [this](const char* frame, gx::Vec2 anchor, gx::Vec2 at) {
        gx::Sprite* sprite = placedSprite(frame, anchor, at, effectWindow().s);
        addChild(sprite, kFrameZ);
        return sprite;
    };
    // The corner picture is the top-left one; the others mirror it.
    gx::Sprite* topLeft = piece("left_Top_corner_z.png", {0.0f, 1.0f}, {left, top});
    gx::Sprite* topRight = piece("left_Top_corner_z.png", {1.0f, 1.0f}, {right, top});
    gx::Sprite* bottomLeft = piece("left_Top_corner_z.png", {0.0f, 0.0f}, {left, bottom});
    gx::Sprite* bottomRight = piece("left_Top_corner_z.png", {1.0f, 0.0f}, {right, bottom});
    topRight->setFlipX(true);
    bottomLeft->setFlipY(true);
    bottomRight->setFlipX(true);
    bottomRight->setFlipY(true);
    const gx::Size corner = topLeft->boundingBox().size;
    const float innerWidth = right - left - 2.0f * corner.width;
    const float innerHeight = top - bottom - 2.0f * corner.height;

    // Stretched to points: the picture's own size sets the scale.
    auto stretchX = [](gx::Sprite* sprite, float width) {
        if (const float own = sprite->getContentSize().width; own > 0.0f) sprite->setScaleX(width / own);
    };
    auto stretchY = [](gx::Sprite* sprite, float height) {
        if (const float own = sprite->getContentSize().height; own > 0.0f) sprite->setScaleY(height / own);
    };
    gx::Sprite* leftEdge = piece("Left_Vertikal_Tiler_z.png", {0.0f, 0.0f}, {left, bottom + corner.height});
    gx::Sprite* rightEdge = piece("Left_Vertikal_Tiler_z.png", {1.0f, 0.0f}, {right, bottom + corner.height});
    rightEdge->setFlipX(true);
    for (gx::Sprite* edge : {leftEdge, rightEdge}) {
        stretchY(edge, innerHeight);
        if (gx::Texture2D* texture = edge->getTexture()) texture->setAliasTexParameters();
    }
    gx::Sprite* topEdge = piece("Top_Horizontal_Tiler_z.png", {0.0f, 1.0f}, {left + corner.width, top});
    gx::Sprite* bottomEdge = piece("Top_Horizontal_Tiler_z.png", {0.0f, 0.0f}, {left + corner.width, bottom});
    bottomEdge->setFlipY(true);
    stretchX(topEdge, innerWidth);
    stretchX(bottomEdge, innerWidth);
    gx::Sprite* background = piece("1px_bg_z.png", {0.0f, 0.0f}, {left + corner.width, bottom + corner.height});
    stretchX(background, innerWidth);
    stretchY(background, innerHeight);
    tiledFramePieces = {topLeft, topRight, bottomLeft, bottomRight, leftEdge, rightEdge, topEdge, bottomEdge, background};
}

void OknoManager::addCloseButton(int style, Handler handler, int priority) {
    const SM::WindowMetrics m = effectWindow();
    gx::MenuItemImage* item = gx::MenuItemImage::create("BTN_Close_normal.png", "BTN_Close_active.png",
                                                        [this, handler](gx::MenuItem*) {
                                                            if (!closing) (this->*handler)();
                                                        });
    item->setName(kCloseButton);
    item->setScale(m.s);
    gx::Menu* menu = gx::Menu::create({item});
    menu->setTouchPriority(priority);
    int menuZ = kFrameZ + 1;
    if (style == kWheelFrameStyle) {
        item->setAnchorPoint(gx::Vec2{0.5f, 0.5f});
        item->setPosition(0.0f, 0.0f);
        menu->setPosition(m.w / 2.0f + 0.595f * m.h, 0.94f * m.h);
        menuZ = kFrameZ + 5;
    } else if (style == kTiledFrameStyle) {
        const gx::Rect topRight = tiledFramePieces[1]->boundingBox();
        item->setAnchorPoint(gx::Vec2{0.9f, 0.9f});
        item->setPosition(topRight.getMaxX(), topRight.getMaxY());
    } else {
        const gx::Rect box = frameBox();
        item->setAnchorPoint(gx::Vec2{1.0f, 1.0f});
        item->setPosition(frameNode->getPositionX() + box.size.width / 2.0f,
                          frameNode->getPositionY() + box.size.height / 2.0f);
    }
    addChild(menu, menuZ);
}

gx::Rect OknoManager::frameBox() const {
    if (frameNode) return frameNode->boundingBox();
    const SM::WindowMetrics m = effectWindow();
    return gx::Rect{0.0f, 0.0f, m.w, m.h};
}

gx::Vec2 OknoManager::fb(float fx, float fy) const {
    const gx::Rect box = frameBox();
    return gx::Vec2{box.origin.x + fx * box.size.width, box.origin.y + fy * box.size.height};
}

// ---------------------------------------------------------------------------------------------------------
// The close

void OknoManager::closeOkno() {
    if (closing) return;
    closing = true;
    // Held until the close is done: the removals below may drop the last other reference.
    const gx::RefPtr<OknoManager> keepAlive(this);
    AudioManager::play(kCloseSound);
    removeAllChildrenWithCleanup(true);
    removeFromParentAndCleanup(true);
    setTouchEnabled(false);
    switchGameInputOn();
    restoreWindowBeneath();
}

void OknoManager::removeWindow() {
    const gx::RefPtr<OknoManager> keepAlive(this);
    closing = true;
    setTouchEnabled(false);
    removeAllChildrenWithCleanup(true);
    removeFromParentAndCleanup(true);
    restoreWindowBeneath();
}

// ---------------------------------------------------------------------------------------------------------
// The window stack

// A window of a lower z-order opened later stands under the current one on the screen: it leaves the
// current one's input on (the notices above z 50 take every touch anyway).
void OknoManager::holdInputBeneath() {
    OknoManager* current = SM::shared()->returnOkno();
    if (!current || current == this) return;
    beneath = current;
    if (getZOrder() >= current->getZOrder()) current->holdInput();
}

// Only the current window hands the slot down; a window beneath it that closes first stays in the chain,
// skipped once the one over it closes.
void OknoManager::restoreWindowBeneath() {
    SM* sm = SM::shared();
    if (sm->returnOkno() != this) return;
    OknoManager* next = beneath.get();
    while (next && next->closing) next = next->beneath.get();
    sm->crOkno(next);
    if (next) next->releaseInput();
    beneath = nullptr;
}

void OknoManager::holdInput() {
    for (const gx::RefPtr<gx::Node>& child : getChildren()) {
        auto* menu = dynamic_cast<gx::Menu*>(child.get());
        if (!menu || !menu->isTouchEnabled()) continue;
        menu->setTouchEnabled(false);
        heldMenus.emplace_back(menu);
    }
}

void OknoManager::releaseInput() {
    for (const gx::RefPtr<gx::Menu>& menu : heldMenus) menu->setTouchEnabled(true);
    heldMenus.clear();
}

// ---------------------------------------------------------------------------------------------------------
// Content pieces

gx::LabelBMFont* OknoManager::addText(const std::string& text, gx::Vec2 at, float scale, int z, gx::Vec2 anchor) {
    return addLabel(text, kTextFont, at, scale, z, anchor);
}

gx::LabelBMFont* OknoManager::addLabel(const std::string& text, const char* font, gx::Vec2 at, float scale, int z,
                                       gx::Vec2 anchor, float lineWidth) {
    gx::LabelBMFont* label = gx::LabelBMFont::create(text, font, lineWidth, gx::TextAlignment::Center);
    label->setAnchorPoint(anchor);
    label->setPosition(at);
    label->setScale(scale * effectWindow().s);
    addChild(label, z);
    return label;
}

gx::Sprite* OknoManager::addPicture(const std::string& frame, gx::Vec2 at, float scale, int z) {
    gx::Sprite* picture = placedSprite(frame, {0.5f, 0.5f}, at, scale * effectWindow().s);
    addChild(picture, z);
    return picture;
}

gx::MenuItemImage* OknoManager::addButton(const std::string& normal, const std::string& pressed, gx::Vec2 at, int z,
                                          Handler handler, const char* name, int priority, gx::Vec2 anchor) {
    gx::MenuCallback callback;
    if (handler) {
        callback = [this, handler](gx::MenuItem*) {
            if (!closing) (this->*handler)();
        };
    }
    gx::MenuItemImage* item = gx::MenuItemImage::create(normal, pressed, std::move(callback));
    item->setName(name);
    item->setAnchorPoint(anchor);
    item->setPosition(at);
    item->setScale(effectWindow().s);
    gx::Menu* menu = gx::Menu::create({item});
    menu->setTouchPriority(priority);
    addChild(menu, z);
    return item;
}

gx::Sprite* OknoManager::addLight(gx::Vec2 at, int z, float period) {
    gx::Sprite* light = addPicture("mega_win_light.png", at, 1.0f, z);
    turnForever(light, 360.0f, period);
    return light;
}

void OknoManager::addStarBurst(gx::Vec2 at, int z, float lifeFactor) {
    const float s = effectWindow().s;
    gx::ParticleSystem* stars = gx::ParticleSystem::create("partSTAR.plist");
    if (!stars) return;
    stars->setStartSize(stars->getStartSize() * 0.5f * s);
    stars->setEndSize(stars->getEndSize() * 0.5f * s);
    stars->setLife(stars->getLife() * lifeFactor * s);
    stars->setPosition(at);
    addChild(stars, z);
}

// ---------------------------------------------------------------------------------------------------------
// The options window

void OknoManager::createSettings() {
    openKind(WindowKind::Settings);
    AudioManager::play(kSettingsSound);
    addText("OPTIONS", fb(0.5f, 0.92f), 1.0f / 1.5f, 52);
    switchSounds = addSwitch(OptionSwitch::Sounds);
    switchVoice = addSwitch(OptionSwitch::Voice);
    switchMusic = addSwitch(OptionSwitch::Music);
    switchNotifications = addSwitch(OptionSwitch::Notifications);
    for (OptionSwitch which : {OptionSwitch::Sounds, OptionSwitch::Voice, OptionSwitch::Music}) {
        const gx::MenuItemImage* item = switchItem(which);
        addText(optionSwitch(which).label,
                {item->getPositionX(), item->getPositionY() + item->boundingBox().size.height}, 1.0f / 1.5f, 51,
                {0.5f, 1.0f});
    }
    addText(optionSwitch(OptionSwitch::Notifications).label, {fb(0.1f, 0.0f).x, switchNotifications->getPositionY()},
            1.0f / 1.5f, 51, {0.0f, 0.5f});
    const gx::MenuItemImage* rate = addButton("settings_RateBT_Normal.png", "settings_RateBT_Active.png",
                                              fb(0.8f, 0.38f), 52, &OknoManager::settingRate, "settingRate");
    addText("Rate the game", {fb(0.1f, 0.0f).x, rate->getPositionY()}, 1.0f / 1.5f, 52, {0.0f, 0.5f});
    for (float y : {0.71f, 0.57f, 0.31f}) addPicture("GIFT_Yellow_razdel.png", fb(0.5f, y), 1.0f, 52);
    addText(versionText(ParseManagerPlus::getVersionApp()), fb(0.91f, 0.08f), 1.0f / 1.8f, 52, {1.0f, 0.5f});
    addButton("settings_Rewards.png", "settings_Rewards.png", fb(0.09f, 0.15f), 52,
              &OknoManager::settingURLConditionsForReceivingRewards, "settingURLConditionsForReceivingRewards",
              kWindowButtonPriority, {0.0f, 0.5f});
    addButton("settings_privacy.png", "settings_privacy.png", fb(0.09f, 0.08f), 52,
              &OknoManager::settingURLConfidentialyPolicy, "settingURLConfidentialyPolicy", kWindowButtonPriority,
              {0.0f, 0.5f});
    addButton("settings_Terms.png", "settings_Terms.png", fb(0.91f, 0.15f), 52, &OknoManager::settingURLTermsOfUse,
              "settingURLTermsOfUse", kWindowButtonPriority, {1.0f, 0.5f});
}

gx::MenuItemImage* OknoManager::addSwitch(OptionSwitch which) {
    static constexpr Handler kHandlers[] = {&OknoManager::settingSounds, &OknoManager::settingVoice,
                                            &OknoManager::settingMusic, &OknoManager::settingNotifications};
    static constexpr const char* kNames[] = {"settingSounds", "settingVoice", "settingMusic", "settingNotifications"};
    const auto index = static_cast<size_t>(which);
    const OptionSwitchRow& row = optionSwitch(which);
    const SwitchImages images = switchImages(switchIsOn(which));
    return addButton(images.normal, images.pressed, fb(row.fx, row.fy), 52, kHandlers[index], kNames[index]);
}

gx::MenuItemImage* OknoManager::switchItem(OptionSwitch which) const {
    switch (which) {
        case OptionSwitch::Sounds:
            return switchSounds;
        case OptionSwitch::Voice:
            return switchVoice;
        case OptionSwitch::Music:
            return switchMusic;
        case OptionSwitch::Notifications:
            break;
    }
    return switchNotifications;
}

bool OknoManager::switchIsOn(OptionSwitch which) const {
    const AudioManager* audio = SM::shared()->returnAudio();
    if (audio && which == OptionSwitch::Sounds) return audio->isSoundOn();
    if (audio && which == OptionSwitch::Voice) return audio->isVoiceOn();
    if (audio && which == OptionSwitch::Music) return audio->isMusicOn();
    return UserSettings::shared()->getBoolForKey(optionSwitch(which).key);
}

void OknoManager::storeSwitch(OptionSwitch which, bool on) const {
    UserSettings* settings = UserSettings::shared();
    settings->setBoolForKey(optionSwitch(which).key, on);
    settings->flush();
    AudioManager* audio = SM::shared()->returnAudio();
    if (!audio) return;
    if (which == OptionSwitch::Sounds) audio->setSound(on);
    if (which == OptionSwitch::Voice) audio->setVoice(on);
    if (which == OptionSwitch::Music) audio->setMusic(on);
}

void OknoManager::flipOptionSwitch(OptionSwitch which) {
    // The click plays under the switch as it was: turning sounds on is silent.
    AudioManager::play(kSettingsSound);
    const SwitchFlip flip = flipSwitch(which, switchIsOn(which));
    storeSwitch(which, flip.nowOn);
    if (gx::MenuItemImage* item = switchItem(which)) {
        item->setNormalImageName(flip.images.normal);
        item->setSelectedImageName(flip.images.pressed);
    }
    SM* sm = SM::shared();
    AudioManager* audio = sm->returnAudio();
    switch (flip.effect) {
        case SwitchEffect::None:
            break;
        case SwitchEffect::StopEffects:
            if (audio) audio->stopEffect();
            break;
        case SwitchEffect::StopMusic:
            if (audio) audio->stopMusic();
            break;
        case SwitchEffect::StartMusic:
            if (audio && sm->returnMenu()) audio->playMusic(kLobbyMelody, true);
            if (KorobkaLoad* korobka = sm->returnKorobka()) {
                stopMachineMusicChains(*korobka);
                korobka->BoxMusic();
            }
            break;
    }
}

void OknoManager::settingSounds() { flipOptionSwitch(OptionSwitch::Sounds); }

void OknoManager::settingVoice() { flipOptionSwitch(OptionSwitch::Voice); }

void OknoManager::settingMusic() { flipOptionSwitch(OptionSwitch::Music); }

void OknoManager::settingNotifications() { flipOptionSwitch(OptionSwitch::Notifications); }

void OknoManager::settingRate() {
    closeOkno();
    if (ParseManager* parse = SM::shared()->returnParse()) {
        parse->setRate();
        parse->openURL_f(kRatingPageAddress);
    }
}

void OknoManager::openSupportPage(SupportPage page) {
    closeOkno();
    if (ParseManager* parse = SM::shared()->returnParse()) parse->openURL_f(supportPageAddress(page));
}

void OknoManager::settingURLConditionsForReceivingRewards() { openSupportPage(SupportPage::Rewards); }

void OknoManager::settingURLConfidentialyPolicy() { openSupportPage(SupportPage::Privacy); }

void OknoManager::settingURLTermsOfUse() { openSupportPage(SupportPage::Terms); }

// ---------------------------------------------------------------------------------------------------------
// The notices

void OknoManager::createNoConnect() {
    openKind(WindowKind::NoConnect);
    addText("Check your internet connection.", fb(0.5f, 0.55f), 1.0f, 51);
    addButton(kOkNormal, kOkPressed, fb(0.5f, 0.25f), 51, &OknoManager::closeOknoNoConnect, kAnswerButton,
              kNoConnectOkPriority);
}

void OknoManager::closeOknoNoConnect() { closeOkno(); }

void OknoManager::createDangerVersion(const std::string& version) {
    openKind(WindowKind::DangerVersion);
    addText(updateNoticeText(version), fb(0.5f, 0.6f), 1.0f, 51);
    addButton("UpdateBtn_normal.png", "UpdateBtn_active.png", fb(0.5f, 0.25f), 51, &OknoManager::closeDangerVersion,
              kAnswerButton, kUpdateButtonPriority);
}

void OknoManager::closeDangerVersion() {
    if (ParseManager* parse = SM::shared()->returnParse()) parse->openURL_f(kUpdatePageAddress);
}

// ---------------------------------------------------------------------------------------------------------
// Social, game-centre and gift windows

void OknoManager::createComingSoon() { openKind(WindowKind::ComingSoon); }

void OknoManager::createConnectToFacebook() {
    openKind(WindowKind::ConnectToFacebook);
    addText("If you have a Facebook account,\nuse it to log in to the game.", fb(0.5f, 0.8f), 1.0f / 1.5f, 52);
    const char* rewards[] = {"Send and receive gifts", "Get 500 bonus coins", "Connect with friends",
                             "Get 300 VIP points"};
    float y = 0.62f;
    for (const char* reward : rewards) {
        addText(reward, fb(0.2f, y), 1.0f / 1.5f, 52, {0.0f, 0.5f});
        y -= 0.09f;
    }
    addButton("settings_connect_btn_normal.png", "settings_connect_btn_active.png", fb(0.5f, 0.15f), 52,
              &OknoManager::closeConnectToFacebook_2, kAnswerButton);
}

void OknoManager::createWelcomeToFacebook() {
    openKind(WindowKind::WelcomeToFacebook);
    // The game never learns the player's social name.
    addText("Hi, !", fb(0.5f, 0.8f), 1.0f, 52);
    addText("We're happy to see you again!\nWe hope you have a lot of fun\nplaying our game!\n\nMay lady luck smile on "
            "you!",
            fb(0.5f, 0.5f), 1.0f / 1.5f, 52);
    addButton(kOkNormal, kOkPressed, fb(0.5f, 0.15f), 52, &OknoManager::closeConnectToFacebook_1, kAnswerButton);
}

void OknoManager::createDangerLogFacebook() {
    openKind(WindowKind::DangerLogFacebook);
    addPicture("Exit_GoldBonus_Notice.png", fb(0.5f, 0.8f), 1.0f, 53);
    addText("This Facebook Account is already\nused in the GAME CENTER", fb(0.5f, 0.45f), 1.0f / 1.5f, 51);
}

void OknoManager::createDangerGameCentr() {
    openKind(WindowKind::DangerGameCentr);
    addText("Progress in the current game will not be a saved.\nPlease log in to this GAME CENTER", fb(0.5f, 0.5f),
            1.0f / 1.5f, 51);
}

void OknoManager::createDangerGameCentrLeaderBord() {
    openKind(WindowKind::DangerGameCentrLeaderBord);
    addText("Please log in to this GAME CENTER", fb(0.5f, 0.5f), 1.0f / 1.5f, 51);
}

void OknoManager::createBonusShare(gx::Sprite* sprite) {
    openKind(WindowKind::BonusShare);
    EffectStarsMenu::createStarsMenu(this, kStarsZ, 1);
    addText("You completed the bonus game", fb(0.5f, 0.87f), 1.0f / 1.2f, 52);
    addText("Share your luck with your friends by telling\nthem about your winnings.", fb(0.5f, 0.3f), 1.0f / 1.5f,
            52);
    const gx::Vec2 centre = fb(0.5f, 0.58f);
    if (sprite) {
        sprite->setPosition(centre);
        sprite->setScale(effectWindow().s);
        addChild(sprite, 53);
    }
    addLight(centre, 52, 7.0f);
    addStarBurst(centre, 51, 0.7f);
    addButton(kOkNormal, kOkPressed, fb(0.5f, 0.12f), 51, &OknoManager::closeOknoWinBonus, kAnswerButton);
}

void OknoManager::createPrinGift() {
    openKind(WindowKind::PrinGift);
    addText("Seng gifts to friends and get more gifts back!", fb(0.5f, 0.6f), 1.0f / 1.5f, 52);
    addButton("SendGiftGreen_btn_normal.png", "SendGiftGreen_btn_active.png", fb(0.5f, 0.2f), 52, nullptr,
              "collect");
}

void OknoManager::createGift(bool removeThis, bool openPrinGift) {
    if (!removeThis) return;
    removeWindow();
    if (!openPrinGift) return;
    if (OknoManager* window = OknoManager::create()) window->createPrinGift();
}

void OknoManager::createSendGiftSpisok(int /*listKind*/) {
    openKind(WindowKind::SendGiftSpisok);
    addText("Select friends", fb(0.5f, 0.9f), 1.0f / 1.5f, 52);
    showFriendListPanel();
}

void OknoManager::createOtpGift(bool /*flag*/, const std::string& friendId) {
    openKind(WindowKind::OtpGift);
    addText("Select the gift you want to send to your friends", fb(0.5f, 0.88f), 1.0f / 1.5f, 52);
    gx::MenuItemImage* coins = addButton("SendGiftGreen_btn_normal.png", "SendGiftGreen_btn_active.png",
                                         fb(0.3f, 0.5f), 52, nullptr, "sendCoins");
    gx::MenuItemImage* spins = addButton("SendGiftGreen_btn_normal.png", "SendGiftGreen_btn_active.png",
                                         fb(0.7f, 0.5f), 52, nullptr, "sendSpins");
    for (auto [button, caption] : {std::pair{coins, "SEND COINS"}, std::pair{spins, "SEND SPINS"}}) {
        gx::LabelBMFont* label = gx::LabelBMFont::create(caption, kTextFont, 0.0f, gx::TextAlignment::Center);
        label->setPosition(button->getContentSize().width / 2.0f, button->getContentSize().height / 2.0f);
        label->setScale(1.0f / 1.5f);
        button->addChild(label, 1);
    }
    addText("You can only send one gift to any one friend per day", fb(0.5f, 0.25f), 1.0f / 1.8f, 52);
    const ParseManager* parse = SM::shared()->returnParse();
    if (parse && parse->getSendGiftFriend(friendId) != ParseManager::kGiftAllowed) {
        addText("You sent gifts to all your friends!\nYou can send more gifts tomorrow", fb(0.5f, 0.7f), 1.0f / 1.5f,
                53);
    }
}

void OknoManager::closeConnectToFacebook_1() {
    closeOkno();
    raiseLobbyAdTrigger(1);
}

void OknoManager::closeConnectToFacebook_2() {
    closeConnectToFacebook_1();
    if (ParseManager* parse = SM::shared()->returnParse()) parse->loginFacebook();
}

void OknoManager::closeDangerGameCentr() { closeOkno(); }

void OknoManager::closeOknoCollectGift() { closeOkno(); }

void OknoManager::closeOknoDangerLogFacebook_true() {
    closeOkno();
    if (SlotsGame* slots = SM::shared()->returnSlots()) slots->stopGameEffect();
}

void OknoManager::closeOknoDangerLogFacebook_false() { removeWindow(); }

void OknoManager::closeOknoDangerLogFacebook2_true() { removeWindow(); }

void OknoManager::closeOknoDangerLogFacebook2_false() { removeWindow(); }

void OknoManager::loginFaceBook_s() {
    closeOkno();
    if (ParseManager* parse = SM::shared()->returnParse()) parse->loginFacebook();
}

void OknoManager::logoutFaceBook_s() {
    closeOkno();
    if (ParseManager* parse = SM::shared()->returnParse()) parse->disconFacebook();
}

void OknoManager::open_support() { closeOkno(); }

void OknoManager::endLoadGift() {
    if (LoaderLayer* overlay = SM::shared()->returnLoadLayer()) overlay->closeLoadLayer();
}

void OknoManager::shareAndClose(const std::string& text, const std::string& title) {
    if (!java()->getConnectNetwork()) {
        if (OknoManager* notice = OknoManager::create()) notice->createNoConnect();
        return;
    }
    ParseManager* parse = SM::shared()->returnParse();
    if (!parse) return;
    if (!parse->socialLoggedIn) {
        parse->loginFacebook();
        return;
    }
    closeOkno();
    parse->shareFB(text, title);
}

void OknoManager::closeOknoLevelUpShare() {
    const LevelManager* level = SM::shared()->returnLevelM();
    const SharePost post = levelUpPost(level ? level->getLevel() : 0);
    shareAndClose(post.text, post.title);
}

void OknoManager::closeOknoWinScatterShare() {
    const SlotsGame* slots = SM::shared()->returnSlots();
    const SharePost post = freeSpinsPost(slots ? slots->seriesFreeSpins : 0);
    shareAndClose(post.text, post.title);
}

void OknoManager::closeOknoWinBonusShare() {
    const SharePost post = bonusGamePost();
    shareAndClose(post.text, post.title);
}



// ---------------------------------------------------------------------------------------------------------
// Machine-play windows

namespace {

constexpr const char* kStartNormal = "StartBtn_normal.png";
constexpr const char* kStartPressed = "StartBtn_active.png";
constexpr const char* kBuyNormal = "BuyCoinsBtn_normal.png";
constexpr const char* kBuyPressed = "BuyCoinsBtn_active.png";
constexpr const char* kExitNotice = "Exit_GoldBonus_Notice.png";
constexpr float kGrowTime = 0.4f;

// The point (fx, fy) of the window.
gx::Vec2 windowPoint(float fx, float fy) {
    const SM::WindowMetrics m = effectWindow();
    return gx::Vec2{fx * m.w, fy * m.h};
}

std::string machineText(const char* key) {
    const KorobkaLoad* korobka = SM::shared()->returnKorobka();
    return korobka ? korobka->machineDictionary.at(key).asString() : std::string();
}

}  // namespace

gx::Sprite* OknoManager::addGrowingPicture(const std::string& frame, gx::Vec2 at, gx::Vec2 anchor, float fromScale,
                                           int z) {
    const float s = effectWindow().s;
    gx::Sprite* picture = placedSprite(frame, anchor, at, fromScale * s);
    picture->setOpacity(0);
    addChild(picture, z);
    picture->runAction(gx::Spawn::create(gx::ScaleTo::create(kGrowTime, s), gx::FadeIn::create(kGrowTime)));
    return picture;
}

void OknoManager::createScatterStart(int count) {
    openKind(WindowKind::ScatterStart);
    AudioManager::play(kFreeSpinSound);
    if (AudioManager* audio = SM::shared()->returnAudio()) audio->playVoice("okno_free_spin_voice.wav");
    const float s = effectWindow().s;
    const gx::Vec2 centre = windowPoint(0.5f, 0.5f);
    addGrowingPicture("Start_free_spins_youwin.png", windowPoint(0.5f, 0.69f), {0.52f, 0.5f}, 0.4f, 53);
    addGrowingPicture("Start_free_spins_fs.png", windowPoint(0.5f, 0.34f), {0.52f, 0.5f}, 0.4f, 53);

    gx::Sprite* light = addLight(centre, 51, 2.5f);
    light->setScale(0.3f * s);
    light->runAction(gx::ScaleTo::create(kGrowTime, 2.0f * s));
    turnForever(addGrowingPicture("Start_free_spins_uporotiy.png", centre, {0.5f, 0.5f}, 0.3f, 52), -360.0f, 1.5f);

    gx::Sprite* caption =
        placedSprite("Start_free_spins_freespins.png", {0.5f, 0.5f}, windowPoint(0.5f, 0.5f), 0.4f * s);
    caption->setOpacity(0);
    addChild(caption, 53);
    caption->runAction(gx::Sequence::create(gx::DelayTime::create(0.4), gx::FadeIn::create(0.3)));
    caption->runAction(gx::Sequence::create(gx::DelayTime::create(0.4), gx::ScaleTo::create(0.3, s)));

    // The count shows at once after 1 s and jumps: it is drawn opaque from then on.
    gx::LabelBMFont* number =
        addLabel(std::to_string(count), kNumberFont, windowPoint(0.5f, 0.55f), 0.85f, 54, {0.5f, 0.5f});
    number->setOpacity(0);
    number->runAction(gx::Sequence::create(gx::DelayTime::create(1.0), gx::FadeTo::create(0.0, 255),
                                           gx::ScaleTo::create(0.2, 2.0f * s), gx::ScaleTo::create(0.1, 0.85f * s)));

    // It takes taps while it is still fading in.
    gx::MenuItemImage* start = addButton(kStartNormal, kStartPressed, windowPoint(0.5f, 0.18f), 55,
                                         &OknoManager::closeScatterStart, kAnswerButton);
    start->setOpacity(0);
    start->runAction(gx::Sequence::create(gx::DelayTime::create(1.3), gx::FadeIn::create(0.3)));
}

void OknoManager::closeScatterStart() {
    closeOkno();
    if (KorobkaLoad* korobka = SM::shared()->returnKorobka()) korobka->StartGameAuto(true);
}

void OknoManager::createScatterWin(gx::Sprite* scatter, int64_t win) {
    openKind(WindowKind::ScatterWin);
    AudioManager::play(kFreeSpinSound);
    const SlotsGame* slots = SM::shared()->returnSlots();
    addPicture("HeadShareYouLuck.png", fb(0.5f, 0.9f), 1.0f, 53);
    addText(std::to_string(slots ? slots->seriesFreeSpins : 0) + " Free spins completed!", fb(0.5f, 0.82f),
            1.0f / 1.5f, 52);
    const gx::Vec2 picture = fb(0.5f, 0.6f);
    if (scatter) {
        scatter->setScale(effectWindow().s);
        scatter->setPosition(picture);
        addChild(scatter, 53);
    }
    addLight(picture, 52, 7.0f);
    addStarBurst(picture, 51, 0.7f);
    addText("Your win:", fb(0.5f, 0.37f), 1.0f / 1.5f, 53, {0.5f, 1.0f});
    addCentredAmount(win, fb(0.5f, 0.27f), 0.62f, 0.4f, 53, 53);
    addButton(kOkNormal, kOkPressed, fb(0.5f, 0.12f), 51, &OknoManager::closeOknoWinScatterShare2, kAnswerButton);
}

// The slot is left to the close, which clears it only while it holds this window: a window opened over this
// one keeps it.
void OknoManager::closeOknoWinScatterShare2() {
    closeOkno();
    if (SlotsGame* slots = SM::shared()->returnSlots()) {
        slots->seriesFreeSpins = 0;
        slots->stopGameEffect();
    }
}

void OknoManager::createBonusGameStart() {
    openKind(WindowKind::BonusGameStart);
    AudioManager::play("okno_bonus_game.wav");
    addPicture("txt_bonusgame.png", fb(0.5f, 0.89f), 1.0f, 53);
    std::string title = "\"";
    title.append(machineText("name_bonus_game")).append("\"");
    addText(title, fb(0.5f, 0.81f), 1.0f / 1.5f, 54);
    const SlotsGame* slots = SM::shared()->returnSlots();
    const std::string symbol =
        slots && slots->symbolFrames ? slots->symbolFrames->at(std::to_string(kBonusCode)).asString() : "";
    if (!symbol.empty()) addPicture(symbol, fb(0.5f, 0.63f), 1.0f, 52);
    const std::string description = machineText("bonus_game_opisanie");
    gx::log("DEBUG OKNO %s", description.c_str());
    addLabel(description, kTextFont, fb(0.5f, 0.35f), 1.0f / 1.5f, 54, {0.5f, 0.5f}, 380.0f * effectWindow().s);
    addButton(kStartNormal, kStartPressed, fb(0.5f, 0.132f), 51, &OknoManager::closeBonusGameStart, kAnswerButton);
}

void OknoManager::closeBonusGameStart() {
    closeOkno();
    if (KorobkaLoad* korobka = SM::shared()->returnKorobka()) korobka->closeOknoBonusGameStart();
}

void OknoManager::createBonusWin(int points, int64_t totalBet, bool completed) {
    openKind(WindowKind::BonusWin);
    addPicture(completed ? "txt_congr_end_bonus.png" : "txt_bonusgame_finish.png", fb(0.5f, 0.87f), 1.1f, 52);
    addText("YOUR WIN:", fb(0.5f, 0.54f), 1.0f, 52, {0.5f, -0.7f});
    addText(machineText(completed ? "bonus_game_opisanie_finish_2" : "bonus_game_opisanie_finish_1"),
            fb(0.5f, 0.79f), 0.6f, 52, {0.5f, 1.0f});
    addText(bonusSumText(points, totalBet), fb(0.5f, 0.39f), 0.55f, 52, {0.5f, 1.0f});
    addCentredAmount(bonusGameTotal(points, totalBet), fb(0.5f, 0.49f), 0.8f, 0.5f, 52, 53);
    addLight(fb(0.5f, 0.5f), 51, 7.0f)->setOpacity(128);
    addText("Winnings = Bonus game points x bet", fb(0.5f, 0.34f), 0.55f, 52, {0.5f, 1.0f});
    addText("Come back again and win more prizes!", fb(0.5f, 0.11f), 0.5f, 52, {0.5f, 1.0f});
    addButton("BackToGame_Btn_normal.png", "BackToGame_Btn_Active.png", fb(0.5f, 0.2f), 52,
              &OknoManager::closeOknoWinBonus, kAnswerButton);
}

void OknoManager::closeOknoWinBonus() {
    closeOkno();
    if (KorobkaLoad* korobka = SM::shared()->returnKorobka()) korobka->closeOknoWinBonusGame();
}

void OknoManager::createLevelUp(int level) {
    EffectStarsMenu::createStarsMenu(this, kStarsZ, 1);
    AudioManager::play("okno_level_complited.wav");
    openKind(WindowKind::LevelUp);
    addPicture("Text_Level_up.png", fb(0.5f, 0.86f), 1.0f, 53);
    gx::Sprite* chip = addPicture("LU_Circle_1.png", fb(0.5f, 0.6f), 1.0f, 54);
    runNamedAnimation(chip, "anim_level_up_fishka", true);
    const gx::Vec2 at = chip->getPosition();
    addLabel(std::to_string(level), kLevelFont, at, 1.1f, 55, {0.5f, 0.55f});
    addLight(at, 53, 7.0f)->setColor(gx::Color3B{35, 70, 0});
    addStarBurst(at, 52, 0.5f);
    SM* sm = SM::shared();
    const GoldManager* gold = sm->returnGoldM();
    if (const int nextBet = gold ? gold->getNextStavkaLevelUp() : 0; nextBet != 0) {
        addAmountRow("New max bet: ", 0.8f, nextBet, 0.36f);
    }
    const LevelManager* levels = sm->returnLevelM();
    addAmountRow("Level up reward: ", 0.75f, levels ? levels->getBonusLevelMoney() : 0, 0.29f);
    addButton(kOkNormal, kOkPressed, fb(0.5f, 0.13f), 51, &OknoManager::closeOknoLevelUp, kAnswerButton);
}

// Its own close: the window goes as closeOkno takes a window away; then, when the new level opens a lobby
// position, the new-machine window follows with the input still off, else the input comes back on and play
// goes on.
void OknoManager::closeOknoLevelUp() {
    if (closing) return;
    AudioManager::play(kCloseSound);
    removeWindow();
    SM* sm = SM::shared();
    const ParseManagerPlus* parsed = sm->returnPrPlus();
    const LevelManager* levels = sm->returnLevelM();
    const int position = parsed && levels ? newMachinePosition(parsed->global.lobbyLevels, parsed->global.lobbyCount,
                                                               levels->getLevel())
                                          : -1;
    if (GoldManager* gold = sm->returnGoldM()) gold->Gold_plus_label();
    if (position >= 0) {
        if (OknoManager* window = OknoManager::create()) window->createLevelOpenKorobka(position);
        return;
    }
    switchGameInputOn();
    if (KorobkaLoad* korobka = sm->returnKorobka()) korobka->closeOknoLevelUp();
}

void OknoManager::createLevelOpenKorobka(int position) {
    openKind(WindowKind::LevelOpenKorobka);
    EffectStarsMenu::createStarsMenu(this, kStarsZ, 1);
    addPicture("newBox_txt.png", fb(0.5f, 0.86f), 1.0f, 53);
    SM* sm = SM::shared();
    const ParseManagerPlus* parsed = sm->returnPrPlus();
    int machine = 0;
    if (parsed && position >= 0 && static_cast<size_t>(position) < parsed->global.lobbyNumbers.size()) {
        machine = parsed->global.lobbyNumbers[static_cast<size_t>(position)];
    }
    SymbolBox* icon = SymbolBox::createSymbolMenu(this, 52, machine, false);
    icon->setPosition(fb(0.5f, 0.53f));
    icon->setScale(0.7f * icon->getScale());
    addLight(icon->getPosition(), 51, 7.0f);
    const Loader* loader = sm->returnLoader();
    const std::string name =
        loader ? loader->getSettingsDictionary().at(std::to_string(machine)).at("name_slots").asString() : "";
    addText(name, fb(0.5f, 0.25f), 1.0f, 53);
    gx::MenuItemImage* go = addButton("go_to_the_game_btn_normal.png", "go_to_the_game_btn_active.png",
                                      fb(0.5f, 0.13f), 51, &OknoManager::closeLevelOpenKorobka1,
                                      "closeLevelOpenKorobka1");
    // Free spins still to play keep the player in the machine.
    const GameManager* game = sm->returnGM();
    if (game && game->freeSpinsLeft != 0) {
        if (gx::Node* normal = go->getNormalImage()) normal->setColor(gx::Color3B{128, 128, 128});
        if (auto* menu = dynamic_cast<gx::Menu*>(go->getParent())) menu->setEnabled(false);
    }
}

void OknoManager::closeLevelOpenKorobka1() {
    closeOkno();
    if (KorobkaLoad* korobka = SM::shared()->returnKorobka()) korobka->ExitNewBoxOpen();
}

void OknoManager::closeLevelOpenKorobka2() {
    closeOkno();
    if (KorobkaLoad* korobka = SM::shared()->returnKorobka()) korobka->closeOknoLevelUp();
}

void OknoManager::createNeedGold() {
    openKind(WindowKind::NeedGold);
    KorobkaLoad* korobka = SM::shared()->returnKorobka();
    if (korobka && korobka->isLastShans(true)) {
        addPicture("text_need_money_1.png", fb(0.5f, 0.8f), 0.9f, 52);
        addText("Buy more coins or select \"Play\"\nto automatically change the bet.", fb(0.5f, 0.52f), 1.0f / 1.5f,
                51);
        addButton("PlayBtn_normal.png", "PlayBtn_active.png", fb(0.5f, 0.18f), 51, &OknoManager::closeNeedGoldPlay,
                  kAnswerButton, kWindowButtonPriority, {1.1f, 0.5f});
        addButton(kBuyNormal, kBuyPressed, fb(0.5f, 0.18f), 51, &OknoManager::closeNeedGold, "closeNeedGold",
                  kWindowButtonPriority, {-0.1f, 0.5f});
        return;
    }
    addPicture("text_need_money_2.png", fb(0.5f, 0.82f), 1.0f, 52);
    addText("Buy coins now or come back \n if four hours to collect your bonus. \n Se when the bonus is expected \n "
            "in the lobby.",
            fb(0.5f, 0.52f), 1.0f / 1.5f, 51);
    addButton(kBuyNormal, kBuyPressed, fb(0.5f, 0.15f), 51, &OknoManager::closeNeedGold, "closeNeedGold");
    for (float fx : {0.2f, 0.8f}) {
        spinForever(addPicture("1_coin_1.png", fb(fx, 0.15f), 1.0f, 52), "anim_effect_coin_1", 0.025f);
    }
}

void OknoManager::closeNeedGoldPlay() {
    closeOkno();
    if (KorobkaLoad* korobka = SM::shared()->returnKorobka()) korobka->isLastShans(false);
}

void OknoManager::closeCloseNeedGold() { closeOkno(); }

void OknoManager::closeNeedGold() {
    closeOkno();
    if (HelloWorld* root = SM::shared()->returnHello()) root->openMagazin();
}

void OknoManager::createExitScatter() {
    openKind(WindowKind::ExitScatter);
    addText("Your free spins won't be saved\nif you quit the game.\n\nDo you really want to quit the game?",
            fb(0.5f, 0.58f), 1.0f / 1.5f, 51);
    addPicture(kExitNotice, fb(0.5f, 0.85f), 1.0f, 53);
    addButton("Exit_free_spins_Lobby_btn_normal.png", "Exit_free_spins_Lobby_btn_active.png", fb(0.5f, 0.22f), 54,
              &OknoManager::closeExitScatter, "closeExitScatter");
}

// The free spins are dropped first, so leaving does not ask again.
void OknoManager::closeExitScatter() {
    closeOkno();
    SM* sm = SM::shared();
    if (GameManager* game = sm->returnGM()) game->freeSpinsLeft = 0;
    if (KorobkaLoad* korobka = sm->returnKorobka()) korobka->CloseOknoScatter();
}

void OknoManager::closeExitScatter2() {
    closeOkno();
    if (SlotsGame* slots = SM::shared()->returnSlots()) slots->playOnFreeSpins();
}

// ---------------------------------------------------------------------------------------------------------
// Amounts

void OknoManager::addCentredAmount(int64_t amount, gx::Vec2 at, float numberScale, float coinScale, int numberZ,
                                   int coinZ) {
    gx::LabelBMFont* number = addLabel(std::to_string(amount), kNumberFont, at, numberScale, numberZ, {0.5f, 0.5f});
    gx::Sprite* coin = placedSprite(kCoinFrame, {-0.2f, 0.4f}, at, coinScale * effectWindow().s);
    addChild(coin, coinZ);
    const float numberWidth = number->boundingBox().size.width;
    number->setAnchorPoint(gx::Vec2{centredAmountAnchorX(numberWidth, coin->boundingBox().size.width), 0.5f});
    coin->setPosition(number->boundingBox().getMaxX(), number->getPositionY());
}

void OknoManager::addAmountRow(const std::string& text, float textAnchorX, int64_t amount, float fy) {
    const float s = effectWindow().s;
    gx::LabelBMFont* label = addText(text, fb(0.5f, fy), 1.0f / 1.4f, 51, {textAnchorX, 0.5f});
    const float y = label->getPositionY();
    gx::LabelBMFont* number = addLabel(std::to_string(amount), kNumberFont,
                                       {label->boundingBox().getMaxX(), y}, 0.3f, 51, {0.0f, 0.5f});
    gx::Sprite* coin = placedSprite(kCoinFrame, {-0.05f, 0.5f}, {number->boundingBox().getMaxX(), y}, 0.2f * s);
    addChild(coin, 51);
}
