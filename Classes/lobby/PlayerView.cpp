/*
 * Takes a snapshot of what the player faces, reading SM and the root layer. The topmost window is
 * found first, then the screen beneath it, and at the end the states of the lobby or machine go to
 * playerWait, which decides whether the game waits. The order matters: a bonus pick is looked for
 * only when no window is on top. Missing managers are expected, since the lobby and the machine
 * are not always there.
 */
#include "lobby/PlayerView.h"

#include <vector>

#include "bonus/PickBonusLayer.h"
#include "lobby/MagazinManager.h"
#include "lobby/MainMenuLayer.h"
#include "lobby/MenuMoveAndBtnManager.h"
#include "lobby/OknoManager.h"
#include "lobby/OknoManager2.h"
#include "lobby/ReklamaManager.h"
#include "machine/KorobkaLoad.h"
#include "machine/DoubleManager.h"
#include "machine/KorobkaLoad.h"
#include "machine/PlayTableManager.h"
#include "machine/SlotsGame.h"
#include "shell/HelloWorld.h"
#include "shell/ParseManager.h"
#include "shell/SM.h"

namespace {

struct TopWindow {
    gx::Node* node = nullptr;
    uint64_t number = 0;
};

// The number of `node` when it shows as a window; 0 for any other node.
uint64_t windowNumberOf(const gx::Node* node) {
    if (const auto* window = dynamic_cast<const OknoManager*>(node)) return window->number();
    if (const auto* shop = dynamic_cast<const MagazinManager*>(node)) return shop->number();
    if (const auto* page = dynamic_cast<const OknoManager2*>(node)) return page->number();
    if (const auto* promo = dynamic_cast<const ReklamaManager*>(node)) return promo->number();
    return 0;
}

// The root layer keeps its children in drawing order, so the last window among them is the one on top.
TopWindow topWindow(const SM& sm) {
    const HelloWorld* root = sm.returnHello();
    if (!root) return {};
    const std::vector<gx::RefPtr<gx::Node>>& children = root->getChildren();
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        // A number of 0 means "not a window", so a window must carry a number above 0 to be found
        // here.
        if (const uint64_t number = windowNumberOf(child->get())) return {child->get(), number};
    }
    return {};
}

PickBonusLayer* pickOnOffer(const SM& sm) {
    const KorobkaLoad* machine = sm.returnKorobka();
    auto* bonus = machine ? dynamic_cast<PickBonusLayer*>(machine->bonusLayer) : nullptr;
    // A pick is on offer only if the layer is visible, accepts touches and still has something to
    // open. A bonus layer of another type fails the cast and gives null.
    return bonus && bonus->isVisible() && bonus->touchOn && !bonus->openObjects().empty() ? bonus : nullptr;
}

}  // namespace

PlayerView PlayerView::now() {
    PlayerView view;
    // Doesn't create SM, so asking early has no side effect; the view then keeps its defaults and
    // says NotOpened.
    const SM* sm = SM::sharedIfCreated();
    if (!sm) return view;
    const TopWindow top = topWindow(*sm);
    view.windowOnTop = top.node;
    view.windowNumber = top.number;
    const bool machine = sm->returnKorobka() != nullptr;
    const bool lobby = sm->returnMenu() != nullptr;
    // The machine wins if both exist, and a visible pay table replaces it on the next lines.
    view.screen = machine ? Screen::Machine : lobby ? Screen::Lobby : Screen::None;
    const PlayTableManager* table = machine ? sm->returnKorobka()->playTable : nullptr;
    if (table && table->isVisible()) view.screen = Screen::PayTable;
    const ParseManager* parse = sm->peekParse();
    const SlotsGame* slots = machine ? sm->returnSlots() : nullptr;
    if (!view.windowOnTop) view.bonusOnOffer = pickOnOffer(*sm);
    const DoubleManager* doubleUp = machine ? sm->returnDouble() : nullptr;
    // A lobby without a carousel counts as still moving below, so the game is not reported as
    // waiting for the carousel too early.
    const MenuMoveAndBtnManager* carousel = lobby ? sm->returnMenu()->getCarousel() : nullptr;
    view.wait = playerWait({.opened = parse && parse->isGameOpen(),
                            .loading = sm->returnLoadLayer() != nullptr,
                            .window = view.windowOnTop != nullptr,
                            .lobby = lobby,
                            .carouselMoves = !carousel || carousel->isMoving(),
                            .machine = machine,
                            .machineBuilt = slots != nullptr,
                            .spinRuns = slots && slots->busy,
                            .bonusPick = view.bonusOnOffer != nullptr,
                            .doubleUpTurns = doubleUp && doubleUp->open && !doubleUp->game().cardsOpen()});
    return view;
}
