/*
 * Plays the launched game frame by frame through the shared Director and answers whatever waits
 * for the player. Two tables drive it: waitForPlayer steps until no row of kBusyReasons holds, and
 * answerAll takes the first row of kAnswers that finds a node, taps for it and settles before
 * looking again. The queued taps reach the game only in a later frame, so a step has to follow
 * them. `stuck` is not cleared on success, so read it only after a false return.
 */
#include "support/TappingPlayer.h"

#include <cmath>

#include "bonus/PickBonusLayer.h"
#include "engine/Director.h"
#include "engine/Inspector.h"
#include "engine/Ref.h"
#include "engine/Scene.h"
#include "engine/TouchDispatcher.h"
#include "lobby/OknoManager.h"
#include "lobby/PlayerView.h"
#include "rules/PlayerWait.h"

namespace test_support {
namespace {

constexpr double kFrame = 1.0 / 60.0;
// 10 * 60 * 60 = 36000 frames, counted in simulated time and not by the wall clock.
constexpr long kWaitLimitFrames = 10L * 60L * 60L;

// The game's own reading of why it does not wait for the player yet.
template <PlayerWait kWait>
bool gameSays() {
    // The reason is a template argument because BusyReason::holds is a plain function pointer,
    // which cannot carry a captured value.
    return PlayerView::now().wait == kWait;
}

gx::Node* okOrClose(gx::Node* window) {
    gx::Node* ok = gx::Inspector::findShownByName(window, "ok");
    return ok ? ok : gx::Inspector::findShownByName(window, "close");
}

gx::Node* itself(gx::Node* shown) { return shown; }

// Ignores the node and reads the bonus game from PlayerView, so it may run only while
// bonusPickOnOffer finds something, with no frame stepped in between.
std::string bonusLine(gx::Node*) {
    const BonusPick& state = PlayerView::now().bonusOnOffer->state();
    return "bonus: machine " + std::to_string(state.def().machine) + ", stade " + std::to_string(state.stade) +
           ", points " + std::to_string(state.points());
}

// Taps the object's own tap point, which need not be the centre of its node. Both phases are only
// queued here; the settle in answerAll delivers them.
bool tapFirstOpen(gx::Node*) {
    const std::vector<PickBonusLayer::OpenObject> objects = PlayerView::now().bonusOnOffer->openObjects();
    gx::TouchDispatcher& touches = gx::Director::instance().getTouchDispatcher();
    touches.queueTouch(gx::TouchPhase::Began, gx::Inspector::kTapTouchId, objects.front().tap);
    touches.queueTouch(gx::TouchPhase::Ended, gx::Inspector::kTapTouchId, objects.front().tap);
    return true;
}

// The order of the rows is their priority: with a window up, the bonus pick is not looked at. When
// no row finds anything, `shown` ends null.
const Answer* firstWaiting(gx::Node*& shown) {
    for (const Answer& answer : kAnswers) {
        shown = answer.shown();
        if (shown) return &answer;
    }
    return nullptr;
}

}  // namespace

const std::vector<BusyReason> kBusyReasons = {
    {"the game has not opened", gameSays<PlayerWait::NotOpened>},
    {"a loading overlay is up", gameSays<PlayerWait::Loading>},
    {"a spin runs", gameSays<PlayerWait::SpinRuns>},
    {"a double-up card turns", gameSays<PlayerWait::DoubleUpTurns>},
    {"neither a machine nor the lobby stands", gameSays<PlayerWait::NothingStands>},
    {"the lobby's carousel moves", gameSays<PlayerWait::CarouselMoves>},
};

// The bonus row has its own tap, yet still needs a button: answerAll treats a null button as
// nothing to tap, so `itself` hands back the node found.
const std::vector<Answer> kAnswers = {
    {"the window on top", windowOnTop, okOrClose, windowLine},
    {"the bonus game's pick", bonusPickOnOffer, itself, bonusLine, tapFirstOpen},
};

gx::Node* windowOnTop() { return PlayerView::now().windowOnTop; }

// Relies on a bonus game on offer having at least one open object, since front() on an empty list
// is undefined.
gx::Node* bonusPickOnOffer() {
    const PickBonusLayer* bonus = PlayerView::now().bonusOnOffer;
    return bonus ? bonus->openObjects().front().node : nullptr;
}

std::string windowLine(gx::Node* window) {
    std::string line = "window: " + window->getName();
    // Only the first text follows a colon: a window "quit" showing "Sure?" and "Yes" gives
    // "window: quit: Sure? | Yes".
    const char* separator = ": ";
    for (const std::string& text : gx::Inspector::visibleTexts(window)) {
        line += separator + text;
        separator = " | ";
    }
    return line;
}

void TappingPlayer::step() {
    gx::Director::instance().mainLoop(kFrame);
    ++framesStepped;
}

void TappingPlayer::stepFor(double seconds) {
    // Rounded, so that a quotient just under a whole number does not lose a frame: 0.5 s gives 30
    // frames. Zero or less steps nothing.
    for (long frame = std::lround(seconds / kFrame); frame > 0; --frame) step();
}

bool TappingPlayer::waitForPlayer() {
    for (long frame = 0; frame <= kWaitLimitFrames; ++frame) {
        const BusyReason* busy = nullptr;
        // The reasons are checked before the first step, so a game that already waits costs no
        // frame.
        for (const BusyReason& reason : kBusyReasons) {
            if (reason.holds()) {
                busy = &reason;
                break;
            }
        }
        if (!busy) return true;
        // Noted on each busy frame, so the last reason is at hand when the limit runs out.
        stuck = busy->what;
        step();
    }
    stuck += " after ten simulated minutes";
    return false;
}

bool TappingPlayer::tapShown(const std::string& name) {
    gx::Node* scene = gx::Director::instance().getRunningScene();
    gx::Node* node = scene ? gx::Inspector::findShownByName(scene, name) : nullptr;
    if (!node) stuck = "no node named \"" + name + "\" is shown";
    return node && gx::Inspector::tapNode(node);
}

bool TappingPlayer::settle() {
    // Without this frame the tap would still be queued, and waitForPlayer could return at once on
    // the state from before it.
    step();
    return waitForPlayer();
}

bool TappingPlayer::answerAll() {
    gx::Node* found = nullptr;
    while (const Answer* answer = firstWaiting(found)) {
        // Held, so that a new window cannot take the answered one's address.
        const gx::RefPtr<gx::Node> shown(found);
        // Taken before the tap, because the answer may change or close what is shown.
        const std::string line = answer->line(found);
        if (transcript) transcript->push_back(line);
        gx::Node* button = answer->button(found);
        const bool tapped = answer->tap ? answer->tap(found) : button && gx::Inspector::tapNode(button);
        if (!button || !tapped) {
            stuck = line + ": " + answer->what + " shows nothing to tap";
            return false;
        }
        if (!settle()) return false;
        gx::Node* after = nullptr;
        // The same row finding the same node means the answer had no effect, and looping again
        // could go on for ever. A different node in the same row, such as a second window behind
        // the first, is simply answered next.
        if (firstWaiting(after) == answer && after == shown.get()) {
            stuck = line + ": " + answer->what + " stays after its answer";
            return false;
        }
    }
    return true;
}

}  // namespace test_support
