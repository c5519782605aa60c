/*
 * Pins the decisions behind the spin button as plain functions of state. strictlyInside tells
 * whether a point hits the button, and a flag of that kind goes into spinTouchBegan when a touch
 * starts. The outcome of a press then depends on how it goes on: spinRelease decides for a release
 * and spinHold for a hold.
 */
#include <gtest/gtest.h>

#include "rules/SpinButton.h"

namespace {

TEST(SpinButton, ATouchSwitchesAutoSpinOffAnywhereElsePressesOnlyAnEnabledButton) {
    struct Case {
        bool autoSpin;
        bool inside;
        bool pressed;
        bool enabled;
        SpinTouch touch;
    };
    // Auto spin is looked at first, so any touch stops it, even on a disabled button. Otherwise a
    // press needs all three: inside, not yet pressed and enabled.
    const Case cases[] = {
        {true, false, false, true, SpinTouch::StopAutoSpin},  // outside the button too
        {true, true, true, false, SpinTouch::StopAutoSpin},
        {false, false, false, true, SpinTouch::Ignored},
        {false, true, true, true, SpinTouch::Ignored},  // a second finger on a pressed button
        {false, true, false, false, SpinTouch::Ignored},  // the menus are off
        {false, true, false, true, SpinTouch::Press},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(spinTouchBegan(c.autoSpin, c.inside, c.pressed, c.enabled), c.touch)
            << "auto " << c.autoSpin << ", inside " << c.inside << ", pressed " << c.pressed << ", enabled "
            << c.enabled;
    }
}

TEST(SpinButton, OnlyAPointStrictlyInsideTheButtonHitsIt) {
    struct Case {
        float x;
        float y;
        bool inside;
    };
    // A button 100 wide and 50 high from (10, 20).
    const Case cases[] = {{60, 45, true}, {10.01f, 20.01f, true}, {10, 45, false}, {110, 45, false},
                          {60, 20, false}, {60, 70, false}, {5, 45, false}, {60, 71, false}};
    // The button spans 10 to 110 across and 20 to 70 up, and points lying exactly on an edge miss.
    for (const Case& c : cases) EXPECT_EQ(strictlyInside(c.x, c.y, 10, 20, 100, 50), c.inside) << c.x << ", " << c.y;
}

TEST(SpinButton, AReleaseSpinsOrHurriesAndAHoldSwitchesAutoSpinOn) {
    struct Release {
        bool busy;
        bool freeSpinSession;
        SpinRelease release;
    };
    // A release during a running spin hurries it, except in a free spin session, where it does
    // nothing.
    for (const Release& c : {Release{false, false, SpinRelease::Spin}, Release{true, false, SpinRelease::Hurry},
                             Release{true, true, SpinRelease::Nothing}}) {
        EXPECT_EQ(spinRelease(c.busy, c.freeSpinSession), c.release) << c.busy << c.freeSpinSession;
    }
    struct Hold {
        bool busy;
        int freeSpinsLeft;
        bool canPay;
        SpinHold hold;
    };
    // Free spins left rule out auto spin whatever the other flags say. The balance counts only
    // when nothing is running, because only then would the hold itself start a spin; that is why
    // the second row may switch auto spin on without being able to pay.
    const Hold holds[] = {
        {true, 3, true, SpinHold::Nothing},        // free spins left
        {true, 0, false, SpinHold::AutoSpin},      // the next spin comes from the running one's end
        {false, 0, false, SpinHold::Nothing},      // the balance cannot pay
        {false, 0, true, SpinHold::AutoSpinAndSpin},
    };
    for (const Hold& c : holds) {
        EXPECT_EQ(spinHold(c.busy, c.freeSpinsLeft, c.canPay), c.hold) << c.busy << ' ' << c.freeSpinsLeft << c.canPay;
    }
}

}  // namespace
