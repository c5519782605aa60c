/*
 * Builds a mean and its spread value by value, storing none.
 */
#include "rules/Estimate.h"

#include <cmath>

void Estimate::add(double value) {
    ++count_;
    const double delta = value - mean_;
    mean_ += delta / static_cast<double>(count_);
    // Uses the mean before and after the update: adding 2, then 4, leaves 2 here.
    squares_ += delta * (value - mean_);
}

double Estimate::halfWidth() const {
    if (count_ < 2) return 0.0;
    return 1.96 * std::sqrt(squares_ / static_cast<double>(count_ - 1) / static_cast<double>(count_));
}
