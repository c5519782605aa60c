#pragma once

#include <array>
#include <string>
#include <vector>

#include "rules/Notes.h"

// One machine's configuration in parsed form, read from its "k<n>_..." keys when the machine opens.
// Every table has the size its counts give: missing entries read as 0, and no read goes past a list's end.
struct KorobkaConfig {
    // The result grid is 5 reels by 3 rows; counts outside 1 to 5 and 1 to 3 are brought inside.
    int reelCount = 0;
    int rowCount = 0;
    // At most as many lines as "set_line_all" holds; each line has reelCount rows, each row in 0 to rowCount-1.
    int lineCount = 0;
    std::vector<std::vector<int>> lines;
    // The machine's own line bets, or -1 when it has none (the global bet ladder applies).
    int machineBetCount = 0;
    std::vector<int> machineBets;
    // Regular symbols N (at most kMaxRegularSymbols); minRun and pays have N+1 rows, the last the wild's.
    int regularCount = 0;
    std::vector<int> minRun;
    std::vector<std::vector<int>> pays;
    // Free spins for 3, 4 and 5 scatters.
    std::vector<int> scatterSpins;
    // The two symbol-weight tables, as many entries as their texts hold.
    std::vector<int> rndWeights;
    std::vector<int> rndWeights2;
    int gbShagRandom = 0;
    // The prize lists for 3, 4 and 5 bonus symbols. bonusListLength is the 3-symbol list's length; every list
    // holds at least that many and at least kMinPrizeEntries entries, zero-filled.
    std::array<std::vector<int>, 3> bonusGamePayTable;
    int bonusListLength = 0;
    // Scatter pay for 1 to 5 scatters (at least five entries).
    std::vector<int> scatterCoins;

    // Values the layout's read brought into range or lists it cut short, for the caller to log.
    Notes notes;
};

// The texts and numbers of a machine's keys, as ParseManagerPlus::otvetOpenPlus receives them.
struct KorobkaTexts {
    int reels = 0;              // "stolbci_setting"
    int rows = 0;               // "stroki_setting"
    int lines = 0;              // "kol_vo_line"
    std::string lineText;       // "set_line_all"
    int betNumber = 0;          // "stavka_number"
    std::string betText;        // "stavka_array"
    int symbols = 0;            // "kol_vo_symbol"
    std::string minRunText;     // "win_set_symbol_array"
    std::string paysText;       // "symbol_win_array"
    std::string scatterText;    // "setting_array_scatter"
    std::array<std::string, 3> prizeTexts;  // "BonusGame3Symbol" to "BonusGame5Symbol"
    std::string scatterCoinText;            // "Scatter_symbol_coin"
};

constexpr int kGridReels = 5;
constexpr int kGridRows = 3;
// Symbol codes from 33 up are the special symbols.
constexpr int kMaxRegularSymbols = 32;
// The bonus games read up to eight entries of a prize list.
constexpr size_t kMinPrizeEntries = 8;
constexpr size_t kScatterCounts = 5;

// Fills the weight tables and "GB_shag_random".
void readKorobkaWeights(KorobkaConfig& config, const std::string& rnd, const std::string& rnd2, int gbShagRandom);
// Fills everything but the weight tables, and replaces `notes`.
void readKorobkaLayout(KorobkaConfig& config, const KorobkaTexts& texts);
