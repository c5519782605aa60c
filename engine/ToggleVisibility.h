#pragma once

#include "engine/Action.h"

namespace gx {

// Hides a visible node and shows a hidden one.
class ToggleVisibility : public ActionInstant {
public:
    static ToggleVisibility* create();
    void execute() override;

private:
    ToggleVisibility() = default;
};

}  // namespace gx
