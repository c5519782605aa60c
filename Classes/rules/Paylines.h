#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "rules/MachineGroup.h"
#include "rules/Notes.h"

// The machine's paylines: how each is drawn from the package's "line_setting", and the decisions of the
// winning-line show and of the idle cycle that shows the winning lines one after another.

// A point of a payline's drawing, in the coordinates of the line's own node.
struct PaylinePoint {
    int x = 0;
    int y = 0;
    bool operator==(const PaylinePoint&) const = default;
};

// One stretch between two points of a payline: a nine-slice of the line's frame `width` by 6, anchored at
// (anchorX, 0.5) on `from` so that it reaches 2 units beyond both points, turned clockwise by `rotation`
// degrees.
struct PaylineSegment {
    PaylinePoint from;
    float width = 0.0f;
    float anchorX = 0.0f;
    float rotation = 0.0f;
};

// The stretch from `from` to `to`; nothing for two equal points, which have no direction. The rotation is
// theta * 180 / 3.1415 - 90, theta being the signed angle from (0, -1) to from - to: for a stretch drawn
// from left to right (and for an upright one) that is the angle between the two vectors, and a stretch drawn
// from right to left points to the left instead of being mirrored.
std::optional<PaylineSegment> paylineSegment(PaylinePoint from, PaylinePoint to);

struct PaylineDrawing {
    // Exactly lineCount lines, line 1 first; a line the text lacks, or one of a single point, has no segment.
    std::vector<std::vector<PaylineSegment>> lines;
    Notes notes;
};

// The drawing of every line from the "set" text: lines separated by "#", points by " ", each point "x,y" read
// as C integers; empty pieces are skipped.
PaylineDrawing paylineDrawing(std::string_view set, int lineCount);

// Where the node of a line stands on a window w by h, its "pos_y_<n>" value being posY: 0.613 heights left of
// the middle, posY heights less 0.01 up.
struct PaylinePlace {
    float x = 0.0f;
    float y = 0.0f;
};
PaylinePlace paylinePlace(int w, int h, double posY);

// The first line from `from` on that paid from the left or from the right; nothing when none did.
// left and right hold the paying run lengths per line.
std::optional<int> nextWinningLine(const std::vector<int>& left, const std::vector<int>& right, int from);

// One step of the winning-line show: the line it shows and where the next step looks. The show runs once from
// line 0 up, every winning line in turn, and ends at the last one.
struct LineShowStep {
    std::optional<int> line;
    int showIndex = 0;
};
LineShowStep lineShowStep(const std::vector<int>& left, const std::vector<int>& right, int showIndex);

// One step of the idle cycle: the winning line it shows and where the next step looks. The search runs from
// cycleIndex up; at the last line it starts over at line 0 unless a spin runs, and it looks at every line at
// most once more, so a spin that won nothing ends it.
struct IdleCycleStep {
    std::optional<int> line;
    int cycleIndex = 0;
};
IdleCycleStep idleCycleStep(const std::vector<int>& left, const std::vector<int>& right, int cycleIndex, bool busy);

// The reels of a paying run of `length` in the order they light up: from the left reels 0 to length - 1, from
// the right reels R - 1 down to R - length; never more than the R reels.
std::vector<int> runReels(int length, bool fromRight, int reels);

// The sound of the show's next line: the second sound set has one for every line; the others climb through
// four sounds and start again after the fourth.
struct LineWinSound {
    std::string name;
    int nextIndex = 0;
};
LineWinSound lineWinSound(const MachineGroup& group, int soundIndex);

// What follows the show's last winning line.
enum class ShowEnd {
    // The end-of-spin sequence goes on at once.
    Now,
    // The bonus cells light up and the bonus melody plays; the sequence goes on 3 s later.
    BonusHighlight,
    // The scatter cells light up with the machine's scatter sound; the sequence goes on 3 s later.
    ScatterHighlight,
};
// A spin that won free spins or the bonus game always highlights its marked cells; on the machines that pay
// scatters two or more scatters are highlighted even without a prize.
ShowEnd showEnd(bool freeSpinsWon, bool bonusWon, int scatterCount, const MachineGroup& group);

// The melody that the bonus symbols' highlight plays on `machine`; empty when the machine has none.
std::string bonusMelody(int machine);
