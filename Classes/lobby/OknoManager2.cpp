/*
 * Shows the player's VIP standing as three modal pages: the status, a table of benefits and a list
 * of questions. A page is made with create() and then built by one create method, which must call
 * openPage first because that sets `background` and `frame`, the two nodes the later steps measure
 * from. The page buttons go through stepTo, which closes the current page and builds the next as a
 * new layer. Every way out passes through closeStatus, where `closed` makes the close happen once
 * and `playCloseSound` tells a real close from a step.
 */
#include "lobby/OknoManager2.h"

#include "engine/LabelBMFont.h"
#include "engine/LayerColor.h"
#include "engine/Menu.h"
#include "engine/MenuItemImage.h"
#include "engine/ProgressTimer.h"
#include "engine/Scale9Sprite.h"
#include "lobby/OknoManager.h"
#include "lobby/WindowPieces.h"
#include "rules/VipPages.h"
#include "shell/AudioManager.h"
#include "shell/HelloWorld.h"
#include "shell/SM.h"
#include "shell/ScreenMetrics.h"
#include "shell/StatusManager.h"

namespace {

constexpr int kPageZ = 50;
constexpr int kTouchPriority = -1500;
// A z-order among the page's own children, whereas kPageZ places the page itself on the root
// layer.
constexpr int kButtonZ = 51;
constexpr uint8_t kDimmerOpacity = 200;
constexpr uint8_t kAheadOpacity = 128;
constexpr const char* kStepSound = "Lobby_btn_status_okno.wav";

float s() { return screenMetrics().s; }

// The four borders are widths in the frame's original size and become the stretchable centre.
// `size` is taken before scaling, so callers divide screen lengths by the scale: a background 1000
// wide at scale 0.5 gives 2000 + 21.6 in openPage, which shows 1010.8 wide.
gx::Scale9Sprite* nineSlice(const char* frame, float left, float right, float top, float bottom, gx::Size size) {
    gx::Scale9Sprite* slice = gx::Scale9Sprite::createWithSpriteFrameName(frame);
    const gx::Size original = slice->getOriginalSize();
    slice->setCapInsets(gx::Rect{left, top, original.width - left - right, original.height - top - bottom});
    slice->setPreferredSize(size);
    slice->setAnchorPoint(gx::Vec2{0.5f, 0.5f});
    slice->setScale(s());
    return slice;
}

// Fractions count from the box's minimum corner, so fy 0 is getMinY and fy 1 is getMaxY. Callers
// that need one coordinate pass 0 for the other.
gx::Vec2 at(const gx::Rect& box, float fx, float fy) {
    return {box.getMinX() + fx * box.size.width, box.getMinY() + fy * box.size.height};
}

struct PlayerStatus {
    int points = 0;
    int status = 0;
};

// The points come from get_status() and the status from statusLevel(). Without a manager both are
// 0, so the pages can still be built.
PlayerStatus playerStatus() {
    const StatusManager* manager = SM::shared()->returnStatus();
    return manager ? PlayerStatus{manager->get_status(), manager->statusLevel()} : PlayerStatus{};
}

}  // namespace

// The number comes from the counter OknoManager windows use, so a page and a window never carry
// the same one.
OknoManager2* OknoManager2::create() {
    OknoManager2* page = make<OknoManager2>();
    if (page) page->number_ = OknoManager::nextWindowNumber();
    return page;
}

bool OknoManager2::init() {
    if (!gx::Layer::init()) return false;
    playCloseSound = true;
    setTouchPriority(kTouchPriority);
    setSwallowsTouches(true);
    setTouchEnabled(true);
    return true;
}

// Claiming each touch, together with the swallowing set in init, keeps touches that reach the page
// from the layers behind it.
bool OknoManager2::onTouchBegan(gx::Touch* /*touch*/) { return true; }

// Builds what the pages share. The dimmer lies at -13, the background at -12 and the frame at -10,
// which leaves -11 for panels that a page puts between background and frame.
void OknoManager2::openPage(const char* name) {
    setName(name);
    const ScreenMetrics m = screenMetrics();
    if (HelloWorld* root = SM::shared()->returnHello()) root->addChild(this, kPageZ);
    addChild(gx::LayerColor::create(gx::Color4B{0, 0, 0, kDimmerOpacity}, m.w, m.h), -13);
    background = placedSprite("Status_Wip_Okno_BG.png", {0.5f, 0.5f}, {m.w / 2.0f, 0.5f * m.h}, m.s);
    addChild(background, -12);
    const gx::Rect bg = background->boundingBox();
    gx::Scale9Sprite* slice = nineSlice("Status_Wip_Okno_Windows.png", 108.0f, 108.0f, 88.0f, 88.0f,
                                        {bg.size.width / m.s + 21.6f, bg.size.height / m.s + 44.0f});
    // Replaces the centre anchor from nineSlice, so the position below sets the frame's bottom
    // edge, 8.8 under the background's.
    slice->setAnchorPoint(gx::Vec2{0.5f, 0.0f});
    slice->setPosition(background->getPositionX(), bg.getMinY() - 8.8f);
    addChild(slice, -10);
    frame = slice;
    // Read only after the anchor and position are final, since the header, lights and close button
    // are placed from it.
    const gx::Rect box = frame->boundingBox();
    addChild(placedSprite("Vip_header.png", {0.05f, 0.9f}, {box.getMinX(), box.getMaxY()}, m.s), -9);
    addChild(placedSprite("VIP_header_txt.png", {0.5f, 1.0f}, at(box, 0.7f, 0.93f), m.s), -9);
    addChild(placedSprite("VIP_Lighter.png", {0.5f, 1.0f}, at(box, 0.5f, 0.871f), m.s), -10);
    addChild(placedSprite("VIP_Lighter.png", {0.5f, 1.0f}, at(box, 0.5f, 0.09f), m.s), -9);
    addButton(this, "BTN_Close_normal.png", "BTN_Close_active.png",
              {box.getMaxX() - 0.02f * box.size.width, box.getMaxY() - 0.03f * box.size.height}, kButtonZ,
              [this](gx::MenuItem*) { closeStatus(); }, kCloseButton, kWindowButtonPriority);
}

// `place` is a fraction of the background's width; the button sits at the height of the
// background's lower edge.
void OknoManager2::addPageButton(const char* normal, const char* pressed, float place,
                                 void (OknoManager2::*handler)(), const char* name) {
    const gx::Rect bg = background->boundingBox();
    addButton(this, normal, pressed, {bg.getMinX() + place * bg.size.width, bg.getMinY()}, kButtonZ,
              [this, handler](gx::MenuItem*) {
                  // stepTo has no check of its own, so without this one a second press on a closed
                  // page would build another page.
                  if (!closed) (this->*handler)();
              },
              name, kWindowButtonPriority);
}

void OknoManager2::createStatus() {
    openPage("Status");
    const ScreenMetrics m = screenMetrics();
    const gx::Rect bg = background->boundingBox();
    gx::Scale9Sprite* floor = nineSlice("Podloga_rubber.png", 55.0f, 55.0f, 50.0f, 50.0f,
                                        {0.95f * bg.size.width / m.s, 0.38f * bg.size.height / m.s});
    floor->setPosition(m.w / 2.0f, 0.35f * m.h);
    addChild(floor, -11);
    const PlayerStatus player = playerStatus();
    const VipStatusView view = vipStatusView(player.points, player.status);
    // With progress the row shows two statuses and a bar; otherwise the one icon stands alone in
    // the middle at the same height.
    if (view.progress) {
        addStatusProgress(view.shown);
    } else {
        addChild(placedSprite(vipStatusPictures(view.shown).icon, {0.5f, 0.5f}, at(bg, 0.5f, 0.65f), m.s), -9);
    }
    addLadder(view.shown, floor->boundingBox());
    addCaption(view.shown);
    addPageButton("VIP_Benefits_btn_normal.png", "VIP_Benefits_btn_active.png", 0.78f, &OknoManager2::closeStatusGL,
                  "closeStatusGL");
}

// Call only when the view reports progress: the right-hand icon is that of `shown` + 1, which must
// have pictures.
void OknoManager2::addStatusProgress(int shown) {
    const ScreenMetrics m = screenMetrics();
    const gx::Rect bg = background->boundingBox();
    const gx::Vec2 left = at(bg, 0.1f, 0.65f);
    gx::Sprite* from = placedSprite(vipStatusPictures(shown).icon, {0.5f, 0.5f}, left, m.s);
    gx::Sprite* to = placedSprite(vipStatusPictures(shown + 1).icon, {0.5f, 0.5f},
                            {bg.getMaxX() - 0.1f * bg.size.width, left.y}, m.s);
    addChild(from, -9);
    addChild(to, -9);
    const float fromWidth = from->boundingBox().size.width;
    const float toWidth = to->boundingBox().size.width;
    // The offset runs from the icon's centre, so 0.58 of its width leaves a gap of 0.08: an icon
    // 100 wide centred at 200 ends at 250 and its arrow starts at 258. The right arrow mirrors
    // this.
    addChild(placedSprite("VIP_arrow.png", {0.0f, 0.5f}, {left.x + 0.58f * fromWidth, left.y}, m.s), -9);
    addChild(placedSprite("VIP_arrow.png", {1.0f, 0.5f}, {to->getPositionX() - 0.58f * toWidth, left.y}, m.s), -9);

    const PlayerStatus player = playerStatus();
    const VipStatusView view = vipStatusView(player.points, player.status);
    const gx::Vec2 bar{m.w / 2.0f, left.y};
    addChild(placedSprite("Progressbar_bg.png", {0.5f, 0.5f}, bar, m.s), -9);
    gx::ProgressTimer* progress = gx::ProgressTimer::create(gx::Sprite::createWithSpriteFrameName("Progressbar_progress.png"));
    progress->setType(gx::ProgressTimerType::Bar);
    // Midpoint x 0 with a change rate in x alone makes the bar fill from left to right; 25 percent
    // shows its left quarter.
    progress->setMidpoint(gx::Vec2{0.0f, 0.0f});
    progress->setBarChangeRate(gx::Vec2{1.0f, 0.0f});
    progress->setPercentage(view.percent);
    progress->setAnchorPoint(gx::Vec2{0.5f, 0.5f});
    progress->setPosition(bar);
    progress->setScale(m.s);
    progress->setName("progress");
    addChild(progress, -8);
    addText(this, view.progressLabel, bar, 1.0f, 0);
}

// Icons stand in the middle of quarters of the floor's width, at 0.125, 0.375 and so on. `floor`
// must be the box of the panel after it was positioned.
void OknoManager2::addLadder(int shown, const gx::Rect& floor) {
    const float scale = s();
    for (int i = 0; i < kShownVipStatuses; ++i) {
        const gx::Vec2 point = at(floor, 0.125f + 0.25f * static_cast<float>(i), 0.5f);
        gx::Sprite* icon = placedSprite(vipStatusPictures(i).icon, {0.5f, 0.5f}, point, scale);
        addChild(icon, -8);
        if (i == shown) addChild(placedSprite("Active_status_star.png", {0.5f, 0.5f}, point, scale), -9);
        // A status still ahead is drawn half transparent and raised by 0.2 of its height, making
        // room below for its character picture and points sign.
        if (i > shown) {
            icon->setAnchorPoint(gx::Vec2{0.5f, 0.3f});
            icon->setOpacity(kAheadOpacity);
            // The raised icon reaches 0.3 of its height below the point, so starting the picture
            // at 0.55 leaves a quarter of the icon's height between them.
            const float iconHeight = icon->boundingBox().size.height;
            gx::Sprite* picture = placedSprite(vipStatusPictures(i).character, {0.5f, 1.0f},
                                         {point.x, point.y - 0.55f * iconHeight}, scale);
            gx::Sprite* sign = gx::Sprite::createWithSpriteFrameName("Icon_Vip_points.png");
            sign->setScale(scale);
            const float pictureWidth = picture->getContentSize().width;
            const float signWidth = sign->getContentSize().width;
            // Shifts the picture left so that picture and sign are centred as a pair. With widths
            // 100 and 20 the anchor is 0.6: the picture spans -60 to 40 around the point and the
            // sign 40 to 60. Unscaled widths suffice because both share one scale, and the check
            // avoids dividing by zero.
            if (pictureWidth > 0.0f) picture->setAnchorPoint(gx::Vec2{(pictureWidth + signWidth) / 2.0f / pictureWidth, 1.0f});
            // Must follow the anchor change, as the sign is attached to the picture's right edge.
            const gx::Rect box = picture->boundingBox();
            sign->setAnchorPoint(gx::Vec2{0.0f, 0.5f});
            sign->setPosition(box.getMaxX(), box.getMidY());
            addChild(picture, 0);
            addChild(sign, 0);
        }
        // The divider goes half a step to the right, midway to the next icon, so the last icon
        // gets none.
        if (i < kShownVipStatuses - 1) {
            addChild(placedSprite("Status_razdelitel.png", {0.5f, 0.5f}, {point.x + 0.125f * floor.size.width, point.y}, scale), 0);
        }
    }
}

void OknoManager2::addCaption(int shown) {
    const ScreenMetrics m = screenMetrics();
    const gx::Rect box = frame->boundingBox();
    gx::LabelBMFont* caption = addText(this, "Your status:", {m.w / 2.0f, at(box, 0.0f, 0.82f).y}, 0.6f, 0);
    gx::Sprite* text = gx::Sprite::createWithSpriteFrameName(vipStatusPictures(shown).text);
    text->setScale(m.s);
    // Lowers the picture by its own height on screen, so the scale has to be set before this.
    text->setPosition(caption->getPositionX(), caption->getPositionY() - text->boundingBox().size.height);
    addChild(text, 0);
}

// Lays out a table with a column for each shown status and a row for each benefit, measured from
// the title's left and bottom edges.
void OknoManager2::createStatusBenefits() {
    openPage("StatusBenefits");
    const ScreenMetrics m = screenMetrics();
    const gx::Rect bg = background->boundingBox();
    // Distance from a row's centre to its divider. Rows are 0.1 of the background's height apart
    // and cells 0.085 high, so 0.048 falls in the gap between two cells.
    const float g = 0.048f * bg.size.height;
    gx::LabelBMFont* title = addText(this, "Get benefits on:", at(bg, 0.07f, 0.72f), 0.6f, 0, {0.0f, 0.5f});
    const float left = title->boundingBox().getMinX();
    const float bottom = title->boundingBox().getMinY();
    // Only the column index is needed from this view, hence 0 for the points.
    const int shown = vipStatusView(0, playerStatus().status).shown;
    float columns[kShownVipStatuses];
    for (int i = 0; i < kShownVipStatuses; ++i) {
        columns[i] = left + (0.29f + 0.16f * static_cast<float>(i)) * bg.size.width;
        addChild(placedSprite(vipStatusPictures(i).icon, {0.5f, 0.5f}, {columns[i], title->getPositionY()}, 0.7f * m.s), -8);
    }
    // Marks the player's column; at -12 it lies behind the cells, which are at -11.
    gx::Scale9Sprite* selector = nineSlice("Benefits_rubber_selector.png", 30.0f, 30.0f, 30.0f, 30.0f, {155.0f, 340.0f});
    selector->setPosition(columns[shown], at(bg, 0.0f, 0.49f).y);
    addChild(selector, -12);

    // Indexed by the rows of `cells`, so it needs at least as many captions as there are rows
    // there.
    const char* rows[] = {"Coin Packages", "Vip Points", "Hourly bonus"};
    const VipBenefitCells cells = vipBenefitCells();
    // The centre of the third row, 0.15 + 2 * 0.1 below the title. A change in the number of rows
    // must be carried over here, or the closing dividers end up in the wrong place.
    const float lastY = bottom - (0.15f + 0.2f) * bg.size.height;
    for (size_t j = 0; j < cells.size(); ++j) {
        const float y = bottom - (0.15f + 0.1f * static_cast<float>(j)) * bg.size.height;
        addText(this, rows[j], {left, y}, 0.6f, 0, {0.0f, 0.5f});
        gx::Sprite* divider = placedSprite("Benefits_rubber_razdelitel.png", {0.05f, 0.5f}, {left, y + g}, m.s);
        // Stretches the divider in width only; its height keeps the normal scale.
        divider->setScaleX(5.0f * m.s);
        addChild(divider, -8);
        for (int i = 0; i < kShownVipStatuses; ++i) {
            gx::Scale9Sprite* cell = nineSlice("Benefits_rubber_bg.png", 2.0f, 2.0f, 2.0f, 2.0f,
                                               {0.145f * bg.size.width / m.s, 0.085f * bg.size.height / m.s});
            cell->setPosition(columns[i], y);
            addChild(cell, -11);
            gx::Sprite* cellDivider = placedSprite("Benefits_rubber_razdelitel.png", {0.5f, 0.5f}, {columns[i], y + g}, m.s);
            cellDivider->setScaleX(3.2f * m.s);
            addChild(cellDivider, -8);
            addText(this, cells[j][static_cast<size_t>(i)], {columns[i], y}, 0.9f, 0);
        }
    }
    gx::Sprite* underRow = placedSprite("Benefits_rubber_razdelitel.png", {0.05f, 0.5f}, {left, lastY - g}, m.s);
    underRow->setScaleX(5.0f * m.s);
    addChild(underRow, -8);
    for (float x : columns) {
        gx::Sprite* under = placedSprite("Benefits_rubber_razdelitel.png", {0.5f, 0.5f}, {x, lastY - g}, m.s);
        under->setScaleX(3.2f * m.s);
        addChild(under, -8);
    }
    addPageButton("VIP_Back_btn_normal.png", "VIP_Back_btn_active.png", 0.22f, &OknoManager2::closeStatusBenefitsBack,
                  "closeStatusBenefitsBack");
    addPageButton("Info_btn_normal.png", "Info_btn_active.png", 0.78f, &OknoManager2::closeStatusBenefitsFAQ,
                  "closeStatusBenefitsFAQ");
}

// Title and text of a section share their top edge, and each section starts a fixed 0.15 of the
// frame's height below the last: in a frame 600 high, at 438, then 348. A longer text does not
// push the next one down.
void OknoManager2::createStatusFAQ() {
    openPage("StatusFAQ");
    const gx::Rect box = frame->boundingBox();
    const gx::Vec2 origin = at(box, 0.04f, 0.73f);
    float y = origin.y;
    for (const VipFaqSection& section : vipFaqSections()) {
        addText(this, section.title, {origin.x, y}, 0.72f, -8, {0.0f, 1.0f});
        addText(this, section.text, {origin.x + 0.29f * box.size.width, y}, 0.55f, -8, {0.0f, 1.0f});
        y -= 0.15f * box.size.height;
    }
    addPageButton("VIP_Back_btn_normal.png", "VIP_Back_btn_active.png", 0.22f, &OknoManager2::closeStatusFaQBack,
                  "closeStatusFaQBack");
}

void OknoManager2::closeStatus() {
    if (closed) return;
    closed = true;
    // Removal from the parent may drop the last other reference, and the method still runs on this
    // object.
    const gx::RefPtr<OknoManager2> keepAlive(this);
    if (playCloseSound) AudioManager::play(kCloseSound);
    setTouchEnabled(false);
    removeAllChildrenWithCleanup(true);
    removeFromParentAndCleanup(true);
}

// The flag is cleared before the close so that only the step sound plays. After closeStatus this
// page may be gone, so the last line uses just the parameter and a static call, no members.
void OknoManager2::stepTo(Builder page) {
    AudioManager::play(kStepSound);
    playCloseSound = false;
    closeStatus();
    if (OknoManager2* next = OknoManager2::create()) (next->*page)();
}

// The benefits page is the middle of the chain: the status page and the questions page both lead
// to it, and it leads to either.
void OknoManager2::closeStatusGL() { stepTo(&OknoManager2::createStatusBenefits); }

void OknoManager2::closeStatusBenefitsBack() { stepTo(&OknoManager2::createStatus); }

void OknoManager2::closeStatusBenefitsFAQ() { stepTo(&OknoManager2::createStatusFAQ); }

void OknoManager2::closeStatusFaQBack() { stepTo(&OknoManager2::createStatusBenefits); }
