#pragma once

#include <cstdint>

#include "engine/LabelBMFont.h"
#include "engine/Layer.h"
#include "engine/Sprite.h"
#include "rules/BonusCountdown.h"

// The lobby's bottom panel: the store button, the VIP button, the Mega Bonus button with the two-hour
// time-bonus countdown under it (the prize wheel opens from it, with its free spin when the bonus is due),
// and a decorative jackpot counter that grows every second and for the time away from the lobby. Each lobby
// builds one as its child and registers it in SM; it stores the jackpot and the time when it goes.
//
// Finding the nodes (for tests and the host): the buttons are named after their handlers ("openGift",
// "openStatus", "collectBonus"); the labels are "timer" and "jackpot".
class FriendListManager : public gx::Layer {
public:
    static FriendListManager* create();
    ~FriendListManager() override;
    // Stores the jackpot and the UTC day of the year, hour and minute, without a flush.
    void onExit() override;
    const char* typeName() const override { return "FriendListManager"; }

    // Builds the panel and starts the jackpot; its first step comes a second later.
    void initManager();
    // The bonus-timer answer: -1 no times known ("OFFLINE"), 0 the bonus is due ("Get bonus"), n > 0
    // seconds left (the countdown). Any answer stops the count that runs.
    void TimeBonus(int seconds);
    // One second of the countdown.
    void RunTime();
    // The Mega Bonus button: with the network, and unless the count has ended and its answer is awaited, the
    // prize wheel, its free spin allowed when the bonus is due.
    void collectBonus();
    // The free wheel spin's prize, with the network: credited, saved, told to the Java side. The bonus is then
    // no longer due and the timer is asked for again.
    void collectMegaBonus(int64_t coins);
    // The Mega Bonus button's animation on or off.
    void animationBtnMegaBonus(bool on);
    // One second of the jackpot.
    void updateJackpotCounter();
    // The VIP button and the store button.
    void openStatus();
    void openGift();
    // Every menu of the panel on and off, with the lobby's input.
    void onTouchFrList();
    void offTouchFrList();

    bool isBonusReady() const { return countdown.isReady(); }
    int64_t getJackpot() const { return jackpot; }
    const gx::LabelBMFont* getTimerLabel() const { return timerLabel; }
    const gx::LabelBMFont* getJackpotLabel() const { return jackpotLabel; }

private:
    const gx::Node* addStoreButton();
    void addPlates(const gx::Node* store);
    void addMegaBonusButton(float leftEdge);
    void addVipButton(float leftEdge);
    void addJackpot(const gx::Node* store);
    void startJackpot();
    void storeJackpot() const;
    void scheduleJackpotStep();
    // Applies what the countdown asks: the label, the next step, the new request.
    void show(const BonusCountdown::Step& step);
    void setMenusEnabled(bool enabled);
    // The prize wheel, with its free spin allowed or not.
    void openPrizeWheel(bool canSpin);

    BonusCountdown countdown;
    int64_t jackpot = 0;
    gx::Sprite* megaBonusSprite = nullptr;
    gx::LabelBMFont* timerLabel = nullptr;
    gx::LabelBMFont* jackpotLabel = nullptr;
};
