/*
 * Works out how a cell's highlight begins and ends and which frame the cell shows, from plain
 * arguments and the machine catalogue. highlightStart decides whether anything happens and which
 * kind of script runs; for the regular kind, regularScript holds the details. The frame choice
 * stands apart from these, and its only state is a table filled once.
 */
#include "rules/SymbolHighlight.h"

#include <array>

#include "rules/MachineCatalogue.h"
#include "rules/SymbolCode.h"

namespace {

constexpr float kRegularLength = 1.0f;
constexpr float kSpecialLength = 2.8f;
constexpr int kRegularHighlights = 9;

constexpr RegularScript kNone{};

HighlightScript scriptOf(int code) {
    // Codes 10 to 15 are regular symbols too but get None: code 10 still starts a highlight, with
    // length 1.0 and no script.
    if (code >= 1 && code <= kRegularHighlights) return HighlightScript::Regular;
    switch (code) {
        case kWildCode: return HighlightScript::Wild;
        case kScatterCode: return HighlightScript::Scatter;
        case kBonusCode: return HighlightScript::Bonus;
        default: return HighlightScript::None;
    }
}

}  // namespace

HighlightStart highlightStart(bool loop, bool animated, int code) {
    HighlightStart start;
    if (loop && !animated) return start;
    start.starts = true;
    start.marksAnimated = !loop;
    start.script = scriptOf(code);
    const bool special = start.script == HighlightScript::Wild || start.script == HighlightScript::Scatter ||
                         start.script == HighlightScript::Bonus;
    start.animationLength = special ? kSpecialLength : kRegularLength;
    start.pulses = !loop;
    return start;
}

bool highlightStopsItself(bool loop, bool scriptStarted) { return !loop && scriptStarted; }

const RegularScript& regularScript(int machine, int symbol) {
    const MachineRow* row = machineRow(machine);
    // The range test must come before the index symbol - 1 is formed.
    if (!row || !row->highlightScripts || symbol < 1 || symbol > kRegularHighlights) return kNone;
    return (*row->highlightScripts)[static_cast<size_t>(symbol - 1)];
}

const std::string& symbolFrameOnReel(int machine, int code, int reelIndex, const std::string& dictionaryFrame) {
    // Filled on the first call and kept, because references into it are returned. A null catalogue
    // name stays an empty string, which below means the dictionary frame.
    static const std::array<std::array<std::string, 2>, kMachineCount> edgeFrames = [] {
        std::array<std::array<std::string, 2>, kMachineCount> frames;
        for (size_t k = 0; k < frames.size(); ++k) {
            const MachineRow& row = machineCatalogue()[k];
            if (row.scatterFirstReel) frames[k][0] = row.scatterFirstReel;
            if (row.scatterLastReel) frames[k][1] = row.scatterLastReel;
        }
        return frames;
    }();
    if (!machineRow(machine) || code != kScatterCode) return dictionaryFrame;
    const std::array<std::string, 2>& edges = edgeFrames[static_cast<size_t>(machine - 1)];
    if (reelIndex == 0 && !edges[0].empty()) return edges[0];
    if (reelIndex == kMaxReels - 1 && !edges[1].empty()) return edges[1];
    return dictionaryFrame;
}
