#pragma once

// The spin button's decisions, free of the engine. One button does four things: a tap spins, a tap during a
// spin hurries it, a hold switches auto spin on, and any touch while auto spin is on switches it off.

enum class SpinTouch {
    // Auto spin goes off; the touch is claimed, so its end does nothing more.
    StopAutoSpin,
    // Not claimed.
    Ignored,
    // The button goes down and the hold timer starts; claimed.
    Press,
};
// A touch comes down: auto spin is tested first, so a touch anywhere switches it off; otherwise only a touch
// strictly inside the button presses it, and only while it is enabled and not already down.
SpinTouch spinTouchBegan(bool autoSpin, bool inside, bool pressed, bool enabled);

// True when (x, y) lies strictly inside the box: a touch on its edge misses.
bool strictlyInside(float x, float y, float left, float bottom, float width, float height);

enum class SpinRelease {
    Nothing,
    // speedUpForSlots: the running spin hurries.
    Hurry,
    // A paid spin.
    Spin,
};
// The finger lifts before the hold: a spin, or a hurry while one runs; nothing during a free-spin series.
SpinRelease spinRelease(bool busy, bool freeSpinSession);

enum class SpinHold {
    Nothing,
    // Auto spin on: the end-of-spin sequence of the running spin starts the next.
    AutoSpin,
    // Auto spin on and a paid spin at once.
    AutoSpinAndSpin,
};
// The finger has stayed down for the hold: during a spin auto spin goes on unless free spins remain; at
// rest it goes on with a spin when the balance can pay for one.
SpinHold spinHold(bool busy, int freeSpinsLeft, bool canPay);
