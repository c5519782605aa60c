#pragma once

#include <cstdint>
#include <vector>

#include "engine/LabelBMFont.h"
#include "engine/Node.h"
#include "shell/ScreenLabel.h"

// The player's coin balance (signed 64 bits) and the bet of the open machine, a child of the root layer for
// the whole run. Besides the real balance it keeps the balance the labels show, which counts up to the real
// one in ten steps of 0.05 s after a gain. The lobby and the machine hand their labels over when they are
// built. Bet indices are 1-based.
class GoldManager : public gx::Node {
public:
    static GoldManager* create();
    ~GoldManager() override;
    const char* typeName() const override { return "GoldManager"; }

    // Balance and shown balance 0; called once right after creation.
    void initGoldManager();
    void setLobbyLabel(gx::LabelBMFont* balanceLabel);
    void setMachineLabels(gx::LabelBMFont* balanceLabel, gx::LabelBMFont* lineBetLabel,
                          gx::LabelBMFont* totalBetLabel);

    // The balance read from the save record; the lobby's label shows it at once.
    void setGoldParse(int64_t amount);
    int64_t get_gold() const { return balance_; }
    int get_bet() const { return lineBet_; }
    // The total bet: the line bet times the active lines, in 64 bits.
    int64_t get_stavka() const;
    const std::vector<int>& get_stavka_array() const { return betList_; }
    // The open machine's evaluator reports its active line count here whenever it changes.
    void setActiveLines(int lines) { activeLines_ = lines; }

    // Adds a credit, plus the level bonus while a level-up is pending; the labels are left as they are.
    void Gold_plus(int64_t amount);
    // Takes the total bet and brings the labels down to the balance. It does not check the balance: the
    // callers ask isYesGoldSpin first.
    void Gold_minus();
    // Brings the labels to the balance: at once when the balance fell, else counting up in ten ticks of
    // 0.05 s, the last of which shows the balance itself.
    void Gold_plus_label();
    // The balance covers the total bet.
    bool isYesGoldSpin() const;

    // The number of bets that may be selected: the machine's own bets, or the ladder entries the player's
    // level has opened; at least one whenever there is a bet at all.
    int getStavkaNumberCount() const;
    int get_kol_stavok() const { return getStavkaNumberCount(); }
    // Selects the line bet: with freeSpin the VIP status's free-spin bet; else with step, `index` (+1 or -1)
    // moves the current index, wrapping round; else `index` is the new index. Writes the bet labels; the open
    // machine's paylines all hide.
    void set_gold_stavla(int index, bool step, bool freeSpin);
    // A machine is being built: its own bets, or the global ladder when it has none; the highest selectable
    // bet is selected.
    void initGoldManagerSlot();
    // The ladder bet that opens exactly at the player's level, 0 when none does.
    int getNextStavkaLevelUp() const;
    // The highest selectable line bet times the machine's configured line count ("kol_vo_line"), whatever
    // the active lines; 0 when no bet can be selected.
    int64_t getMaxTotalBet() const;

private:
    int playerLevel() const;
    void writeBalanceLabels();
    void countUpTick();

    int betCount_ = 0;
    std::vector<int> betList_;
    std::vector<int> unlockBets_;
    std::vector<int> unlockLevels_;
    int betIndex_ = 1;
    int lineBet_ = 0;
    int activeLines_ = 0;
    int64_t balance_ = 0;
    int64_t shownBalance_ = 0;
    int64_t countUpStep_ = 0;
    int countUpTicks_ = 0;
    bool levelGated_ = false;
    ScreenLabel lobbyBalanceLabel_;
    ScreenLabel machineBalanceLabel_;
    ScreenLabel lineBetLabel_;
    ScreenLabel totalBetLabel_;
};
