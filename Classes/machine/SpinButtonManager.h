#pragma once

#include "engine/Layer.h"
#include "engine/Sprite.h"

// The spin button of the open machine: a layer with three pictures in one place (normal, pressed, auto) that
// reads the touch itself, because one button does four things. A tap spins, a tap during a spin hurries it,
// a hold of 0.7 s switches auto spin on, and any touch while auto spin is on switches it off. It takes
// touches at priority -129 without swallowing them, so the menus still see them, from when it enters the
// machine scene until it leaves.
class SpinButtonManager : public gx::Layer {
public:
    // The hold timer's action.
    static constexpr int kHoldTag = 22;
    static constexpr int kTouchPriority = -129;
    static constexpr float kHoldSeconds = 0.7f;

    static SpinButtonManager* create();
    bool init() override;
    const char* typeName() const override { return "SpinButtonManager"; }

    // Takes touches and shows the normal picture of the three, which become its children.
    void createSpinButton(gx::Sprite* normal, gx::Sprite* pressedImage, gx::Sprite* autoImage);
    // The hold timer: delayEndPressed after 0.7 s.
    void delayPressed();
    // The finger stayed down for the hold.
    void delayEndPressed();
    // Auto spin has ended: the button shows its normal picture.
    void offAutoSpinNoGold();
    // The machine's input off / on. Either way a press in progress is let go and its hold timer stops, so a
    // hold that began before a window came up does nothing under it.
    void offTouchSpin();
    void onTouchSpin();

    bool onTouchBegan(gx::Touch* touch) override;
    void onTouchEnded(gx::Touch* touch) override;
    // A touch the system takes away (a gesture, the app paused) lets the button go without a spin.
    void onTouchCancelled(gx::Touch* touch) override;

    // Input allowed; switched by the machine's menus on and off.
    bool enabled = true;
    // A finger went down on the button and has not come up.
    bool pressed = false;
    gx::Sprite* normalPicture = nullptr;
    gx::Sprite* pressedPicture = nullptr;
    gx::Sprite* autoPicture = nullptr;

private:
    bool isOnButton(const gx::Touch* touch) const;
    // The hold timer stops, the normal picture shows instead of the pressed one and the button is up.
    void letGo();
};
