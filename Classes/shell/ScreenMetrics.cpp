/*
 * Returns a snapshot taken through SM; a copy kept by the caller doesn't follow later size
 * changes.
 */
#include "shell/ScreenMetrics.h"

#include "shell/SM.h"

ScreenMetrics screenMetrics() {
    const SM* sm = SM::shared();
    return ScreenMetrics{static_cast<float>(sm->returnWinSizeWidth()), static_cast<float>(sm->returnWinSizeHeight()),
                         sm->returnWinSize_o_size(), sm->returnWinSize_o_size_x()};
}
