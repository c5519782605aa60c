/*
 * Gives the pick game of EightEntryBonus a row of four characters, one for each stage, who react
 * to the picks. The stage number chooses which of them is lit and which answers an envelope, while
 * in the super game all four are lit and answer together. A character's state lives only in its
 * sprite's frame and colour, so the re-arm and super-start hooks have to reset both.
 */
#include "bonus/DoruzBonus.h"

#include <string>

namespace {

constexpr std::array<const char*, 4> kCharacters = {"mugig", "telka", "starik", "man"};
// Across from the middle, in window heights, left to right: the characters of stages 0 to 3.
constexpr std::array<float, 4> kCharacterX = {-0.35f, -0.128f, 0.12f, 0.35f};
// The looks are the numbers in the frame names: characterFrame(1, kWon) gives
// bonus_doruz_pr_telka_3.png.
constexpr int kAtRest = 1;
constexpr int kLost = 2;
constexpr int kWon = 3;
constexpr gx::Color3B kLit{255, 255, 255};
constexpr gx::Color3B kUnlit{150, 150, 150};

std::string characterFrame(size_t character, int look) {
    return "bonus_doruz_pr_" + std::string(kCharacters[character]) + "_" + std::to_string(look) + ".png";
}

}  // namespace

BonusGameLayer* DoruzBonus::create() { return make<DoruzBonus>(); }

DoruzBonus::DoruzBonus() : EightEntryBonus(20, kUsualPopups) {}

void DoruzBonus::buildFixedSprites() {
    addCentredBackground("bonus_doruz_fon.png");
    for (size_t c = 0; c < characters.size(); ++c) {
        characters[c] = addSprite(this, characterFrame(c, kAtRest), 1, {w / 2 + kCharacterX[c] * h, 0.575f * h});
        characters[c]->setAnchorPoint({0.5f, 0.0f});
    }
}

gx::Sprite* DoruzBonus::makeRegular(int i) {
    return addObject("bonus_doruz_konvert.PNG", {0.5f, 0.0f},
                     {0.22f * w + 0.2f * w * static_cast<float>(i), 0.035f * w});
}

gx::Sprite* DoruzBonus::makeSuper(int k) {
    return addObject("bonus_doruz_busi_3.PNG", {0.5f, 0.0f}, {0.3f * w + 0.4f * w * static_cast<float>(k), 0.035f * w});
}

// The stage's character answers the pick; a lost envelope goes.
void DoruzBonus::showRegularPick(int i, bool won) {
    if (won) {
        showFrame(regular(i), "bonus_doruz_money.PNG");
    } else {
        regular(i)->setVisible(false);
    }
    showCharacter(static_cast<size_t>(rules.stade), won ? kWon : kLost);
}

void DoruzBonus::showSuperPick(int k, bool won) {
    showCharacters(won ? kWon : kLost);
    showFrame(superSprite(k), won ? "bonus_doruz_busi_2.PNG" : "bonus_doruz_busi_1.PNG");
}

void DoruzBonus::playRegularSound(bool won) {
    // Plays the box sound in addition to the base class's own sound for the result, not in place
    // of it.
    playSound("Doruz_bonus_box.wav");
    EightEntryBonus::playRegularSound(won);
}

// The stage's character is lit, the others dimmed; a new bonus starts with all at rest.
void DoruzBonus::onRearm() {
    // At later stages the frames are left alone, so characters who have answered keep their won or
    // lost look, only dimmed.
    if (rules.stade == 0) showCharacters(kAtRest);
    for (size_t c = 0; c < characters.size(); ++c) {
        characters[c]->setColor(static_cast<int>(c) == rules.stade ? kLit : kUnlit);
    }
}

void DoruzBonus::onSuperStart() {
    // Clears the looks left from the stages and the dimming, since no single character is in turn
    // now.
    showCharacters(kAtRest);
    for (gx::Sprite* character : characters) character->setColor(kLit);
}

void DoruzBonus::showCharacters(int look) {
    for (size_t c = 0; c < characters.size(); ++c) showCharacter(c, look);
}

void DoruzBonus::showCharacter(size_t character, int look) {
    // The stage number comes in as an index, so one past the last character is ignored instead of
    // reading beyond the array.
    if (character >= characters.size()) return;
    showFrame(characters[character], characterFrame(character, look));
}
