#include "lobby/OknoManager.h"

#include <iterator>

#include "engine/Log.h"
#include "lobby/WindowPieces.h"
#include "shell/AudioManager.h"
#include "shell/HelloWorld.h"
#include "shell/SM.h"

namespace {

using Handler = OknoManager::Handler;

// The close button's call of each handler, in the order of CloseHandler; a kind without a close button
// never reads its entry.
constexpr Handler kCloseHandlers[] = {
    &OknoManager::closeOkno,                        // None
    &OknoManager::closeOkno,                        // CloseOkno
    &OknoManager::closeConnectToFacebook_1,         // ConnectToFacebook1
    &OknoManager::closeOknoDangerLogFacebook_true,  // DangerLogFacebookTrue
    &OknoManager::closeDangerGameCentr,             // DangerGameCentr
    &OknoManager::closeOknoWinBonus,                // WinBonus
    &OknoManager::closeOknoCollectGift,             // CollectGift
    &OknoManager::closeOknoWinScatterShare2,        // WinScatterShare2
    &OknoManager::closeOknoLevelUp,                 // OknoLevelUp
    &OknoManager::closeLevelOpenKorobka2,           // LevelOpenKorobka2
    &OknoManager::closeCloseNeedGold,               // CloseNeedGold
    &OknoManager::closeExitScatter2,                // ExitScatter2
    &OknoManager::closeOknoMegaBonus,               // MegaBonus
};
static_assert(std::size(kCloseHandlers) == static_cast<size_t>(CloseHandler::Count), "a call for every handler");

void switchGameInputOff() {
    if (HelloWorld* root = SM::shared()->returnHello()) root->offTouchGame();
}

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
    addDimmer(this);
    setTouchPriority(tiers.window);
    setSwallowsTouches(true);
    setTouchEnabled(true);
    const WindowFrame frame = addFrame(this, frameStyle, rectLeft, rectTop, rectRight, rectBottom);
    frameNode = frame.node;
    tiledFramePieces = frame.tiledPieces;
    if (withClose && styleHasCloseButton(frameStyle)) {
        addCloseButton(this, frame, frameStyle, guarded(closeHandler), tiers.closeButton);
    }
    holdInputBeneath();
    sm->crOkno(this);
}

void OknoManager::openKind(WindowKind kind) {
    const WindowKindRow& row = windowKind(kind);
    setName(row.name);
    createOkno(row.z, handlerOf(row.close), row.close != CloseHandler::None, row.frameStyle);
    if (row.inputOff) switchGameInputOff();
}

OknoManager::Handler OknoManager::handlerOf(CloseHandler close) { return kCloseHandlers[static_cast<size_t>(close)]; }

gx::MenuCallback OknoManager::guarded(Handler handler) {
    if (!handler) return {};
    return [this, handler](gx::MenuItem*) {
        if (!closing) (this->*handler)();
    };
}

gx::Rect OknoManager::frameBox() const { return ::frameBox(frameNode); }

gx::Vec2 OknoManager::fb(float fx, float fy) const { return ::fb(frameBox(), fx, fy); }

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

void OknoManager::switchGameInputOn() {
    if (HelloWorld* root = SM::shared()->returnHello()) root->onTouchGame();
}
