#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "rules/Draw.h"

// The prize wheel's rules, free of the engine: the spin kinds, where the ring stands for each, what a spin
// pays, how far the wheel turns, which buttons act, and how free spins count towards re-arming the scripted
// start of a new player's spins.

enum class WheelSpinKind { Free, Silver, Gold, Platinum };

// Degrees between two segments of the wheel picture.
constexpr float kWheelSegmentDegrees = 22.5f;

// The segment of a spin from one draw: 0 to 11 (the four last segments never come up).
int drawnWheelSegment(uint32_t draw);

// The angle of the outer ring, which shows the multiplier: a free spin by the VIP status (1: 90, 2: 270,
// 3: 0, any other: 180, the statuses 4 and 5 included), a paid spin by its kind (90, 270, 0).
float wheelRingAngle(WheelSpinKind kind, int vipStatus);
// A free spin pays the time bonus of the status (status 5 reads the last table row); the paid spins 10, 50
// and 250 times the prize.
int wheelMultiplier(WheelSpinKind kind, int vipStatus);
// The coins of a spin on `segment`: its prize times the multiplier, in 64 bits; 0 for a segment off the wheel.
int64_t wheelWin(WheelSpinKind kind, int vipStatus, int segment);

// The store product of a paid spin ("silverwheel", "goldwheel", "platinumwheel"); null for the free spin.
const char* wheelProductId(WheelSpinKind kind);
// The paid spin whose purchase saved with `saveType` (9 to 11); nothing for any other type.
std::optional<WheelSpinKind> paidSpinOfSaveType(int saveType);

// Degrees the wheel turns from `rotation` so that it rests exactly on `segment`, after six full turns or a
// little more.
float wheelTurnDegrees(float rotation, int segment);

// What a store button (a paid spin, a coin package) does: without the network it shows the no-connection
// notice; while the store's product list is not loaded it only asks for the list; while something it
// waits for is under way (a spin) nothing; else the purchase starts.
enum class StoreButtonStep { NoConnection, LoadList, Nothing, Buy };
StoreButtonStep storeButtonStep(bool network, bool listLoaded, bool busy);

// The free spin plays only once per window, while the time bonus it was opened with is still unpaid, with
// the network up and no spin under way.
bool freeSpinStarts(bool network, bool spinning, bool freeSpinAvailable);

// The scripted start's keys that a free spin counts with: "USER_SETTING_9" (free spins counted) and
// "USER_SETTING_8" (the count after which the scripted start runs again; 0 stands for 10).
struct WheelSpinCount {
    int count = 0;
    int limit = 0;
};

struct ScriptedStartRearm {
    // The limit as stored afterwards; `limitStored` when a 0 was replaced.
    int limit = 0;
    bool limitStored = false;
    // "USER_SETTING_9" afterwards.
    int count = 0;
    // The scripted start runs again: "USER_SETTING_1" true, "USER_SETTING_2" 0, "USER_SETTING_7" 32 and the
    // spin numbers in "USER_SETTING_3" to "USER_SETTING_6"; the bonus generator is seeded anew.
    bool rearmed = false;
    std::array<int, 4> spinNumbers{};
};

constexpr int kDefaultWheelSpinLimit = 10;
constexpr int kRearmedEndCount = 32;

// One free spin counted: past the limit the scripted start is re-armed with one spin number from each of
// 4-9, 11-15, 17-21 and 24-29 (four draws) shuffled by twelve swaps (24 draws); else the count goes up.
ScriptedStartRearm countFreeWheelSpin(WheelSpinCount keys, const Draw& draw);
