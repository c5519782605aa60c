#pragma once

#include <string>

// The lobby's time-bonus countdown under the Mega Bonus button, one step a second. The panel feeds it the
// bonus-timer answers and runs its steps; this says what each shows and what comes next.
class BonusCountdown {
public:
    // What the panel does after an answer or a step.
    struct Step {
        // The timer label's new text; empty keeps the text it has.
        std::string label;
        // The Mega Bonus button's animation runs (the bonus is due).
        bool animated = false;
        // Run the next step in a second.
        bool nextStep = false;
        // Ask for the timer again in two seconds.
        bool askAgain = false;
    };

    // The bonus-timer answer: -1 no times known, 0 the bonus is due, n > 0 seconds left. Any answer stops a
    // running count (the caller stops the step it has scheduled) and ends the wait for it.
    Step answer(int seconds);
    // One second of the count: the seconds left are shown and counted down, and at the end the timer is asked
    // for again, the button waiting for the answer; the label keeps showing "0:0:1" meanwhile.
    Step step();
    // The free wheel spin took the bonus: it is no longer due, and the timer is asked for again (the button
    // waits for the answer), so the next countdown comes from the server.
    Step collected();

    bool isReady() const { return ready; }
    bool isBlocked() const { return blocked; }
    int secondsLeft() const { return left; }

private:
    bool ready = false;
    bool blocked = false;
    int left = 0;
};

// "%d:%d:%d" of the hours, minutes and seconds of `seconds` modulo one day, without leading zeros.
std::string countdownText(int seconds);
