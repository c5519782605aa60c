/*
 * Walks through the VIP pages that open over the lobby, checking which page is on the root layer
 * after each tap, which sounds were played and what is shown for a given number of points. The
 * helpers search the root layer afresh on each call, so the tests keep no page pointer across a
 * tap that may replace the page. Each test ends its visits with the close button, which has to
 * leave the root without a page.
 */
#include <string>
#include <vector>

#include "support/WindowTest.h"
#include "engine/Inspector.h"
#include "engine/ProgressTimer.h"
#include "lobby/MainMenuLayer.h"
#include "lobby/OknoManager2.h"
#include "lobby/MagazinManager.h"
#include "shell/HelloWorld.h"
#include "shell/SM.h"
#include "shell/StatusManager.h"

namespace lobby_test {
namespace {

class VipPagesFlowTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        openLobby();
    }
    // The VIP pages on the root layer.
    std::vector<OknoManager2*> pages() const {
        std::vector<OknoManager2*> found;
        for (const gx::RefPtr<gx::Node>& child : root()->getChildren()) {
            if (auto* page = dynamic_cast<OknoManager2*>(child.get())) found.push_back(page);
        }
        return found;
    }
    // Null stands for no page and also for two or more, so a non-null check on the result proves
    // that exactly one page is open.
    OknoManager2* page() const {
        const std::vector<OknoManager2*> shown = pages();
        return shown.size() == 1 ? shown.front() : nullptr;
    }
    // Matches a whole label, not a part of one, and expects a single page to be open.
    bool shows(const std::string& text) const {
        for (const std::string& shown : gx::Inspector::visibleTexts(page())) {
            if (shown == text) return true;
        }
        return false;
    }
};

TEST_F(VipPagesFlowTest, ThePagesLeadToEachOtherAndOnlyTheCloseButtonSoundsTheClose) {
    const size_t start = soundsSoFar();
    lobby()->openSatus();
    ASSERT_NE(page(), nullptr);
    EXPECT_EQ(page()->getName(), "Status");
    EXPECT_EQ(page()->getZOrder(), 50);
    EXPECT_EQ(lobbyMenusOn(), 2) << "the pages leave the lobby's input on";
    // The lobby's menus are still enabled at this point, so a shop that stays closed shows that
    // the page keeps the touch from them.
    tap(named(lobby(), "openMagazin"));
    EXPECT_EQ(SM::shared()->returnMagazin(), nullptr) << "but shield it";
    ASSERT_NE(page(), nullptr);

    const struct {
        const char* button;
        const char* to;
    } steps[] = {{"closeStatusGL", "StatusBenefits"},
                 {"closeStatusBenefitsFAQ", "StatusFAQ"},
                 {"closeStatusFaQBack", "StatusBenefits"},
                 {"closeStatusBenefitsBack", "Status"}};
    // The order of the table matters: each button is looked up on the page the step before led to,
    // and the last step returns to Status, where the double tap below finds its button.
    for (const auto& step : steps) {
        tap(named(page(), step.button));
        ASSERT_NE(page(), nullptr) << step.button;
        EXPECT_EQ(page()->getName(), step.to);
    }
    EXPECT_EQ(plays("Lobby_btn_status_okno.wav"), 4);
    EXPECT_EQ(plays("Menu_btn_close_okno.wav"), 0);
    // Still one after four moves, so coming back to Status from another page does not repeat the
    // sound of opening it.
    EXPECT_EQ(plays("Lobby_btn_status.wav"), 1);

    // Two taps in one frame on a page-to-page button leave one page.
    gx::Node* benefits = named(page(), "closeStatusGL");
    tapTogether(benefits, benefits);
    ASSERT_EQ(pages().size(), 1u);

    tap(named(page(), "close"));
    EXPECT_TRUE(pages().empty());
    EXPECT_EQ(plays("Menu_btn_close_okno.wav"), 1);
    tap(named(lobby(), "openSettings"));
    EXPECT_EQ(windowsOnRoot().size(), 1u) << "no page delegate is left";
    EXPECT_GT(soundsSoFar(), start);
}

TEST_F(VipPagesFlowTest, TheStatusPageAndTheBenefitsAtEachStatus) {
    struct Case {
        int points;
        const char* progress;
        float percent;
    };
    // The percentage is points over target times 100: 300 / 600 gives 50, and 7500 / 55000 gives
    // 7500 / 550, about 13.64. An empty text marks the cases from 55000 points up, where no
    // progress timer may exist.
    for (const Case& c : {Case{300, "300 / 600", 50.0f}, Case{7500, "7500 / 55000", 7500.0f / 550.0f},
                          Case{55000, "", 0.0f}, Case{10000000, "", 0.0f}}) {
        SCOPED_TRACE(c.points);
        SM::shared()->returnStatus()->createStatus(c.points);
        lobby()->openSatus();
        auto* progress = dynamic_cast<gx::ProgressTimer*>(gx::Inspector::findByName(page(), "progress"));
        EXPECT_EQ(progress != nullptr, c.progress[0] != '\0');
        if (progress) {
            EXPECT_FLOAT_EQ(progress->getPercentage(), c.percent);
            EXPECT_TRUE(shows(c.progress));
        }
        EXPECT_TRUE(shows("Your status:"));
        tap(named(page(), "closeStatusGL"));
        std::vector<std::string> cells;
        for (const std::string& text : gx::Inspector::visibleTexts(page())) {
            // Reading the first character of an empty string gives '\0', so an empty label is
            // passed over.
            if (text[0] == 'x') cells.push_back(text);
        }
        // The same twelve cells are expected in every case, so this table must not vary with the
        // player's points.
        EXPECT_EQ(cells, (std::vector<std::string>{"x1", "x8", "x50", "x500", "x1", "x2", "x3", "x4", "x2", "x10",
                                                   "x50", "x250"}));
        // Without this close the next round would open a second page, and page() would return
        // null.
        tap(named(page(), "close"));
    }
}

}  // namespace
}  // namespace lobby_test
