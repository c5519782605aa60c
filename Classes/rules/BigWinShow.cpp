/*
 * Works as a queue held in four flags: the caller plays what nextCelebration returns, stores the
 * result of withoutCelebration and asks again until nothing is returned. Storing that result
 * matters, because the flags are passed by value and an unchanged set yields the same celebration
 * again.
 */
#include "rules/BigWinShow.h"

std::optional<CelebrationKind> nextCelebration(const CelebrationFlags& flags) {
    // The order of these tests is the playing order: with bigWin and megaWin set, the big win
    // comes first and the mega win on the next call.
    if (flags.fiveOfAKind) return CelebrationKind::FiveOfAKind;
    if (flags.bigWin) return CelebrationKind::BigWin;
    if (flags.megaWin) return CelebrationKind::MegaWin;
    if (flags.brilliantWin) return CelebrationKind::BrilliantWin;
    return std::nullopt;
}

CelebrationFlags withoutCelebration(CelebrationFlags flags, CelebrationKind played) {
    switch (played) {
        case CelebrationKind::FiveOfAKind: flags.fiveOfAKind = false; break;
        case CelebrationKind::BigWin: flags.bigWin = false; break;
        case CelebrationKind::MegaWin: flags.megaWin = false; break;
        case CelebrationKind::BrilliantWin: flags.brilliantWin = false; break;
    }
    return flags;
}

CelebrationSounds celebrationSounds(CelebrationKind kind) {
    switch (kind) {
        case CelebrationKind::FiveOfAKind: return {"wins_5_of_a_kind.wav", "wins_5_of_a_kind_voice.wav"};
        case CelebrationKind::BigWin: return {"wins_big_win.wav", "wins_big_win_voice.wav"};
        case CelebrationKind::MegaWin: return {"wins_mega_win.wav", "wins_mega_win_voice.wav"};
        case CelebrationKind::BrilliantWin: return {"wins_brilian_win.wav", "wins_brilian_win_voice.wav"};
    }
    return {"", ""};
}

bool countsTheWin(CelebrationKind kind) {
    return kind == CelebrationKind::BigWin || kind == CelebrationKind::MegaWin;
}
