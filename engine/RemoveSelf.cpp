/*
 * Detaches the target from its parent, handing on the clean-up choice made at creation.
 */
#include "engine/RemoveSelf.h"

namespace gx {

RemoveSelf* RemoveSelf::create(bool cleanup) { return adopt(new RemoveSelf(cleanup)); }

void RemoveSelf::execute() { target_->removeFromParentAndCleanup(cleanup_); }

}  // namespace gx
