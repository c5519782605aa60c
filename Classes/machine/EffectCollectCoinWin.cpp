/*
 * Shows an amount counting up inside a decorated frame, driven by a repeating timer set in init.
 * The node itself holds the timer and the tag, while the frame below it carries the inset, the
 * light and the number, so those share its scale. update_gold advances the count, and
 * end_update_gold puts the exact amount in place at the last tick.
 */
#include "machine/EffectCollectCoinWin.h"

#include <string>

#include "engine/Actions.h"
#include "machine/EffectPieces.h"
#include "rules/WinCounter.h"
#include "shell/AudioManager.h"
#include "shell/SM.h"

namespace {

constexpr int kZ = 62;
constexpr float kFirstTick = 0.1f;
constexpr float kTickInterval = 0.09f;
constexpr int kLightSteps = 32;
constexpr double kLightStep = 0.07;
constexpr double kFadeAfter = 5.0;
constexpr double kFadeTime = 0.25;

// Fractions of the frame's unscaled size, which is its own coordinate space.
gx::Vec2 inFrame(const gx::Node* frame, float fx, float fy) {
    const gx::Size size = frame->getContentSize();
    return gx::Vec2{size.width * fx, size.height * fy};
}

// The light steps along the frame's lower edge, one place every 0.07 s, and starts over.
gx::Action* runningLight(const gx::Node* frame) {
    std::vector<gx::FiniteTimeAction*> steps;
    for (int k = 0; k < kLightSteps; ++k) {
        // Place jumps without taking time, so the delay after it sets the pace. The 32 places run
        // from 0.11 to 0.885 of the width, and one pass takes 2.24 s.
        steps.push_back(gx::Place::create(inFrame(frame, 0.11f + 0.025f * static_cast<float>(k), 0.52f)));
        steps.push_back(gx::DelayTime::create(kLightStep));
    }
    return gx::RepeatForever::create(gx::Sequence::create(steps));
}

}  // namespace

EffectCollectCoinWin* EffectCollectCoinWin::createCollectCoinWin(gx::Node* parent, gx::Vec2 position,
                                                                  int64_t amount, bool fadeOut) {
    EffectCollectCoinWin* counter = make<EffectCollectCoinWin>(amount, fadeOut);
    if (!counter) return nullptr;
    parent->addChild(counter, kZ);
    counter->setPosition(position);
    return counter;
}

bool EffectCollectCoinWin::init(int64_t amountToCount, bool fadeOut) {
    const float s = SM::shared()->returnWinSize_o_size();
    ticksTotal = kWinCounterTicks;
    ticksDone = 0;
    amount = amountToCount;

    gx::Sprite* back = holderPiece("RamkaForMoney_back.png");
    // The global scale is set on the frame alone; its children inherit it and need only their own
    // factors.
    back->setScale(s);
    back->setOpacity(0);
    addChild(back, 0);
    back->runAction(gx::FadeIn::create(kFadeTime));
    frame = back;

    if (gx::Sprite* inset = framePiece("RamkaForMoney_anim_1.png")) {
        inset->setAnchorPoint(gx::Vec2{0.5f, 0.48f});
        inset->setPosition(inFrame(frame, 0.5f, 0.5f));
        frame->addChild(inset, 1);
        runNamedAnimation(inset, "RamkaForMoney_anim", true);
    }
    if (gx::Sprite* light = framePiece("RamkaForMoney_neon.png")) {
        light->setPosition(inFrame(frame, 0.11f, 0.52f));
        frame->addChild(light, 1);
        light->runAction(runningLight(frame));
    }

    label = gx::LabelBMFont::create("0", "Didits.fnt");
    label->setScale(label->getScale() * 0.52f);
    label->setAnchorPoint(gx::Vec2{0.5f, 0.55f});
    label->setPosition(inFrame(frame, 0.48f, 0.5f));
    frame->addChild(label, 2);

    // The count given is of repeats after the first call, hence one less than the ticks: 39
    // repeats make 40 ticks, the last at about 3.61 s, well before a fade begins at 5 s.
    schedule("update_gold", [this](float) { update_gold(); }, kTickInterval,
             static_cast<unsigned>(ticksTotal - 1), kFirstTick);
    setTag(kTag);
    if (fadeOut) {
        frame->runAction(gx::Sequence::create(gx::DelayTime::create(kFadeAfter), gx::FadeOut::create(kFadeTime)));
        // The frame fades, but the whole node is removed, at 5.25 s, just when the fade ends.
        runAction(gx::Sequence::create(gx::DelayTime::create(kFadeAfter + kFadeTime), gx::RemoveSelf::create()));
    }
    return true;
}

void EffectCollectCoinWin::update_gold() {
    AudioManager::play("wins_schetchik_viigriha1.wav");
    // Counted before the value is worked out, so the first tick already shows step 1 of the total
    // and not 0.
    ++ticksDone;
    label->setString(std::to_string(winCounterValue(amount, ticksDone, ticksTotal)));
    // The last tick replaces the computed step with the amount itself, so rounding on the way
    // cannot show in the end.
    if (ticksDone == ticksTotal) end_update_gold();
}

void EffectCollectCoinWin::end_update_gold() { label->setString(std::to_string(amount)); }
