#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/Geometry.h"
#include "support/MachineTest.h"
#include "rules/SymbolCode.h"

namespace machine_test {

using Row = std::array<int, kMaxReels>;
// A grid as the player reads it, the top row first.
inline SymbolGrid fromTop(const Row& top, const Row& middle, const Row& bottom) {
    return SymbolGrid{bottom, middle, top};
}

// No two neighbouring reels share a symbol: no line pays.
inline const SymbolGrid kNothing = fromTop({2, 5, 7, 3, 5}, {8, 4, 9, 2, 7}, {1, 3, 6, 1, 4});
// With the factory line table exactly lines 2 (four 3s from the left, top row), 7 (three 5s from the left)
// and 11 (three 6s from the right) win; symbols 2 to 6 need runs of 3 on machines 1 and 5 alike.
inline const SymbolGrid kLines2711 = fromTop({3, 3, 3, 3, 2}, {5, 6, 6, 4, 6}, {4, 5, 5, 6, 4});
// kNothing with three scatters, or three bonus symbols, in the middle row.
inline const SymbolGrid kThreeScatters =
    fromTop({2, 5, 7, 3, 5}, {kScatterCode, 4, kScatterCode, 2, kScatterCode}, {1, 3, 6, 1, 4});
inline const SymbolGrid kThreeBonusSymbols =
    fromTop({2, 5, 7, 3, 5}, {kBonusCode, 4, kBonusCode, 2, kBonusCode}, {1, 3, 6, 1, 4});

// When a reel was let go, landed and came to rest after its bounce, in frames after the spin's start.
struct ReelTimes {
    int released = -1;
    int landed = -1;
    int rested = -1;
};

// One sound call with the frame on which it came, counted from the fixture's start.
struct HeardSound {
    int frame = 0;
    std::string line;
};

// A launched game on the package's own files (frames, animations, sounds) whose machines open as the root
// layer opens them, with the scripted start over; frames are stepped at 1/60 s and counted, and every sound
// call is kept with its frame.
class ReelsTest : public MachineTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Opens machine `number` on a window of the given size.
    void open(int number, float width = 1024.0f, float height = 768.0f);
    // Sets a key of machine `number` before it opens, as a pushed configuration would.
    void setMachineKey(int number, const char* base, const std::string& value);
    // The machine's weight tables without scatters and bonus symbols, so its spins win neither.
    void withoutScattersOrBonus(int number);

    void step(int count = 1);
    // Steps frames until the spin and its end-of-spin sequence are over; false when a minute does not do.
    bool runUntilIdle();
    // The same through the windows the sequence waits for: each, as it comes, is answered as a player who
    // plays on answers it, with its "ok" button where it has one and its "close" button elsewhere, and a bonus
    // game is played by picking the first object still open; false when five minutes do not do.
    bool runUntilIdleAnsweringWindows();
    // A tap at `point` in window space, queued for the next frame.
    static void tapAt(gx::Vec2 point);
    // The spin button's paid spin with its outcome fixed, as if the generator had drawn `grid`.
    void spinWith(const SymbolGrid& grid);
    // Steps frames from a spin's start until every reel is at rest; `beforeFrame` runs before each frame with
    // the frames gone since the start.
    std::array<ReelTimes, kMaxReels> reelTimes(const std::function<void(int)>& beforeFrame = {});
    bool reelAtRest(int reel) const;
    // Every reel shows the credited grid: its lowest sprites, bottom up, are its landed cells, stand at their
    // rows' heights, show the grid's codes and their frames.
    void expectLandedGrid() const;

    // The sound calls `call` ("playEffect", "playBackgroundMusic") whose line names `file` (and "loop=1" for a
    // loop), from frame `from` on.
    std::vector<HeardSound> heard(const std::string& call, const std::string& file, int from = 0) const;
    // The sound calls that are exactly `line`.
    int callsOf(const std::string& line) const;
    int logsContaining(const std::string& text) const;

    int frame = 0;
    std::vector<HeardSound> sounds;
};

}  // namespace machine_test
