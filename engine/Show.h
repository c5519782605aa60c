#pragma once

#include "engine/Action.h"

namespace gx {

// Makes the node visible.
class Show : public ActionInstant {
public:
    static Show* create();
    void execute() override;

private:
    Show() = default;
};

}  // namespace gx
