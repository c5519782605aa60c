#include "lobby/PlayerView.h"

#include <vector>

#include "lobby/MainMenuLayer.h"
#include "lobby/MenuMoveAndBtnManager.h"
#include "lobby/OknoManager.h"
#include "machine/DoubleManager.h"
#include "machine/SlotsGame.h"
#include "shell/HelloWorld.h"
#include "shell/ParseManager.h"
#include "shell/SM.h"

namespace {

// The root layer keeps its children in drawing order, so the last window among them is the one on top.
OknoManager* topWindow(const SM& sm) {
    const HelloWorld* root = sm.returnHello();
    if (!root) return nullptr;
    const std::vector<gx::RefPtr<gx::Node>>& children = root->getChildren();
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if (auto* window = dynamic_cast<OknoManager*>(child->get())) return window;
    }
    return nullptr;
}

}  // namespace

PlayerView PlayerView::now() {
    PlayerView view;
    const SM* sm = SM::sharedIfCreated();
    if (!sm) return view;
    view.windowOnTop = topWindow(*sm);
    const bool machine = sm->returnKorobka() != nullptr;
    const bool lobby = sm->returnMenu() != nullptr;
    view.screen = machine ? Screen::Machine : lobby ? Screen::Lobby : Screen::None;
    const ParseManager* parse = sm->peekParse();
    const SlotsGame* slots = machine ? sm->returnSlots() : nullptr;
    const DoubleManager* doubleUp = machine ? sm->returnDouble() : nullptr;
    const MenuMoveAndBtnManager* carousel = lobby ? sm->returnMenu()->getCarousel() : nullptr;
    view.wait = playerWait({.opened = parse && parse->isGameOpen(),
                            .loading = sm->returnLoadLayer() != nullptr,
                            .window = view.windowOnTop != nullptr,
                            .lobby = lobby,
                            .carouselMoves = !carousel || carousel->isMoving(),
                            .machine = machine,
                            .machineBuilt = slots != nullptr,
                            .spinRuns = slots && slots->busy,
                            .doubleUpTurns = doubleUp && doubleUp->open && !doubleUp->game().cardsOpen()});
    return view;
}
