/*
 * Maps touch, release and hold to an action purely from the flags passed in; no state is kept, so
 * the caller tracks the press and the timer.
 */
#include "rules/SpinButton.h"

SpinTouch spinTouchBegan(bool autoSpin, bool inside, bool pressed, bool enabled) {
    if (autoSpin) return SpinTouch::StopAutoSpin;
    if (!inside || pressed || !enabled) return SpinTouch::Ignored;
    return SpinTouch::Press;
}

bool strictlyInside(float x, float y, float left, float bottom, float width, float height) {
    // All four comparisons are strict, so a box of zero width or height contains no point.
    return x > left && x < left + width && y > bottom && y < bottom + height;
}

SpinRelease spinRelease(bool busy, bool freeSpinSession) {
    if (!busy) return SpinRelease::Spin;
    return freeSpinSession ? SpinRelease::Nothing : SpinRelease::Hurry;
}

SpinHold spinHold(bool busy, int freeSpinsLeft, bool canPay) {
    if (busy) return freeSpinsLeft > 0 ? SpinHold::Nothing : SpinHold::AutoSpin;
    return canPay ? SpinHold::AutoSpinAndSpin : SpinHold::Nothing;
}
