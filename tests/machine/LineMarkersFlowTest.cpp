/*
 * Taps the numbered line markers and checks that a tap sets the active line count, updates the
 * labels, draws the paylines and repaints the markers. It also checks when taps are refused and
 * what happens to markers that the package leaves out or lists twice. Each test calls open()
 * before it touches a marker, after any change to the package, because open() starts the machine
 * and fetches the labels. Expected pictures come from lineMarkerFrame, given a marker's line and
 * the active count.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/MachineTest.h"
#include "engine/AudioEngine.h"
#include "engine/Inspector.h"
#include "engine/LabelBMFont.h"
#include "engine/Menu.h"
#include "engine/Sprite.h"
#include "machine/BigWinManager.h"
#include "machine/BtnLineManager.h"
#include "machine/GameManager.h"
#include "machine/LinesManager.h"
#include "machine/SlotsGame.h"
#include "rules/LineMarkers.h"
#include "shell/GoldManager.h"

namespace machine_test {
namespace {

constexpr const char* kSelectSound = "Slots_select_line.wav";

// Machine 1 ("davar_irezov") at line bet 1 with all 25 lines active, and the scene's lines and total-bet labels.
class LineMarkersFlow : public MachineTest {
protected:
    void open() {
        openMachine(1);
        endScriptedStart();
        // Plain pointers to nodes of the current scene, fetched anew by each open().
        linesLabel = machineScene->linesLabel;
        totalBetLabel = machineScene->totalBetLabel;
        gold->set_gold_stavla(1, false, false);
        // Cleared last, so that sounds from the opening and from setting the bet do not count as
        // taps.
        gx::AudioEngine::instance().clearRecorded();
    }
    BtnLineManager* markers() const { return machineScene->lineMarkers; }
    // A finger on marker `line` of the first set, lifted in the same frame.
    void tap(int line) {
        // Index line - 1 finds the right marker only while the set has no gaps. Where a marker is
        // left out, those after it move down one place.
        ASSERT_TRUE(gx::Inspector::tapNode(markers()->markerSet1[static_cast<size_t>(line - 1)].get()));
        frames(1);
    }
    static std::string frameOf(const gx::MenuItemSprite* item) {
        return static_cast<const gx::Sprite*>(item->getNormalImage())->getDisplayFrameName();
    }
    static std::vector<std::string> framesOf(const std::vector<gx::RefPtr<gx::MenuItemSprite>>& set) {
        std::vector<std::string> names;
        for (const auto& item : set) names.push_back(frameOf(item.get()));
        return names;
    }
    // Takes the lines that the markers stand for, not their indices, so it also fits a set with
    // gaps such as 1, 5, 9.
    static std::vector<std::string> expectedFrames(const std::vector<int>& markerLines, int activeLines) {
        std::vector<std::string> names;
        for (int line : markerLines) names.push_back(lineMarkerFrame("davar_irezov", line, activeLines));
        return names;
    }
    static int selectSounds() {
        int count = 0;
        for (const std::string& line : gx::AudioEngine::instance().recorded()) {
            count += line.rfind("playEffect ", 0) == 0 && line.find(kSelectSound) != std::string::npos ? 1 : 0;
        }
        return count;
    }

    gx::LabelBMFont* linesLabel = nullptr;
    gx::LabelBMFont* totalBetLabel = nullptr;
};

TEST_F(LineMarkersFlow, EveryLineGetsAnActiveMarkerBesideTheReelsAboveTheBigWinLayer) {
    open();
    ASSERT_EQ(markers()->markerSet1.size(), 25u);
    EXPECT_TRUE(markers()->markerSet2.empty()) << "the package lists no second markers";
    EXPECT_EQ(framesOf(markers()->markerSet1), expectedFrames(lines1To(25), 25));
    const gx::Value& places = machineScene->machineDictionary.at("Btn_line_set").at("1");
    // The first line, the last and the two in the middle stand for the whole set.
    for (int line : {1, 13, 14, 25}) {
        SCOPED_TRACE(line);
        const gx::MenuItemSprite* item = markers()->markerSet1[static_cast<size_t>(line - 1)].get();
        EXPECT_EQ(item->getTag(), 100 + line);
        // The place is worked out for a 1024 by 768 view at scale 1.
        const MarkerPlace place = lineMarkerPlace(places.at("btn_" + std::to_string(line)).asString(), 1024, 768, 1.0f);
        EXPECT_EQ(item->getPosition(), (gx::Vec2{place.x, place.y}));
        const gx::Node* menu = item->getParent();
        EXPECT_EQ(menu->getParent(), machineScene);
        EXPECT_EQ(menu->getZOrder(), 15);
        // With its menu at the origin, an item's own position is also its position in the scene,
        // which the comparison above needs.
        EXPECT_EQ(menu->getPosition(), (gx::Vec2{0.0f, 0.0f}));
    }
    // The big-win layer shares z-order 15 with the marker menus, so their order among the children
    // decides which is drawn on top. The layer must come before the first marker's menu.
    const auto& children = machineScene->getChildren();
    const gx::Node* celebration = bigWin;
    const auto bigWinAt = std::find_if(children.begin(), children.end(),
                                       [celebration](const auto& child) { return child.get() == celebration; });
    const gx::Node* firstMarkerMenu = markers()->markerSet1.front()->getParent();
    const auto firstMenu = std::find_if(children.begin(), children.end(), [firstMarkerMenu](const auto& child) {
        return child.get() == firstMarkerMenu;
    });
    EXPECT_LT(bigWinAt, firstMenu) << "drawn over the big-win layer";
}

TEST_F(LineMarkersFlow, ATapOnAMarkerMakesThatManyLinesActive) {
    open();
    tap(7);
    EXPECT_EQ(game->activeLines, 7);
    EXPECT_EQ(linesLabel->getString(), "7");
    // Seven lines at line bet 1 cost 7.
    EXPECT_EQ(totalBetLabel->getString(), "7");
    EXPECT_EQ(visibleLines(), lines1To(7));
    EXPECT_EQ(framesOf(markers()->markerSet1), expectedFrames(lines1To(25), 7));
    EXPECT_EQ(selectSounds(), 1);

    // Moving to the second bet clears the drawn lines. The empty list is asserted so that the
    // lines seen after the next tap must come from that tap.
    gold->set_gold_stavla(1, true, false);
    ASSERT_TRUE(visibleLines().empty());
    tap(7);
    EXPECT_EQ(selectSounds(), 2) << "the current count's marker sounds again";
    EXPECT_EQ(visibleLines(), lines1To(7)) << "and draws its lines again";
    // The second bet is 2 a line, so 7 * 2 = 14.
    EXPECT_EQ(totalBetLabel->getString(), "14") << "7 lines at the second bet";
}

TEST_F(LineMarkersFlow, TapsCountOnlyBetweenSpinsWhileTheMachinesInputIsOn) {
    open();
    // Set by hand, the flag puts the machine in its spinning state without moving the reels.
    slots->busy = true;
    tap(3);
    EXPECT_EQ(game->activeLines, 25) << "during a spin";
    // With the flag down again, the switched-off input is the one thing left to refuse the next
    // tap.
    slots->busy = false;
    machineScene->offTouchMenu();
    tap(3);
    EXPECT_EQ(game->activeLines, 25) << "while a window holds the screen";
    EXPECT_EQ(selectSounds(), 0);
    EXPECT_EQ(framesOf(markers()->markerSet1), expectedFrames(lines1To(25), 25));
    // The same tap now works, which shows that the earlier ones were refused and did not simply
    // miss the marker.
    machineScene->onTouchMenu();
    tap(3);
    EXPECT_EQ(game->activeLines, 3);
}

TEST_F(LineMarkersFlow, TheLineButtonsRepaintTheMarkersButNotDuringASpin) {
    open();
    // With false the number is a step: 25 - 1 = 24 lines.
    game->set_line_kol(-1, false);
    EXPECT_EQ(framesOf(markers()->markerSet1), expectedFrames(lines1To(25), 24));
    slots->busy = true;
    // With true the number is the count itself. Were the markers repainted during the spin, they
    // would show 1 active line instead of 24.
    game->set_line_kol(1, true);
    EXPECT_EQ(framesOf(markers()->markerSet1), expectedFrames(lines1To(25), 24)) << "the markers wait for the spin";
}

TEST_F(LineMarkersFlow, SecondMarkersFollowTheirLinesAndAMarkerWithoutAPlaceIsLeftOut) {
    // The nested maps are edited as local copies, so the inner one is put back into the sets and
    // the sets into the entry; without both steps the change would be lost.
    relaunchOnEditedPackage(1, [](gx::ValueMap& entry) {
        gx::ValueMap sets = entry["Btn_line_set"].asDict();
        gx::ValueMap first = sets["1"].asDict();
        first.erase("btn_3");
        sets["1"] = gx::Value::dict(first);
        sets["2"] = gx::Value::dict(gx::ValueMap{{"btn_1", gx::Value::string("0.4#0.2")},
                                                 {"btn_5", gx::Value::string("0.4#0.4")},
                                                 {"btn_9", gx::Value::string("0.4#0.6")}});
        entry["Btn_line_set"] = gx::Value::dict(sets);
    });
    open();
    EXPECT_EQ(countLog("\"Btn_line_set\"/\"1\" has no \"btn_3\"; line 3 has no marker"), 1);
    std::vector<int> firstLines = lines1To(25);
    firstLines.erase(firstLines.begin() + 2);
    std::vector<int> tags;
    for (const auto& item : markers()->markerSet1) tags.push_back(item->getTag() - 100);
    EXPECT_EQ(tags, firstLines);
    ASSERT_EQ(markers()->markerSet2.size(), 3u);
    EXPECT_EQ(markers()->markerSet2[1]->getTag(), 105);
    // The x share counts from the middle of the screen and the y share from its lower edge: 512 +
    // 409.6 = 921.6 and 307.2.
    EXPECT_EQ(markers()->markerSet2[1]->getPosition(), (gx::Vec2{512.0f + 0.4f * 1024.0f, 0.4f * 768.0f}));

    ASSERT_TRUE(gx::Inspector::tapNode(markers()->markerSet2[1].get()));
    frames(1);
    EXPECT_EQ(game->activeLines, 5) << "a second marker is a marker of its line";
    game->set_line_kol(4, true);
    EXPECT_EQ(framesOf(markers()->markerSet2), expectedFrames({1, 5, 9}, 4));
    EXPECT_EQ(framesOf(markers()->markerSet1), expectedFrames(firstLines, 4));
}

}  // namespace
}  // namespace machine_test
