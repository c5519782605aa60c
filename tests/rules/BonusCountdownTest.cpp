/*
 * Checks the bonus button's countdown as a state machine fed by timer answers: a positive number
 * of seconds starts a count, 0 makes the bonus due and -1 means the time is unknown. The returned
 * Step tells the caller which label to show and whether to step again or ask for the timer anew.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rules/BonusCountdown.h"

namespace {

TEST(BonusCountdown, TextHasNoLeadingZerosAndAlwaysTheHours) {
    struct Case {
        int seconds;
        const char* text;
    };
    // 7199 is 1 hour, 59 minutes and 59 seconds. Hours wrap at a full day: 86400 gives 0:0:0, and
    // 90061 = 86400 + 3661 reads like 3661.
    for (const Case& c : {Case{7200, "2:0:0"}, Case{7199, "1:59:59"}, Case{3661, "1:1:1"}, Case{3600, "1:0:0"},
                          Case{60, "0:1:0"}, Case{59, "0:0:59"}, Case{1, "0:0:1"}, Case{86400, "0:0:0"},
                          Case{90061, "1:1:1"}}) {
        EXPECT_EQ(countdownText(c.seconds), c.text) << c.seconds;
    }
}

// The labels a count shows second by second, until it asks for the timer again.
std::vector<std::string> labelsUntilAsked(BonusCountdown& countdown, BonusCountdown::Step step) {
    std::vector<std::string> labels;
    // Ten passes bound the loop, so a count that never asks again ends in the marker below instead
    // of hanging the test.
    for (int second = 0; second < 10; ++second) {
        // The label is taken before askAgain is looked at, so one that came with the asking step
        // would show up too.
        if (!step.label.empty()) labels.push_back(step.label);
        if (step.askAgain) return labels;
        if (!step.nextStep) break;
        step = countdown.step();
    }
    labels.push_back("(not asked again)");
    return labels;
}

TEST(BonusCountdown, ACountRunsDownThenWaitsForTheNextAnswer) {
    BonusCountdown countdown;
    EXPECT_EQ(labelsUntilAsked(countdown, countdown.answer(3)), (std::vector<std::string>{"0:0:3", "0:0:2", "0:0:1"}));
    // Between the end of the count and the answer, the button waits; "0:0:0" is never shown.
    EXPECT_TRUE(countdown.isBlocked());
    EXPECT_FALSE(countdown.isReady());
    const BonusCountdown::Step due = countdown.answer(0);
    EXPECT_EQ(due.label, "Get bonus");
    EXPECT_TRUE(due.animated);
    EXPECT_FALSE(due.nextStep);
    EXPECT_TRUE(countdown.isReady());
    EXPECT_FALSE(countdown.isBlocked());
}

TEST(BonusCountdown, EachAnswerReplacesTheStateBefore) {
    struct Case {
        const char* what;
        int first;
        int then;
        const char* label;
        bool ready;
        bool counting;
    };
    // A first answer of 59 leaves a count running and 0 leaves the bonus due; the second answer
    // must clear either state.
    const Case cases[] = {
        {"unknown times while counting", 59, -1, "OFFLINE", false, false},
        {"due while counting", 59, 0, "Get bonus", true, false},
        {"a new count after the bonus was due", 0, 7200, "2:0:0", false, true},
        {"unknown times after the bonus was due", 0, -1, "OFFLINE", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BonusCountdown countdown;
        countdown.answer(c.first);
        const BonusCountdown::Step step = countdown.answer(c.then);
        EXPECT_EQ(step.label, c.label);
        EXPECT_EQ(countdown.isReady(), c.ready);
        EXPECT_EQ(step.nextStep, c.counting);
        EXPECT_FALSE(countdown.isBlocked());
    }
    BonusCountdown countdown;
    countdown.answer(7200);
    EXPECT_EQ(countdown.step().label, "1:59:59");
}

TEST(BonusCountdown, CollectingTheBonusEndsItAndAsksAgain) {
    BonusCountdown countdown;
    countdown.answer(0);
    // Collecting blocks the button and asks for the timer at once, as the end of a count does.
    const BonusCountdown::Step step = countdown.collected();
    EXPECT_FALSE(countdown.isReady());
    EXPECT_TRUE(countdown.isBlocked());
    EXPECT_TRUE(step.askAgain);
    EXPECT_FALSE(step.animated);
}

}  // namespace
