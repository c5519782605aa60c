/*
 * Text for an unbound or non-running label is dropped, not kept for later.
 */
#include "shell/ScreenLabel.h"

void ScreenLabel::write(const std::string& text) const {
    if (isShown()) label_->setString(text);
}
