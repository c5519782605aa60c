#include "rules/SymbolHighlight.h"

#include <array>

#include "rules/SymbolCode.h"

namespace {

constexpr float kRegularLength = 1.0f;
constexpr float kSpecialLength = 2.8f;
constexpr int kRegularHighlights = 9;

constexpr RegularScript blink(const char* frame, const char* outline, int z, bool bubbles = false) {
    RegularScript script;
    script.pieces = RegularPieces::OutlineBlink;
    script.frame = frame;
    script.outline = outline;
    script.z = z;
    script.bubbles = bubbles;
    return script;
}

constexpr RegularScript animation(const char* name, bool bubbles = false) {
    RegularScript script;
    script.pieces = RegularPieces::Animation;
    script.animation = name;
    script.bubbles = bubbles;
    return script;
}

constexpr RegularScript onceUnlessLooping(const char* name) {
    RegularScript script = animation(name);
    script.onceUnlessLooping = true;
    return script;
}

constexpr RegularScript scaledAnimation(float scale, const char* name) {
    RegularScript script = animation(name);
    script.scaleFirst = scale;
    return script;
}

constexpr RegularScript frameThenBubbles(const char* frame) {
    RegularScript script;
    script.pieces = RegularPieces::Frame;
    script.frame = frame;
    script.bubbles = true;
    return script;
}

constexpr RegularScript pieces(RegularPieces kind) {
    RegularScript script;
    script.pieces = kind;
    return script;
}

constexpr RegularScript kNone{};

using MachineScripts = std::array<RegularScript, kRegularHighlights>;

constexpr MachineScripts kMachine2 = {
    blink("dedivi_dave_J.png", "dedivi_dave_J_kontur.png", 1),
    blink("dedivi_dave_Q.png", "dedivi_dave_Q_kontur.png", 1),
    blink("dedivi_dave_K.png", "dedivi_dave_K_kontur.png", 1),
    blink("dedivi_dave_A.png", "dedivi_dave_A_kontur.png", 1),
    animation("symbol_dedivi_dave_symbol_8"),
    scaledAnimation(1.2f, "symbol_vozu_divo_symbol_papaya"),
    animation("symbol_vozu_divo_symbol_arbuz"),
    animation("symbol_vozu_divo_symbol_ananas"),
    pieces(RegularPieces::DrippingWild),
};

constexpr MachineScripts kMachine3 = {
    blink("Zivarizo_9.png", "Zivarizo_9_kontur.png", -1),
    blink("Zivarizo_10.png", "Zivarizo_10_kontur.png", -1),
    blink("Zivarizo_J.png", "Zivarizo_J_kontur.png", -1),
    blink("Zivarizo_Q.png", "Zivarizo_Q_kontur.png", -1),
    blink("Zivarizo_R.png", "Zivarizo_R_kontur.png", -1),
    blink("Zivarizo_A.png", "Zivarizo_A_kontur.png", -1),
    animation("symbol_vodara_sexstant"),
    animation("symbol_vodara_kolie"),
    animation("symbol_vodara_princess"),
};

constexpr MachineScripts kMachine4 = {
    animation("symbol_hot_cocktail_symbol_1"), animation("symbol_hot_cocktail_symbol_2"),
    animation("symbol_hot_cocktail_symbol_3"), animation("symbol_hot_cocktail_symbol_6"),
    animation("symbol_hot_cocktail_symbol_5"), animation("symbol_hot_cocktail_symbol_4"),
    kNone,
    animation("symbol_hot_cocktail_symbol_8"), animation("symbol_hot_cocktail_symbol_9"),
};

constexpr MachineScripts kMachine7 = {
    blink("Duzevo_rivov_10.png", "Duzevo_rivov_10_kontur.png", -1),
    blink("Duzevo_rivov_J.png", "Duzevo_rivov_J_kontur.png", -1),
    blink("Duzevo_rivov_Q.png", "Duzevo_rivov_Q_kontur.png", -1, true),
    blink("Duzevo_rivov_K.png", "Duzevo_rivov_K_kontur.png", -1),
    blink("Duzevo_rivov_A.png", "Duzevo_rivov_A_kontur.png", -1),
    kNone,
    frameThenBubbles("Duzevo_rivov_krilatka.png"),
    frameThenBubbles("Duzevo_rivov_konek.png"),
    animation("symbol_Vezadu_symbol_Krab", true),
};

constexpr MachineScripts kMachine9 = {
    blink("Zorod_Ovor_10.png", "Zorod_Ovor_10_kontur.png", 1),
    blink("Zorod_Ovor_J.png", "Zorod_Ovor_J_kontur.png", 1),
    blink("Zorod_Ovor_Q.png", "Zorod_Ovor_Q_kontur.png", 1),
    blink("Zorod_Ovor_K.png", "Zorod_Ovor_K_kontur.png", 1),
    blink("Zorod_Ovor_A.png", "Zorod_Ovor_A_kontur.png", 1),
    onceUnlessLooping("symbol_vozu_divo_symbol_podkova"),
    pieces(RegularPieces::Clover),
    pieces(RegularPieces::Sparkle),
    onceUnlessLooping("symbol_vozu_divo_symbol_korovka"),
};

const MachineScripts* scriptsOf(int machine) {
    switch (machine) {
        case 2: return &kMachine2;
        case 3: return &kMachine3;
        case 4: return &kMachine4;
        case 7: return &kMachine7;
        case 9: return &kMachine9;
        default: return nullptr;
    }
}

HighlightScript scriptOf(int code) {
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
    const MachineScripts* scripts = scriptsOf(machine);
    if (!scripts || symbol < 1 || symbol > kRegularHighlights) return kNone;
    return (*scripts)[static_cast<size_t>(symbol - 1)];
}

const std::string& symbolFrameOnReel(int machine, int code, int reelIndex, const std::string& dictionaryFrame) {
    static const std::string bow = "Vodara_korabl_1.png";
    static const std::string stern = "Vodara_korabl_3.png";
    if (machine == 3 && code == kScatterCode) {
        if (reelIndex == 0) return bow;
        if (reelIndex == kMaxReels - 1) return stern;
    }
    return dictionaryFrame;
}
