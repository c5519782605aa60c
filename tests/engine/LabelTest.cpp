/*
 * Checks how bitmap-font and system-font labels measure and lay out their text. Bitmap labels read
 * a small font description written into the package before each test, so expected sizes can be
 * added up by hand from its advances and kerning. The tests cover alignment, wrapping, changed
 * text, missing fonts and missing glyphs, and compare the label's content size and layout lines
 * with those sums. Problems with a font or glyph must be logged once, not on every use.
 */
#include <algorithm>
#include <string>

#include "support/PackageTest.h"
#include "engine/Inspector.h"
#include "engine/LabelBMFont.h"
#include "engine/LabelTTF.h"

namespace gx::test {
namespace {

// Line height 30; A advances 20, B 22, V 18, space 10, and the pair A V kerns by -4.
const char* const kFont =
    "info face=\"Reel Digits\" size=32 bold=0\n"
    "common lineHeight=30 base=24 scaleW=256 scaleH=256 pages=1\n"
    "page id=0 file=\"digits.png\"\n"
    "chars count=4\n"
    "char id=65 x=0 y=0 width=18 height=24 xoffset=1 yoffset=2 xadvance=20 page=0 chnl=15\n"
    "char id=66 x=20 y=0 width=20 height=24 xoffset=1 yoffset=2 xadvance=22 page=0 chnl=15\n"
    "char id=86 x=42 y=0 width=18 height=24 xoffset=0 yoffset=2 xadvance=18 page=0 chnl=15\n"
    "char id=32 x=0 y=0 width=0 height=0 xoffset=0 yoffset=0 xadvance=10 page=0 chnl=15\n"
    "kernings count=1\n"
    "kerning first=65 second=86 amount=-4\n";

class LabelTest : public PackageTest {
protected:
    // Only digits.fnt is written; the missing-font test relies on absent.fnt not being there.
    void SetUp() override {
        PackageTest::SetUp();
        package.write("digits.fnt", kFont);
    }
};

TEST_F(LabelTest, FontMetricsSizeTwoKernedLinesAndPlaceThemByAlignment) {
    struct Case {
        TextAlignment alignment;
        float firstLineX;
    };
    // "AV" is 20 + 18 - 4 = 34 wide, "BB A" 22 + 22 + 10 + 20 = 74.
    const Case cases[] = {{TextAlignment::Left, 0}, {TextAlignment::Center, 20}, {TextAlignment::Right, 40}};
    for (const Case& c : cases) {
        LabelBMFont* label = LabelBMFont::create("AV\nBB A", "digits.fnt", 0, c.alignment);
        EXPECT_EQ(label->getContentSize(), (Size{74, 60}));
        const TextBlock& layout = label->getLayout();
        ASSERT_EQ(layout.lines.size(), 2u);
        EXPECT_EQ(layout.lines[0].text, "AV");
        EXPECT_FLOAT_EQ(layout.lines[0].width, 34);
        EXPECT_FLOAT_EQ(layout.lines[0].x, c.firstLineX);
        EXPECT_FLOAT_EQ(layout.lines[1].x, 0);
    }
    EXPECT_TRUE(logLines.empty());
}

TEST_F(LabelTest, ASceneDumpShowsALabelsTextOnceOnOneLine) {
    Node* labels[] = {LabelBMFont::create("AV\nBB A", "digits.fnt"), LabelTTF::create("AV\nBB A", "Arial", 20)};
    for (Node* label : labels) {
        const std::string dump = Inspector::dumpScene(label);
        // The first and last match being the same means there is no second one. They would also
        // agree if there were none, which the next check rules out.
        EXPECT_EQ(dump.find("text="), dump.rfind("text=")) << dump;
        // The line break in the text is written as a backslash and an n, so the only real newline
        // is the one ending the node's line.
        EXPECT_TRUE(dump.ends_with(" text=\"AV\\nBB A\"\n")) << dump;
        EXPECT_EQ(std::count(dump.begin(), dump.end(), '\n'), 1) << dump;
    }
}

TEST_F(LabelTest, MissingFontUsesTheFallbackMetricCountingCodePoints) {
    // Four code points in ten bytes of UTF-8. The expected width 72 is 4 * 18, so counting bytes
    // would give 180.
    LabelBMFont* label = LabelBMFont::create("Ä€😀x", "absent.fnt");
    EXPECT_EQ(label->getContentSize(), (Size{72, 32}));
    label->setString("ab\nc");
    // The longer line has two characters, 2 * 18 = 36, and two lines of 32 make 64.
    EXPECT_EQ(label->getContentSize(), (Size{36, 64}));
    // A second label with the same missing font must not log again, so the failure is remembered
    // across labels.
    LabelBMFont::create("again", "absent.fnt");
    EXPECT_EQ(countLog("BMFontCache: no font file 'absent.fnt'; using the fallback metric"), 1);
}

TEST_F(LabelTest, SetStringAndMaximumWidthResizeTheLabel) {
    LabelBMFont* label = LabelBMFont::create("A", "digits.fnt");
    EXPECT_EQ(label->getContentSize(), (Size{20, 30}));
    label->setString("BBB");
    EXPECT_EQ(label->getContentSize(), (Size{66, 30}));
    EXPECT_EQ(label->getString(), "BBB");
    EXPECT_EQ(label->inspectText(), "BBB");
    label->setString("");
    // Empty text has no height either, not the 30 of one blank line.
    EXPECT_EQ(label->getContentSize(), (Size{0, 0}));

    // Words wrap to stay within 50; a word wider than that keeps its own line.
    label->setString("AB AB BBB A");
    // "AB" is 42 wide and "AB AB" 42 + 10 + 42 = 94, so each word gets its own line. "BBB" is 66
    // and stays whole.
    label->setWidth(50);
    std::vector<std::string> lines;
    for (const TextLine& line : label->getLayout().lines) lines.push_back(line.text);
    EXPECT_EQ(lines, (std::vector<std::string>{"AB", "AB", "BBB", "A"}));
    // The width is the 50 that was set, even though "BBB" is wider; the height is 4 * 30.
    EXPECT_EQ(label->getContentSize(), (Size{50, 120}));
}

TEST_F(LabelTest, GlyphMissingFromTheFontTakesNoRoomAndIsLoggedOnce) {
    LabelBMFont* label = LabelBMFont::create("AzAz", "digits.fnt");
    // Only the two A's count, 2 * 20 = 40. The letter z is U+007A and occurs twice, but is logged
    // once.
    EXPECT_EQ(label->getContentSize(), (Size{40, 30}));
    EXPECT_EQ(countLog("BMFont: 'digits.fnt' has no glyph for U+007A"), 1);
}

TEST_F(LabelTest, SystemFontLabelSizesFromFontSizeUnlessGivenDimensions) {
    // At size 20 a code point advances 11 and a line is 24 high.
    LabelTTF* label = LabelTTF::create("Coins\n12", "Arial", 20);
    // The longer line, "Coins", gives 5 * 11 = 55, and two lines give 48.
    EXPECT_EQ(label->getContentSize(), (Size{55, 48}));
    label->setString("€1");
    EXPECT_EQ(label->getContentSize(), (Size{22, 24}));
    EXPECT_EQ(label->inspectText(), "€1");

    LabelTTF* boxed = LabelTTF::create("Free spins left", "Arial", 20, Size{300, 40}, TextAlignment::Center);
    EXPECT_EQ(boxed->getContentSize(), (Size{300, 40}));
    // The text has 15 code points, 165 wide, so centring it in 300 starts it at 67.5. The label
    // keeps the given box and does not shrink to its text.
    EXPECT_FLOAT_EQ(boxed->getLayout().lines[0].x, (300 - 165) / 2.0f);

    // A width alone wraps the text; the height follows the lines.
    LabelTTF* wrapped = LabelTTF::create("Free spins left", "Arial", 20, Size{120, 0}, TextAlignment::Left);
    // "Free spins" is 10 * 11 = 110 and fits into 120, but with " left" it would be 165. That
    // makes two lines, 2 * 24 = 48.
    EXPECT_EQ(wrapped->getContentSize(), (Size{120, 48}));
}

}  // namespace
}  // namespace gx::test
