/*
 * Puts a bonus game on the scene of an open machine and plays it with scripted draws and simulated
 * taps. startBonus opens the machine, makes the game and arms it; scriptRegular or scriptSuper
 * queues an outcome, a tap takes the pick, and the frames that follow lead to calls on the fake
 * host, which records them. The outcome has to be queued before the tap, because an empty script
 * answers 0.
 */
#include "BonusTest.h"

#include "bonus/BonusGames.h"
#include "engine/Director.h"
#include "engine/Inspector.h"
#include "engine/TouchDispatcher.h"
#include "machine/KorobkaLoad.h"
#include "rules/BonusGameDefs.h"
#include "rules/MachineCatalogue.h"
#include "shell/GoldManager.h"
#include "shell/SM.h"
#include "support/DownloadedFiles.h"

namespace bonus_test {

void FakeHost::parseSaveMoneyBonusGame(int64_t points) {
    // Recorded before the layer is answered, so anything the answer sets off already finds the
    // save in the list.
    saves.push_back(points);
    saveFrames.push_back(clock ? *clock : 0);
    if (layer) layer->otvetParseBonus();
}

void FakeHost::initOknoWinBonusGame(int points, bool completed) {
    windows.push_back({points, completed, clock ? *clock : 0});
    if (layer) layer->setVisible(false);
}

void BonusTest::SetUp() {
    ReelsTest::SetUp();
    // Comes after the base set-up, so bonusDraws is the platform in force when a test begins.
    gx::setPlatform(&bonusDraws);
    host.clock = &frame;
}

void BonusTest::TearDown() {
    if (layer) layer->removeFromParent();
    layer = nullptr;
    ReelsTest::TearDown();
}

void BonusTest::placeDownloadedFiles(int number) { test_support::installDownloadedFiles(number, writableDir()); }

PickBonusLayer* BonusTest::startBonus(int number, int symbols, std::initializer_list<uint32_t> after) {
    open(number);
    layer = dynamic_cast<PickBonusLayer*>(BonusGames::create(number));
    // No game, or one of another kind, gives null, so callers check the result before they pick.
    if (!layer) return nullptr;
    layer->korobka = &host;
    host.layer = layer.get();
    machineScene->addChild(layer.get(), 40);
    if (machineRow(number)->buildsBonusSceneAtInit) layer->initBonusGame();
    layer->setVisible(false);
    // Every shuffle draw 0: no two prizes trade places.
    bonusDraws.queue.assign(static_cast<size_t>(bonusGameDef(number)->shuffleSwaps * 2), 0);
    bonusDraws.script(after);
    layer->openBonusGame(symbols);
    step();
    layer->touchOn = true;
    layer->turnOn();
    step();
    return layer.get();
}

// Queues nothing for the shuffle: a caller that depends on the prize order queues those draws
// first.
void BonusTest::reopenBonus() {
    host = FakeHost{};
    host.clock = &frame;
    host.layer = layer.get();
    layer->openBonusGame(3);
    layer->touchOn = true;
    layer->turnOn();
    step();
}

void BonusTest::dropBonus() {
    host = FakeHost{};
    host.clock = &frame;
    if (layer) layer->removeFromParent();
    layer = nullptr;
}

void BonusTest::scriptRegular(bool won) { bonusDraws.lrand.push_back(won ? 0 : 99); }

void BonusTest::scriptSuper(bool won) {
    const BonusGameDef& def = *bonusGameDef(layer->machine());
    if (def.regularDrawBeforeSuper) bonusDraws.lrand.push_back(0);
    // The two kinds of super draw read the answer in opposite ways: 1 wins a Half draw, 0 wins the
    // other. A won Half with a regular draw before it queues 0, then 1.
    if (def.superDraw == SuperDraw::Half) {
        bonusDraws.lrand.push_back(won ? 1 : 0);
    } else {
        bonusDraws.lrand.push_back(won ? 0 : 99);
    }
}

void BonusTest::pickFirstOpen() {
    const std::vector<PickBonusLayer::OpenObject> objects = layer->openObjects();
    ASSERT_FALSE(objects.empty());
    tapAndStep(objects.front().tap);
    pickFrame = frame;
}

void BonusTest::tapAndStep(gx::Vec2 point) {
    tapAt(point);
    step();
}

bool BonusTest::stepUntil(const std::function<bool()>& done, float seconds) {
    // The condition is tested before each frame, so one that already holds costs none; 30 seconds
    // allow 1800 frames.
    for (int i = 0; i < framesIn(seconds) && !done(); ++i) step();
    return done();
}

bool BonusTest::stepUntilArmedOrEnded() {
    return stepUntil([this] { return layer->touchOn || !host.windows.empty(); });
}

int64_t BonusTest::totalBetNow() { return SM::shared()->returnGoldM()->get_stavka(); }

std::vector<std::string> BonusTest::effectsFrom(int from) const {
    std::vector<std::string> lines;
    for (const machine_test::HeardSound& sound : sounds) {
        if (sound.frame >= from && sound.line.rfind("playEffect ", 0) == 0) lines.push_back(sound.line);
    }
    return lines;
}

int luckyStepsPaying(const DizurUvadBonus& game, int column) {
    const LightRing& ring = game.light().ring();
    for (int steps = ring.lapBase; steps < ring.lapBase + ring.luckyRange; ++steps) {
        const ReelFruits rows = windowRows(scrollTicksFor(steps));
        ReelFruits shown{};
        for (size_t c = 0; c < shown.size(); ++c) shown[c] = game.columns()[c][static_cast<size_t>(rows[c])];
        // Columns with two equal fruits are passed over, so the fruit of the stop can match one
        // column at most.
        if (shown[0] == shown[1] || shown[0] == shown[2] || shown[1] == shown[2]) continue;
        const int fruit = game.fruitAt(steps % ring.cells);
        if (fruit >= 0 && judgeLightStop(fruit, shown).reel == column) return steps;
    }
    return -1;
}

}  // namespace bonus_test
