#pragma once

#include <string>

#include "engine/LabelBMFont.h"
#include "engine/Ref.h"

// A label of a screen (the lobby or the open machine) that a resident service writes. The screen hands the
// label over when it is built; the label is written only while it is in the running scene, so a screen that
// has closed is never written to, and its label is let go when the next screen hands over its own.
class ScreenLabel {
public:
    void bind(gx::LabelBMFont* label) { label_ = label; }
    bool isShown() const { return label_ && label_->isRunning(); }
    void write(const std::string& text) const;

private:
    gx::RefPtr<gx::LabelBMFont> label_;
};
