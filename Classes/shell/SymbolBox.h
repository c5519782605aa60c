#pragma once

#include <string>

#include "engine/Node.h"
#include "engine/Sprite.h"

// The icon picture of one machine, shown on the lobby carousel, on the machine's loading screen and in the
// new-machine window. Its frames come from the common sheets that the loader adds at start.
class SymbolBox : public gx::Sprite {
public:
    // A new icon of `machineId` (the coming-soon picture when `comingSoon` is set or the number is not a
    // machine's), anchored at its bottom centre, scaled by the global scale and added to `parent` at `z`.
    // Without a parent the icon is returned unattached, with a log line.
    static SymbolBox* createSymbolMenu(gx::Node* parent, int z, int machineId, bool comingSoon);
    // The icon frame of a machine number; the coming-soon frame for any number outside 1 to 30.
    static std::string iconFrameName(int machineId, bool comingSoon);

    // The carousel starts the icons' animation; icons have none.
    void StartAnimationSymbol(bool /*start*/) {}
    void StopAnimationSymbol() {}

    int getMachineId() const { return machineId; }
    bool isComingSoon() const { return comingSoon; }
    const char* typeName() const override { return "SymbolBox"; }

private:
    int machineId = 0;
    bool comingSoon = false;
};
