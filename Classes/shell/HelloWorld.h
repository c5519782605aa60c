#pragma once

#include <ctime>

#include "engine/Layer.h"
#include "engine/Scene.h"

// The root layer, for the whole run the parent of the lobby, the open machine, every window and overlay
// and the resident services. Its initialisation loads the settings store and runs the timed start chain:
// the common graphics at 0.2 s, the lobby's sheet at 1.7 s, the connection step at 2.7 s and the resident
// services at 2.9 s. It also carries the last step of the roads between the lobby and a machine.
class HelloWorld : public gx::Layer {
public:
    // A new scene whose only child is a new root layer.
    static gx::Scene* scene();
    static HelloWorld* create();
    ~HelloWorld() override;
    bool init() override;
    const char* typeName() const override { return "HelloWorld"; }

    // The connection step of the start chain.
    void isConnect();
    // The argument is ignored: after 0.2 s, startLoadGame.
    void StartGameConnect(bool connected);
    // Creates the resident services in their order, each added and registered in SM right away; the last
    // one starts the back-end exchange.
    void startLoadGame();
    // The back-end's first answer is applied: the lobby opens with its input on.
    void endLoadParse();

    // The input of the lobby or of the open machine, whichever SM holds.
    void onTouchGame();
    void offTouchGame();
    void openMagazin();
    // The last step on the way to a machine: its files, its scene and its configuration.
    void openKorobka();
    // The last step on the way back: a new lobby with its input on.
    void openMenu();

    // The app goes to the background / comes back; after more than 10 s away the bonus timer is asked again.
    void go_to_trai();
    void go_back_trai();

    // Seconds of the wall clock when the app last went to the background.
    std::time_t backgroundTime = 0;
    // The lobby carousel's page, kept from one lobby to the next.
    int lobbyPage = 0;

private:
    void loadSettingsAgain();
    void countLaunchAndReadPage();
    void runStartChain();
};
