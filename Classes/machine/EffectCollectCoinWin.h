#pragma once

#include <cstdint>

#include "engine/Geometry.h"
#include "engine/LabelBMFont.h"
#include "engine/Node.h"

// The framed win counter: a frame with an animated inset and a running light, and a number that counts from
// 0 to the amount in 40 ticks (the first after 0.1 s, then every 0.09 s, a sound each), the last one showing
// the amount exactly. It carries the tag 777, by which its owner finds it and stops its timer.
class EffectCollectCoinWin : public gx::Node {
public:
    static constexpr int kTag = 777;

    // Adds the counter to `parent` at z 62 at `position`. With `fadeOut` it fades after 5 s and is gone
    // 5.25 s after its start; otherwise it stays until its parent removes it. Null when it cannot be made.
    static EffectCollectCoinWin* createCollectCoinWin(gx::Node* parent, gx::Vec2 position, int64_t amount,
                                                      bool fadeOut);
    using gx::Node::init;
    bool init(int64_t amountToCount, bool fadeOut);
    const char* typeName() const override { return "EffectCollectCoinWin"; }

    // One counting tick.
    void update_gold();
    // Shows the exact amount.
    void end_update_gold();

    int64_t amount = 0;
    gx::LabelBMFont* label = nullptr;
    int ticksDone = 0;
    int ticksTotal = 0;

private:
    gx::Node* frame = nullptr;
};
