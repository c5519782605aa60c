/*
 * Turns one machine's key texts into the sized tables of a KorobkaConfig, through one entry point
 * for the weights and one for everything else. In readKorobkaLayout the order matters: the reel
 * and row counts come first because lines and pays are sized or limited by them, and the symbol
 * count must be set before readPays. Each reader replaces its old lists, so a config can be filled
 * again. Only the layout's read clears and writes the notes.
 */
#include "rules/KorobkaConfig.h"

#include <algorithm>

#include "rules/ConfigText.h"

namespace {

// std::clamp requires low <= high. The line rows meet this because rowCount has already been
// raised to at least 1, which makes their upper limit at least 0.
int keptInRange(const char* what, int value, int low, int high, Notes& notes) {
    const int kept = std::clamp(value, low, high);
    if (kept != value) notes.push_back(formatLine("machine %s %d outside %d to %d, using %d", what, value, low, high, kept));
    return kept;
}

std::vector<int> intList(const std::string& text, const char* delimiters) {
    std::vector<int> values;
    for (const std::string& field : splitString(text, delimiters)) values.push_back(atoiText(field));
    return values;
}

// The first `count` values of a list; missing ones read as 0.
std::vector<int> intRow(const std::vector<std::string>& fields, size_t count) {
    std::vector<int> row(count, 0);
    for (size_t k = 0; k < count; ++k) row[k] = intField(fields, k);
    return row;
}

void readLines(const KorobkaTexts& texts, KorobkaConfig& config) {
    const std::vector<std::string> lineTexts = splitString(texts.lineText, "#");
    const int available = static_cast<int>(lineTexts.size());
    config.lines.clear();
    config.lineCount = std::max(texts.lines, 0);
    if (config.lineCount > available) {
        config.notes.push_back(formatLine("machine lines %d: only %d lines given", config.lineCount, available));
        config.lineCount = available;
    }
    for (int i = 0; i < config.lineCount; ++i) {
        std::vector<int> line = intRow(splitString(lineTexts[static_cast<size_t>(i)], ","),
                                       static_cast<size_t>(config.reelCount));
        // On a 3-row grid a row of 3 becomes 2, with a note. Whoever indexes the grid by these
        // rows relies on that, as GridEvaluation does.
        for (int& row : line) row = keptInRange("line row", row, 0, config.rowCount - 1, config.notes);
        config.lines.push_back(std::move(line));
    }
}

void readBets(const KorobkaTexts& texts, KorobkaConfig& config) {
    config.machineBets.clear();
    // "-" is the regular way to say that the machine has no bets of its own, so it leaves no note;
    // a text or number that yields no bet ends in the same -1 but is noted below.
    if (texts.betText == "-") {
        config.machineBetCount = -1;
        return;
    }
    const std::vector<std::string> fields = splitString(texts.betText, ",");
    // The negative number is raised to 0 before the cast, since it would otherwise become a huge
    // size_t. A number of 5 with the text "10,20,30" gives 3 bets.
    const size_t count = std::min(static_cast<size_t>(std::max(texts.betNumber, 0)), fields.size());
    for (size_t k = 0; k < count; ++k) config.machineBets.push_back(truncateToInt(strtodText(fields[k])));
    config.machineBetCount = static_cast<int>(count);
    if (count == 0) {
        config.notes.push_back(formatLine("machine bets \"%s\" give no bet, using the global ladder", texts.betText.c_str()));
        config.machineBetCount = -1;
    }
}

void readPays(const KorobkaTexts& texts, KorobkaConfig& config) {
    // One row more than the regular symbols, for the wild: 10 symbols give 11 rows. Rows missing
    // from the text are still added, filled with zeros, so minRun and pays share the same index.
    const size_t payRows = static_cast<size_t>(config.regularCount) + 1;
    config.minRun = intRow(splitString(texts.minRunText, "#"), payRows);
    const std::vector<std::string> rows = splitString(texts.paysText, "#");
    config.pays.clear();
    for (size_t r = 0; r < payRows; ++r) {
        config.pays.push_back(intRow(splitString(textField(rows, r), ","), static_cast<size_t>(config.reelCount)));
    }
}

void readPrizeLists(const KorobkaTexts& texts, KorobkaConfig& config) {
    const std::vector<std::string> first = splitString(texts.prizeTexts[0], ",");
    config.bonusListLength = static_cast<int>(first.size());
    // The first list sets the length for all three. If it has 6 entries, a second list of 10 is
    // cut to 6 and then padded with zeros to 8, while bonusListLength stays 6.
    const size_t kept = std::max(first.size(), kMinPrizeEntries);
    for (size_t k = 0; k < config.bonusGamePayTable.size(); ++k) {
        std::vector<int> list = intRow(splitString(texts.prizeTexts[k], ","), first.size());
        list.resize(kept, 0);
        config.bonusGamePayTable[k] = std::move(list);
    }
}

}  // namespace

void readKorobkaWeights(KorobkaConfig& config, const std::string& rnd, const std::string& rnd2, int gbShagRandom) {
    config.rndWeights = intList(rnd, "#");
    config.rndWeights2 = intList(rnd2, "#");
    config.gbShagRandom = gbShagRandom;
}

void readKorobkaLayout(KorobkaConfig& config, const KorobkaTexts& texts) {
    config.notes.clear();
    config.reelCount = keptInRange("reels", texts.reels, 1, kGridReels, config.notes);
    config.rowCount = keptInRange("rows", texts.rows, 1, kGridRows, config.notes);
    readLines(texts, config);
    readBets(texts, config);
    config.regularCount = keptInRange("symbols", texts.symbols, 0, kMaxRegularSymbols, config.notes);
    readPays(texts, config);
    config.scatterSpins = intRow(splitString(texts.scatterText, ","), 3);
    readPrizeLists(texts, config);
    config.scatterCoins = intList(texts.scatterCoinText, ",");
    // The list is only ever lengthened: three values gain two zeros, and a text with more than
    // five keeps them all.
    if (config.scatterCoins.size() < kScatterCounts) config.scatterCoins.resize(kScatterCounts, 0);
}
