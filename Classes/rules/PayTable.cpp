#include "rules/PayTable.h"

#include "rules/CoinMath.h"
#include "rules/SymbolCode.h"

namespace {

int64_t boostFactor(int boostKind) {
    switch (boostKind) {
        case 1:
            return 2;
        case 2:
            return 3;
        case 3:
            return 5;
        case 4:
            return 10;
        default:
            return 1;
    }
}

}  // namespace

LinePay payLine(const PayTable& table, const LineReading& left, const LineReading& right, bool wildOnLine,
                bool doublesWildLines, int64_t lineBet) {
    bool leftPays = table.qualifies(left);
    const bool rightQualifies = table.qualifies(right);
    if (leftPays && rightQualifies) {
        const int leftValue = table.value(table.payRow(left.firstSymbol), left.run);
        const int rightValue = table.value(table.payRow(right.firstSymbol), right.run);
        leftPays = leftValue >= rightValue;
    }
    LinePay result;
    const LineReading* paying = nullptr;
    if (leftPays) {
        paying = &left;
        result.direction = PayDirection::Left;
    } else if (rightQualifies) {
        paying = &right;
        result.direction = PayDirection::Right;
    } else {
        return result;
    }
    result.run = paying->run;
    // The table value times the line bet in 64 bits, so a large bet pays exactly instead of wrapping.
    result.pay = multiplyAmounts(table.value(table.payRow(paying->firstSymbol), paying->run), lineBet);
    if (doublesWildLines && wildOnLine && paying->firstSymbol != kWildCode) result.pay = multiplyAmounts(result.pay, 2);
    return result;
}

int64_t payLines(const PayTable& table, const std::vector<GridEvaluation::Line>& lines, bool doublesWildLines,
                 int64_t lineBet, std::vector<LinePay>& pays) {
    pays.resize(lines.size());
    int64_t sum = 0;
    for (size_t i = 0; i < lines.size(); ++i) {
        const GridEvaluation::Line& line = lines[i];
        pays[i] = payLine(table, line.left, line.right, line.wildOnLine, doublesWildLines, lineBet);
        sum = addAmounts(sum, pays[i].pay);
    }
    return sum;
}

// Whole coins in 64 bits throughout: the scatter pay is the entry times the total bet as an integer, not a
// float product truncated, so no coin of a large win is lost or wrapped.
int64_t spinWin(const SpinWinFacts& facts, const MachineGroup& group, const std::vector<int>& scatterCoins) {
    int64_t win = multiplyAmounts(facts.lineWins, boostFactor(facts.boostKind));
    if (group.paysScatters && facts.scatterCount >= 1) {
        win = addAmounts(win, multiplyAmounts(PayTable::entryOf(scatterCoins, facts.scatterCount - 1), facts.totalBet));
    }
    if (group.triplesFreeSpins && facts.freeSpinSession) win = multiplyAmounts(win, 3);
    return win;
}

Celebration celebrationFor(int64_t win, int64_t lineBet) {
    if (win >= multiplyAmounts(300, lineBet)) return Celebration::MegaWin;
    if (win >= multiplyAmounts(200, lineBet)) return Celebration::BigWin;
    return Celebration::None;
}
