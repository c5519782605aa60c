/*
 * Works out what a wheel spin wins and how far the wheel turns, decides what the wheel's buttons
 * do, and counts free spins towards a new scripted start. Paid kinds are looked up in one table; a
 * kind without a row there takes its ring angle and multiplier from the VIP status. wheelWin and
 * wheelTurnDegrees need the same segment, so that the wheel stops on the prize that is paid.
 */
#include "rules/PrizeWheel.h"

#include <cmath>

#include "rules/SaveType.h"
#include "rules/ScriptedStart.h"
#include "rules/VipRules.h"
#include "rules/WheelPurchase.h"

namespace {

constexpr float kSixTurns = 2160.0f;

struct PaidSpin {
    WheelSpinKind kind;
    int saveType;
    const char* productId;
    float ringAngle;
};

constexpr PaidSpin kPaidSpins[] = {
    {WheelSpinKind::Silver, SaveType::SilverWheel, "silverwheel", 90.0f},
    {WheelSpinKind::Gold, SaveType::GoldWheel, "goldwheel", 270.0f},
    {WheelSpinKind::Platinum, SaveType::PlatinumWheel, "platinumwheel", 0.0f},
};

const PaidSpin* paidSpin(WheelSpinKind kind) {
    for (const PaidSpin& spin : kPaidSpins) {
        if (spin.kind == kind) return &spin;
    }
    return nullptr;
}

float statusRingAngle(int vipStatus) {
    switch (vipStatus) {
        case 1:
            return 90.0f;
        case 2:
            return 270.0f;
        case 3:
            return 0.0f;
        default:
            return 180.0f;
    }
}

}  // namespace

int drawnWheelSegment(uint32_t draw) { return static_cast<int>(draw % static_cast<uint32_t>(kWheelSegments)); }

float wheelRingAngle(WheelSpinKind kind, int vipStatus) {
    const PaidSpin* paid = paidSpin(kind);
    return paid ? paid->ringAngle : statusRingAngle(vipStatus);
}

int wheelMultiplier(WheelSpinKind kind, int vipStatus) {
    const PaidSpin* paid = paidSpin(kind);
    if (!paid) return vipValue(kTimeBonuses, vipStatus);
    // Each product id in kPaidSpins needs a purchase entry, because the result is dereferenced
    // directly.
    return wheelPurchaseOf(paid->productId)->multiplier;
}

int64_t wheelWin(WheelSpinKind kind, int vipStatus, int segment) {
    return wheelPrize(segment) * wheelMultiplier(kind, vipStatus);
}

const char* wheelProductId(WheelSpinKind kind) {
    const PaidSpin* paid = paidSpin(kind);
    return paid ? paid->productId : nullptr;
}

std::optional<WheelSpinKind> paidSpinOfSaveType(int saveType) {
    for (const PaidSpin& spin : kPaidSpins) {
        if (spin.saveType == saveType) return spin.kind;
    }
    return std::nullopt;
}

float wheelTurnDegrees(float rotation, int segment) {
    float rest = std::fmod(rotation, 360.0f);
    // fmod keeps the sign of the rotation, so -90 becomes 270. From 450 the rest is 90, and
    // subtracting it makes the turn end exactly the segment's angle past a whole turn.
    if (rest < 0.0f) rest += 360.0f;
    return kSixTurns + kWheelSegmentDegrees * static_cast<float>(segment) - rest;
}

StoreButtonStep storeButtonStep(bool network, bool listLoaded, bool busy) {
    if (!network) return StoreButtonStep::NoConnection;
    if (!listLoaded) return StoreButtonStep::LoadList;
    return busy ? StoreButtonStep::Nothing : StoreButtonStep::Buy;
}

bool freeSpinStarts(bool network, bool spinning, bool freeSpinAvailable) {
    return network && !spinning && freeSpinAvailable;
}

ScriptedStartRearm countFreeWheelSpin(WheelSpinCount keys, const Draw& draw) {
    ScriptedStartRearm result;
    result.limitStored = keys.limit == 0;
    result.limit = result.limitStored ? kDefaultWheelSpinLimit : keys.limit;
    // With a limit of 10, counts 0 to 10 each rise by one, and count 11 starts over at 0.
    if (keys.count <= result.limit) {
        result.count = keys.count + 1;
        return result;
    }
    result.rearmed = true;
    result.count = 0;
    struct Range {
        int from;
        uint32_t size;
    };
    // Gives 4 to 9, 11 to 15, 17 to 21 and 24 to 29; the ranges do not overlap, so the numbers
    // differ before the shuffle.
    constexpr Range kRanges[] = {{4, 6}, {11, 5}, {17, 5}, {24, 6}};
    for (size_t k = 0; k < result.spinNumbers.size(); ++k) {
        result.spinNumbers[k] = kRanges[k].from + static_cast<int>(draw() % kRanges[k].size);
    }
    shuffleScriptedSpins(result.spinNumbers, draw);
    return result;
}
