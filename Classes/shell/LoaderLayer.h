#pragma once

#include "engine/Layer.h"

// A full-screen overlay above everything that takes every touch while the game loads or waits: the start
// splash, the wait spinner and a machine's loading screen. Each factory closes the overlay SM holds, if any,
// adds the new one to the root layer at z-order 60, registers it with SM::crLoadLayer and returns it; so one
// overlay at most is on screen and none is left behind that nobody can close. Whoever ends the wait closes
// the registered one.
class LoaderLayer : public gx::Layer {
public:
    enum class Kind { Splash, Wait, Machine };

    static constexpr int kZOrder = 60;
    static constexpr int kSplashTouchPriority = -10000;
    static constexpr int kWaitTouchPriority = -3000;
    static constexpr int kMachineTouchPriority = -10000;

    // The start splash: the "Screen_Fon.png" image on black, needing no sprite sheet.
    static LoaderLayer* createGl();
    // The wait spinner over a half-dark screen.
    static LoaderLayer* createWait();
    // The loading screen of `machine`: its icon between two alternating glows and five sparkles, on black.
    static LoaderLayer* createK(int machine);
    // Each factory gives null, with a log line, when there is no root layer to show the overlay on.

    // Closes the registered overlay when it is a wait spinner; a purchase answer, which may come at any
    // time, must not close a splash or a machine's loading screen. True when one was closed.
    static bool closeWaitLayer();

    ~LoaderLayer() override;

    // Clears SM's overlay when it is this one, stops taking touches and removes the overlay with its children.
    void closeLoadLayer();
    Kind getKind() const { return kind; }

    // Claims every touch and does nothing with it.
    bool onTouchBegan(gx::Touch* touch) override;
    const char* typeName() const override { return "LoaderLayer"; }

private:
    // Closes the current overlay, then adds and registers a new one of `kind` taking touches at
    // `touchPriority`; null without a root layer.
    static LoaderLayer* createOnRoot(Kind kind, int touchPriority);
    void addSpinner();
    void addMachineIcon(int machine);

    Kind kind = Kind::Splash;
};
