/*
 * Flips the target node's visible flag each time the action executes.
 */
#include "engine/ToggleVisibility.h"

namespace gx {

ToggleVisibility* ToggleVisibility::create() { return adopt(new ToggleVisibility()); }

void ToggleVisibility::execute() { target_->setVisible(!target_->isVisible()); }

}  // namespace gx
