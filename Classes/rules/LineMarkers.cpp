/*
 * Reads a marker's place from its config text and builds its frame name from the active line
 * count.
 */
#include "rules/LineMarkers.h"

#include <vector>

#include "rules/ConfigText.h"

namespace {

// Marker offsets are given in widths of the 1024-pixel design window.
constexpr float kDesignWidth = 1024.0f;

double numberField(const std::vector<std::string>& fields, size_t index) {
    return index < fields.size() ? strtodText(fields[index]) : 0.0;
}

}  // namespace

MarkerPlace lineMarkerPlace(std::string_view text, int w, int h, float s) {
    const std::vector<std::string> parts = splitString(text, "#");
    // "0.25#0.5" on 1024 by 768 at scale 1 gives x = 512 + 256 = 768 and y = 384. The half width
    // is whole, so an odd w loses half a pixel.
    return MarkerPlace{static_cast<float>(w / 2 + numberField(parts, 0) * kDesignWidth * s),
                       static_cast<float>(h * numberField(parts, 1))};
}

std::string lineMarkerFrame(std::string_view machineName, int line, int activeLines) {
    const char* state = line <= activeLines ? "_line_a_" : "_line_n_";
    return std::string(machineName) + state + std::to_string(line) + ".png";
}
