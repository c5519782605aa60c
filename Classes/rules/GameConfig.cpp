/*
 * Splits the back end's delimited texts into the tables of a GameConfig. parseGameConfig starts
 * from an empty config and passes it through five readers; each reads its own text and appends to
 * its own lists, so their order only decides the order of the notes. The readers count on those
 * lists being empty at the start. priceInList and parseShopRows work on their own texts and share
 * no state with the rest.
 */
#include "rules/GameConfig.h"

#include "rules/ConfigText.h"

namespace {

void readLobby(const GameConfigTexts& texts, GameConfig& config) {
    const std::vector<std::string> numbers = splitString(texts.lobbyNumbers, "#");
    const std::vector<std::string> levels = splitString(texts.lobbyLevels, "#");
    const int available = static_cast<int>(numbers.size());
    config.lobbyCount = texts.lobbyCount < 0 ? 0 : texts.lobbyCount;
    // Only the numbers bound the count, not the levels: with 12 asked for and 10 numbers given, 10
    // positions remain. The note is written first because it reports the count before it is
    // lowered.
    if (config.lobbyCount > available) {
        config.notes.push_back(formatLine("ALL_set_kol %d: only %d machine numbers given", config.lobbyCount, available));
        config.lobbyCount = available;
    }
    for (int k = 0; k < config.lobbyCount; ++k) {
        config.lobbyNumbers.push_back(intField(numbers, static_cast<size_t>(k)));
        config.lobbyLevels.push_back(intField(levels, static_cast<size_t>(k)));
    }
}

void readSchedule(const std::string& text, GameConfig& config) {
    for (const std::string& pair : splitString(text, "/")) {
        const std::vector<std::string> fields = splitString(pair, ",");
        const int choice = intField(fields, 0);
        const int count = intField(fields, 1);
        // The pair "1,3" adds 1, 1, 1. The cap is tested before each append, so even a huge count
        // stops at the cap and the remaining pairs are dropped; a cycle of exactly the cap's
        // length passes without a note.
        for (int k = 0; k < count; ++k) {
            if (config.scheduleSize == kMaxScheduleSize) {
                config.notes.push_back(formatLine("ALL_set_balance: schedule cut at %d spins", kMaxScheduleSize));
                return;
            }
            config.schedule.push_back(choice);
            ++config.scheduleSize;
        }
    }
}

void readLadder(const std::string& text, GameConfig& config) {
    for (const std::string& entry : splitString(text, ",")) {
        const std::vector<std::string> fields = splitString(entry, "#");
        config.ladderBets.push_back(truncateToInt(strtodText(textField(fields, 0))));
        config.ladderLevels.push_back(intField(fields, 1));
    }
    config.ladderCount = static_cast<int>(config.ladderBets.size());
}

// The id list and the type list stand on either side of "%" and are matched by index: "7#9%1"
// gives ids 7 and 9 with types 1 and 0. Types beyond the last id are ignored.
void readPromo(const std::string& text, GameConfig& config) {
    const std::vector<std::string> lists = splitString(text, "%");
    if (lists.empty()) return;
    const std::vector<std::string> ids = splitString(lists[0], "#");
    const std::vector<std::string> types = splitString(textField(lists, 1), "#");
    for (size_t k = 0; k < ids.size(); ++k) {
        config.promoIds.push_back(atoiText(ids[k]));
        config.promoTypes.push_back(intField(types, k));
    }
}

// Each product adds one entry to all four lists, even when fields are missing, so one index serves
// all of them.
void readCatalogue(const std::string& text, GameConfig& config) {
    for (const std::string& product : splitString(text, "%")) {
        const std::vector<std::string> fields = splitString(product, "#");
        config.inAppIds.push_back(textField(fields, 0));
        config.inAppCoins.push_back(longField(fields, 1));
        config.inAppPoints.push_back(longField(fields, 2));
        config.inAppPrices.push_back(textField(fields, 3));
    }
    config.inAppCount = static_cast<int>(config.inAppIds.size());
}

}  // namespace

GameConfig parseGameConfig(const GameConfigTexts& texts) {
    GameConfig config;
    readLobby(texts, config);
    readSchedule(texts.schedule, config);
    readLadder(texts.ladder, config);
    readPromo(texts.promo, config);
    readCatalogue(texts.catalogue, config);
    return config;
}

std::string priceInList(const std::string& priceList, const std::string& id) {
    for (const std::string& entry : splitString(priceList, "%")) {
        const std::vector<std::string> fields = splitString(entry, "#");
        if (fields.size() >= 2 && fields[0] == id) return fields[1];
    }
    return "0";
}

ShopRows parseShopRows(const std::string& inap, const std::string& free) {
    const std::vector<std::string> ids = splitString(inap, "#");
    const std::vector<std::string> percents = splitString(free, "#");
    ShopRows rows;
    // The loop runs over the fixed rows rather than the entries of the texts, so a seventh entry
    // is ignored.
    for (size_t k = 0; k < ShopRows::kRows; ++k) {
        rows.productIds[k] = textField(ids, k);
        rows.percents[k] = intField(percents, k);
    }
    return rows;
}
