/*
 * Draws a running-light game and its three fruit columns on top of RunningLightLayer, which calls
 * the overrides. The ring is shuffled first and the columns are derived from it, so the data
 * stands before any node is built. For a turn, startReels settles the fruits and lays the columns,
 * then scrollBar only shows the movement, one tick at a time. Each symbol carries its fruit id as
 * its tag, which lets fruitInWindow read the result back from what is on the screen.
 */
#include "bonus/DizurUvadBonus.h"

#include <cmath>

#include "engine/Actions.h"
#include "engine/LayerColor.h"
#include "engine/Log.h"

namespace {

// Indexed by fruit id, the same numbers that ringIds and columnIds hold, so the order must not
// change on its own.
const char* const kSymbolFrames[kFruitKinds] = {
    "varov_uriv_symbol_04.png", "varov_uriv_symbol_10.png", "varov_uriv_symbol_09.png", "varov_uriv_symbol_12.png",
    "varov_uriv_symbol_05.png", "varov_uriv_symbol_02.png", "Fruit_coctail_symbol_07.png"};
const char* const kTriesFrames[3] = {"fruit_coctail_bonus_cifra_1.png", "fruit_coctail_bonus_2.png",
                                     "fruit_coctail_bonus_3.png"};
constexpr const char* kBlueWindow = "fruit_coctail_bonus_okoshko_blue.png";
constexpr const char* kYellowWindow = "fruit_coctail_bonus_okoshko_yellow.png";

constexpr int kLegendBoxTag = 1234;
constexpr float kTickSeconds = 0.09f;
// The row seen in a window, and the spacing of the rows, in window heights.
constexpr float kWindowRowY = 0.537f;
constexpr float kRowStep = 0.2f;
// The last drop less the bounce, 0.24 - 0.04, equals kRowStep, so a stopping column still ends
// exactly one row down.
constexpr float kLastTickDrop = 0.24f;
constexpr float kBounce = 0.04f;
// Half a row step, so two neighbouring resting rows cannot both count as being in the window.
constexpr float kWindowSlack = 0.1f;

constexpr float kRowXs[5] = {-0.355f, -0.175f, 0.005f, 0.185f, 0.365f};
constexpr float kColumnYs[4] = {0.27f, 0.427f, 0.582f, 0.74f};
constexpr float kTopY = 0.897f;
constexpr float kBottomY = 0.115f;
constexpr float kLeftX = -0.535f;
constexpr float kRightX = 0.545f;
constexpr float kWindowXs[kLightReels] = {-0.237f, 0.007f, 0.255f};
constexpr float kLegendXs[kFruitKinds] = {-0.372f, -0.246f, -0.121f, 0.005f, 0.13f, 0.254f, 0.38f};

// Where ring cell `cell` sits, as (x from the middle, y) in window heights, clockwise from the top left.
gx::Vec2 cellPlace(int cell) {
    // The index is turned round on the right side and the bottom to keep the path clockwise: cell
    // 7 takes kColumnYs[3], the upper one, and cell 10 takes kColumnYs[0]. Cell 12 is the
    // rightmost at the bottom and 16 the leftmost. Cells 18 to 21 climb the left side; a higher
    // number would read past the table.
    if (cell == 0) return {kLeftX, kTopY};
    if (cell <= 5) return {kRowXs[cell - 1], kTopY};
    if (cell == 6) return {kRightX, kTopY};
    if (cell <= 10) return {kRightX, kColumnYs[10 - cell]};
    if (cell == 11) return {kRightX, kBottomY};
    if (cell <= 16) return {kRowXs[16 - cell], kBottomY};
    if (cell == 17) return {kLeftX, kBottomY};
    return {kLeftX, kColumnYs[cell - 18]};
}

}  // namespace

BonusGameLayer* DizurUvadBonus::create() { return make<DizurUvadBonus>(); }

void DizurUvadBonus::buildScenery() {
    // This order is needed: columnsFromRing reads the shuffled ring, buildRing draws from ringIds,
    // and buildColumns lays out columnIds.
    shuffleSymbols(ringIds.data(), kRingFruitCells, arc4randomStream());
    columnIds = columnsFromRing(ringIds);
    addBackground("fruit_coctail_bonus_fon.png");
    addSprite(this, "fruit_coctail_bonus_fruit_bonus.png", 0, gx::Vec2{w / 2, 0.75f * h});
    triesDigits[0] = addSprite(this, kTriesFrames[0], 0, gx::Vec2{w / 2 - 0.395f * h, 0.763f * h});
    triesDigits[1] = addSprite(this, kTriesFrames[0], 0, gx::Vec2{w / 2 + 0.393f * h, 0.755f * h});
    buildRing();
    buildColumns();
    buildLegend();
}

void DizurUvadBonus::buildRing() {
    constexpr int kCells = 22;
    for (int cell = 0; cell < kCells; ++cell) {
        // A negative id marks a cell without a fruit, which gets the exit picture at full scale
        // instead of a symbol at 0.7.
        const int fruit = fruitAt(cell);
        gx::Node* node = fruit < 0 ? addRingCell(cellPlace(cell), "fruit_coctail_bonus_exit.png", 1.0f)
                                   : addRingCell(cellPlace(cell), kSymbolFrames[fruit], 0.7f);
        gx::LayerColor* lamp = gx::LayerColor::create(gx::Color4B{255, 230, 70, 255}, 128.0f, 110.0f);
        // Minus half of the 128 by 110 size, which centres the lamp on its cell.
        lamp->setPosition(gx::Vec2{-64.0f, -55.0f});
        lamp->setScale(s);
        // Each cell has its own lamp and only that of cell 0 starts lit.
        lamp->setVisible(cell == 0);
        node->addChild(lamp, 0, kLightTag);
    }
}

void DizurUvadBonus::buildColumns() {
    for (size_t column = 0; column < kLightReels; ++column) {
        const float x = w / 2 + kWindowXs[column] * h;
        windows[column] = addSprite(this, kBlueWindow, -3, gx::Vec2{x, 0.53f * h});
        for (size_t row = 0; row < kColumnRows; ++row) {
            gx::Node* node = gx::Node::create();
            node->setPosition(gx::Vec2{x, rowY(static_cast<int>(row))});
            // The column's hundred plus the row: column 2, row 1 gets tag 301.
            addChild(node, -2, static_cast<int>(100 * (column + 1) + row));
            columnNodes[column][row] = node;
            columnFruits[column][row] = addSprite(node, kSymbolFrames[0], 0, gx::Vec2{});
        }
    }
    // The symbols were all made with fruit 0's frame as a start; this gives them the frames and
    // tags of columnIds.
    layColumns();
}

// The legend runs from the x100 fruit on the left to the x2 one on the right.
void DizurUvadBonus::buildLegend() {
    for (int entry = 0; entry < kFruitKinds; ++entry) {
        // Runs the ids backwards: with seven kinds, entry 0 shows fruit 6 and entry 6 shows fruit
        // 0.
        const int fruit = kFruitKinds - 1 - entry;
        const gx::Vec2 place{w / 2 + kLegendXs[entry] * h, 0.265f * h};
        gx::Sprite* symbol = addSprite(this, kSymbolFrames[fruit], 1, place, 0.35f);
        // Symbol and multiplier share one place and are parted by their anchors alone: an anchor
        // height of 1.25 hangs the multiplier below the point.
        symbol->setAnchorPoint(gx::Vec2{0.5f, 0.32f});
        gx::Sprite* multiplier = addSprite(this, kMultiplierFrames[fruit], 1, place);
        multiplier->setAnchorPoint(gx::Vec2{0.5f, 1.25f});
        gx::Sprite* box = addSprite(this, kYellowWindow, 0, place, 0.55f);
        // Transparent rather than hidden, because showWin brings the box up with a fade.
        box->setOpacity(0);
        box->setTag(kLegendBoxTag);
        // Stored by fruit and not by entry, so showWin can use the winning fruit as the index.
        legendBoxes[static_cast<size_t>(fruit)] = box;
    }
}

float DizurUvadBonus::rowY(int row) const { return (kWindowRowY + kRowStep * static_cast<float>(row)) * h; }

// Every node back on its row, showing (frame and tag) its fruit.
void DizurUvadBonus::layColumns() {
    for (size_t column = 0; column < kLightReels; ++column) {
        for (size_t row = 0; row < kColumnRows; ++row) {
            gx::Node* node = columnNodes[column][row];
            // A move left from the last turn would otherwise carry the node off the row it is put
            // on next.
            node->stopAllActions();
            node->setPosition(gx::Vec2{node->getPosition().x, rowY(static_cast<int>(row))});
            const int fruit = columnIds[column][row];
            showFrame(columnFruits[column][row], kSymbolFrames[fruit]);
            columnFruits[column][row]->setTag(fruit);
        }
    }
}

int DizurUvadBonus::fruitAt(int cell) const {
    const int index = ringIdIndex(cell);
    return index < 0 ? -1 : ringIds[static_cast<size_t>(index)];
}

void DizurUvadBonus::resetTurn() {
    for (gx::Sprite* window : windows) showFrame(window, kBlueWindow);
    // Both counters show the same number of tries, one on each side.
    for (gx::Sprite* digit : triesDigits) showFrame(digit, triesFrame(kTriesFrames, light().tries));
}

ReelFruits DizurUvadBonus::startReels(int steps) {
    scrollTicks = scrollTicksFor(steps);
    scrollTick = 0;
    // Taken before settleColumns is given the columns, so the first log line shows the fruits that
    // stood at the stopping rows beforehand.
    const ReelFruits rows = windowRows(scrollTicks);
    gx::log("Vipadet 0: %d, %d, %d", columnIds[0][static_cast<size_t>(rows[0])],
            columnIds[1][static_cast<size_t>(rows[1])], columnIds[2][static_cast<size_t>(rows[2])]);
    const ReelFruits fruits = settleColumns(columnIds, scrollTicks, arc4randomStream());
    gx::log("Vipadet 1: %d, %d, %d", fruits[0], fruits[1], fruits[2]);
    // Has to follow settleColumns, so that the nodes start the scroll with the ids the columns now
    // hold. The fruits returned are thus fixed before anything moves.
    layColumns();
    return fruits;
}

// Each tick the row coming into a running column's window jumps up above it, and the column moves down a
// row; on the column's last tick it drops a little further and bounces back.
void DizurUvadBonus::scrollBar() {
    const int n = ++scrollTick;
    // Returning without a new timer is what ends the chain: the tick after the last one comes in
    // here and does nothing.
    if (n > scrollTicks) return;
    for (size_t column = 0; column < kLightReels; ++column) {
        const int ticks = columnTicks(static_cast<int>(column), scrollTicks);
        // A column that has had its ticks stays still while the others run on.
        if (n > ticks) continue;
        for (size_t row = 0; row < kColumnRows; ++row) {
            gx::Node* node = columnNodes[column][row];
            // The rows are reused in a circle. Row 1 is due on tick 1, row 2 on tick 2 and row 0
            // on tick kColumnRows; the due row is set one step above the window, and the move
            // below brings it in.
            if ((n - static_cast<int>(row)) % kColumnRows == 0) {
                node->setPosition(gx::Vec2{node->getPosition().x, rowY(1)});
            }
            if (n < ticks) {
                node->runAction(gx::MoveBy::create(kTickSeconds, gx::Vec2{0.0f, -kRowStep * h}));
            } else {
                // The drop and the bounce take a tick each, so a column comes to rest one tick
                // later than its last plain move would.
                node->runAction(gx::Sequence::create(gx::MoveBy::create(kTickSeconds, gx::Vec2{0.0f, -kLastTickDrop * h}),
                                                     gx::MoveBy::create(kTickSeconds, gx::Vec2{0.0f, kBounce * h})));
            }
        }
    }
    afterReel(kTickSeconds, [this] { scrollBar(); });
}

int DizurUvadBonus::fruitInWindow(int column) const {
    for (size_t row = 0; row < kColumnRows; ++row) {
        const gx::Node* node = columnNodes[static_cast<size_t>(column)][row];
        // Compares places on the screen, not ids, so the answer depends on where the nodes are
        // now; a column with no row close enough gives -1.
        if (std::fabs(node->getPosition().y - kWindowRowY * h) < kWindowSlack * h) {
            return columnFruits[static_cast<size_t>(column)][row]->getTag();
        }
    }
    return -1;
}

void DizurUvadBonus::showWin(const LightVerdict& verdict) {
    const auto reel = static_cast<size_t>(verdict.reel);
    showFrame(windows[reel], kYellowWindow);
    // Lasts 0.7 + 0.5 + 0.7 = 1.9 s and leaves the box transparent again, while the yellow window
    // stays until resetTurn.
    legendBoxes[static_cast<size_t>(verdict.fruit)]->runAction(
        gx::Sequence::create(gx::FadeIn::create(0.7), gx::DelayTime::create(0.5), gx::FadeOut::create(0.7)));
    // Widened before the multiplication so that a large bet does not overflow an int: 20 points at
    // a total bet of 50 show 1000.
    showViborValue(static_cast<int64_t>(verdict.points) * totalBet(), windows[reel], gx::Vec2{}, 50.0f * s);
}

void DizurUvadBonus::onLightStep() { playSound("varov_uriv_Bonus_ding.wav"); }
