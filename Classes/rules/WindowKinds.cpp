/*
 * Holds the windows' fixed properties in constant tables and answers questions about them by index
 * or by range. A kind leads to its row, whose z-order then gives the touch tiers and whose frame
 * style gives the lamp frame's measures and whether a close button can be drawn. Nothing here
 * changes at run time, so the pointers and references handed out stay valid for the whole run.
 */
#include "rules/WindowKinds.h"

#include <cassert>
#include <cstddef>
#include <iterator>

namespace {

constexpr TouchTiers kLowTier{-2000, -2200};
constexpr TouchTiers kHighTier{-9000, -10000};

// Entry 0 is style 1, so the order of these rows is the style number less one.
constexpr LampFrameStyle kLampFrames[] = {
    {710.0f, 516.0f, "lamparamka_w1355_1.png", "lampa_w_2", "lamparamka_h1150_1.png", "lampa_h_2", 4.0f, false},
    {480.0f, 620.0f, "lamparamka_w821_1.png", "lampa_w_1", "lamparamka_h1150_1.png", "lampa_h_1", 0.0f, true},
    {710.0f, 360.0f, "lamparamka_w821_1.png", "lampa_w_2", "lamparamka_h1150_1.png", "lampa_h_3", 2.0f, false},
    {710.0f, 610.0f, "lamparamka_w821_1.png", "lampa_w_2", "lamparamka_h1150_1.png", "lampa_h_1", 2.0f, false},
};

using enum WindowKind;
using Close = CloseHandler;

// In the order of WindowKind.
constexpr WindowKindRow kKinds[] = {
    {Settings, "Settings", kWindowZ, 4, Close::CloseOkno, true},
    {NoConnect, "NoConnect", kNoConnectNoticeZ, 3, Close::None, true},
    {DangerVersion, "DangerVersion", kUpdateNoticeZ, 3, Close::None, true},
    {ComingSoon, "ComingSoon", kWindowZ, 3, Close::CloseOkno, false},
    {ConnectToFacebook, "ConnectToFacebook", kWindowZ, 1, Close::ConnectToFacebook1, true},
    {WelcomeToFacebook, "WelcomeToFacebook", kWindowZ, 1, Close::CloseOkno, true},
    {DangerLogFacebook, "DangerLogFacebook", kGameCentreNoticeZ, 3, Close::DangerLogFacebookTrue, true},
    {DangerGameCentr, "DangerGameCentr", kUpdateNoticeZ, 3, Close::DangerGameCentr, true},
    {DangerGameCentrLeaderBord, "DangerGameCentrLeaderBord", kUpdateNoticeZ, 3, Close::CloseOkno, true},
    {BonusShare, "BonusShare", kWindowZ, 1, Close::WinBonus, false},
    {PrinGift, "PrinGift", kWheelWindowZ, 4, Close::CollectGift, false},
    {SendGiftSpisok, "SendGiftSpisok", kWheelWindowZ, 4, Close::CloseOkno, false},
    {OtpGift, "OtpGift", kWheelWindowZ, 4, Close::CloseOkno, false},
    {ScatterStart, "ScatterStart", kWindowZ, 6, Close::None, true},
    {ScatterWin, "ScatterWin", kWindowZ, 4, Close::WinScatterShare2, true},
    {BonusGameStart, "BonusGameStart", kWindowZ, 2, Close::None, true},
    {BonusWin, "BonusWin", kWindowZ, 1, Close::None, true},
    {LevelUp, "LevelUp", kWindowZ, 2, Close::OknoLevelUp, true},
    // The level-up window before it left the input off.
    {LevelOpenKorobka, "LevelOpenKorobka", kWindowZ, 2, Close::LevelOpenKorobka2, false},
    {NeedGold, "NeedGold", kWindowZ, 1, Close::CloseNeedGold, true},
    {ExitScatter, "ExitScatter", kWindowZ, 3, Close::ExitScatter2, false},
    {CollectMegaBonus, "CollectMegaBonus", kWheelWindowZ, kWheelFrameStyle, Close::MegaBonus, false},
};
// Only the number of rows is checked here; two rows in the wrong order pass, and the assert in
// windowKind catches them.
static_assert(std::size(kKinds) == static_cast<size_t>(WindowKind::Count), "a row for every window kind");

}  // namespace

// For example, z 51 stays in the low tier, while 61 and 62 take the high one.
TouchTiers touchTiersForZ(int z) { return z >= kUpdateNoticeZ ? kHighTier : kLowTier; }

// Tells only what the frame allows: NoConnect has style 3, which passes here, yet its row names no
// close handler.
bool styleHasCloseButton(int style) { return style >= kTiledFrameStyle && style <= kWheelFrameStyle; }

const LampFrameStyle* lampFrameStyle(int style) {
    // Checked before the subtraction below, so style 0 cannot become index -1; style 4 reads the
    // last entry, index 3.
    if (style < 1 || style > static_cast<int>(std::size(kLampFrames))) return nullptr;
    return &kLampFrames[style - 1];
}

const WindowKindRow& windowKind(WindowKind kind) {
    const auto index = static_cast<size_t>(kind);
    // The kind must be a real one, not Count; the second half proves that the row at this index
    // belongs to the kind asked for.
    assert(index < std::size(kKinds) && kKinds[index].kind == kind);
    return kKinds[index];
}
