/*
 * Checks the single reel cell, SymbolSlots, against the real package files: which frame it shows
 * for a symbol code, and how its highlight starts, runs and ends. setDisplay picks the frame from
 * the machine's dictionary and clears the highlight mark. startAnimation(false) plays a one-shot
 * highlight with a pulse and sets that mark; startAnimation(true) loops the animation, but only on
 * a marked cell. stopAnimation brings back the resting look and leaves the mark alone. Because of
 * this, tests of the loop first play a one-shot on the cell.
 */
#include <memory>
#include <string>
#include <vector>

#include "support/PackageGameTest.h"
#include "engine/AnimationCache.h"
#include "engine/Sprite.h"
#include "machine/SymbolSlots.h"
#include "rules/SymbolCode.h"
#include "shell/Loader.h"

namespace machine_test {
namespace {

// Builds cells the way the game does and reads back what they show. Machine files must be opened
// before cell() is called, since the frames and animations come from them.
class SymbolSlotsFlowTest : public PackageGameTest {
protected:
    // The machine's "symbol" dictionary as the reel controller hands it to its cells.
    std::shared_ptr<const gx::Value> symbolsOf(int machine) const {
        return std::make_shared<const gx::Value>(
            loader->getSettingsDictionary().at(std::to_string(machine)).at("symbol"));
    }
    // A cell of an opened machine, on the running scene as the reel controller puts it there.
    SymbolSlots* cell(int machine, int code) {
        // The code given here is displayed at once, without a setDisplay call.
        SymbolSlots* symbol = SymbolSlots::create(code, symbolsOf(machine), machine);
        scene->addChild(symbol, -8);
        return symbol;
    }
    std::string dictionaryFrame(int machine, int code) const {
        return symbolsOf(machine)->at(std::to_string(code)).asString();
    }
    // Casts each child to a sprite without checking, so it suits only cells whose pieces are
    // sprites.
    static std::vector<std::string> childFrames(const gx::Node* node) {
        std::vector<std::string> names;
        for (const auto& child : node->getChildren()) {
            names.push_back(static_cast<const gx::Sprite*>(child.get())->getDisplayFrameName());
        }
        return names;
    }
    // The resting state: the frame of frameName at the global scale, full opacity, no children or actions.
    static void expectAtRest(const SymbolSlots* symbol, float scale) {
        // frameName keeps the resting picture while an animation swaps frames, so this shows that
        // the swap was undone.
        EXPECT_EQ(symbol->getDisplayFrameName(), symbol->frameName);
        EXPECT_FLOAT_EQ(symbol->getScale(), scale);
        EXPECT_EQ(symbol->getOpacity(), 255);
        EXPECT_EQ(symbol->getChildrenCount(), 0u);
        EXPECT_EQ(symbol->numberOfRunningActions(), 0u);
    }
};

TEST_F(SymbolSlotsFlowTest, ACellShowsTheFrameItsMachineNamesForTheCodeAtTheGlobalScale) {
    struct Case {
        int machine;
        int code;
        const char* frame;
    };
    // Machine 23's pictures carry the name "zezaza", its animations the group "Ruzavo".
    const Case cases[] = {{1, 3, "davar_irezov_symbol_3.png"},
                          {1, kWildCode, "davar_irezov_symbol_wild.png"},
                          {7, 1, "Duzevo_rivov_10.png"},
                          {23, 3, "zezaza_symbol_3.png"},
                          {23, kScatterCode, "zezaza_symbol_scatter.png"}};
    // This window size gives a global scale of 2, which the cells below must take on.
    resizeWindow(2048, 1536);
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "machine " << c.machine << " code " << c.code);
        openMachineFiles(c.machine);
        // Made with code 5, which no case uses, so the expected frame can only come from
        // setDisplay.
        SymbolSlots* symbol = cell(c.machine, 5);
        symbol->setDisplay(c.code);
        EXPECT_EQ(symbol->getDisplayFrameName(), c.frame);
        EXPECT_EQ(symbol->frameName, c.frame);
        EXPECT_EQ(symbol->code, c.code);
        EXPECT_FLOAT_EQ(symbol->getScale(), 2.0f);
        EXPECT_EQ(symbol->getAnchorPoint(), (gx::Vec2{0.5f, 0.5f}));
        EXPECT_EQ(logsContaining("no frame named"), 0);
        loader->BOXAnim(c.machine, false);
        loader->removeAtlas();
    }
}

// The first reel shows picture 1, the three middle reels picture 2 and the last reel picture 3.
TEST_F(SymbolSlotsFlowTest, MachineThreesScatterShowsTheShipByReelAndLogsTheReel) {
    openMachineFiles(3);
    SymbolSlots* symbol = cell(3, kScatterCode);
    EXPECT_EQ(symbol->getDisplayFrameName(), "Vodara_korabl_2.png");
    const char* expected[] = {"Vodara_korabl_1.png", "Vodara_korabl_2.png", "Vodara_korabl_2.png",
                              "Vodara_korabl_2.png", "Vodara_korabl_3.png"};
    for (int reel = 0; reel < 5; ++reel) {
        logLines.clear();
        // Set before setDisplay, which reads the reel to choose the picture.
        symbol->reelIndex = reel;
        symbol->setDisplay(kScatterCode);
        EXPECT_EQ(symbol->getDisplayFrameName(), expected[reel]) << reel;
        EXPECT_EQ(logLines, std::vector<std::string>{std::to_string(reel)});
    }
    symbol->reelIndex = 0;
    symbol->setDisplay(4);
    EXPECT_EQ(symbol->getDisplayFrameName(), "Zivarizo_Q.png");
    // The one line left is from reel 4, the last pass of the loop; a regular symbol logs no reel.
    EXPECT_TRUE(logLines.size() == 1);
}

TEST_F(SymbolSlotsFlowTest, ACodeWithoutAFrameKeepsThePictureWithOneLogLine) {
    openMachineFiles(1);
    // A machine with fewer symbols than the strips' filler draws, and an entry whose frame is not loaded.
    auto frames = std::make_shared<const gx::Value>(gx::Value::dict(
        {{"1", gx::Value::string("davar_irezov_symbol_1.png")}, {"2", gx::Value::string("nowhere.png")}}));
    SymbolSlots* symbol = SymbolSlots::create(1, frames, 1);
    scene->addChild(symbol);
    symbol->setDisplay(9);
    // Repeated to show that the same missing code is logged once, not on each display.
    symbol->setDisplay(9);
    EXPECT_EQ(symbol->getDisplayFrameName(), "davar_irezov_symbol_1.png");
    EXPECT_EQ(symbol->frameName, "davar_irezov_symbol_1.png");
    // The code moves on although the picture does not, so the two can disagree after a miss.
    EXPECT_EQ(symbol->code, 9);
    EXPECT_EQ(countLog("SymbolSlots: machine 1 has no frame for symbol 9; the cell keeps its picture"), 1);
    // The other kind of miss: the dictionary has an entry, but the frame cache does not know its
    // frame. The picture stays here too, and the message comes from the cache.
    symbol->setDisplay(2);
    EXPECT_EQ(symbol->getDisplayFrameName(), "davar_irezov_symbol_1.png");
    EXPECT_EQ(countLog("SpriteFrameCache: no frame named 'nowhere.png'"), 1);
    // A cell made for a code without a frame shows nothing until it gets one.
    SymbolSlots* blank = SymbolSlots::create(0, frames, 1);
    ASSERT_NE(blank, nullptr);
    EXPECT_EQ(blank->getDisplayFrameName(), "");
    blank->setDisplay(1);
    EXPECT_EQ(blank->getDisplayFrameName(), "davar_irezov_symbol_1.png");
}

// Every regular symbol of the five machines that animate them: a one-shot highlight finds all its pieces in
// the package and stops itself after 1 s, leaving the cell at rest.
TEST_F(SymbolSlotsFlowTest, EveryRegularHighlightFindsItsPiecesAndStopsItselfAfterASecond) {
    for (int machine : {2, 3, 4, 7, 9}) {
        openMachineFiles(machine);
        for (int code = 1; code <= 9; ++code) {
            SCOPED_TRACE(::testing::Message() << "machine " << machine << " symbol " << code);
            logLines.clear();
            SymbolSlots* symbol = cell(machine, code);
            symbol->startAnimation(false);
            // These two symbols have no animation of their own and only pulse. The pulse is over
            // after about 0.8 s, so at 0.95 s they may have nothing running, and the check below
            // leaves them out.
            const bool none = (machine == 4 && code == 7) || (machine == 7 && code == 6);
            EXPECT_NE(symbol->getActionByTag(1), nullptr);
            EXPECT_TRUE(symbol->animated);
            run(0.95);
            // A frame or animation missing from the package would have left a line here.
            EXPECT_EQ(logLines, std::vector<std::string>{});
            if (!none) {
                EXPECT_GT(symbol->numberOfRunningActions(), 0u);
            }
            // Takes the total to 1.05 s, just past the self-stop at 1 s.
            run(0.1);
            expectAtRest(symbol, 1.0f);
            // expectAtRest compares the picture only with the cell's own frameName; this ties it
            // to the machine's dictionary.
            EXPECT_EQ(symbol->getDisplayFrameName(), dictionaryFrame(machine, code));
            symbol->removeFromParent();
        }
        loader->BOXAnim(machine, false);
        loader->removeAtlas();
    }
}

// Where no animation exists, the cell still gets its mark, a length and a pulse. The length is 1 s
// for regular symbols, gold and gem, and 2.8 s for the wild, scatter and bonus symbols, although
// the pulse itself is over by 0.85 s.
TEST_F(SymbolSlotsFlowTest, HighlightsWithoutAnAnimationArePulsesThatNeverStopTheCell) {
    struct Case {
        const char* what;
        int machine;
        int code;
        float length;
    };
    const Case cases[] = {
        {"a machine without regular animations", 1, 5, 1.0f}, {"machine 7 has none for 6", 7, 6, 1.0f},
        {"machine 4 has none for 7", 4, 7, 1.0f},           {"codes above 9", 2, 12, 1.0f},
        {"gold", 3, kGoldCode, 1.0f},                        {"gem", 3, kGemCode, 1.0f},
        {"the wild of a machine without scripts", 16, kWildCode, 2.8f},
        {"the scatter", 13, kScatterCode, 2.8f},
        {"the bonus symbol", 17, kBonusCode, 2.8f},
    };
    // An empty dictionary is enough, as the pulse works on the cell's scale and needs no picture.
    auto frames = std::make_shared<const gx::Value>(gx::Value::dict({}));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SymbolSlots* symbol = SymbolSlots::create(c.code, frames, c.machine);
        scene->addChild(symbol);
        symbol->startAnimation(false);
        EXPECT_TRUE(symbol->animated);
        EXPECT_FLOAT_EQ(symbol->animationLength, c.length);
        EXPECT_EQ(symbol->getChildrenCount(), 0u);
        // 0.4 s is the top of the pulse, a tenth above the resting scale; by 0.85 s it has come
        // back down.
        run(0.4);
        EXPECT_NEAR(symbol->getScale(), 1.1f, 0.01f);
        run(0.45);
        EXPECT_FLOAT_EQ(symbol->getScale(), 1.0f);
        EXPECT_EQ(symbol->numberOfRunningActions(), 0u);
    }
}

TEST_F(SymbolSlotsFlowTest, TheEndOfSpinLoopAnimatesOnlyCellsHighlightedSinceTheirLastDisplay) {
    openMachineFiles(4);
    SymbolSlots* symbol = cell(4, 1);
    // This cell has not been highlighted yet, so the loop call starts nothing.
    symbol->startAnimation(true);
    EXPECT_EQ(symbol->numberOfRunningActions(), 0u);

    symbol->startAnimation(false);
    run(1.05);
    expectAtRest(symbol, 1.0f);
    // The mark survives the self-stop: the loop runs the animation, without a pulse or a stop, until stopped.
    symbol->startAnimation(true);
    EXPECT_EQ(symbol->getActionByTag(1), nullptr);
    run(5.0);
    EXPECT_EQ(symbol->numberOfRunningActions(), 1u);
    // rfind with position 0 tests for a prefix. The frame number at the end is left open, since it
    // depends on where the loop stands.
    EXPECT_EQ(symbol->getDisplayFrameName().rfind("Razodive_dazide_anim_1_", 0), 0u);
    symbol->stopAnimation();
    expectAtRest(symbol, 1.0f);
    // Stopping keeps the mark, so the loop could start again on this cell.
    EXPECT_TRUE(symbol->animated);

    // A new display clears the mark.
    symbol->setDisplay(2);
    symbol->startAnimation(true);
    EXPECT_EQ(symbol->numberOfRunningActions(), 0u);
}

TEST_F(SymbolSlotsFlowTest, MachineSevensBubblesRiseOnAlternateSidesUntilTheStop) {
    openMachineFiles(7);
    SymbolSlots* symbol = cell(7, 3);
    // Fixes the bubble pictures: the draws 2 and 7 come out as pictures 3 and 4 below.
    draws.script({2, 7, 0});
    symbol->startAnimation(false);
    // The outline behind the picture, anchored at its corner, and the first bubble on the right.
    ASSERT_EQ(childFrames(symbol), (std::vector<std::string>{"Duzevo_rivov_Q_kontur.png", "Duzevo_rivov_puziri_3.png"}));
    const gx::Node* outline = symbol->getChildren()[0].get();
    EXPECT_EQ(outline->getZOrder(), -1);
    EXPECT_EQ(outline->getAnchorPoint(), (gx::Vec2{0.0f, 0.0f}));
    const gx::Node* first = symbol->getChildren()[1].get();
    const gx::Size size = symbol->getContentSize();
    EXPECT_FLOAT_EQ(first->getPositionX(), 0.9f * size.width);
    EXPECT_FLOAT_EQ(first->getPositionY(), 0.1f * size.height);
    // The second bubble appears half a second after the first, on the other side.
    run(0.5);
    ASSERT_EQ(symbol->getChildrenCount(), 3u);
    const gx::Node* second = symbol->getChildren()[2].get();
    EXPECT_FLOAT_EQ(second->getPositionX(), 0.1f * size.width);
    EXPECT_EQ(static_cast<const gx::Sprite*>(second)->getDisplayFrameName(), "Duzevo_rivov_puziri_4.png");
    EXPECT_GT(first->getPositionY(), 0.3f * size.height);
    run(0.4);
    // At 0.9 s the first bubble should be at 0.1 + 0.9 * 0.55 = 0.595 of the cell's height, give
    // or take 0.02.
    EXPECT_NEAR(first->getPositionY(), (0.1f + 0.9f * 0.55f) * size.height, 0.02f * size.height);
    run(0.15);
    // 1.05 s have passed, so the self-stop has removed the outline and the bubbles; first and
    // second must not be used from here on.
    expectAtRest(symbol, 1.0f);

    // The side is never reset: after a highlight stopped at its first bubble, the next one starts on the left.
    symbol->startAnimation(false);
    symbol->stopAnimation();
    // The first highlight went right, left and the one cut short went right, so this one begins on
    // the left, at 0.1 of the width.
    symbol->startAnimation(false);
    ASSERT_EQ(symbol->getChildrenCount(), 2u);
    EXPECT_FLOAT_EQ(symbol->getChildren()[1]->getPositionX(), 0.1f * size.width);
}

TEST_F(SymbolSlotsFlowTest, MachineTwosSixPulsesFromItsEnlargedScaleAndComesBack) {
    openMachineFiles(2);
    // Gives a global scale of 2, and comes before the cell is made so that the cell starts with
    // it.
    resizeWindow(1024, 1536);
    SymbolSlots* symbol = cell(2, 6);
    symbol->startAnimation(false);
    // The highlight enlarges this symbol by 1.2 at once: 2 * 1.2 = 2.4. The pulse then works from
    // there, up to 2.4 * 1.1 = 2.64 and back to 2.4, and only the self-stop after 1 s returns the
    // cell to 2.
    EXPECT_FLOAT_EQ(symbol->getScale(), 2.4f);
    run(0.4);
    EXPECT_NEAR(symbol->getScale(), 2.64f, 0.02f);
    run(0.4);
    EXPECT_NEAR(symbol->getScale(), 2.4f, 0.001f);
    run(0.25);
    expectAtRest(symbol, 2.0f);
}

TEST_F(SymbolSlotsFlowTest, PiecesArePlacedByTheUnscaledSizeWhileTheCellPulses) {
    openMachineFiles(9);
    SymbolSlots* symbol = cell(9, 8);
    symbol->startScaleAnimation();
    // Gets the cell visibly enlarged before its pieces are placed.
    run(0.3);
    ASSERT_GT(symbol->getScale(), 1.05f);
    symbol->startAnimation(false);
    ASSERT_EQ(childFrames(symbol), std::vector<std::string>{"Zorod_Ovor_blesk.png"});
    const gx::Node* glint = symbol->getChildren()[0].get();
    // The content size does not grow with the scale. Placed by the scaled size, the glint would
    // sit at 0.2625 of the width or further, since the cell is at least 1.05 times its size here.
    EXPECT_FLOAT_EQ(glint->getPositionX(), 0.25f * symbol->getContentSize().width);
    EXPECT_FLOAT_EQ(glint->getPositionY(), 0.67f * symbol->getContentSize().height);
    EXPECT_FLOAT_EQ(glint->getScale(), 3.0f);
}

TEST_F(SymbolSlotsFlowTest, LoopingPiecesRunUntilTheStopAndOneShotOnesEnd) {
    openMachineFiles(9);
    // Clover: the cell fades away under the clover and the rainbow; looping, they stay as they ended.
    SymbolSlots* clover = cell(9, 7);
    // Started and stopped only to set the mark, without which the loop call would do nothing.
    clover->startAnimation(false);
    clover->stopAnimation();
    clover->startAnimation(true);
    EXPECT_EQ(clover->getOpacity(), 0);
    // Twice the length of a one-shot highlight, to show that no self-stop cuts the loop.
    run(2.0);
    ASSERT_EQ(clover->getChildrenCount(), 2u);
    EXPECT_FLOAT_EQ(clover->getChildren()[0]->getScale(), 0.8f);
    EXPECT_EQ(clover->getChildren()[1]->getOpacity(), 255);
    clover->stopAnimation();
    // The stop also brings the cell's own opacity back from 0 to 255.
    expectAtRest(clover, 1.0f);

    // The horseshoe plays once in a one-shot highlight and forever in the loop.
    SymbolSlots* horseshoe = cell(9, 6);
    horseshoe->startAnimation(false);
    // After the last frame of the animation but before the self-stop at 1 s, so frame 6 still
    // stands.
    run(0.65);
    const std::string last = horseshoe->getDisplayFrameName();
    EXPECT_EQ(last, "Vozu_divo_podkova_6.png");
    horseshoe->stopAnimation();
    horseshoe->startAnimation(true);
    // The same 0.65 s as above; a looping animation has left frame 6 by then and started over.
    run(0.65);
    EXPECT_NE(horseshoe->getDisplayFrameName(), "Vozu_divo_podkova_6.png");
}

TEST_F(SymbolSlotsFlowTest, AMissingAnimationStartsNothingButThePulse) {
    openMachineFiles(4);
    // Done after the files are opened, so that of machine 4's files only this animation is
    // missing.
    gx::AnimationCache::instance().removeAnimationByName("symbol_hot_cocktail_symbol_1");
    SymbolSlots* symbol = cell(4, 1);
    symbol->startAnimation(false);
    EXPECT_EQ(countLog("AnimationCache: no animation named 'symbol_hot_cocktail_symbol_1'"), 1);
    // The one action is the pulse; with no animation to end, no self-stop is waiting beside it.
    EXPECT_EQ(symbol->numberOfRunningActions(), 1u);
    run(0.85);
    EXPECT_EQ(symbol->numberOfRunningActions(), 0u);
    EXPECT_EQ(symbol->getDisplayFrameName(), "Razodive_dazide_symbol_1.png");
}

}  // namespace
}  // namespace machine_test
