/*
 * Turns the short step texts of the special symbols into trees of ScriptStep, and draws the random
 * paths of coins and bubbles. A text is first cut into tokens, then StepReader descends from
 * sequences through side-by-side groups to single items, sharing one read position and one error
 * string. A failure travels up as nullopt through every level. runsForever walks a finished tree,
 * while the two flight functions depend only on the numbers their draw source hands out.
 */
#include "rules/SymbolScript.h"

#include <charconv>
#include <cstddef>

#include "rules/MachineCatalogue.h"

namespace {

using Kind = ScriptStep::Kind;

// Returned by reference when a machine has no script, so it has to outlive the call.
const SpecialScript kNoScript{};

// Spaces only separate, while parentheses and commas are tokens even without spaces: "fade-in
// 0.5,(show)" gives fade-in, 0.5, a comma, an opening parenthesis, show and a closing one. The
// tokens are views into `text`, which must stay alive while they are used.
std::vector<std::string_view> tokensOf(std::string_view text) {
    std::vector<std::string_view> tokens;
    size_t k = 0;
    while (k < text.size()) {
        const char c = text[k];
        if (c == ' ') {
            ++k;
        } else if (c == '(' || c == ')' || c == ',') {
            tokens.push_back(text.substr(k, 1));
            ++k;
        } else {
            const size_t end = text.find_first_of(" (),", k);
            tokens.push_back(text.substr(k, end == std::string_view::npos ? std::string_view::npos : end - k));
            k = end == std::string_view::npos ? text.size() : end;
        }
    }
    return tokens;
}

// The whole token has to be a number: "0.5" reads as 0.5, but "0.5s" stops before its end and
// gives nullopt.
std::optional<float> numberOf(std::string_view token) {
    float value = 0.0f;
    const auto [end, error] = std::from_chars(token.data(), token.data() + token.size(), value);
    if (error != std::errc{} || end != token.data() + token.size()) return std::nullopt;
    return value;
}

// A recursive-descent reading of the steps' text.
class StepReader {
public:
    StepReader(std::string_view text, std::string& error) : tokens_(tokensOf(text)), error_(error) {}

    // Tokens left after a complete sequence are an error, so "show )" is refused instead of being
    // read as show alone.
    std::optional<ScriptStep> readAll() {
        std::optional<ScriptStep> steps = sequence();
        if (steps && at_ < tokens_.size()) return fail("unexpected \"" + std::string(tokens_[at_]) + "\"");
        return steps;
    }

private:
    // The comma binds more loosely than "with": "1, show with hide" becomes a Sequence of a Delay
    // and a Spawn holding Show and Hide.
    std::optional<ScriptStep> sequence() { return joined(Kind::Sequence, ",", &StepReader::sideBySide); }

    std::optional<ScriptStep> sideBySide() { return joined(Kind::Spawn, "with", &StepReader::item); }

    // Parts read by `part` with `separator` between them; one part alone stands for itself.
    std::optional<ScriptStep> joined(Kind kind, std::string_view separator,
                                     std::optional<ScriptStep> (StepReader::*part)()) {
        ScriptStep steps;
        steps.kind = kind;
        do {
            std::optional<ScriptStep> one = (this->*part)();
            if (!one) return std::nullopt;
            steps.children.push_back(std::move(*one));
        } while (take(separator));
        // A single part is returned without a wrapper, so "show" yields a plain Show step and not
        // a Sequence of a Spawn of one.
        return steps.children.size() == 1 ? std::move(steps.children.front()) : steps;
    }

    // Words that contain other steps are tried first; take moves on only when it matches, so
    // simple still sees the token when none of them fits.
    std::optional<ScriptStep> item() {
        if (take("(")) return closed(sequence());
        if (take("forever")) return wrapped(Kind::Forever, 0);
        if (take("repeat")) {
            const std::optional<float> times = number();
            if (!times) return std::nullopt;
            // The count is cut to a whole number: "repeat 2.5 (show)" repeats twice.
            return wrapped(Kind::Repeat, static_cast<int>(*times));
        }
        if (take("eased")) {
            // Eases just the next item, so easing several steps needs parentheses around them.
            std::optional<ScriptStep> inner = item();
            if (!inner) return std::nullopt;
            return parent(Kind::Eased, std::move(*inner));
        }
        return simple();
    }

    std::optional<ScriptStep> simple() {
        if (at_ >= tokens_.size()) return fail("steps end too soon");
        const std::string_view word = tokens_[at_++];
        // Numbers are tested before words, which is how a bare "0.3" becomes a delay.
        if (std::optional<float> delay = numberOf(word)) return timed(Kind::Delay, *delay);
        if (word == "show") return timed(Kind::Show, 0.0f);
        if (word == "hide") return timed(Kind::Hide, 0.0f);
        if (word == "rest") return timed(Kind::Rest, 0.0f);
        if (word == "bubbles") return timed(Kind::Bubbles, 0.0f);
        if (word == "fade-in") return withNumbers(Kind::FadeIn, 0);
        if (word == "fade-out") return withNumbers(Kind::FadeOut, 0);
        if (word == "turn") return withNumbers(Kind::Turn, 0);
        if (word == "scale" || word == "rotate" || word == "spin") {
            return withNumbers(word == "scale" ? Kind::ScaleTo : word == "rotate" ? Kind::RotateTo : Kind::RotateBy, 1);
        }
        if (word == "move") return withNumbers(Kind::MoveTo, 2);
        if (word == "play") return named(Kind::Play, 1);
        if (word == "play-forever") return named(Kind::PlayForever, 1);
        if (word == "play-by-reel") return named(Kind::PlayByReel, 3);
        if (word == "visible" || word == "invisible") {
            const std::optional<float> index = number();
            if (!index) return std::nullopt;
            ScriptStep step = timed(word == "visible" ? Kind::Visible : Kind::Invisible, 0.0f);
            step.count = static_cast<int>(*index);
            return step;
        }
        return fail("no step \"" + std::string(word) + "\"");
    }

    // The values before the duration: none, one (scale or angle) or two (a place).
    std::optional<ScriptStep> withNumbers(Kind kind, int values) {
        float read[3] = {0.0f, 0.0f, 0.0f};
        for (int k = 0; k <= values; ++k) {
            const std::optional<float> value = number();
            if (!value) return std::nullopt;
            read[k] = *value;
        }
        ScriptStep step = timed(kind, read[values]);
        step.x = values > 0 ? read[0] : 0.0f;
        step.y = values > 1 ? read[1] : 0.0f;
        return step;
    }

    std::optional<ScriptStep> named(Kind kind, int count) {
        ScriptStep step = timed(kind, 0.0f);
        for (int k = 0; k < count; ++k) {
            if (at_ >= tokens_.size()) return fail("a step lacks its animation's name");
            // The name is copied into a string, so the step tree does not depend on the text once
            // parsing ends.
            step.names.emplace_back(tokens_[at_++]);
        }
        return step;
    }

    // The opening parenthesis is required here, unlike for eased; `count` carries Repeat's number
    // and is 0 for Forever.
    std::optional<ScriptStep> wrapped(Kind kind, int count) {
        if (!take("(")) return fail("forever and repeat take steps in parentheses");
        std::optional<ScriptStep> inner = closed(sequence());
        if (!inner) return std::nullopt;
        ScriptStep step = parent(kind, std::move(*inner));
        step.count = count;
        return step;
    }

    std::optional<ScriptStep> closed(std::optional<ScriptStep> inner) {
        // An inner failure is passed on before the closing parenthesis is looked for.
        if (!inner) return std::nullopt;
        if (!take(")")) return fail("a parenthesis is not closed");
        return inner;
    }

    // Moves on only past a token that reads as a number; otherwise the position stays and the
    // error is set.
    std::optional<float> number() {
        if (at_ < tokens_.size()) {
            if (std::optional<float> value = numberOf(tokens_[at_])) {
                ++at_;
                return value;
            }
        }
        fail("a number is missing");
        return std::nullopt;
    }

    bool take(std::string_view token) {
        if (at_ < tokens_.size() && tokens_[at_] == token) {
            ++at_;
            return true;
        }
        return false;
    }

    static ScriptStep timed(Kind kind, float duration) {
        ScriptStep step;
        step.kind = kind;
        step.duration = duration;
        return step;
    }

    static ScriptStep parent(Kind kind, ScriptStep child) {
        ScriptStep step = timed(kind, 0.0f);
        step.children.push_back(std::move(child));
        return step;
    }

    // Keeps the first message, the one nearest the cause, when outer levels fail as well. This
    // relies on the error string being empty at the start, which parseScriptSteps sees to.
    // Returning nullopt lets callers fail and return in one statement.
    std::nullopt_t fail(const std::string& why) {
        if (error_.empty()) error_ = why;
        return std::nullopt;
    }

    std::vector<std::string_view> tokens_;
    size_t at_ = 0;
    std::string& error_;
};

constexpr float kShift = 0.1f;

// +0.1, -0.1 or nothing by the draw; a shift that would take the start x out of the cell is dropped.
float shiftOf(uint32_t draw, float startX) {
    // A draw of 3 gives +0.1, 4 gives -0.1 and 5 gives no shift.
    const float shift = draw % 3 == 0 ? kShift : draw % 3 == 1 ? -kShift : 0.0f;
    const float moved = startX + shift;
    return moved < 0.0f || moved > 1.0f ? 0.0f : shift;
}

}  // namespace

const SpecialScript& specialScript(int machine, SpecialSymbol symbol) {
    const MachineRow* row = machineRow(machine);
    if (!row || !row->specialScripts) return kNoScript;
    switch (symbol) {
        case SpecialSymbol::Wild:
            return row->specialScripts->wild;
        case SpecialSymbol::Scatter:
            return row->specialScripts->scatter;
        case SpecialSymbol::Bonus:
            return row->specialScripts->bonus;
    }
    return kNoScript;
}

std::optional<ScriptStep> parseScriptSteps(std::string_view text, std::string& error) {
    error.clear();
    return StepReader(text, error).readAll();
}

// Searches the whole tree, not just its top: "1, turn 2" is a Sequence, yet its Turn child makes
// the answer true.
bool runsForever(const ScriptStep& step) {
    switch (step.kind) {
        case Kind::Forever:
        case Kind::Turn:
        case Kind::PlayForever:
        case Kind::PlayByReel:
            return true;
        default:
            break;
    }
    for (const ScriptStep& child : step.children) {
        if (runsForever(child)) return true;
    }
    return false;
}

CoinFountain coinFountain(const Draw& lrand48) {
    CoinFountain fountain;
    // Takes one draw per coin in index order; a draw of 8 leaves 3 and gives 0.8 s.
    for (float& duration : fountain.durations) duration = 0.5f + 0.1f * static_cast<float>(lrand48() % 5);
    return fountain;
}

std::array<Flight, 10> risingBubbles(const Draw& draw) {
    std::array<Flight, 10> bubbles;
    // Each bubble uses five draws in a fixed order: start x, duration, then three shifts.
    // Reordering them would change the paths that a given run of draws produces.
    for (size_t i = 0; i < bubbles.size(); ++i) {
        Flight& bubble = bubbles[i];
        const float x0 = 0.1f * static_cast<float>(2 + draw() % 6);
        bubble.start = {x0, 0.3f};
        bubble.delay = 0.3f * static_cast<float>(i);
        bubble.duration = 1.0f + 0.1f * static_cast<float>(1 + draw() % 5);
        // A braced list is evaluated left to right, so the draws match their points in order. The
        // third shift is also checked against x0, though its point is centred on 0.5.
        const float shifts[3] = {shiftOf(draw(), x0), shiftOf(draw(), x0), shiftOf(draw(), x0)};
        bubble.curve = {FlightPoint{x0 + shifts[0], 0.45f}, FlightPoint{x0 + shifts[1], 0.65f},
                        FlightPoint{0.5f + shifts[2], 0.9f}};
    }
    return bubbles;
}
