/*
 * Turns random draws into flight paths, timings and sparkle spots; the only state that carries
 * over between calls is that of the `draw` stream. No statement takes more than one draw, because
 * C++ leaves the order of evaluating function arguments open. Moving a statement that draws
 * changes the values given to those after it.
 */
#include "rules/CelebrationPaths.h"

#include <algorithm>

#include "base/CNumber.h"

namespace {

constexpr int kSparkleDraws = 4;

// r mod the whole part of `spread`, at least 1.
double spreadOf(uint32_t r, double spread) {
    // A spread of 0.8 truncates to 0 and is raised to 1, so the result is then 0.
    const int modulus = std::max(1, truncateToInt(spread));
    return static_cast<double>(r % static_cast<uint32_t>(modulus));
}

// r as the C library's int sees it.
int32_t signedDraw(uint32_t r) { return static_cast<int32_t>(r); }

// Ten steps of a third of a second, from 1 to 4 seconds.
float turnPeriodOf(uint32_t r) { return static_cast<float>(1.0 + static_cast<double>(r % 10) / 3.0); }

PathPoint point(double x, double y) { return PathPoint{static_cast<float>(x), static_cast<float>(y)}; }

}  // namespace

float coinTurnDegrees(uint32_t r) {
    switch (r & 3) {
        case 0: return 360.0f;
        case 3: return 0.0f;
        default: return -360.0f;
    }
}

PieceFlight coinDrop(int index, int w, int h, const Draw& draw) {
    const double width = w;
    const double height = h;
    PieceFlight coin;
    // The coin ends at this same x, and both control points lie around it, so it sways on the way
    // down but lands below its start.
    const double x = spreadOf(draw(), width);
    coin.start = point(x, 1.05 * height);
    coin.animation = static_cast<int>(draw() & 3);
    coin.frameDelay = static_cast<float>(0.015 + static_cast<double>(draw() % 100) / 1000.0);
    coin.turnDegrees = coinTurnDegrees(draw());
    coin.turnPeriod = turnPeriodOf(draw());
    // The index staggers the rain: coin 200 waits 1 second plus up to 0.04.
    coin.startDelay = static_cast<float>(0.005 * index + static_cast<double>(draw() % 5) / 100.0);
    coin.duration = static_cast<float>(0.6 + static_cast<double>(draw() % 5) / 10.0);
    // Subtracting half the spread centres it: in a window 1000 wide the offset runs from -100 to
    // 99.
    const double x1 = x + spreadOf(draw(), 0.2 * width) - 0.1 * width;
    const double y1 = 0.6 * height + spreadOf(draw(), 0.1 * width) - 0.05 * width;
    coin.control1 = point(x1, y1);
    const double x2 = x + spreadOf(draw(), 0.2 * width) - 0.1 * width;
    const double y2 = 0.3 * height + spreadOf(draw(), 0.1 * width) - 0.05 * width;
    coin.control2 = point(x2, y2);
    coin.end = point(x, -70.0);
    return coin;
}

FountainThrow fountainThrow(int index, int w, int h, float s, int animations, const Draw& draw) {
    const double width = w;
    const double height = h;
    const double scale = s;
    // Even pieces get -1, which sends the second control point and the end to the right side.
    const double side = index % 2 == 0 ? -1.0 : 1.0;
    FountainThrow piece;
    piece.start = point(width / 2 + spreadOf(draw(), 0.1 * width) - 0.05 * width, -0.1 * height);
    // The random part of 0 to 0.9 is not multiplied by the global scale.
    piece.startScale = static_cast<float>(0.5 * scale + static_cast<double>(draw() % 10) / 10.0);
    // At least 1, so a count of zero animations cannot cause a remainder by zero.
    piece.animation = static_cast<int>(draw() % static_cast<uint32_t>(std::max(1, animations)));
    piece.frameDelay = static_cast<float>(0.012 + static_cast<double>(draw() % 30) / 1000.0);
    piece.turnDegrees = coinTurnDegrees(draw());
    piece.turnPeriod = turnPeriodOf(draw());
    piece.startDelay = static_cast<float>(index * fountainGap(index) + static_cast<double>(draw() % 5) / 100.0);
    piece.duration = static_cast<float>(1.1 + static_cast<double>(draw() % 5) / 10.0);
    const double x1 = width / 2 - side * spreadOf(draw(), 0.08 * width);
    const double y1 = spreadOf(draw(), 0.1 * height) - 0.05 * height + 0.2 * height;
    piece.control1 = point(x1, y1);
    const double x2 = spreadOf(draw(), 0.3 * width) - 0.15 * width + (side > 0 ? 0.26 : 0.74) * width;
    const double y2 = spreadOf(draw(), 0.4 * width) - 0.2 * width + 0.7 * height;
    piece.control2 = point(x2, y2);
    // The end lies just outside the window, 2 % past its side, and its drop is measured from the
    // second control point's height, so y2 must be settled first.
    piece.end = point((side > 0 ? -0.02 : 1.02) * width, y2 - spreadOf(draw(), 0.3 * width));
    piece.endScale = static_cast<float>(1.1 * scale + static_cast<double>(draw() % 10) / 10.0);
    return piece;
}

double fountainGap(int index) {
    if (index <= 0) return 0.009;
    if (index <= 21) return 0.018;
    if (index <= 241) return 0.009;
    // Carries on from 0.009 at index 241; index 251 gives 0.011.
    return 0.009 + 0.0002 * (index - 241);
}

std::vector<int> sparkleSpots(int count, const Draw& draw) {
    std::vector<int> spots;
    // No spot is -1, so the first sparkle is not redrawn.
    int previous = -1;
    for (int i = 0; i < count; ++i) {
        int spot = static_cast<int>(draw() % kSparkleSpots);
        // The counter starts at 1 for the draw already taken, which leaves at most three more. The
        // limit ends the loop even if the stream keeps repeating a value.
        for (int draws = 1; spot == previous && draws < kSparkleDraws; ++draws) {
            spot = static_cast<int>(draw() % kSparkleSpots);
        }
        spots.push_back(spot);
        previous = spot;
    }
    return spots;
}

MenuStarTurn menuStarTurn(const Draw& draw) {
    MenuStarTurn turn;
    turn.degrees = draw() % 2 == 1 ? 360.0f : -360.0f;
    // The signed remainder runs from -39 to 39, so the factor is -59 to 19 and the period 3.1 to
    // 10.9.
    turn.period = static_cast<float>(9.0 + 0.1 * (signedDraw(draw()) % 40 - 20));
    // Remainders of -4 to -1 become no delay; the others give 0 to 0.4 seconds.
    turn.popDelay = static_cast<float>(std::max(0.0, 0.1 * (signedDraw(draw()) % 5)));
    return turn;
}
