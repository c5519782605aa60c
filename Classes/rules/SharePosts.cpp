/*
 * Builds the share posts, with Russian text and an English title, writing the level or spin count
 * as plain digits.
 */
#include "rules/SharePosts.h"

SharePost levelUpPost(int level) { return {"Я только что достиг уровня " + std::to_string(level) + "!", "Level Up"}; }

SharePost freeSpinsPost(int freeSpinsWon) {
    return {"Я выиграл " + std::to_string(freeSpinsWon) + " бесплатных вращений!", "Free spins"};
}

SharePost bonusGamePost() { return {"Я выиграл в бонус игре!", "Bonus"}; }
