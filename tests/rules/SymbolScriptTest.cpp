/*
 * Checks the parser for step texts, the script catalogue of the machines, and two effects whose
 * timing and positions come from draws. The parser tests turn a parsed tree back into one line
 * with shape() and compare that line, or compare the error text where reading has to fail. The
 * catalogue tests walk machines 1 to kMachineCount with three special symbols and send the texts
 * they find through the same parser. The effect tests script the draws, so the expected durations
 * and positions can be worked out by hand.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rules/MachineCatalogue.h"
#include "rules/SymbolScript.h"
#include "ScriptedDraws.h"

namespace {

using rules_test::ScriptedDraws;

using Kind = ScriptStep::Kind;

// The step tree as one line: kinds by letter, numbers and names in brackets.
std::string shape(const ScriptStep& step) {
    // Kinds without children return from this switch. The rest go on to the second one, which
    // needs the text of the children first. The length of a fade is not printed, so a wrong one
    // would not show in a comparison.
    switch (step.kind) {
        case Kind::Delay:
            // Hundredths of a second cut to a whole number: 0.75 reads 75 and 1.5 reads 150. The
            // delays used in the cases are exact in binary, so the cut loses nothing.
            return std::to_string(static_cast<int>(step.duration * 100));
        case Kind::FadeIn:
            return "in";
        case Kind::FadeOut:
            return "out";
        case Kind::MoveTo:
            return "move";
        case Kind::Turn:
            return "turn";
        case Kind::Play:
            // front() needs at least one name. The parser refuses a play step without one, as the
            // error cases below show.
            return "play[" + step.names.front() + "]";
        case Kind::Visible:
            return "visible[" + std::to_string(step.count) + "]";
        default:
            break;
    }
    std::string inner;
    for (const ScriptStep& child : step.children) inner += (inner.empty() ? "" : " ") + shape(child);
    switch (step.kind) {
        case Kind::Sequence:
            return "seq(" + inner + ")";
        case Kind::Spawn:
            return "with(" + inner + ")";
        case Kind::Forever:
            return "forever(" + inner + ")";
        case Kind::Repeat:
            return "repeat" + std::to_string(step.count) + "(" + inner + ")";
        case Kind::Eased:
            return "eased(" + inner + ")";
        default:
            // Kinds not listed above, such as PlayForever and PlayByReel, read as a question mark.
            return "?";
    }
}

// A comma builds a sequence and "with" builds a Spawn, while a lone step stays bare: "fade-in 0.5"
// reads "in", not "seq(in)". Three items joined by two "with" give one flat Spawn. "eased" wraps
// just the step that follows it, so in "eased move 0.4 0.4 0.25, 1" the delay stays outside.
TEST(SymbolScript, StepsReadAsSequencesOfSideBySideItems) {
    struct Case {
        const char* text;
        const char* shape;
    };
    const Case cases[] = {
        {"fade-in 0.5", "in"},
        {"0.5, fade-in 0.5", "seq(50 in)"},
        {"fade-in 0.3 with move 0.5 0.2 0.5", "with(in move)"},
        {"(0.75, fade-in 1) with (0.75, fade-out 1)", "with(seq(75 in) seq(75 out))"},
        {"fade-in 0.5 with turn 4 with forever (fade-in 0.5, fade-out 0.8)", "with(in turn forever(seq(in out)))"},
        {"1.5, repeat 3 (fade-in 0.1, 0.5)", "seq(150 repeat3(seq(in 50)))"},
        {"forever (eased move 0.4 0.4 0.25, 1)", "forever(seq(eased(move) 100))"},
        {"forever (play symbol_vodara_globus, visible 1, 1)",
         "forever(seq(play[symbol_vodara_globus] visible[1] 100))"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::string error;
        const std::optional<ScriptStep> steps = parseScriptSteps(c.text, error);
        // The optional is dereferenced on the next line, so a failed parse has to end the test
        // here and print the parser's message.
        ASSERT_TRUE(steps.has_value()) << error;
        EXPECT_EQ(shape(*steps), c.shape);
    }
}

// The messages are compared word for word, so rewording one in the parser means changing it here
// too. Text left over after a complete step is an error as well: "fade-in 1 )" fails on the stray
// parenthesis.
TEST(SymbolScript, StepsThatDoNotReadSayWhy) {
    struct Case {
        const char* text;
        const char* error;
    };
    const Case cases[] = {
        {"fade-in", "a number is missing"},
        {"forever fade-in 1", "forever and repeat take steps in parentheses"},
        {"(fade-in 1, 2", "a parenthesis is not closed"},
        {"glow 1", "no step \"glow\""},
        {"fade-in 1 )", "unexpected \")\""},
        {"play", "a step lacks its animation's name"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::string error;
        EXPECT_FALSE(parseScriptSteps(c.text, error).has_value());
        EXPECT_EQ(error, c.error);
    }
}

// Every step text of the catalogue reads, and a step without end stands only where it can run on its own:
// at the outermost level, side by side with others.
TEST(SymbolScript, EveryScriptOfTheCatalogueReadsAndRunsItsEndlessStepsOnTheirOwn) {
    // ASSERT_TRUE leaves just this lambda, which works because it returns void. One unreadable
    // text is therefore reported and the walk goes on with the next.
    auto check = [](const char* text, const std::string& where) {
        // A null or empty text means the script has no such steps, which is allowed.
        if (!text || !*text) return;
        std::string error;
        const std::optional<ScriptStep> steps = parseScriptSteps(text, error);
        ASSERT_TRUE(steps.has_value()) << where << ": " << error;
        // The items of an outermost Spawn are judged one by one; any other step counts as the
        // single item.
        const std::vector<ScriptStep> sides =
            steps->kind == Kind::Spawn ? steps->children : std::vector<ScriptStep>{*steps};
        for (const ScriptStep& side : sides) {
            // These four kinds may run without end as an outermost item, but nothing below them
            // may. For "fade-in 0.5 with forever (fade-out 1)" the fade has to end, and the
            // forever passes because its child ends.
            const bool endless = side.kind == Kind::Forever || side.kind == Kind::Turn ||
                                 side.kind == Kind::PlayForever || side.kind == Kind::PlayByReel;
            bool inner = false;
            for (const ScriptStep& child : side.children) inner = inner || runsForever(child);
            EXPECT_FALSE(endless ? inner : runsForever(side)) << where << ": " << text;
        }
    };
    for (int machine = 1; machine <= kMachineCount; ++machine) {
        for (SpecialSymbol symbol : {SpecialSymbol::Wild, SpecialSymbol::Scatter, SpecialSymbol::Bonus}) {
            const SpecialScript& script = specialScript(machine, symbol);
            const std::string where =
                "machine " + std::to_string(machine) + " symbol " + std::to_string(static_cast<int>(symbol));
            check(script.cellSteps, where);
            check(script.cellLoopSteps, where);
            for (const ScriptPiece& piece : script.pieces) {
                check(piece.steps, where + " " + piece.frame);
                check(piece.loopSteps, where + " " + piece.frame);
            }
        }
    }
}

TEST(SymbolScript, MachinesWithoutScriptsAndScriptsThatShowNothingWhenLooping) {
    for (int machine = 1; machine <= kMachineCount; ++machine) {
        SCOPED_TRACE(machine);
        // Machines 13, 16 and 17 have no script for the three symbols. Machines 5, 12 and 14 have
        // scripts that show nothing when looping, and machine 7 does so for its bonus symbol
        // alone.
        const bool none = machine == 13 || machine == 16 || machine == 17;
        const bool quiet = machine == 5 || machine == 12 || machine == 14;
        for (SpecialSymbol symbol : {SpecialSymbol::Wild, SpecialSymbol::Scatter, SpecialSymbol::Bonus}) {
            const SpecialScript& script = specialScript(machine, symbol);
            EXPECT_EQ(script.exists, !none);
            EXPECT_EQ(script.nothingWhenLooping, quiet || (machine == 7 && symbol == SpecialSymbol::Bonus));
        }
    }
    // Machine numbers 0 and 31 still return a script record, with exists false, so a caller can
    // test that field without checking the number first.
    EXPECT_FALSE(specialScript(0, SpecialSymbol::Wild).exists);
    EXPECT_FALSE(specialScript(31, SpecialSymbol::Bonus).exists);
}

TEST(SymbolScript, FountainCoinsTakeHalfASecondToNineTenthsByTheirDraws) {
    ScriptedDraws draws;
    // Each duration is 0.5 plus a tenth for every unit of the draw's remainder by 5: 14 leaves 4
    // and gives 0.9, 1000003 leaves 3 and gives 0.8.
    draws.script({0, 1, 2, 3, 4, 5, 9, 14, 7, 1000003});
    const CoinFountain fountain = coinFountain(draws.draw());
    const float expected[] = {0.5f, 0.6f, 0.7f, 0.8f, 0.9f, 0.5f, 0.9f, 0.9f, 0.7f, 0.8f};
    for (size_t i = 0; i < fountain.durations.size(); ++i) EXPECT_FLOAT_EQ(fountain.durations[i], expected[i]) << i;
    EXPECT_FLOAT_EQ(fountain.firstDuration(), 0.5f);
}

TEST(SymbolScript, BubblesStartOneEveryThirdOfASecondAndDriftByATenthAtMost) {
    // Per bubble: the start x, the duration and the three shifts (0: +0.1, 1: -0.1, 2: none).
    ScriptedDraws draws;
    // The first five numbers belong to bubble 0: start x 0.2, duration 1.1, shifts +0.1, -0.1 and
    // none. The next five belong to bubble 1: 5 gives start x 0.2 + 0.5 = 0.7, 4 gives 1.1 + 0.4 =
    // 1.5, and the last 0 moves the end point from 0.5 to 0.6.
    draws.script({0, 0, 0, 1, 2, 5, 4, 2, 2, 0});
    const std::array<Flight, 10> bubbles = risingBubbles(draws.draw());
    EXPECT_FLOAT_EQ(bubbles[0].start.x, 0.2f);
    EXPECT_FLOAT_EQ(bubbles[0].start.y, 0.3f);
    EXPECT_FLOAT_EQ(bubbles[0].duration, 1.1f);
    EXPECT_FLOAT_EQ(bubbles[0].curve[0].x, 0.3f);
    EXPECT_FLOAT_EQ(bubbles[0].curve[1].x, 0.1f);
    EXPECT_FLOAT_EQ(bubbles[0].curve[2].x, 0.5f);
    EXPECT_FLOAT_EQ(bubbles[0].curve[2].y, 0.9f);
    EXPECT_FLOAT_EQ(bubbles[1].start.x, 0.7f);
    EXPECT_FLOAT_EQ(bubbles[1].duration, 1.5f);
    EXPECT_FLOAT_EQ(bubbles[1].curve[2].x, 0.6f);
    for (size_t i = 0; i < bubbles.size(); ++i) {
        // The delay depends on the index alone, so bubble 9 starts at 2.7 seconds whatever was
        // drawn. The small margin below allows for float sums that land just outside the limits.
        EXPECT_FLOAT_EQ(bubbles[i].delay, 0.3f * static_cast<float>(i));
        EXPECT_GE(bubbles[i].start.x, 0.2f - 1e-6f);
        EXPECT_LE(bubbles[i].start.x, 0.7f + 1e-6f);
        EXPECT_GE(bubbles[i].duration, 1.1f - 1e-6f);
        EXPECT_LE(bubbles[i].duration, 1.5f + 1e-6f);
    }
}

}  // namespace
