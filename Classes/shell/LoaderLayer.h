#pragma once

#include "engine/Layer.h"

// A full-screen overlay above everything that takes every touch while the game loads or waits. Each factory
// adds the new overlay to the root layer at z-order 60 and returns it; the caller registers it with
// SM::crLoadLayer, and whoever ends the wait closes the registered one.
class LoaderLayer : public gx::Layer {
public:
    static constexpr int kZOrder = 60;
    static constexpr int kSplashTouchPriority = -10000;

    // The start splash: the "Screen_Fon.png" image on black, needing no sprite sheet. Null, with a log
    // line, when there is no root layer to show it on.
    static LoaderLayer* createGl();
    ~LoaderLayer() override;

    // Clears SM's overlay, stops taking touches and removes the overlay with its children.
    void closeLoadLayer();

    // Claims every touch and does nothing with it.
    bool onTouchBegan(gx::Touch* touch) override;
    const char* typeName() const override { return "LoaderLayer"; }

private:
    // Adds a new overlay taking touches at `touchPriority` to the root layer; null without a root layer.
    static LoaderLayer* createOnRoot(int touchPriority);
};
