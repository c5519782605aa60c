/*
 * Hides the target in a single step by clearing its visible flag.
 */
#include "engine/Hide.h"

namespace gx {

Hide* Hide::create() { return adopt(new Hide()); }

void Hide::execute() { target_->setVisible(false); }

}  // namespace gx
