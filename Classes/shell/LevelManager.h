#pragma once

#include <cstdint>

#include "engine/LabelBMFont.h"
#include "engine/Node.h"
#include "engine/Ref.h"
#include "rules/LevelRules.h"
#include "shell/ScreenLabel.h"

// The player's level and the experience gathered within it, a child of the root layer for the whole run.
// It writes the level and progress labels of the lobby and of the open machine, which hand their labels
// over when they are built, and moves the machine's experience bar through its anchor point (x 0.5 empty,
// 0 full).
class LevelManager : public gx::Node {
public:
    static LevelManager* create();
    ~LevelManager() override;
    const char* typeName() const override { return "LevelManager"; }

    void setLobbyLabels(gx::LabelBMFont* expLabel, gx::LabelBMFont* levelLabel);
    void setMachineLabels(gx::LabelBMFont* levelLabel, gx::LabelBMFont* percentLabel, gx::Node* expBar);

    // The experience needed to leave the current level.
    int64_t getExpNextLevel() const { return expForNextLevel(progress_.level); }
    // One spin's experience: the machine's labels show the gain of `showAmount`, the level takes `amount`.
    // Reaching the requirement raises the level by one and sets levelUpPending and levelUpToShow.
    void plusExp(int64_t showAmount, int64_t amount);
    int64_t getPlusExp() const { return lastExpGain_; }
    int64_t getLevelExp() const { return progress_.exp; }
    int getLevel() const { return progress_.level; }
    // 800 times the level: what the credit after a level-up adds.
    int64_t getBonusLevelMoney() const { return levelBonusMoney(progress_.level); }

    // The level and experience read from the save record; writes the lobby's labels.
    void setParseLevel(int64_t exp, int level);
    // A machine was built: its labels show the level and progress, the bar moves to the experience.
    void initLevelManagerSlot();
    // The machine's labels for the current values.
    void setLabelLevelExp();
    // The machine's labels for the given values; the bar shows empty while a level-up is pending, else it
    // moves to `exp`.
    void setLabelLevelExp(int64_t exp, int64_t needed, int level);
    // Moves the machine's bar to `exp` of the current level in 20 steps, one a frame, the first after 0.03 s;
    // a move still running starts over from where the bar stands.
    void moveExpBar(int64_t exp);

    // A level was gained and not yet saved: the next credit carries the level bonus. Cleared by the save.
    bool levelUpPending = false;
    // A level was gained and the level-up window is still to be queued. Cleared by the reel controller.
    bool levelUpToShow = false;

private:
    bool isBarShown() const { return expBar_ && expBar_->isRunning(); }
    void writeMachineLabels(int64_t exp, int64_t needed, int level);
    void stepExpBar();

    LevelProgress progress_;
    int64_t lastExpGain_ = 0;
    float barStep_ = 0.0f;
    ScreenLabel lobbyExpLabel_;
    ScreenLabel lobbyLevelLabel_;
    ScreenLabel machineLevelLabel_;
    ScreenLabel machinePercentLabel_;
    gx::RefPtr<gx::Node> expBar_;
};
