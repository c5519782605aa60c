#pragma once

#include <string>
#include <vector>

namespace gx {
class Node;
}

namespace test_support {

// Why the game does not wait for the player yet: one row per reason, checked in order.
struct BusyReason {
    const char* what;
    bool (*holds)();
};

// Something on top that waits for the player's answer: `shown` finds it (null when it is not there), `button`
// names the node a player who plays on taps, `line` says what it showed. `tap`, where given, taps in place of
// the button's centre (for an object hit in a part of its box only).
struct Answer {
    const char* what;
    gx::Node* (*shown)();
    gx::Node* (*button)(gx::Node* shown);
    std::string (*line)(gx::Node* shown);
    bool (*tap)(gx::Node* shown) = nullptr;
};

// The game is waiting for the player unless one of these holds: the game's own reasons (PlayerView) that it
// has not opened yet, a loading overlay is up, or, with no window on top, a spin runs (its celebrations
// included), a double-up card turns or neither a machine nor the lobby stands. A show or a game that keeps
// the player waiting adds its row here.
extern const std::vector<BusyReason> kBusyReasons;
// What a player who plays on answers, the first row that finds something first: the window on top, with its
// "ok" button where it shows one and its "close" button elsewhere; then a bonus game's armed pick, with the
// first object still open. A show that waits for a tap adds its row here.
extern const std::vector<Answer> kAnswers;

// The window the player sees (PlayerView): the topmost window on the root layer; null when none is open.
gx::Node* windowOnTop();
// "window: KIND: TEXT | TEXT | ..." for a window, its visible texts in drawing order.
std::string windowLine(gx::Node* window);
// The first object the open machine's bonus game takes a pick on now; null when no pick is armed.
gx::Node* bonusPickOnOffer();

// Plays the launched game as the desktop host does: taps on the nodes shown, frames of 1/60 s, and the wait
// until the game waits for the player, answering what waits as a player who plays on.
class TappingPlayer {
public:
    // One frame of 1/60 s.
    void step();
    // Frames for `seconds`.
    void stepFor(double seconds);
    // Steps frames until the game waits for the player; false, with `stuck` naming the reason, when ten
    // simulated minutes do not do.
    bool waitForPlayer();
    // A tap on the first shown node named `name` under the running scene, delivered in the next frame; false
    // when none is shown.
    bool tapShown(const std::string& name);
    // The frame that delivers a tap, then the wait for the player.
    bool settle();
    // Answers what waits, one after the other, until nothing does; each answer's line joins `transcript` when
    // there is one. False, with `stuck` saying why, when the game does not wait again or an answer leaves the
    // same thing on top.
    bool answerAll();

    std::vector<std::string>* transcript = nullptr;
    std::string stuck;
    long framesStepped = 0;
};

}  // namespace test_support
