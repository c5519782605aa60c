#pragma once

#include <string>

#include "engine/Node.h"

// The big-win banner: the title drops in above the line at 0.49 of the window's height and the word "win"
// below it, in front of a growing, turning light. The pieces stay until their parent goes.
class EffectBigWin {
public:
    static void createBigWin(gx::Node* parent);
    // The banner with another title frame (the mega win's).
    static void createTitleBanner(gx::Node* parent, const std::string& titleFrame);
    // The light behind the banners: from the global scale to twice it in 0.3 s, one turn every 7 s.
    static void addLight(gx::Node* parent);
};
