#pragma once

#include <cstdint>

// A mean with its 95% interval, from running sums of the values added.
class Estimate {
public:
    void add(double value);
    uint64_t count() const { return count_; }
    double mean() const { return mean_; }
    // Half the width of the 95% interval of the mean; 0 with fewer than two values.
    double halfWidth() const;

private:
    uint64_t count_ = 0;
    double mean_ = 0.0;
    double squares_ = 0.0;
};
