#pragma once

#include <cstdint>
#include <string>
#include <vector>

// What the windows of machine play show and decide, free of the engine.

// The lobby position whose machine a level-up to `level` opens: the first position in lobby order (of the
// first `lobbyCount`) whose unlock level is `level`; -1 when none is. A coming-soon position's level is
// never a player's.
int newMachinePosition(const std::vector<int>& lobbyLevels, int lobbyCount, int level);

// The coins of a bonus game: its points times the total bet, exact in 64 bits (saturating at the ends of the
// range), the amount the bonus game credited.
int64_t bonusGameTotal(int points, int64_t totalBet);
// The result window's sum line, "points x bet = total": "12 x 100 = 1200".
std::string bonusSumText(int points, int64_t totalBet);

// An amount label and the coin at its right edge, centred as one group on the label's position: the anchor
// x the label takes, from the label's width and the coin's (the coin's anchor x is -0.2, so the group ends
// 1.2 coin widths after the label). A label without width keeps its centre.
float centredAmountAnchorX(float amountWidth, float coinWidth);
