#pragma once

#include "engine/Action.h"

namespace gx {

// Hides the node; its actions go on running.
class Hide : public ActionInstant {
public:
    static Hide* create();
    void execute() override;

private:
    Hide() = default;
};

}  // namespace gx
