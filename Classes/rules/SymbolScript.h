#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "rules/Draw.h"

// The highlights of the wild, the scatter and the bonus symbol as data: each machine's script is a list of
// pieces (child sprites of the cell) and a few steps of the cell itself, and every list of steps is a short
// text that one interpreter turns into the engine's actions.
//
// The steps' text: items separated by "," run one after another; "with" joins items that run side by side
// (at the outermost level each runs as an action of its own, so one of them may run forever); parentheses
// group. Items:
//   T               a delay of T seconds
//   fade-in T       from zero to full opacity in T          fade-out T   from full to zero opacity in T
//   show, hide      full or zero opacity at once             scale S T    to scale S in T
//   move X Y T      to (X, Y) of the cell's unscaled size    rotate A T   to the absolute angle A in T
//   spin A T        by A degrees in T                        turn T       360 degrees every T, forever
//   eased ITEM      ITEM with a sine ease in and out         forever (STEPS), repeat N (STEPS)
//   play NAME       the named frame animation once           play-forever NAME   the same without end
//   play-by-reel FIRST LAST OTHER   forever, the first name on the leftmost reel, the second on the
//                   rightmost, the third elsewhere
//   visible K, invisible K          piece K (from 0) of the script shown or hidden
//   rest            a delay of 0.4 + 0.1 x (draw mod 10) s, drawn when the steps are built
//   bubbles         the cell's rising bubbles start (machine 7)

// One child sprite of a script, placed at (fx, fy) of the cell's unscaled size plus (dx, dy) pixels.
struct ScriptPiece {
    const char* frame = "";
    int z = 0;
    float fx = 0.0f;
    float fy = 0.0f;
    const char* steps = "";
    // The steps of a looping highlight, when they differ.
    const char* loopSteps = nullptr;
    float anchorX = 0.5f;
    float anchorY = 0.5f;
    float scale = 1.0f;
    float rotation = 0.0f;
    float dx = 0.0f;
    float dy = 0.0f;
    // Its opacity starts at 0.
    bool hidden = false;
    // It starts invisible.
    bool unseen = false;
    // Left out of a looping highlight.
    bool onceOnly = false;

    constexpr ScriptPiece hide() const {
        ScriptPiece p = *this;
        p.hidden = true;
        return p;
    }
    constexpr ScriptPiece invisible() const {
        ScriptPiece p = *this;
        p.unseen = true;
        return p;
    }
    constexpr ScriptPiece once() const {
        ScriptPiece p = *this;
        p.onceOnly = true;
        return p;
    }
    constexpr ScriptPiece scaled(float s) const {
        ScriptPiece p = *this;
        p.scale = s;
        return p;
    }
    constexpr ScriptPiece turned(float degrees) const {
        ScriptPiece p = *this;
        p.rotation = degrees;
        return p;
    }
    constexpr ScriptPiece anchored(float x, float y) const {
        ScriptPiece p = *this;
        p.anchorX = x;
        p.anchorY = y;
        return p;
    }
    constexpr ScriptPiece shifted(float x, float y) const {
        ScriptPiece p = *this;
        p.dx = x;
        p.dy = y;
        return p;
    }
    constexpr ScriptPiece looping(const char* text) const {
        ScriptPiece p = *this;
        p.loopSteps = text;
        return p;
    }
};

constexpr ScriptPiece piece(const char* frame, int z, float fx, float fy, const char* steps = "") {
    ScriptPiece p;
    p.frame = frame;
    p.z = z;
    p.fx = fx;
    p.fy = fy;
    p.steps = steps;
    return p;
}

// Pieces that a script makes by drawing their paths.
enum class ScriptFlight {
    None,
    // Machine 26: ten coins fly from the pot, three come to rest.
    CoinFountain,
    // Machine 22: ten bubbles rise behind the picture.
    RisingBubbles,
};

struct SpecialScript {
    // False: the machine has no script for the symbol (its highlight is the pulse alone).
    bool exists = false;
    // A looping highlight shows nothing, though the script exists.
    bool nothingWhenLooping = false;
    // The frame the cell shows first; null to keep its own.
    const char* cellFrame = nullptr;
    std::span<const ScriptPiece> pieces;
    // The cell's own steps, and those of a looping highlight when they differ.
    const char* cellSteps = "";
    const char* cellLoopSteps = nullptr;
    ScriptFlight flight = ScriptFlight::None;
};

struct SpecialScripts {
    SpecialScript wild;
    SpecialScript scatter;
    SpecialScript bonus;
};

enum class SpecialSymbol { Wild, Scatter, Bonus };

// Machine `machine`'s script for the symbol; one that does not exist for machines without scripts.
const SpecialScript& specialScript(int machine, SpecialSymbol symbol);

// ---- The steps, parsed ----

struct ScriptStep {
    enum class Kind {
        Delay,
        FadeIn,
        FadeOut,
        Show,
        Hide,
        ScaleTo,
        MoveTo,
        RotateTo,
        RotateBy,
        Turn,
        Eased,
        Sequence,
        Spawn,
        Forever,
        Repeat,
        Play,
        PlayForever,
        PlayByReel,
        Visible,
        Invisible,
        Rest,
        Bubbles,
    };
    Kind kind = Kind::Delay;
    // Seconds; for Turn the time of one turn.
    float duration = 0.0f;
    // Scale, or the target (x, y), or the angle in x.
    float x = 0.0f;
    float y = 0.0f;
    // Repeat's count; the piece of Visible and Invisible.
    int count = 0;
    // Animation names; PlayByReel has three.
    std::vector<std::string> names;
    std::vector<ScriptStep> children;
};

// The steps of `text`; nullopt with `error` set when the text does not read.
std::optional<ScriptStep> parseScriptSteps(std::string_view text, std::string& error);

// A step that runs forever (or holds one at its end).
bool runsForever(const ScriptStep& step);

// ---- The flights ----

struct FlightPoint {
    float x = 0.0f;
    float y = 0.0f;
};

// A piece flying along a cubic curve, in fractions of the cell's size plus pixels in x.
struct Flight {
    float delay = 0.0f;
    float duration = 0.0f;
    FlightPoint start;
    std::array<FlightPoint, 3> curve;
};

// Machine 26's fountain: each coin's duration 0.5 + 0.1 x (lrand48 mod 5) s; in pixels the x offsets 10 t.
struct CoinFountain {
    std::array<float, 10> durations{};
    // The first coin's duration, which places the resting coins.
    float firstDuration() const { return durations[0]; }
};
CoinFountain coinFountain(const Draw& lrand48);

// Machine 22's bubbles: start x0 = 0.1 x (2 + draw mod 6); after 0.3 i s each rises in 1 + 0.1 x (1 + draw mod
// 5) s through (x1, 0.45) and (x2, 0.65) to (x3, 0.9), x1 and x2 the start x and x3 the centre line 0.5, each
// shifted by +0.1, -0.1 or not at all (a draw mod 3 per point), unless the shift would take the start x out
// of the cell.
std::array<Flight, 10> risingBubbles(const Draw& draw);
