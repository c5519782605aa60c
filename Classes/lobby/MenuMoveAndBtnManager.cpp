/*
 * Drives the lobby's paged row of machine icons. initMenuManager builds icons and labels from the
 * configuration, then OpenMenu tints them and jumps to the remembered page. Each touch is turned
 * into a hit or a position and given to paging, which decides what it means. The effects it
 * returns are carried out by apply as sounds, scaling, page slides or a tap. Machine numbers,
 * required levels, icons and labels are parallel lists, so one position indexes all of them.
 */
#include "lobby/MenuMoveAndBtnManager.h"

#include <algorithm>

#include "engine/Actions.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Touch.h"
#include "lobby/MainMenuLayer.h"
#include "shell/AudioManager.h"
#include "shell/ButtonPicture.h"
#include "shell/HelloWorld.h"
#include "shell/LevelManager.h"
#include "shell/Loader.h"
#include "shell/ParseManagerPlus.h"
#include "shell/SM.h"
#include "shell/ScreenMetrics.h"
#include "shell/SymbolBox.h"
#include "shell/UserSettings.h"

namespace {

// Below every menu of the lobby, so the panels' buttons are asked first.
constexpr int kTouchPriority = 100;
constexpr int kIconZ = 1;
constexpr int kArrowZ = 10;
constexpr int kBackgroundZ = -10;
constexpr float kIconY = 0.22f;
constexpr float kArrowX = 0.07f;
constexpr float kArrowY = 0.58f;
// The band of the window's height in which touches act.
constexpr float kBandBottom = 0.3f;
// Both limits are exclusive fractions: in a window 1000 high, touches act between 300 and 900.
constexpr float kBandTop = 0.9f;
constexpr float kPressedScale = 1.05f;
constexpr float kArrowPulseScale = 1.1f;
constexpr float kArrowPulseSeconds = 0.2f;
constexpr const char* kArrow = "Arrow.png";
constexpr const char* kArrowDisabled = "Arrow_disable.png";
constexpr const char* kLabelFont = "score30pt.fnt";
constexpr gx::Color3B kLabelColour{255, 255, 108};
constexpr gx::Color3B kOpenTint{255, 255, 255};
constexpr gx::Color3B kLockedTint{128, 128, 128};

// Swaps only the picture, so position, scale and mirroring stay. A missing frame shows a
// placeholder.
void showFrame(gx::Sprite* sprite, const char* frame) {
    sprite->setDisplayFrame(gx::SpriteFrameCache::instance().spriteFrameOrPlaceholder(frame));
}

Loader* loader() { return SM::shared()->returnLoader(); }

// Without a loader the files count as absent, and a tap is then judged as for a machine not yet
// downloaded.
bool filesPresent(int position) {
    const Loader* files = loader();
    return files && files->isYesLoadAtlas(position);
}

bool queued(int position) {
    const Loader* files = loader();
    return files && files->isNowDownload(position);
}

}  // namespace

MenuMoveAndBtnManager* MenuMoveAndBtnManager::create() { return make<MenuMoveAndBtnManager>(); }

MenuMoveAndBtnManager::~MenuMoveAndBtnManager() { SM::forget(this); }

bool MenuMoveAndBtnManager::init() {
    if (!gx::Layer::init()) return false;
    setTouchPriority(kTouchPriority);
    setTouchEnabled(true);
    return true;
}

// Ends the icons' running slides and animations and drops the references to icons and labels.
// Afterwards the range checks in touchB, touchE, strictlyInside and labelAt reject every position.
void MenuMoveAndBtnManager::onExit() {
    for (const gx::RefPtr<SymbolBox>& icon : icons) icon->stopAllActions();
    icons.clear();
    statusLabels.clear();
    gx::Layer::onExit();
}

void MenuMoveAndBtnManager::initMenuManager() {
    SM* sm = SM::shared();
    const ScreenMetrics m = screenMetrics();
    lobbyBackground = frameSprite("back_menu.PNG", gx::Vec2{0.0f, 0.5f});
    lobbyBackground->setPosition(0.0f, 0.54f * m.h);
    lobbyBackground->setScale(m.s);
    // The background is a child of the lobby, not of the carousel, so its z-order of -10 puts it
    // behind the lobby's other children too.
    if (MainMenuLayer* lobby = sm->returnMenu()) lobby->addChild(lobbyBackground, kBackgroundZ);

    if (const ParseManagerPlus* parsed = sm->returnPrPlus()) {
        const GameConfig& config = parsed->global;
        // The smaller of the stated count and the numbers supplied, kept between 0 and
        // kCarouselPlaces. A count of 12 with 10 numbers gives at most 10, and a negative count
        // gives none.
        const size_t places = static_cast<size_t>(
            std::clamp(std::min(config.lobbyCount, static_cast<int>(config.lobbyNumbers.size())), 0, kCarouselPlaces));
        machineNumbers.assign(config.lobbyNumbers.begin(), config.lobbyNumbers.begin() + static_cast<long>(places));
        // Zeros first, then the configured levels over them: with 10 places and 8 levels, the last
        // two machines require level 0. The list is as long as machineNumbers, which makes the
        // shared index below valid.
        requiredLevel.assign(places, 0);
        std::copy_n(config.lobbyLevels.begin(), std::min(places, config.lobbyLevels.size()), requiredLevel.begin());
    }
    for (size_t position = 0; position < machineNumbers.size(); ++position) {
        SymbolBox* icon = SymbolBox::createSymbolMenu(this, kIconZ, machineNumbers[position],
                                                      requiredLevel[position] == kComingSoonLevel);
        icon->setName("icon" + std::to_string(position));
        icon->setPosition(carouselIconX(static_cast<int>(position), m.w), kIconY * m.h);
        icon->StartAnimationSymbol(true);
        gx::LabelBMFont* label = gx::LabelBMFont::create("---", kLabelFont);
        label->setName("label" + std::to_string(position));
        label->setAnchorPoint(gx::Vec2{0.5f, 0.5f});
        // The label is a child of the icon, so it moves and scales along. Its place is measured in
        // the icon's unscaled size: in one 200 wide and 300 high it sits at 100 and about 209.
        label->setPosition(0.5f * icon->getContentSize().width, 0.6965f * icon->getContentSize().height);
        label->setScale(0.9f);
        label->setColor(kLabelColour);
        icon->addChild(label, 1);
        icons.emplace_back(icon);
        statusLabels.emplace_back(label);
    }
    leftArrow = frameSprite(kArrow, gx::Vec2{0.5f, 0.5f});
    leftArrow->setName("arrowLeft");
    leftArrow->setPosition(kArrowX * m.w, kArrowY * m.h);
    rightArrow = frameSprite(kArrow, gx::Vec2{0.5f, 0.5f});
    rightArrow->setName("arrowRight");
    rightArrow->setPosition(m.w - kArrowX * m.w, kArrowY * m.h);
    rightArrow->setFlipX(true);
    for (gx::Sprite* arrow : {leftArrow, rightArrow}) {
        arrow->setScale(m.s);
        addChild(arrow, kArrowZ);
    }
    // A starting page only; OpenMenu opens the remembered one.
    paging.open(1);
}

void MenuMoveAndBtnManager::OpenMenu() {
    const int level = playerLevel();
    for (size_t position = 0; position < icons.size(); ++position) {
        const int required = requiredLevel[position];
        // At level 5 a machine requiring 8 is greyed and one requiring 5 is not. Coming-soon
        // machines keep their full colour whatever the level.
        icons[position]->setColor(level >= required || required == kComingSoonLevel ? kOpenTint : kLockedTint);
    }
    const HelloWorld* root = SM::shared()->returnHello();
    paging.open(root ? root->lobbyPage : 1);
    // Icons are laid out for page 1, so page 3 in a window 1000 wide shifts them by -2000. The
    // shift is added to the current positions, so this method expects them where initMenuManager
    // put them.
    const float shift = -static_cast<float>(paging.page() - 1) * screenMetrics().w;
    for (const gx::RefPtr<SymbolBox>& icon : icons) icon->setPositionX(icon->getPositionX() + shift);
    // Needs the page opened above, since the background's place is computed from it.
    moveFon(true);
    endMoveMenu();
    setLabelBox();
}

void MenuMoveAndBtnManager::setLabelBox() {
    const int level = playerLevel();
    for (size_t position = 0; position < statusLabels.size(); ++position) {
        const int at = static_cast<int>(position);
        // When carouselLabel gives no text, the label keeps what it had, which at first is "---".
        if (const std::optional<std::string> text =
                carouselLabel(level, requiredLevel[position], filesPresent(at), queued(at))) {
            showLabel(at, *text);
        }
    }
}

void MenuMoveAndBtnManager::setLabelBoxDownload(int /*position*/) {
    // The queue goes with the error, so no position waits any more: the failed one reads as the others do.
    const int level = playerLevel();
    for (size_t position = 0; position < statusLabels.size(); ++position) {
        const int at = static_cast<int>(position);
        const int required = requiredLevel[position];
        // Labels of locked, coming-soon and already downloaded machines are left as they are.
        if (required != kComingSoonLevel && level >= required && !filesPresent(at)) showLabel(at, "TAP TO START");
    }
}

void MenuMoveAndBtnManager::showLabel(int position, const std::string& text) {
    statusLabels[static_cast<size_t>(position)]->setString(text);
}

const gx::LabelBMFont* MenuMoveAndBtnManager::labelAt(int position) const {
    // An index outside the list gives null, as does any index after onExit.
    if (position < 0 || static_cast<size_t>(position) >= statusLabels.size()) return nullptr;
    return statusLabels[static_cast<size_t>(position)].get();
}

void MenuMoveAndBtnManager::moveMenu(int direction) {
    // A direction of -1 slides the icons one window width to the left, which brings in the next
    // higher page.
    const float distance = static_cast<float>(direction) * screenMetrics().w;
    for (const gx::RefPtr<SymbolBox>& icon : icons) {
        icon->runAction(gx::EaseSineInOut::create(gx::MoveBy::create(kPageMoveSeconds, gx::Vec2{distance, 0.0f})));
    }
    // One timer on the carousel, as long as the slides, so endMoveMenu runs once per move and not
    // once per icon.
    runAction(
        gx::Sequence::create(gx::DelayTime::create(kPageMoveSeconds), gx::CallFunc::create([this] { endMoveMenu(); })));
    // An icon pressed when the slide begins goes back to normal size; with none pressed, touchE
    // ignores the index.
    touchE(paging.pressedIcon());
}

void MenuMoveAndBtnManager::moveFon(bool immediate) {
    if (!lobbyBackground) return;
    // Taken from the page paging holds at this moment, so it must already be the new one when a
    // slide starts.
    const gx::Vec2 place{
        carouselBackgroundX(paging.page(), lobbyBackground->boundingBox().size.width, screenMetrics().w),
        lobbyBackground->getPositionY()};
    if (immediate) {
        lobbyBackground->setPosition(place);
    } else {
        lobbyBackground->runAction(gx::EaseSineInOut::create(gx::MoveTo::create(kPageMoveSeconds, place)));
    }
}

void MenuMoveAndBtnManager::endMoveMenu() {
    paging.endMove();
    showFrame(leftArrow, paging.leftArrowEnabled() ? kArrow : kArrowDisabled);
    showFrame(rightArrow, paging.rightArrowEnabled() ? kArrow : kArrowDisabled);
    // The root layer outlives the lobby, so the next carousel's OpenMenu finds the page here.
    if (HelloWorld* root = SM::shared()->returnHello()) root->lobbyPage = paging.page();
    UserSettings::shared()->setIntegerForKey("pos_x_scroll_menu", paging.page());
}

void MenuMoveAndBtnManager::touchB(int position) {
    // Also the normal way out for -1, by which the effects say that no icon is meant.
    if (position < 0 || static_cast<size_t>(position) >= icons.size()) return;
    icons[static_cast<size_t>(position)]->setScale(kPressedScale * SM::shared()->returnWinSize_o_size());
}

void MenuMoveAndBtnManager::touchE(int position) {
    if (position < 0 || static_cast<size_t>(position) >= icons.size()) return;
    icons[static_cast<size_t>(position)]->setScale(SM::shared()->returnWinSize_o_size());
}

bool MenuMoveAndBtnManager::onTouchBegan(gx::Touch* touch) {
    apply(paging.began(hitAt(touch->getLocation())));
    // Claiming the touch is what brings the later moved, ended and cancelled calls, even if it
    // began outside the band.
    return true;
}

void MenuMoveAndBtnManager::onTouchMoved(gx::Touch* touch) { apply(paging.moved(touch->getLocation().x)); }

void MenuMoveAndBtnManager::onTouchEnded(gx::Touch* touch) {
    // The icon pressed at the start is tested, not whichever lies under the finger now, so a
    // release over a neighbour does not count as inside.
    apply(paging.ended(strictlyInside(paging.pressedIcon(), touch->getLocation())));
}

void MenuMoveAndBtnManager::onTouchCancelled(gx::Touch* /*touch*/) { apply(paging.cancelled()); }

CarouselHit MenuMoveAndBtnManager::hitAt(gx::Vec2 point) const {
    const float h = screenMetrics().h;
    CarouselHit hit;
    hit.x = point.x;
    hit.inBand = point.y > kBandBottom * h && point.y < kBandTop * h;
    // Stops at the first icon that contains the point, which relies on a fresh hit having a
    // negative icon.
    for (size_t position = 0; position < icons.size() && hit.icon < 0; ++position) {
        if (strictlyInside(static_cast<int>(position), point)) hit.icon = static_cast<int>(position);
    }
    hit.leftArrow = leftArrow && leftArrow->boundingBox().containsPoint(point);
    hit.rightArrow = rightArrow && rightArrow->boundingBox().containsPoint(point);
    return hit;
}

bool MenuMoveAndBtnManager::strictlyInside(int position, gx::Vec2 point) const {
    if (position < 0 || static_cast<size_t>(position) >= icons.size()) return false;
    const gx::Rect box = icons[static_cast<size_t>(position)]->boundingBox();
    // A point exactly on an edge is outside. The box follows the current scale, so an icon 200
    // wide at scale 1 answers over 210 while pressed.
    return point.x > box.getMinX() && point.x < box.getMaxX() && point.y > box.getMinY() && point.y < box.getMaxY();
}

// Index fields below 0 and zero arrow or move values mean nothing to do, so one call can carry any
// mix of effects.
void MenuMoveAndBtnManager::apply(const CarouselEffects& effects) {
    touchB(effects.pressed);
    if (effects.arrow != 0) {
        AudioManager::play("Lobby_btn_levo_pravo.wav");
        pulseArrow(effects.arrow < 0 ? leftArrow : rightArrow);
    }
    if (effects.move != 0) {
        moveMenu(effects.move);
        moveFon(false);
    }
    touchE(effects.released);
    // Must stay last: a tap may start a machine, which removes this carousel.
    if (effects.tapped >= 0) tapIcon(effects.tapped);
}

void MenuMoveAndBtnManager::pulseArrow(gx::Sprite* arrow) {
    const float s = SM::shared()->returnWinSize_o_size();
    // Both targets are absolute scales, so the arrow ends at s even when a new pulse begins during
    // an old one.
    arrow->runAction(gx::Sequence::create(gx::ScaleTo::create(kArrowPulseSeconds, kArrowPulseScale * s),
                                          gx::ScaleTo::create(kArrowPulseSeconds, s)));
}

void MenuMoveAndBtnManager::tapIcon(int position) {
    AudioManager::play("Lobby_btn_icon.wav");
    MainMenuLayer* lobby = SM::shared()->returnMenu();
    // Used without a range check here; apply passes only positions from 0 up, and they must belong
    // to an existing icon.
    const size_t at = static_cast<size_t>(position);
    // The player's level, the machine's requirement, a pending promo and the presence of the files
    // decide together. Outcomes other than Open and Download end with the tap sound alone.
    const IconTap effect =
        iconTapEffect(playerLevel(), requiredLevel[at], lobby && lobby->isPromoPending(), filesPresent(position));
    if (effect == IconTap::Open && lobby) {
        // The lobby and this carousel go with it; nothing of them is touched afterwards.
        lobby->btnOpenSlot(machineNumbers[at]);
    } else if (effect == IconTap::Download) {
        // The request comes before the label is written, so the text is worked out from the state
        // after it: files present, queued or neither.
        if (Loader* files = loader()) files->downloadAtlas(position);
        // The Java side may have answered inside the request already.
        showLabel(
            position,
            carouselLabel(playerLevel(), requiredLevel[at], filesPresent(position), queued(position)).value_or(""));
    }
}

int MenuMoveAndBtnManager::playerLevel() const {
    const LevelManager* level = SM::shared()->returnLevelM();
    // Without a level service the level is 0, so a machine that requires level 1 or more counts as
    // locked.
    return level ? level->getLevel() : 0;
}
