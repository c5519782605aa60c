/*
 * Adds one, testing the limit first because signed overflow is undefined.
 */
#include "rules/Counter.h"

#include <limits>

int countedOnce(int count) { return count == std::numeric_limits<int>::max() ? count : count + 1; }
