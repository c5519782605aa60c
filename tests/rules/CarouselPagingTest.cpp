/*
 * Drives the carousel's paging state machine with scripted touches and checks the pure functions
 * that place and label its icons. Each path is a list of events that play() feeds to a fresh
 * CarouselPaging, gathering the effects each call returns. The machine keeps state between calls:
 * the page, the pressed icon and whether a page move is running, so the order of events decides
 * the outcome. A running move has to be closed by endMove() before new touches count.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rules/CarouselPaging.h"

namespace {

// One touch event of a path: b(egan) with its hit, m(oved) to x, e(nded) on or off the pressed icon,
// c(ancelled), or the page move's end.
struct Event {
    char kind;
    CarouselHit hit{};
    float x = 0.0f;
    bool onIcon = false;
};

// Icon numbers run across all pages, three to a page, so a path starting on page 4 presses icon 10
// and one on page 10 presses icon 28.
Event beganOnIcon(int icon, float x = 500.0f) { return Event{'b', CarouselHit{x, true, icon, false, false}}; }
Event beganBetweenIcons(float x = 500.0f) { return Event{'b', CarouselHit{x, true, -1, false, false}}; }
// The hit names icon 1 although it lies outside the band, so a path using it shows that the band
// flag outranks the icon.
Event beganOutsideBand() { return Event{'b', CarouselHit{500.0f, false, 1, false, false}}; }
Event leftArrow() { return Event{'b', CarouselHit{70.0f, true, -1, true, false}}; }
Event rightArrow() { return Event{'b', CarouselHit{950.0f, true, -1, false, true}}; }
Event movedTo(float x) { return Event{'m', {}, x}; }
Event endedOnIcon() { return Event{'e', {}, 0.0f, true}; }
Event endedElsewhere() { return Event{'e', {}, 0.0f, false}; }
Event cancelled() { return Event{'c'}; }
Event moveEnds() { return Event{'z'}; }

// Lists rather than single values, so that a second tap or a repeated page move within one path
// shows up as a mismatch.
struct Outcome {
    int page;
    std::vector<int> tapped;
    std::vector<int> moves;
    std::vector<int> arrows;
};

Outcome play(int startPage, const std::vector<Event>& path) {
    CarouselPaging paging;
    paging.open(startPage);
    Outcome outcome{};
    for (const Event& event : path) {
        // Made anew for every event, since endMove() returns nothing and effects left from the
        // previous event would otherwise be counted twice.
        CarouselEffects effects;
        switch (event.kind) {
            case 'b': effects = paging.began(event.hit); break;
            case 'm': effects = paging.moved(event.x); break;
            case 'e': effects = paging.ended(event.onIcon); break;
            case 'c': effects = paging.cancelled(); break;
            default: paging.endMove(); break;
        }
        // Icon 0 can be tapped, so a negative number stands for no tap, while 0 stands for no move
        // and no arrow.
        if (effects.tapped >= 0) outcome.tapped.push_back(effects.tapped);
        if (effects.move != 0) outcome.moves.push_back(effects.move);
        if (effects.arrow != 0) outcome.arrows.push_back(effects.arrow);
    }
    outcome.page = paging.page();
    return outcome;
}

TEST(CarouselPaging, TouchPathsPageAndTap) {
    struct Case {
        const char* path;
        int startPage;
        std::vector<Event> events;
        int page;
        std::vector<int> tapped;
        std::vector<int> moves;
        std::vector<int> arrows;
    };
    // Paging forward gives move -1, as the icons slide left, but arrow +1; paging back gives the
    // opposite signs. Arrows act on the press, not the release. A swipe acts during the move: 15
    // points from the start is still a tap, 25 is a swipe, and returning to the start does not
    // restore the tap. The page changes at once, before moveEnds().
    const Case cases[] = {
        {"tap on an icon", 1, {beganOnIcon(2), endedOnIcon()}, 1, {2}, {}, {}},
        {"press, then end off the icon", 1, {beganOnIcon(2), endedElsewhere()}, 1, {}, {}, {}},
        {"a move of 15 points is still a tap", 1, {beganOnIcon(1), movedTo(485.0f), endedOnIcon()}, 1, {1}, {}, {}},
        {"a swipe left of 25 points pages on and opens nothing", 1,
         {beganOnIcon(1), movedTo(475.0f), movedTo(500.0f), endedOnIcon()}, 2, {}, {-1}, {}},
        {"a swipe right pages back", 4, {beganOnIcon(10), movedTo(530.0f), endedOnIcon()}, 3, {}, {+1}, {}},
        {"one swipe per touch", 1, {beganOnIcon(1), movedTo(470.0f), moveEnds(), movedTo(400.0f)}, 2, {}, {-1}, {}},
        {"a swipe starting between icons still pages", 1, {beganBetweenIcons(), movedTo(470.0f)}, 2, {}, {-1}, {}},
        {"right arrow", 1, {rightArrow(), endedElsewhere()}, 2, {}, {-1}, {+1}},
        {"left arrow", 5, {leftArrow(), endedOnIcon()}, 4, {}, {+1}, {-1}},
        {"left arrow on page 1 is used up", 1, {leftArrow(), endedOnIcon()}, 1, {}, {}, {}},
        {"right arrow on page 10 is used up", 10, {rightArrow()}, 10, {}, {}, {}},
        {"a swipe past the last page moves nothing and opens nothing", 10,
         {beganOnIcon(28), movedTo(400.0f), endedOnIcon()}, 10, {}, {}, {}},
        {"a touch during a page move is ignored", 1, {rightArrow(), beganOnIcon(4), endedOnIcon()}, 2, {}, {-1}, {+1}},
        {"after the move ends the icons take taps again", 1,
         {rightArrow(), moveEnds(), beganOnIcon(4), endedOnIcon()}, 2, {4}, {-1}, {+1}},
        // An earlier tap leaves nothing behind for a touch that hits no icon.
        {"a touch outside the band reuses no pressed icon", 1,
         {beganOnIcon(1), endedOnIcon(), beganOutsideBand(), movedTo(100.0f), endedOnIcon()}, 1, {1}, {}, {}},
        {"a touch between icons reuses no pressed icon", 1,
         {beganOnIcon(1), endedOnIcon(), beganBetweenIcons(), endedOnIcon()}, 1, {1}, {}, {}},
        {"a cancelled touch opens nothing", 1, {beganOnIcon(1), cancelled(), endedOnIcon()}, 1, {}, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const Outcome outcome = play(c.startPage, c.events);
        EXPECT_EQ(outcome.page, c.page);
        EXPECT_EQ(outcome.tapped, c.tapped);
        EXPECT_EQ(outcome.moves, c.moves);
        EXPECT_EQ(outcome.arrows, c.arrows);
    }
}

TEST(CarouselPaging, InputOffClaimsTouchesAndDoesNothing) {
    CarouselPaging paging;
    paging.open(1);
    // Set after open(), so the page is valid and only the switch can stop the right arrow, which
    // would otherwise lead from page 1 to 2.
    paging.inputOn = false;
    EXPECT_EQ(paging.began(CarouselHit{950.0f, true, -1, false, true}).move, 0);
    EXPECT_EQ(paging.ended(true).tapped, -1);
    EXPECT_EQ(paging.page(), 1);
}

TEST(CarouselPaging, TheStoredPageIsClampedAndSetsTheArrows) {
    struct Case {
        int stored;
        int page;
        bool left;
        bool right;
    };
    // Pages run from 1 to 10: -3 and 0 open page 1, 11 opens page 10. The arrows follow the
    // clamped page, so each end disables the one pointing outward.
    for (const Case& c : {Case{-3, 1, false, true}, Case{0, 1, false, true}, Case{1, 1, false, true},
                          Case{5, 5, true, true}, Case{10, 10, true, false}, Case{11, 10, true, false}}) {
        CarouselPaging paging;
        paging.open(c.stored);
        EXPECT_EQ(paging.page(), c.page) << c.stored;
        EXPECT_EQ(paging.leftArrowEnabled(), c.left) << c.stored;
        EXPECT_EQ(paging.rightArrowEnabled(), c.right) << c.stored;
    }
}

TEST(CarouselPaging, IconsThreeToAPageAndTheBackgroundSpansTenPages) {
    // Icons sit at 0.22, 0.5 and 0.78 of a window width within their page. Icon 4 is the middle
    // one of the second page, hence 1 + 0.5 widths; icon 29 is the last of the tenth, 9 + 0.78.
    const float w = 1024.0f;
    EXPECT_FLOAT_EQ(carouselIconX(0, w), 0.22f * w);
    EXPECT_FLOAT_EQ(carouselIconX(4, w), 1.5f * w);
    EXPECT_FLOAT_EQ(carouselIconX(29, w), 9.78f * w);
    // A remembered page of 4: positions 9 to 11 on screen, the background three ninths of its extra width
    // to the left; on page 10 its right edge meets the window's.
    EXPECT_FLOAT_EQ(carouselIconX(9, w) - 3 * w, 0.22f * w);
    EXPECT_FLOAT_EQ(carouselBackgroundX(1, 1924.0f, w), 0.0f);
    // The extra width is 1924 - 1024 = 900, shared over nine page steps of 100, so page 4 stands
    // three steps to the left.
    EXPECT_FLOAT_EQ(carouselBackgroundX(4, 1924.0f, w), -300.0f);
    EXPECT_FLOAT_EQ(carouselBackgroundX(10, 1924.0f, w) + 1924.0f, w);
}

TEST(CarouselPaging, StatusLabelAndWhatATapDoes) {
    struct Case {
        int level;
        int required;
        bool present;
        bool queued;
        const char* label;  // null: the label keeps its text
        IconTap tap;
    };
    // The level is checked first: at level 1 with 8 required, neither a present nor a queued item
    // changes the label or allows a tap. Queued only changes the wording, as both rows without the
    // item give Download. The coming-soon level yields no label even for a player at level 99.
    const Case cases[] = {
        {1, 1, true, false, "GET STARTED", IconTap::Open},
        {3, 2, false, true, "DOWNLOAD", IconTap::Download},
        {3, 2, false, false, "TAP TO START", IconTap::Download},
        {1, 8, true, false, "NEED LEVEL 8", IconTap::Nothing},
        {1, 8, false, true, "NEED LEVEL 8", IconTap::Nothing},
        {99, kComingSoonLevel, false, false, nullptr, IconTap::Nothing},
    };
    for (const Case& c : cases) {
        const std::optional<std::string> label = carouselLabel(c.level, c.required, c.present, c.queued);
        EXPECT_EQ(label.has_value(), c.label != nullptr) << c.required;
        // EXPECT_EQ above does not stop the test, so both sides are checked before the optional
        // and the pointer are read.
        if (label && c.label) {
            EXPECT_EQ(*label, c.label);
        }
        EXPECT_EQ(iconTapEffect(c.level, c.required, false, c.present), c.tap) << c.required;
        // A promo about to be served takes the tap.
        EXPECT_EQ(iconTapEffect(c.level, c.required, true, c.present), IconTap::Nothing) << c.required;
    }
}

}  // namespace
