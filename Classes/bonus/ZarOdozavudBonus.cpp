/*
 * Rolls one of four dice on plates and fades in a fruit on a win; the super game reuses the two
 * middle places. The sprites are made once, so resetObjects and showSuperObjects set their frames,
 * opacity and visibility again. A stored setting, read in onTurnOn, can fix the outcomes for one
 * bonus and is cleared in onEndGame.
 */
#include "bonus/ZarOdozavudBonus.h"

#include <string>
#include <vector>

#include "engine/Actions.h"
#include "shell/UserSettings.h"

namespace {

constexpr const char* kScriptedKey = "USER_SETTING_7";
// With the offsets 2, 3 and 4 a place stacks plate, fruit, die: 1, 2, 3 for the outer places and
// 3, 4, 5 for the middle ones.
constexpr std::array<int, 4> kDepth = {-1, 1, 1, -1};
constexpr std::array<gx::Vec2, 4> kPlates = {{{0.15f, 0.36f}, {0.32f, 0.17f}, {0.64f, 0.17f}, {0.83f, 0.36f}}};
constexpr std::array<const char*, 2> kFruits = {"Razodive_dazide_symbol_2.png", "Razodive_dazide_symbol_12.png"};
constexpr const char* kDieFrame = "Razodive_dazide_bonus_2_kubik_1.png";

std::vector<std::string> rollFrames() {
    std::vector<std::string> names;
    for (int face = 1; face <= 6; ++face)
        names.push_back("Razodive_dazide_bonus_2_kubik_" + std::to_string(face) + ".png");
    return names;
}

}  // namespace

BonusGameLayer* ZarOdozavudBonus::create() { return make<ZarOdozavudBonus>(); }

void ZarOdozavudBonus::buildObjects() {
    addBackground("Razodive_dazide_bonus_fon.png");
    for (size_t i = 0; i < 4; ++i) {
        plates[i] = addSprite(this, "Razodive_dazide_bonus_tarelka.png", kDepth[i] + 2, {});
        fruitSymbols[i] = addSprite(this, kFruits[0], kDepth[i] + 3, {});
        fruitSymbols[i]->setOpacity(0);
        dice[i] = addSprite(this, kDieFrame, kDepth[i] + 4, {});
    }
}

void ZarOdozavudBonus::resetObjects() {
    for (size_t i = 0; i < 4; ++i) {
        showFrame(dice[i], kDieFrame);
        showFrame(fruitSymbols[i], kFruits[static_cast<size_t>(rules.drawDecoration(2))]);
        fruitSymbols[i]->setOpacity(0);
        plates[i]->setPosition(kPlates[i].x * w, kPlates[i].y * h);
    }
    // Plate 0 gives the size for the whole row, and the plates must be placed before the dice are.
    const gx::Size plate = plates[0]->boundingBox().size;
    for (size_t i = 0; i < 4; ++i) {
        // The outer places take their height from plate 0, the middle ones from plate 1. On a
        // plate 200 by 100 the die sits 10 to the right and 45 up.
        const float y = plates[i == 0 || i == 3 ? 0 : 1]->getPosition().y + 0.45f * plate.height;
        const gx::Vec2 at{kPlates[i].x * w + 0.05f * plate.width, y};
        dice[i]->setPosition(at);
        fruitSymbols[i]->setPosition(at);
        for (gx::Sprite* part : {plates[i], fruitSymbols[i], dice[i]}) part->setVisible(true);
    }
}

// Kept in a member, so the outcomes of a bonus do not change if the setting does while it runs.
void ZarOdozavudBonus::onTurnOn() { isScripted = UserSettings::shared()->getBoolForKey(kScriptedKey); }

// A scripted bonus wins its regular picks and loses the super game; an empty optional forces
// nothing.
std::optional<bool> ZarOdozavudBonus::forcedRegular() const {
    return isScripted ? std::optional<bool>(true) : std::nullopt;
}

std::optional<bool> ZarOdozavudBonus::forcedSuper() const {
    return isScripted ? std::optional<bool>(false) : std::nullopt;
}

// The die rolls from the next frame on while the pop-up and the fruit show at once.
void ZarOdozavudBonus::roll(size_t die, int shown, bool won, const char* winSound) {
    dice[die]->runAction(gx::Sequence::create(gx::DelayTime::create(0.0), frames(rollFrames(), 0.16f)));
    showViborValue(shown, dice[die], {0.0f, 0.6f * dice[die]->boundingBox().size.height}, 50 * s);
    playSound(won ? winSound : rules.def().failSound);
    // The fruit lies under the die at opacity 0, so a loss needs no step to hide it.
    if (won) fruitSymbols[die]->runAction(gx::FadeIn::create(0.3));
}

void ZarOdozavudBonus::revealRegular(int i, const PickResult& result) {
    roll(static_cast<size_t>(i), result.shown, result.won, rules.def().winSound);
}

void ZarOdozavudBonus::revealSuper(int k, const PickResult& result) {
    // Super choices 0 and 1 are dice 1 and 2, the pair left visible by showSuperObjects.
    roll(static_cast<size_t>(k + 1), result.shown, result.won, rules.def().superWinSound);
}

void ZarOdozavudBonus::showSuperObjects() {
    for (size_t i = 0; i < 4; ++i) {
        showFrame(dice[i], kDieFrame);
        showFrame(fruitSymbols[i], "Razodive_dazide_symbol_9.png");
        // Regular wins left their fruits faded in; without this the super prize would show before
        // the pick.
        fruitSymbols[i]->setOpacity(0);
        const bool middle = i == 1 || i == 2;
        for (gx::Sprite* part : {plates[i], fruitSymbols[i], dice[i]}) part->setVisible(middle);
    }
}

// The bonus's own save came before; the setting is written to the file here, so a crash under the result
// window cannot replay the scripted bonus.
void ZarOdozavudBonus::onEndGame() {
    UserSettings* settings = UserSettings::shared();
    // Cleared whether or not this bonus was scripted; isScripted keeps its value until the next
    // onTurnOn.
    settings->setBoolForKey(kScriptedKey, false);
    settings->flush();
}
