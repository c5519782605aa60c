#pragma once

// The modal windows' kinds as data: where each stands on the root layer, which frame it draws, which
// handler its close button calls and whether it switches the game's input off; the touch tiers that follow
// from the z-order; the frame styles' measures.

// The window kind marker of the prize wheel; every other window is 0.
constexpr int kPrizeWheelKind = 1;

// Root-layer z-orders of the windows.
constexpr int kWheelWindowZ = 46;
constexpr int kWindowZ = 50;
constexpr int kGameCentreNoticeZ = 51;
constexpr int kUpdateNoticeZ = 61;
constexpr int kNoConnectNoticeZ = 62;

// Touch priorities (more negative is asked first): the window's own layer, which claims every touch that
// reaches it, and its close button.
struct TouchTiers {
    int window = 0;
    int closeButton = 0;
    bool operator==(const TouchTiers&) const = default;
};

// The notices over the whole game (z 61 and above) take the high tier, above the loading overlays' wait
// spinner and every other window's buttons, so nothing under them stays live; every other window the low
// tier, whose buttons sit just above the window layers.
TouchTiers touchTiersForZ(int z);

// Content buttons sit at kWindowButtonPriority, except the no-connection notice's OK and the update
// notice's button, which stand above the high tier.
constexpr int kWindowButtonPriority = -2200;
constexpr int kNoConnectOkPriority = -11000;
constexpr int kUpdateButtonPriority = -10000;

// Frame styles: 0 the tiled frame drawn from four measures, 1 to 4 the stretched frame with lamp strips,
// 5 the prize wheel's round frame, 6 no frame (an empty node the content is laid out on). Any other value
// draws nothing; the window still dims, swallows and becomes current.
constexpr int kTiledFrameStyle = 0;
constexpr int kWheelFrameStyle = 5;
constexpr int kNoFrameStyle = 6;

// Styles 0 to 5 carry a close button when one is asked for; style 6 and unknown styles never do.
bool styleHasCloseButton(int style);

// The stretched frame of styles 1 to 4: its size in design units (before scaling), its top and bottom lamp
// strips' frame and animation, its side strips' frame and animation, how far the side strips sit below the
// frame's middle, and whether curtains hang inside.
struct LampFrameStyle {
    float width = 0.0f;
    float height = 0.0f;
    const char* edgeStrip = "";
    const char* edgeAnimation = "";
    const char* sideStrip = "";
    const char* sideAnimation = "";
    float sideDrop = 0.0f;
    bool curtains = false;
};
// Null for a style that is not 1 to 4.
const LampFrameStyle* lampFrameStyle(int style);

// The handlers a close button can call; None: the kind has no close button.
enum class CloseHandler {
    None,
    CloseOkno,
    ConnectToFacebook1,
    DangerLogFacebookTrue,
    DangerGameCentr,
    WinBonus,
    CollectGift,
    WinScatterShare2,
    OknoLevelUp,
    LevelOpenKorobka2,
    CloseNeedGold,
    ExitScatter2,
    MegaBonus,
    // The number of handlers; a new one goes above.
    Count,
};

enum class WindowKind {
    Settings,
    NoConnect,
    DangerVersion,
    ComingSoon,
    ConnectToFacebook,
    WelcomeToFacebook,
    DangerLogFacebook,
    DangerGameCentr,
    DangerGameCentrLeaderBord,
    BonusShare,
    PrinGift,
    SendGiftSpisok,
    OtpGift,
    ScatterStart,
    ScatterWin,
    BonusGameStart,
    BonusWin,
    LevelUp,
    LevelOpenKorobka,
    NeedGold,
    ExitScatter,
    CollectMegaBonus,
    // The number of kinds; a new one goes above, with its row.
    Count,
};

struct WindowKindRow {
    WindowKind kind = WindowKind::Settings;
    // The window's name as the scene shows it (its window method less "create").
    const char* name = "";
    int z = kWindowZ;
    int frameStyle = 0;
    CloseHandler close = CloseHandler::None;
    // The window method switches the lobby's and the machine's input off.
    bool inputOff = false;
};

const WindowKindRow& windowKind(WindowKind kind);
