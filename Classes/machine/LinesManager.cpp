#include "machine/LinesManager.h"

#include <algorithm>

#include "machine/SlotsGame.h"
#include "shell/SM.h"

LinesManager* LinesManager::create() { return make<LinesManager>(); }

LinesManager::~LinesManager() { SM::forget(this); }

void LinesManager::initWinLengths(int lineCount) {
    const size_t count = static_cast<size_t>(std::max(lineCount, 0));
    leftWinLength.assign(count, 0);
    rightWinLength.assign(count, 0);
}

void LinesManager::setLines(int) {}

void LinesManager::stopStartVisibleLine() {}

void LinesManager::otobLines() {
    if (slots) slots->stopGameEffect();
}

void LinesManager::otobLinesSTOP() {}

void LinesManager::stopVisibleLine() {}

void LinesManager::animSymbolSelvintor() {}

void LinesManager::clearWinLengths() {
    std::fill(leftWinLength.begin(), leftWinLength.end(), 0);
    std::fill(rightWinLength.begin(), rightWinLength.end(), 0);
}
