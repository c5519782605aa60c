/*
 * Shows a ring of lamps around three fruit reels and animates the reels towards results drawn in
 * advance. startReels draws the fruits and clears the scroll state; scrollBar then reschedules
 * itself, moving, wrapping, aiming and stopping the reels from left to right. Each reel is a
 * column of nodes kept in order from the bottom up, and wrapping, stopping and lighting all rely
 * on that order. A fruit sprite's tag holds its kind, so the picture and the tag must change
 * together.
 */
#include "bonus/JucieBonusGame.h"

#include <cmath>

#include "engine/Actions.h"
#include "engine/Log.h"
#include "engine/Platform.h"
#include "shell/AudioManager.h"
#include "shell/SM.h"

namespace {

// Indexed by fruit number, the same number that ring cells, reel results and fruit tags use.
const char* const kSymbolFrames[kFruitKinds] = {"Frukt_Simvol_13.png", "Frukt_Simvol_11.png", "Frukt_Simvol_8.png",
                                                "Frukt_Simvol_10.png", "Frukt_Simvol_6.png",  "Frukt_Simvol_9.png",
                                                "Frukt_Simvol_1.png"};
const char* const kTriesFrames[3] = {"Fruit_cocktail_bonus_1.png", "Fruit_cocktail_bonus_2.png",
                                     "Fruit_cocktail_bonus_3.png"};
constexpr const char* kSquare = "fruit_coctail_bonus_tablo_kvadrat.png";
constexpr const char* kLitSquare = "fruit_coctail_bonus_kvadratik.png";
constexpr int kSquareTags[kLightReels] = {666, 665, 667};

constexpr int kLamps = 26;
constexpr float kTickSeconds = 0.015f;
// In window heights: the reels' places, their step per tick, where a node wraps and where the target stops.
constexpr float kReelXs[kLightReels] = {-0.23f, -0.01f, 0.206f};
constexpr float kReelBottom = 0.47f;
constexpr float kReelSpacing = 0.25f;
constexpr float kReelStep = 0.03f;
constexpr float kWrapBelow = 0.3f;
// This lies below kStopBottom, so a reel overshoots and then moves back up to rest at 0.491.
constexpr float kTargetBelow = 0.4f;
constexpr float kStopBottom = 0.491f;
constexpr float kStopSeconds = 0.2f;
constexpr int kAimTick = 200;
constexpr float kLegendXs[kFruitKinds] = {-0.382f, -0.256f, -0.131f, -0.005f, 0.12f, 0.254f, 0.38f};

constexpr float kLeftX = -0.527f;
constexpr float kRightX = 0.5245f;
constexpr float kTopY = 0.8661f;
constexpr float kBottomY = 0.123f;
constexpr float kRowStep = 0.15f;
constexpr float kColumnStep = 0.124f;

// Where lamp `lamp` sits, as (x from the middle, y) in window heights, clockwise from the top left.
gx::Vec2 lampPlace(int lamp) {
    // k + 1 steps past the corner: k = 0 gives -0.377 and k = 5 gives 0.373, just short of the
    // right corner.
    auto rowX = [](int k) { return kLeftX + kRowStep * static_cast<float>(k + 1); };
    auto columnY = [](int k) { return kBottomY + kColumnStep * static_cast<float>(k + 1); };
    if (lamp == 0) return {kLeftX, kTopY};
    if (lamp <= 6) return {rowX(lamp - 1), kTopY};
    if (lamp == 7) return {kRightX, kTopY};
    // Columns count from the bottom, so the descending right side reverses the index: lamp 8 gets
    // k = 4 and y = 0.743, lamp 12 gets k = 0 and y = 0.247. The left side climbs from lamp 21 to
    // lamp 25 without reversal.
    if (lamp <= 12) return {kRightX, columnY(12 - lamp)};
    if (lamp == 13) return {kRightX, kBottomY};
    if (lamp <= 19) return {rowX(19 - lamp), kBottomY};
    if (lamp == 20) return {kLeftX, kBottomY};
    return {kLeftX, columnY(lamp - 21)};
}

}  // namespace

BonusGameLayer* JucieBonusGame::create() { return make<JucieBonusGame>(); }

void JucieBonusGame::buildScenery() {
    addSprite(this, "fruit_coctail_bonus_fon.png", -1, gx::Vec2{w / 2, 0.5f * h});
    addSprite(this, "fruit_coctail_bonus_tablo_1.png", -2, gx::Vec2{w / 2 - 0.01f * h, 0.5f * h});
    addSprite(this, "fruit_coctail_bonus_JUICE_FRUITS.png", 0, gx::Vec2{w / 2, 0.75f * h}, 0.5f);
    triesDigits[0] = addSprite(this, kTriesFrames[0], 0, gx::Vec2{w / 2 - 0.387f * h, 0.7475f * h}, 0.5f);
    triesDigits[1] = addSprite(this, kTriesFrames[0], 0, gx::Vec2{w / 2 + 0.384f * h, 0.7475f * h}, 0.5f);
    buildRing();
    buildReels();
    buildLegend();
}

void JucieBonusGame::buildRing() {
    for (int lamp = 0; lamp < kLamps; ++lamp) {
        // A negative fruit marks an exit cell, which gets the exit picture in place of a symbol.
        const int fruit = fruitAt(lamp);
        gx::Node* node = fruit < 0 ? addRingCell(lampPlace(lamp), "fruit_coctail_bonus_EXIT.png", 0.5f)
                                   : addRingCell(lampPlace(lamp), kSymbolFrames[fruit], 0.4f);
        gx::Sprite* lampLight = addSprite(node, "fruit_coctail_bonus_kvadratik_2.png", 0, gx::Vec2{});
        lampLight->setTag(kLightTag);
        // The light starts on lamp 0; the other lights are made hidden, ready to be switched on by
        // tag.
        lampLight->setVisible(lamp == 0);
    }
}

void JucieBonusGame::buildReels() {
    for (size_t reel = 0; reel < kLightReels; ++reel) {
        for (size_t i = 0; i < kColumnRows; ++i) {
            gx::Node* node = gx::Node::create();
            node->setPosition(gx::Vec2{w / 2 + kReelXs[reel] * h, (kReelBottom + kReelSpacing * static_cast<float>(i)) * h});
            // The tag combines reel and row: reel 1, row 2 gives 202.
            addChild(node, -2, static_cast<int>(100 * (reel + 1) + i));
            const auto look = static_cast<int>(gx::platform().arc4random() % kFruitKinds);
            gx::Sprite* fruit = addSprite(node, kSymbolFrames[look], 0, gx::Vec2{}, 0.8f);
            // fruitInWindow reads the kind back from this tag.
            fruit->setTag(look);
            gx::Sprite* square = gx::Sprite::createWithSpriteFrameName(kSquare);
            square->setAnchorPoint(gx::Vec2{0.05f, 0.05f});
            square->setScale(1.16f);
            node->addChild(square, -1, kSquareTags[reel]);
            reels[reel].push_back({node, fruit});
        }
    }
}

void JucieBonusGame::buildLegend() {
    for (int entry = 0; entry < kFruitKinds; ++entry) {
        // The legend runs in reverse fruit order, so entry 0 on the left shows fruit 6.
        const int fruit = kFruitKinds - 1 - entry;
        const float x = w / 2 + kLegendXs[entry] * h;
        addSprite(this, kSymbolFrames[fruit], 1, gx::Vec2{x, 0.358f * h}, 0.5f)->setAnchorPoint(gx::Vec2{0.5f, 1.25f});
        addSprite(this, kMultiplierFrames[fruit], 1, gx::Vec2{x, 0.245f * h})->setAnchorPoint(gx::Vec2{0.5f, 1.25f});
    }
}

int JucieBonusGame::fruitAt(int cell) const {
    // A cell outside the ring gives -1, the same answer as an exit.
    return cell >= 0 && cell < kLamps ? kLampFruits[static_cast<size_t>(cell)] : -1;
}

gx::Sprite* JucieBonusGame::backSquare(size_t reel) const {
    // The front node is the one resting in the window once a reel has stopped; while the reel
    // runs, the front changes with each wrap.
    return static_cast<gx::Sprite*>(reels[reel].front().node->getChildByTag(kSquareTags[reel]));
}

void JucieBonusGame::resetTurn() {
    // This has to happen before the reels move again, while the lit square still belongs to the
    // front node.
    for (size_t reel = 0; reel < kLightReels; ++reel) showFrame(backSquare(reel), kSquare);
    for (gx::Sprite* digit : triesDigits) showFrame(digit, triesFrame(kTriesFrames, light().tries));
}

ReelFruits JucieBonusGame::startReels(int) {
    const ReelFruits fruits = drawDistinctFruits(arc4randomStream());
    gx::log("Vipadet : %d, %d, %d", fruits[0], fruits[1], fruits[2]);
    for (const std::vector<ReelNode>& reel : reels) {
        // A settling move left from the last stop would otherwise pull the nodes against the
        // scroll.
        for (const ReelNode& node : reel) node.node->stopAllActions();
    }
    stoppedReels = 0;
    // With no target no reel can stop until tick 200 aims the first one, after 200 steps of 0.03,
    // or 6 window heights.
    reelTarget = nullptr;
    scrollTick = 0;
    return fruits;
}

// Once per frame: the running reels move down, a node run out below goes to the top, the target in the
// window stops its reel and aims the next one; on tick 200 reel A gets its target.
void JucieBonusGame::scrollBar() {
    ++scrollTick;
    for (size_t reel = static_cast<size_t>(stoppedReels); reel < kLightReels; ++reel) {
        for (const ReelNode& node : reels[reel]) {
            const gx::Vec2 at = node.node->getPosition();
            node.node->setPosition(gx::Vec2{at.x, at.y - kReelStep * h});
        }
    }
    for (size_t reel = 0; reel < kLightReels; ++reel) wrapReel(reel);
    if (reelTarget && reelTarget->getPosition().y < kTargetBelow * h) {
        // stoppedReels doubles as the index of the reel now due to stop.
        const auto reel = static_cast<size_t>(stoppedReels);
        stopReel(reel);
        // Returning here skips the rescheduling below, so the last reel's stop ends the ticking.
        if (reel + 1 == kLightReels) return;
        aimAt(reel + 1);
        ++stoppedReels;
    }
    if (scrollTick == kAimTick) aimAt(0);
    afterReel(kTickSeconds, [this] { scrollBar(); });
}

void JucieBonusGame::wrapReel(size_t reel) {
    std::vector<ReelNode>& nodes = reels[reel];
    // One wrap per tick is enough, because a step of 0.03 is far smaller than the 0.25 spacing.
    if (nodes.front().node->getPosition().y >= kWrapBelow * h) return;
    // This is a copy, since erasing the front element would leave a reference invalid.
    const ReelNode first = nodes.front();
    const gx::Vec2 top = nodes.back().node->getPosition();
    first.node->setPosition(gx::Vec2{top.x, top.y + kReelSpacing * h});
    nodes.erase(nodes.begin());
    nodes.push_back(first);
}

void JucieBonusGame::stopReel(size_t reel) {
    // The target is at index 0 by now: the node below it wrapped when the target was near 0.55,
    // before it fell under 0.4. It therefore settles at 0.491, with the next nodes at 0.741, 0.991
    // and so on.
    for (size_t i = 0; i < reels[reel].size(); ++i) {
        gx::Node* node = reels[reel][i].node;
        node->runAction(gx::MoveTo::create(
            kStopSeconds, gx::Vec2{node->getPosition().x, (kStopBottom + kReelSpacing * static_cast<float>(i)) * h}));
    }
}

// The top node of `reel` shows the reel's result and is the one to stop in the window.
void JucieBonusGame::aimAt(size_t reel) {
    // The top node has the longest way to travel, so its new fruit comes down with the column.
    const ReelNode& top = reels[reel].back();
    showFrame(top.fruit, kSymbolFrames[reelResults()[reel]]);
    top.fruit->setTag(reelResults()[reel]);
    reelTarget = top.node;
}

int JucieBonusGame::fruitInWindow(int reel) const {
    for (const ReelNode& node : reels[static_cast<size_t>(reel)]) {
        // The tolerance of 0.05 is well under the 0.25 spacing, so at most one node of a stopped
        // reel can match.
        if (std::fabs(node.node->getPosition().y - kStopBottom * h) < 0.05f * h) return node.fruit->getTag();
    }
    return -1;
}

void JucieBonusGame::beforeJudge() { stopEffects(); }

void JucieBonusGame::endShow() { stopEffects(); }

void JucieBonusGame::stopEffects() {
    if (AudioManager* audio = SM::shared()->returnAudio()) audio->stopEffect();
}

void JucieBonusGame::showWin(const LightVerdict& verdict) {
    refreshLabel();
    showFrame(backSquare(static_cast<size_t>(verdict.reel)), kLitSquare);
}
