/*
 * Plays the highlights of the wild, scatter and bonus symbols on single cells and checks what they
 * show as the clock is stepped. A test opens a machine's files, creates a cell from that machine's
 * symbol settings, starts a one-shot or looping highlight and then looks at the cell's frame,
 * opacity and child sprites at chosen moments. The expected number of children comes from the
 * machine's script, and the other expectations are written out in the tests. Tests that visit
 * several machines close one machine's files before opening the next.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "support/PackageGameTest.h"
#include "engine/Sprite.h"
#include "machine/SymbolSlots.h"
#include "rules/SymbolCode.h"
#include "rules/SymbolScript.h"
#include "shell/Loader.h"

namespace machine_test {
namespace {

constexpr int kCodes[] = {kWildCode, kScatterCode, kBonusCode};

// Any code other than the wild's or the scatter's becomes Bonus, so it is meant for the values in
// kCodes only.
SpecialSymbol symbolOf(int code) {
    return code == kWildCode      ? SpecialSymbol::Wild
           : code == kScatterCode ? SpecialSymbol::Scatter
                                  : SpecialSymbol::Bonus;
}

// The special symbols' highlights on reel cells of opened machines, stepped on the engine clock.
class SpecialSymbolsFlow : public PackageGameTest {
protected:
    // The machine's files must be open, since the highlights look up their frames there. The scene
    // holds the new cell, and the tests do not use the pointer again after removeFromParent.
    SymbolSlots* cell(int machine, int code) {
        auto frames =
            std::make_shared<const gx::Value>(loader->getSettingsDictionary().at(std::to_string(machine)).at("symbol"));
        SymbolSlots* symbol = SymbolSlots::create(code, frames, machine);
        scene->addChild(symbol, -8);
        return symbol;
    }
    // The counterpart of openMachineFiles, called before another machine is opened so that one
    // machine's files do not stand in for a piece missing from the next.
    void closeMachineFiles(int machine) {
        loader->BOXAnim(machine, false);
        loader->removeAtlas();
    }
    // A cell marked by a one-shot highlight that has stopped itself, as the end-of-spin loop finds it.
    SymbolSlots* markedCell(int machine, int code) {
        SymbolSlots* symbol = cell(machine, code);
        symbol->startAnimation(false);
        symbol->stopAnimation();
        return symbol;
    }
    // Gives the names in child order. The cast is unchecked, so each child must be a sprite.
    static std::vector<std::string> childFrames(const gx::Node* node) {
        std::vector<std::string> names;
        for (const auto& child : node->getChildren()) {
            names.push_back(static_cast<const gx::Sprite*>(child.get())->getDisplayFrameName());
        }
        return names;
    }
    // Counts the sprites a highlight should add: a looping one leaves out the pieces marked
    // onceOnly. A script of three pieces, one of them onceOnly, gives 3 for a one-shot and 2 for a
    // loop.
    static size_t piecesFor(const SpecialScript& script, bool loop) {
        size_t count = 0;
        for (const ScriptPiece& piece : script.pieces) count += loop && piece.onceOnly ? 0 : 1;
        return count;
    }
    // At rest a cell shows its own frame at full size and opacity, with no child or action left
    // over from the highlight.
    static void expectAtRest(const SymbolSlots* symbol) {
        EXPECT_EQ(symbol->getDisplayFrameName(), symbol->frameName);
        EXPECT_FLOAT_EQ(symbol->getScale(), 1.0f);
        EXPECT_EQ(symbol->getOpacity(), 255);
        EXPECT_EQ(symbol->getChildrenCount(), 0u);
        EXPECT_EQ(symbol->numberOfRunningActions(), 0u);
    }
};

// Every script of every machine, one-shot and looping, finds each frame and animation it names in the
// package, runs on the clock and leaves the cell at rest when it stops.
TEST_F(SpecialSymbolsFlow, EveryMachinesScriptsRunOnThePackageWithoutAMissingPiece) {
    for (int machine = 1; machine <= 30; ++machine) {
        openMachineFiles(machine);
        for (int code : kCodes) {
            SCOPED_TRACE(::testing::Message() << "machine " << machine << " code " << code);
            const SpecialScript& script = specialScript(machine, symbolOf(code));
            // Cleared once for each symbol and not again before the loop, so the second log check
            // also covers the one-shot run.
            logLines.clear();
            SymbolSlots* once = cell(machine, code);
            once->startAnimation(false);
            // The piece count is compared only for scripts without a flight.
            if (script.flight == ScriptFlight::None) {
                EXPECT_EQ(once->getChildrenCount(), piecesFor(script, false));
            }
            // The log is read at 2.75 s and the cell at 2.85 s, by which time a one-shot must have
            // stopped by itself; the test makes no call to stop it.
            run(2.75);
            EXPECT_EQ(logLines, std::vector<std::string>{});
            run(0.1);
            expectAtRest(once);
            once->removeFromParent();

            SymbolSlots* looping = markedCell(machine, code);
            looping->startAnimation(true);
            // A script marked nothingWhenLooping is left out too, because its pieces do not tell
            // what the loop shows.
            if (script.flight == ScriptFlight::None && !script.nothingWhenLooping) {
                EXPECT_EQ(looping->getChildrenCount(), piecesFor(script, true));
            }
            // Ten seconds also outlasts the 8 s delay after which machine 28's hidden bonus symbol
            // returns.
            run(10.0);
            EXPECT_EQ(logLines, std::vector<std::string>{});
            // Unlike the one-shot, a loop has to be stopped from outside, and the cell must be at
            // rest at once, with no further step of the clock.
            looping->stopAnimation();
            expectAtRest(looping);
            looping->removeFromParent();
        }
        closeMachineFiles(machine);
    }
}

TEST_F(SpecialSymbolsFlow, WhatALoopingHighlightLeavesOut) {
    struct Case {
        int machine;
        int code;
        bool starts;
        std::vector<std::string> pieces;
    };
    // The flag is what the symbol's own animation call returns, and the list names the child
    // sprites a loop adds. An empty list with true is a loop that starts without any child sprite.
    const Case cases[] = {
        {13, kScatterCode, false, {}}, {16, kWildCode, false, {}},
        {5, kBonusCode, true, {}},     {12, kScatterCode, true, {}},
        {14, kWildCode, true, {}},     {7, kBonusCode, true, {}},
        {2, kScatterCode, true, {}},   {3, kBonusCode, true, {"Zivarizo_globus_krestik.png"}},
        {7, kWildCode, true, {}},      {9, kWildCode, true, {"Zorod_Ovor_symbol_devucka_glaza.png"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "machine " << c.machine << " code " << c.code);
        openMachineFiles(c.machine);
        SymbolSlots* symbol = markedCell(c.machine, c.code);
        // The call for the symbol is made directly because its result is wanted. It is then
        // stopped, so the children counted after startAnimation come from that start alone.
        const bool starts = c.code == kWildCode      ? symbol->wildAnim(true)
                            : c.code == kScatterCode ? symbol->scatterAnim(true)
                                                     : symbol->bonusAnim(true);
        EXPECT_EQ(starts, c.starts);
        symbol->stopAnimation();
        symbol->startAnimation(true);
        EXPECT_EQ(childFrames(symbol), c.pieces);
        symbol->removeFromParent();
        closeMachineFiles(c.machine);
    }
}

TEST_F(SpecialSymbolsFlow, MachineThreesLoopingScatterPlaysTheShipOfItsReel) {
    openMachineFiles(3);
    struct Case {
        int reel;
        const char* framePrefix;
    };
    // Reel 0 has ship 1 and reel 4 ship 3; reel 2 stands for the middle, with ship 2.
    for (const Case& c : {Case{0, "Vodara_korabl_1_"}, Case{4, "Vodara_korabl_3_"}, Case{2, "Vodara_korabl_2_"}}) {
        SCOPED_TRACE(c.reel);
        SymbolSlots* symbol = markedCell(3, kScatterCode);
        // The reel is set before the start, so that the highlight can choose its ship by it.
        symbol->reelIndex = c.reel;
        symbol->startAnimation(true);
        run(0.5);
        // A search limited to position 0 tests whether the name begins with the prefix; the rest
        // of the name changes with the animation frame.
        EXPECT_EQ(symbol->getDisplayFrameName().rfind(c.framePrefix, 0), 0u) << symbol->getDisplayFrameName();
        symbol->removeFromParent();
    }
}

TEST_F(SpecialSymbolsFlow, HiddenBonusSymbolsComeBackAfterTheirDelayOrAtTheSelfStop) {
    struct Case {
        int machine;
        double back;
    };
    // The delays are bracketed by 0.1 s on each side: machine 19 is still hidden at 4.9 s and back
    // at 5.1 s, machine 28 at 7.9 s and 8.1 s.
    for (const Case& c : {Case{19, 5.0}, Case{28, 8.0}}) {
        SCOPED_TRACE(c.machine);
        openMachineFiles(c.machine);
        SymbolSlots* looping = markedCell(c.machine, kBonusCode);
        looping->startAnimation(true);
        run(c.back - 0.1);
        EXPECT_EQ(looping->getOpacity(), 0);
        EXPECT_GT(looping->getChildrenCount(), 0u);
        run(0.2);
        EXPECT_EQ(looping->getOpacity(), 255);
        looping->removeFromParent();

        SymbolSlots* once = cell(c.machine, kBonusCode);
        once->startAnimation(false);
        // Still hidden at 2.7 s and back at 2.85 s, long before the 5 or 8 s delay, so it is the
        // self-stop that restores the opacity.
        run(2.7);
        EXPECT_EQ(once->getOpacity(), 0);
        run(0.15);
        EXPECT_EQ(once->getOpacity(), 255);
        once->removeFromParent();
        closeMachineFiles(c.machine);
    }
}

TEST_F(SpecialSymbolsFlow, MachineTwentyNinesScatterFadesUnderTheBridgeAndSnapsBack) {
    openMachineFiles(29);
    SymbolSlots* symbol = cell(29, kScatterCode);
    symbol->startAnimation(false);
    // The steps add up to 0.15, 0.55, 0.93 and 1.03 s: full opacity, about half, almost gone, and
    // full again. The last step is too short for a fade in at the same pace, which is what shows
    // the snap.
    run(0.15);
    EXPECT_EQ(symbol->getOpacity(), 255);
    run(0.4);
    EXPECT_NEAR(symbol->getOpacity(), 127, 15);
    run(0.38);
    EXPECT_LT(symbol->getOpacity(), 10);
    run(0.1);
    EXPECT_EQ(symbol->getOpacity(), 255);
}

TEST_F(SpecialSymbolsFlow, MachineThreesCrossShowsOnceTheGlobeHasTurned) {
    openMachineFiles(3);
    SymbolSlots* symbol = cell(3, kBonusCode);
    symbol->startAnimation(false);
    const gx::Node* cross = nullptr;
    // The cross is looked up by its frame name, so the test does not depend on the order of the
    // children.
    for (const auto& child : symbol->getChildren()) {
        if (static_cast<const gx::Sprite*>(child.get())->getDisplayFrameName() == "Zivarizo_globus_krestik.png") {
            cross = child.get();
        }
    }
    ASSERT_NE(cross, nullptr);
    // The cross is a child from the start but invisible; it appears between 0.5 and 0.7 s.
    EXPECT_FALSE(cross->isVisible());
    run(0.5);
    EXPECT_FALSE(cross->isVisible());
    run(0.2);
    EXPECT_TRUE(cross->isVisible());
}

TEST_F(SpecialSymbolsFlow, BubblesRiseAndGoAndTheFountainLaysThreeCoins) {
    openMachineFiles(22);
    SymbolSlots* seahorse = markedCell(22, kWildCode);
    seahorse->startAnimation(true);
    // Counts afresh at each call, so the same lambda serves before and after the bubbles have
    // gone.
    auto bubbles = [seahorse] {
        int count = 0;
        for (const auto& child : seahorse->getChildren()) {
            count += static_cast<const gx::Sprite*>(child.get())->getDisplayFrameName() == "More_Seahorsel_puzir.png";
        }
        return count;
    };
    EXPECT_EQ(bubbles(), 10);
    // 4.3 s in all: nine gaps of 0.3 s up to the tenth bubble, and 1.6 s for that one to rise and
    // go.
    run(0.3 * 9 + 1.6);
    EXPECT_EQ(bubbles(), 0);
    closeMachineFiles(22);

    openMachineFiles(26);
    SymbolSlots* pot = cell(26, kBonusCode);
    pot->startAnimation(false);
    int coins = 0;
    for (const auto& child : pot->getChildren()) {
        coins += static_cast<const gx::Sprite*>(child.get())->getDisplayFrameName() == "Rozereza_symbol_moneta.png";
    }
    EXPECT_EQ(coins, 13);
    // The shell's platform draws 0 from lrand48: every coin flies 0.5 s and fades out; the resting ones show.
    run(1.0);
    int shown = 0;
    for (const auto& child : pot->getChildren()) {
        const auto* sprite = static_cast<const gx::Sprite*>(child.get());
        // A coin that has faded may still be a child, so opacity tells them apart: of the 13
        // coins, 3 are still at 255 after one second.
        if (sprite->getDisplayFrameName() == "Rozereza_symbol_moneta.png" && sprite->getOpacity() == 255) ++shown;
    }
    EXPECT_EQ(shown, 3);
}

}  // namespace
}  // namespace machine_test
