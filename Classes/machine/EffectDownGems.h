#pragma once

#include <span>
#include <string>

#include "engine/Node.h"

// The gem fountain of the brilliant win: 250 spinning gems thrown up from the bottom centre, alternately to
// the right and to the left, growing as they fly; each removes itself at the end of its flight.
class EffectDownGems {
public:
    static constexpr int kPieces = 250;

    static void createEffectDownGems(gx::Node* parent, int z);
    // The fountain with pieces of `frame` playing one of `animations` (drawn per piece).
    static void createFountain(gx::Node* parent, int z, const std::string& frame,
                               std::span<const std::string> animations);
};
