#include "shell/ParseManagerPlus.h"

#include "engine/Log.h"
#include "shell/ConfigText.h"
#include "shell/SM.h"
#include "shell/UserSettings.h"

ParseManagerPlus* ParseManagerPlus::create() { return make<ParseManagerPlus>(); }

ParseManagerPlus::~ParseManagerPlus() { SM::forget(this); }

void ParseManagerPlus::openGame(std::string number, std::string level, int kol, std::string reklama,
                                std::string stavka, std::string inApp, int /*unused*/, std::string balance) {
    GameConfigTexts texts;
    texts.lobbyNumbers = std::move(number);
    texts.lobbyLevels = std::move(level);
    texts.lobbyCount = kol;
    texts.promo = std::move(reklama);
    texts.ladder = std::move(stavka);
    texts.catalogue = std::move(inApp);
    texts.schedule = std::move(balance);
    global = parseGameConfig(texts);
    mayRequestInApp = true;
}

void ParseManagerPlus::openKorobka(int number) {
    UserSettings* settings = UserSettings::shared();
    auto text = [&](const char* base) { return settings->getStringForKey(machineSettingKey(number, base)); };
    auto integer = [&](const char* base) { return settings->getIntegerForKey(machineSettingKey(number, base)); };
    openKorobkaRnd(text("setting_rnd"), text("setting_rnd_2"), integer("GB_shag_random"));
    otvetOpenPlus(integer("stolbci_setting"), integer("stroki_setting"), integer("kol_vo_line"), text("set_line_all"),
                  integer("stavka_number"), text("stavka_array"), integer("kol_vo_symbol"),
                  text("win_set_symbol_array"), text("symbol_win_array"), text("setting_array_scatter"),
                  text("BonusGame3Symbol"), text("BonusGame4Symbol"), text("BonusGame5Symbol"),
                  text("Scatter_symbol_coin"));
}

void ParseManagerPlus::openKorobkaRnd(std::string rnd, std::string rnd2, int gbShag) {
    readKorobkaWeights(machine, rnd, rnd2, gbShag);
}

void ParseManagerPlus::otvetOpenPlus(int reels, int rows, int lineCount, std::string lineText, int betNumber,
                                     std::string betText, int symbols, std::string minRunText, std::string paysText,
                                     std::string scatterText, std::string bonus3, std::string bonus4,
                                     std::string bonus5, std::string scatterCoinText) {
    KorobkaTexts texts;
    texts.reels = reels;
    texts.rows = rows;
    texts.lines = lineCount;
    texts.lineText = std::move(lineText);
    texts.betNumber = betNumber;
    texts.betText = std::move(betText);
    texts.symbols = symbols;
    texts.minRunText = std::move(minRunText);
    texts.paysText = std::move(paysText);
    texts.scatterText = std::move(scatterText);
    texts.prizeTexts = {std::move(bonus3), std::move(bonus4), std::move(bonus5)};
    texts.scatterCoinText = std::move(scatterCoinText);
    readKorobkaLayout(machine, texts);
}

void ParseManagerPlus::closeKorobka() { machine = KorobkaConfig{}; }

int ParseManagerPlus::catalogueIndex(const std::string& id) const {
    for (size_t k = 0; k < global.inAppIds.size(); ++k) {
        gx::log("inApp %s ? %s", id.c_str(), global.inAppIds[k].c_str());
        if (global.inAppIds[k] == id) return static_cast<int>(k);
    }
    return -1;
}

int64_t ParseManagerPlus::getMoneyInApp(const std::string& id) const {
    const int index = catalogueIndex(id);
    return index < 0 ? 0 : global.inAppCoins[static_cast<size_t>(index)];
}

int64_t ParseManagerPlus::getStatusInApp(const std::string& id) const {
    const int index = catalogueIndex(id);
    return index < 0 ? 0 : global.inAppPoints[static_cast<size_t>(index)];
}

std::string ParseManagerPlus::getPriceInApp(const std::string& id) const {
    return priceInList(UserSettings::shared()->getStringForKey("ALL_inAppSettingsPrice"), id);
}
