#include "engine/Action.h"

namespace gx {
namespace {

// Absorbs the rounding of summed frame times, so that 60 frames of 1/60 s finish a one-second action.
constexpr double kTimeEpsilon = 1e-7;

}  // namespace

void Action::startWithTarget(Node* target) {
    target_ = target;
    ++startCount_;
}

void Action::stop() { target_ = nullptr; }

void ActionInterval::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    elapsed_ = 0.0;
}

bool ActionInterval::step(double& dt) {
    if (duration_ <= 0.0) {
        update(1.0f);
        return false;
    }
    elapsed_ += dt;
    if (elapsed_ + kTimeEpsilon >= duration_) {
        dt = elapsed_ > duration_ ? elapsed_ - duration_ : 0.0;
        elapsed_ = duration_;
        update(1.0f);
        return false;
    }
    dt = 0.0;
    update(static_cast<float>(elapsed_ / duration_));
    return true;
}

bool ActionInstant::step(double& /*dt*/) {
    execute();
    return false;
}

}  // namespace gx
