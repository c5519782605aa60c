#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "bonus/BonusHost.h"
#include "bonus/DizurUvadBonus.h"
#include "bonus/PickBonusLayer.h"
#include "support/ReelsTest.h"

namespace bonus_test {

// The draws of a bonus under the test's control: lrand48 answers from its script (0 once it runs out) and
// srand48 leaves it alone; the outcome stream is the machine tests' scripted one.
class BonusDraws : public machine_test::ScriptedPlatform {
public:
    long lrand48() override {
        ++lrandTaken;
        if (lrand.empty()) return 0;
        const long value = lrand.front();
        lrand.pop_front();
        return value;
    }
    void srand48(long) override {}

    std::deque<long> lrand;
    int lrandTaken = 0;
};

// What a bonus game hands its owner, with the frame it came on; the save answers at once, as the machine
// scene's does.
class FakeHost : public BonusHost {
public:
    void parseSaveMoneyBonusGame(int64_t points) override;
    void initOknoWinBonusGame(int points, bool completed) override;

    struct Window {
        int points = 0;
        bool completed = false;
        int frame = 0;
    };
    BonusGameLayer* layer = nullptr;
    const int* clock = nullptr;
    std::vector<int64_t> saves;
    std::vector<int> saveFrames;
    std::vector<Window> windows;
};

// A bonus game of an open machine, made as the machine makes it but owned by a fake host, on the engine's
// clock at 1/60 s; picks are taps on the objects' nodes.
class BonusTest : public machine_test::ReelsTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Opens machine `number`, makes its bonus game for the fake host and starts a bonus of `symbols`
    // symbols through the start window's Start; the prizes keep their list order, and the arc4random draws
    // after the shuffle's are `after`.
    PickBonusLayer* startBonus(int number, int symbols = 3, std::initializer_list<uint32_t> after = {});
    // Lrand48 answers that make the next regular pick win or lose, and the super pick of the open game.
    void scriptRegular(bool won);
    void scriptSuper(bool won);
    // The next bonus of the open game, with a fresh host: opened for 3 symbols and started.
    void reopenBonus();
    // A fresh host for the next bonus, and no game.
    void dropBonus();
    // A machine whose files are downloaded finds them in the writable folder, as the Java side leaves them,
    // when it opens next.
    void placeDownloadedFiles(int number);
    // A tap on the first object the game takes a pick on now, and the frame it is dispatched in.
    void pickFirstOpen();
    // A tap at `point` in window space, and the frame that delivers it.
    void tapAndStep(gx::Vec2 point);
    // Frames until `done` holds, at most `seconds`.
    bool stepUntil(const std::function<bool()>& done, float seconds = 30.0f);
    // Frames until a pick is armed again or the bonus has ended.
    bool stepUntilArmedOrEnded();
    static int64_t totalBetNow();
    // The sounds played as effects, by name, from frame `from` on.
    std::vector<std::string> effectsFrom(int from) const;

    BonusDraws bonusDraws;
    FakeHost host;
    gx::RefPtr<PickBonusLayer> layer;
    int pickFrame = 0;
};

// The steps of a lucky turn of machine 8's game that stops on a fruit which column `column` shows and the
// others do not, as the columns stand (so they need no reshuffle); -1 when there is none.
int luckyStepsPaying(const DizurUvadBonus& game, int column);

// Frames in `seconds` at 60 a second.
constexpr int framesIn(float seconds) { return static_cast<int>(seconds * 60.0f + 0.5f); }

}  // namespace bonus_test
