/*
 * Opens the pay table of several machines and reads its pages back as a player sees them: which
 * nodes are visible, where they stand and which texts they show in drawing order. The expected
 * texts are mostly built from the machine's parsed configuration, so they follow the tables
 * instead of repeating their numbers. Pages are turned by tapping the arrows, and the table's
 * currentPage tells how far the turning has come. One test changes configuration keys before
 * opening, to see how the pages cope with lists that are too short.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/ReelsTest.h"
#include "engine/Inspector.h"
#include "engine/Menu.h"
#include "engine/Sprite.h"
#include "lobby/PlayerView.h"
#include "machine/BtnLineManager.h"
#include "machine/KorobkaLoad.h"
#include "machine/NodeNames.h"
#include "machine/PlayTableManager.h"
#include "machine/SlotsGame.h"
#include "machine/SpinButtonManager.h"
#include "shell/ParseManagerPlus.h"
#include "shell/SM.h"

namespace machine_test {
namespace {

// The pay table of an open machine, tapped through the touch dispatcher as a player taps it.
class PayTableFlow : public ReelsTest {
protected:
    PlayTableManager* table() const { return machineScene->playTable; }
    void tap(const char* name) {
        gx::Node* node = gx::Inspector::findShownByName(machineScene, name);
        ASSERT_NE(node, nullptr) << name;
        ASSERT_TRUE(gx::Inspector::tapNode(node));
        step();
    }
    // Can be called again with another machine in the same test; the open scene, the table and
    // parsed() then belong to the new one.
    void openTable(int machine) {
        open(machine);
        tap(node_names::kPayTable);
        ASSERT_TRUE(table()->isVisible());
    }
    // Every node of page `shown` is visible, every node of the other pages hidden.
    void expectOnlyPage(int shown) const {
        // Walks the hidden pages as well, so a node left over from the page before is caught.
        for (int page = 0; page < PlayTableManager::kPages; ++page) {
            for (const auto& node : table()->pageNodes[static_cast<size_t>(page)]) {
                ASSERT_EQ(node->isVisible(), page == shown) << "page " << page << " while " << shown << " shows";
            }
        }
    }
    // All three controls must be on for true; one that is off is enough for false.
    bool machineMenusOn() const {
        const auto* lobbyMenu = dynamic_cast<const gx::Menu*>(machineScene->lobbyItem->getParent());
        return lobbyMenu->isEnabled() && machineScene->spinButton->enabled && machineScene->lineMarkers->enabled;
    }
    int plays(const std::string& file) const { return static_cast<int>(heard("playEffect", file).size()); }
    // The texts the pay table shows now, in drawing order.
    std::vector<std::string> shownTexts() const { return gx::Inspector::visibleTexts(table()); }
    // Turns forward only: for a page before the current one it returns the texts of the page
    // already showing. Ask for pages in rising order, or reopen the table, which starts at page 0
    // again.
    std::vector<std::string> pageTexts(int page) {
        while (table()->currentPage < page) tap(node_names::kPayTableNext);
        return shownTexts();
    }
    // Appends two texts per run, length then pay, from five down to the shortest paying run. pays
    // is indexed by length minus one, so a run of 5 reads pays[4] and needs five entries. With
    // minRun 3 the rows are 5, 4 and 3; a pay of 0 still gets its row.
    static void addRunRows(std::vector<std::string>& texts, int minRun, const std::vector<int>& pays) {
        for (int n = 5; n >= 2; --n) {
            if (n < minRun) continue;
            texts.push_back(std::to_string(n));
            texts.push_back(std::to_string(pays[static_cast<size_t>(n - 1)]));
        }
    }
    // A reference to the live tables, not a copy: opening another machine changes what it shows.
    static const KorobkaConfig& parsed() { return SM::shared()->returnPrPlus()->machine; }
};

TEST_F(PayTableFlow, OpensAtThePayPageTurnsFourPagesAndGoesBackToPlay) {
    openTable(1);
    EXPECT_EQ(plays("pay_table_open.wav"), 1);
    EXPECT_FALSE(machineMenusOn());
    EXPECT_EQ(PlayerView::now().screen, PlayerView::Screen::PayTable);
    expectOnlyPage(0);
    EXPECT_FALSE(table()->prevPageItem->isEnabled());
    EXPECT_TRUE(table()->nextPageItem->isEnabled());
    // Four taps lead from page 0 to page 4, the last, where the right arrow switches off.
    for (int page = 1; page <= 4; ++page) {
        tap(node_names::kPayTableNext);
        expectOnlyPage(page);
    }
    EXPECT_EQ(plays("Lobby_btn_levo_pravo.wav"), 4);
    EXPECT_FALSE(table()->nextPageItem->isEnabled());
    tap(node_names::kPayTableNext);  // the disabled arrow does nothing
    EXPECT_EQ(table()->currentPage, 4);
    // Still 4: a tap on the disabled arrow makes no sound either.
    EXPECT_EQ(plays("Lobby_btn_levo_pravo.wav"), 4);
    tap(node_names::kPayTablePrevious);
    expectOnlyPage(3);
    EXPECT_TRUE(table()->nextPageItem->isEnabled());

    // Leaves from page 3 on purpose, so that reopening on page 0 shows that the page and both
    // arrows are reset.
    tap(node_names::kPayTableBack);
    EXPECT_FALSE(table()->isVisible());
    EXPECT_EQ(plays("pay_table_btn_back_game.wav"), 1);
    EXPECT_TRUE(machineMenusOn());
    EXPECT_EQ(PlayerView::now().screen, PlayerView::Screen::Machine);
    tap(node_names::kPayTable);
    EXPECT_TRUE(table()->isVisible());
    expectOnlyPage(0);
    EXPECT_FALSE(table()->prevPageItem->isEnabled());
    EXPECT_TRUE(table()->nextPageItem->isEnabled());
}

// On a 1024 x 768 window (c = 512, H = 768, scale 1): where the first symbol, its longest run, the first
// paylines and the arrows stand.
TEST_F(PayTableFlow, ThePiecesStandWhereTheLayoutPutsThem) {
    openTable(4);
    // Searches the page showing at the time of the call and returns the first sprite with that
    // frame, or null. Sprites of another page are found only after turning to it.
    auto shown = [this](const std::string& frame) -> const gx::Node* {
        for (const auto& node : table()->pageNodes[static_cast<size_t>(table()->currentPage)]) {
            const auto* sprite = dynamic_cast<const gx::Sprite*>(node.get());
            if (sprite && sprite->getDisplayFrameName() == frame) return sprite;
        }
        return nullptr;
    };
    const gx::Node* nine = shown("Razodive_dazide_symbol_9.png");
    ASSERT_NE(nine, nullptr);
    // Offsets from the centre are fractions of the window's height, even across: 512 - 322.56
    // gives x = 189.44, and 0.76 of 768 gives y = 583.68.
    EXPECT_NEAR(nine->getPositionX(), 512 - 0.42f * 768, 0.01f);
    EXPECT_NEAR(nine->getPositionY(), 0.76f * 768, 0.01f);
    EXPECT_NEAR(shown("Razodive_dazide_symbol_4.png")->getPositionY(), 0.475f * 768, 0.01f);
    // The index relies on the order in which the page adds its nodes; a piece added earlier would
    // shift this one and the two after it.
    const gx::Node* five = table()->pageNodes[0][3].get();  // frame, panel, icon, then its run of five
    EXPECT_EQ(five->inspectText(), "5");
    // The run's label hangs off its icon: 34.56 to the left and 82.944 below, at about (154.88,
    // 500.74).
    EXPECT_NEAR(five->getPositionX(), nine->getPositionX() - 0.045f * 768, 0.01f);
    EXPECT_NEAR(five->getPositionY(), nine->getPositionY() - 0.108f * 768, 0.01f);
    const gx::Node* arrow = table()->pageNodes[0][4].get();
    // From here the row is laid out by measured sizes: the arrow stands one label width right of
    // the label's middle, and the pay 1.5 arrow widths beyond the arrow.
    EXPECT_NEAR(arrow->getPositionX(), five->boundingBox().getMidX() + five->boundingBox().size.width, 0.01f);
    const gx::Node* value = table()->pageNodes[0][5].get();
    EXPECT_NEAR(value->getPositionX(), arrow->getPositionX() + 1.5f * arrow->boundingBox().size.width, 0.01f);
    EXPECT_EQ(value->getColor(), (gx::Color3B{255, 250, 0})) << "machine 4's accent";

    // The lines are on page 1, so the page must be turned before shown() can find them.
    tap(node_names::kPayTableNext);
    const gx::Node* line1 = shown("PayTableLines_1.png");
    const gx::Node* line7 = shown("PayTableLines_7.png");
    ASSERT_NE(line1, nullptr);
    ASSERT_NE(line7, nullptr);
    EXPECT_NEAR(line1->getPositionX(), 512 + 0.095f * 768, 0.01f);
    EXPECT_NEAR(line1->getPositionY(), 0.8f * 768, 0.01f);
    EXPECT_NEAR(line7->getPositionX(), 512 + 0.19f * 768, 0.01f);
    EXPECT_NEAR(line7->getPositionY(), 0.8f * 768, 0.01f);

    const gx::Node* back = gx::Inspector::findByName(table(), node_names::kPayTableBack);
    ASSERT_NE(back, nullptr);
    const gx::MenuItem* left = table()->prevPageItem;
    const gx::MenuItem* right = table()->nextPageItem;
    EXPECT_LT(right->getScaleX(), 0.0f) << "the right arrow is the left one mirrored";
    EXPECT_NEAR(back->getPositionY(), 0.22f * 768, 0.01f);
    EXPECT_NEAR(left->getPositionY(), back->getPositionY(), 0.01f);
    // The gap beside the back button is a share of the width, 0.05 x 1024 = 51.2, added to half
    // the button's own width.
    EXPECT_NEAR(left->getPositionX(), 512 - 0.5f * back->boundingBox().size.width - 0.05f * 1024, 0.01f);
    // Both arrows are equally far from the centre at 512.
    EXPECT_NEAR(right->getPositionX() - 512, 512 - left->getPositionX(), 0.01f);
}

TEST_F(PayTableFlow, StaysShutDuringASpinAndWhileOpenTheReelsAndSpinButtonDoNothing) {
    open(1);
    withoutScattersOrBonus(1);
    spinWith(kNothing);
    ASSERT_TRUE(slots->busy);
    // Called directly instead of by a tap, so the refusal has to come from the method itself and
    // not from a disabled button.
    machineScene->openPlayTable();
    EXPECT_FALSE(table()->isVisible());
    EXPECT_EQ(plays("pay_table_open.wav"), 0);
    ASSERT_TRUE(runUntilIdle());

    tap(node_names::kPayTable);
    ASSERT_TRUE(table()->isVisible());
    const int spinsBefore = countLog(" endConnectParse 1");
    // The touch is sent to the spin button's place while the table covers it. A true result only
    // says that the tap was made; the checks below show that it had no effect.
    ASSERT_TRUE(gx::Inspector::tapNode(gx::Inspector::findByName(machineScene, node_names::kSpin)));
    step();
    ASSERT_TRUE(gx::Inspector::tapNode(gx::Inspector::findByName(machineScene, node_names::lineMarker(1))));
    // Half a second of frames, so that a spin started late would still be noticed.
    step(30);
    EXPECT_FALSE(slots->busy);
    EXPECT_EQ(countLog(" endConnectParse 1"), spinsBefore);
    EXPECT_TRUE(table()->isVisible());
}

TEST_F(PayTableFlow, ThePayPageListsEveryRunAndPayOfTheConfiguration) {
    for (int machine : {4, 2}) {
        SCOPED_TRACE(machine);
        openTable(machine);
        const KorobkaConfig& config = parsed();
        std::vector<std::string> expected;
        // The page lists the highest regular symbol first. Symbols count from 1 and the tables
        // from 0, hence f - 1.
        for (int f = config.regularCount; f >= 1; --f) {
            addRunRows(expected, config.minRun[static_cast<size_t>(f - 1)], config.pays[static_cast<size_t>(f - 1)]);
        }
        // Drawn after the rows, so it has to be the last text expected.
        expected.push_back(
            "All symbol pay\n left to right and\n right to left on\n active lines,\n except scatter\n & "
            "bonus \n symbol.");
        EXPECT_EQ(shownTexts(), expected);
        // Leaves the table before the next machine is opened.
        tap(node_names::kPayTableBack);
    }
}

TEST_F(PayTableFlow, TheSpecialSymbolsPageShowsTheFreeSpinsScatterPaysAndWildPaysOfTheConfiguration) {
    openTable(2);
    const KorobkaConfig& config = parsed();
    std::vector<std::string> expected = {"Three or more BONUS\n symbols anywhere\n activate the bonus\n game.",
                                         "Three or more SCATTER\nsymbols anywhere\nactivate free spins."};
    // The spins are stored from three scatters up while the page lists from five down: 5 reads
    // entry 2, 4 reads entry 1 and 3 reads entry 0. Each row is drawn as three separate texts.
    for (int i = 0; i < 3; ++i) {
        expected.push_back(std::to_string(5 - i) + " - ");
        expected.push_back(std::to_string(config.scatterSpins[static_cast<size_t>(2 - i)]));
        expected.push_back(" free spins");
    }
    for (int n = 5; n >= 2; --n) {
        const int coins = config.scatterCoins[static_cast<size_t>(n - 1)];
        // A count that pays no coins gets no row here, unlike the runs of a symbol, whose zero
        // pays are listed.
        if (coins <= 0) continue;
        expected.push_back(std::to_string(n));
        expected.push_back(std::to_string(coins));
    }
    expected.push_back(
        "SUBSTITUTES for all symbols\nexcept Scatter.Doubles\nwhen substituting. If one or\nmore of "
        "these symbols\nappears as a substitute\nsymbol in a win combination,\nthe win will be DOUBLED");
    // The wild's entry follows the regular symbols, which fill 0 to regularCount - 1.
    const size_t wild = static_cast<size_t>(config.regularCount);
    addRunRows(expected, config.minRun[wild], config.pays[wild]);
    EXPECT_EQ(pageTexts(2), expected);
}

TEST_F(PayTableFlow, MachineThreeNamesItsFreeSpinsAndTheBonusPageFollowsTheMachine) {
    openTable(3);
    const std::vector<std::string> special = pageTexts(2);
    ASSERT_GE(special.size(), 3u);
    // This machine has one number for three scatters, entry 0, written into the sentence itself.
    // The wild's text therefore comes next, where other machines list their free spins.
    EXPECT_EQ(special[1],
              "Three SCATTER\nsymbols anywhere\nactivate " + std::to_string(parsed().scatterSpins[0]) + " free spins.");
    EXPECT_EQ(special[2].rfind("WILD substitutes", 0), 0u) << "no free-spin rows";
    const std::vector<std::string> bonus = pageTexts(4);
    ASSERT_GE(bonus.size(), 2u);
    EXPECT_EQ(bonus[0], "Bonus Game");
    EXPECT_EQ(bonus[1], machineScene->bonusTitle);
    tap(node_names::kPayTableBack);

    openTable(8);
    const std::vector<std::string> fruit = pageTexts(4);
    // Only the last seven texts are compared, the multipliers from highest to lowest; what the
    // page draws before them is left open.
    EXPECT_EQ(std::vector<std::string>(fruit.end() - 7, fruit.end()),
              (std::vector<std::string>{"x100", "x70", "x50", "x20", "x10", "x5", "x2"}));
    // Covers the pages of both machines opened above.
    EXPECT_EQ(logsContaining("no frame named"), 0);
}

TEST_F(PayTableFlow, APushedConfigurationWithShortListsAndTooManySymbolsStillBuildsItsPages) {
    // The keys are set before the machine is opened, because opening it is what parses them. The
    // lists hold entries for symbols 1 and 2 only, and the scatter list a single number, against
    // twelve symbols announced.
    setMachineKey(1, "kol_vo_symbol", "12");
    setMachineKey(1, "win_set_symbol_array", "3#3");
    setMachineKey(1, "symbol_win_array", "0,0,5#0,0,6,7");
    setMachineKey(1, "setting_array_scatter", "9");
    openTable(1);
    EXPECT_EQ(logsContaining("pay table: 12 regular symbols, room for 10; the first 10 are shown"), 1);
    // Symbols 10 to 3 have no entries: every row at 0; symbol 2 pays 7 for four; symbol 1 5 for three.
    const std::vector<std::string> texts = shownTexts();
    // Eight symbols without entries show all four runs, 8 texts each; symbols 2 and 1 start at
    // three of a kind, 3 runs or 6 texts each. That makes 64 + 6 + 6 = 76.
    ASSERT_EQ(texts.size(), 8u * 8u + 3u * 2u + 3u * 2u);
    EXPECT_EQ(std::vector<std::string>(texts.begin(), texts.begin() + 2), (std::vector<std::string>{"5", "0"}));
    // The last six texts are symbol 1's: its list "0,0,5" ends at three of a kind, so five and
    // four read 0.
    EXPECT_EQ(std::vector<std::string>(texts.end() - 6, texts.end()),
              (std::vector<std::string>{"5", "0", "4", "0", "3", "5"}));
    // Only the icon is missing; the rows of symbol 10 are still among the texts counted above.
    EXPECT_EQ(logsContaining("has no frame for symbol 10; its icon is left out"), 1);
    const std::vector<std::string> special = pageTexts(2);
    // Skips the two paragraphs at the top. The single number given belongs to three scatters, so
    // the row for five finds none and shows 0.
    EXPECT_EQ(std::vector<std::string>(special.begin() + 2, special.begin() + 5),
              (std::vector<std::string>{"5 - ", "0", " free spins"}));
}

}  // namespace
}  // namespace machine_test
