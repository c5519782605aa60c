/*
 * Computes the geometry of the payline drawings and decides each step of showing winning lines.
 * paylineDrawing splits the set text into lines and points and joins neighbouring points through
 * paylineSegment; stretches it cannot draw become notes. lineShowStep and idleCycleStep share the
 * search of nextWinningLine and keep no state: the caller passes the returned index into the next
 * call. lineWinSound works the same way with its nextIndex.
 */
#include "rules/Paylines.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "rules/ConfigText.h"
#include "rules/MachineCatalogue.h"

namespace {

// The game turns radians into degrees with this constant, not with pi.
constexpr double kHalfTurnRadians = 3.1415;
// A segment reaches this far beyond each of its points and is this thick.
constexpr float kSegmentOverhang = 2.0f;

constexpr const char* kOrdinaryLineSounds[] = {"Slots_line_win1.wav", "Slots_line_win2.wav", "Slots_line_win3.wav",
                                                "Slots_line_win4.wav"};
constexpr int kOrdinaryLineSoundCount = 4;
constexpr const char* kSecondSetLineSound = "Slots_line_win_2.wav";

bool lineWon(const std::vector<int>& left, const std::vector<int>& right, size_t line) {
    return (line < left.size() && left[line] > 0) || (line < right.size() && right[line] > 0);
}

std::vector<PaylinePoint> readPoints(const std::string& text) {
    std::vector<PaylinePoint> points;
    for (const std::string& point : splitString(text, " ")) {
        const std::vector<std::string> coordinates = splitString(point, ",");
        points.push_back(PaylinePoint{intField(coordinates, 0), intField(coordinates, 1)});
    }
    return points;
}

}  // namespace

std::optional<PaylineSegment> paylineSegment(PaylinePoint from, PaylinePoint to) {
    // Converting before subtracting keeps distant int coordinates from overflowing.
    const double dx = static_cast<double>(to.x) - from.x;
    const double dy = static_cast<double>(to.y) - from.y;
    if (dx == 0.0 && dy == 0.0) return std::nullopt;
    const double theta = std::numbers::pi / 2 - std::atan2(dy, dx);
    PaylineSegment segment;
    segment.from = from;
    // From (0,0) to (100,0) the width is 104 and the anchor 2/104, which puts the overhang before
    // the first point; theta is a quarter turn, so the rotation comes out near 0.003, not exactly
    // 0.
    segment.width = static_cast<float>(std::hypot(dx, dy)) + 2 * kSegmentOverhang;
    segment.anchorX = kSegmentOverhang / segment.width;
    segment.rotation = static_cast<float>(theta * 180.0 / kHalfTurnRadians - 90.0);
    return segment;
}

PaylineDrawing paylineDrawing(std::string_view set, int lineCount) {
    PaylineDrawing drawing;
    const std::vector<std::string> texts = splitString(set, "#");
    const size_t count = static_cast<size_t>(std::max(lineCount, 0));
    drawing.lines.resize(count);
    if (texts.size() < count) {
        drawing.notes.push_back(
            formatLine("\"line_setting\" draws %zu of %zu lines; the others stay empty", texts.size(), count));
    }
    for (size_t i = 0; i < count && i < texts.size(); ++i) {
        const std::vector<PaylinePoint> points = readPoints(texts[i]);
        if (points.size() < 2) {
            drawing.notes.push_back(formatLine("\"line_setting\" gives line %zu %zu point(s); it stays empty", i + 1,
                                               points.size()));
        }
        // Starts at the second point, so an empty or single-point line adds no segment. A
        // coinciding pair drops only its own stretch, and the rest of the line is still drawn.
        for (size_t k = 1; k < points.size(); ++k) {
            if (const std::optional<PaylineSegment> segment = paylineSegment(points[k - 1], points[k])) {
                drawing.lines[i].push_back(*segment);
            } else {
                drawing.notes.push_back(formatLine("\"line_setting\" line %zu: points %zu and %zu coincide; no segment",
                                                   i + 1, k, k + 1));
            }
        }
    }
    return drawing;
}

PaylinePlace paylinePlace(int w, int h, double posY) {
    return PaylinePlace{static_cast<float>(w / 2 - 0.613 * h), static_cast<float>(h * posY - 0.01 * h)};
}

std::optional<int> nextWinningLine(const std::vector<int>& left, const std::vector<int>& right, int from) {
    for (size_t line = static_cast<size_t>(std::max(from, 0)); line < left.size(); ++line) {
        if (lineWon(left, right, line)) return static_cast<int>(line);
    }
    return std::nullopt;
}

LineShowStep lineShowStep(const std::vector<int>& left, const std::vector<int>& right, int showIndex) {
    LineShowStep step;
    step.line = nextWinningLine(left, right, showIndex);
    step.showIndex = step.line ? *step.line + 1 : showIndex;
    return step;
}

IdleCycleStep idleCycleStep(const std::vector<int>& left, const std::vector<int>& right, int cycleIndex, bool busy) {
    IdleCycleStep step;
    step.cycleIndex = cycleIndex;
    step.line = nextWinningLine(left, right, cycleIndex);
    if (!step.line && !busy) {
        step.cycleIndex = 0;
        step.line = nextWinningLine(left, right, 0);
    }
    if (step.line) step.cycleIndex = *step.line + 1;
    return step;
}

std::vector<int> runReels(int length, bool fromRight, int reels) {
    std::vector<int> chosen;
    // The inner max keeps the upper bound from falling below 0, which std::clamp requires. A run
    // of 3 from the right on 5 reels gives 4, 3, 2.
    const int count = std::clamp(length, 0, std::max(reels, 0));
    for (int k = 0; k < count; ++k) chosen.push_back(fromRight ? reels - 1 - k : k);
    return chosen;
}

LineWinSound lineWinSound(const MachineGroup& group, int soundIndex) {
    // The index goes back unchanged here; for the other groups it wraps, so index 3 plays the
    // fourth sound and returns 0.
    if (group.anticipatesScatters) return LineWinSound{kSecondSetLineSound, soundIndex};
    const int index = std::clamp(soundIndex, 0, kOrdinaryLineSoundCount - 1);
    return LineWinSound{kOrdinaryLineSounds[index], (index + 1) % kOrdinaryLineSoundCount};
}

ShowEnd showEnd(bool freeSpinsWon, bool bonusWon, int scatterCount, const MachineGroup& group) {
    if (!freeSpinsWon && !bonusWon && (scatterCount <= 1 || !group.paysScatters)) return ShowEnd::Now;
    // The bonus takes precedence when free spins were won as well.
    return bonusWon ? ShowEnd::BonusHighlight : ShowEnd::ScatterHighlight;
}

std::string bonusMelody(int machine) {
    const MachineRow* row = machineRow(machine);
    return row ? row->bonusMelody : std::string{};
}
