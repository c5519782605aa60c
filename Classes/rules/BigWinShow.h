#pragma once

#include <optional>

// The win celebrations of a spin, played one after another, one every 5.5 s, when the end-of-spin sequence
// reaches its big-win step.

enum class CelebrationKind { FiveOfAKind, BigWin, MegaWin, BrilliantWin };

// The celebrations still to play.
struct CelebrationFlags {
    bool fiveOfAKind = false;
    bool bigWin = false;
    bool megaWin = false;
    bool brilliantWin = false;
};

// The first pending celebration in the order five of a kind, big win, mega win, brilliant win.
std::optional<CelebrationKind> nextCelebration(const CelebrationFlags& flags);
// The flags with that celebration played.
CelebrationFlags withoutCelebration(CelebrationFlags flags, CelebrationKind played);

struct CelebrationSounds {
    const char* jingle;
    const char* voice;
};

CelebrationSounds celebrationSounds(CelebrationKind kind);
// The big and mega wins count the spin's win up in their frame.
bool countsTheWin(CelebrationKind kind);
