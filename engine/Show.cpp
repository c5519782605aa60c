/*
 * Makes its target visible in execute(), which needs target_ already set.
 */
#include "engine/Show.h"

namespace gx {

Show* Show::create() { return adopt(new Show()); }

void Show::execute() { target_->setVisible(true); }

}  // namespace gx
