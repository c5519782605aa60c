#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "BonusTest.h"
#include "bonus/EightEntryBonus.h"
#include "engine/AnimationCache.h"
#include "engine/LabelBMFont.h"
#include "engine/Sprite.h"
#include "rules/BonusGameDefs.h"

namespace bonus_test {
namespace {

// These games' files come downloaded, and the machine's controls under the layer are off while a bonus
// plays, as the bonus start leaves them.
class EightEntryGames : public BonusTest {
protected:
    PickBonusLayer* startGame(int number) {
        placeDownloadedFiles(number);
        if (!startBonus(number)) return nullptr;
        machineScene->offTouchMenu();
        return layer.get();
    }
    void finish() {
        machineScene->onTouchMenu();
        dropBonus();
    }
    // Plays the bonus on: `wins` won regular picks, then a lost one, or with 4 the super pick won.
    void playTo(int wins) {
        for (int pick = 0; pick < wins; ++pick) {
            scriptRegular(true);
            pickFirstOpen();
            ASSERT_TRUE(stepUntilArmedOrEnded());
        }
        if (wins < 4) {
            scriptRegular(false);
        } else {
            scriptSuper(true);
        }
        pickFirstOpen();
        ASSERT_TRUE(stepUntil([this] { return !host.windows.empty(); }));
    }
};

// What the layer shows, child by child: tag, frame and whether it is visible.
std::vector<std::string> shownChildren(const gx::Node* layer) {
    std::vector<std::string> shown;
    for (const gx::RefPtr<gx::Node>& child : layer->getChildren()) {
        const auto* sprite = dynamic_cast<const gx::Sprite*>(child.get());
        shown.push_back(std::to_string(child->getTag()) + " " + (sprite ? sprite->getDisplayFrameName() : "") +
                        (child->isVisible() ? "" : " hidden"));
    }
    return shown;
}

int childrenTagged(const gx::Node* layer, int tag) {
    int count = 0;
    for (const gx::RefPtr<gx::Node>& child : layer->getChildren()) count += child->getTag() == tag ? 1 : 0;
    return count;
}

// The result window's completed flag after a loss at the fourth pick and after the super pick, and the
// seconds from the deciding pick to the window.
struct Machine {
    int number;
    bool completedAtFourth;
    bool completedAfterSuper;
    float resultDelay;
};
const Machine kMachines[] = {
    {19, true, true, 1.5f},  {20, true, true, 1.5f},  {21, true, false, 1.5f}, {22, true, false, 1.5f},
    {23, true, true, 1.5f},  {24, true, true, 1.5f},  {25, true, true, 1.5f},  {26, true, false, 3.5f},
    {27, false, true, 1.0f}, {29, true, false, 1.5f}, {30, false, true, 1.5f},
};

struct Script {
    const char* name;
    int wonBeforeLoss;  // -1: all four won, then the super pick
    bool superWon;
};
const Script kScripts[] = {
    {"lost first pick", 0, false}, {"lost fourth pick", 3, false}, {"super won", -1, true}, {"super lost", -1, false}};

// The value and opacity of the pop-up shown last on the layer.
struct Popup {
    std::string text;
    int opacity = -1;
};
Popup lastPopup(const gx::Node* layer) {
    Popup popup;
    for (const gx::RefPtr<gx::Node>& child : layer->getChildren()) {
        const auto* label = dynamic_cast<const gx::LabelBMFont*>(child.get());
        if (label && child->getTag() == PickBonusLayer::kPopupTag) popup = {label->getString(), label->getOpacity()};
    }
    return popup;
}

// Each game on the factory lists, by taps on the first object still open: the stage's prizes and the
// list's super prize, one save, one window after the game's result delay with its completed flag, the
// pop-up's value dim on a win and bright on a loss, the game's music from the start and its you-win sound
// only for a bonus that won points.
TEST_F(EightEntryGames, EachGamePlaysItsStagesToOneSaveAndOneWindow) {
    for (const Machine& machine : kMachines) {
        const BonusGameDef& def = *bonusGameDef(machine.number);
        for (const Script& script : kScripts) {
            SCOPED_TRACE("machine " + std::to_string(machine.number) + ", " + script.name);
            const int start = frame;
            ASSERT_NE(startGame(machine.number), nullptr);
            EXPECT_EQ(heard("playBackgroundMusic", def.music, start).size(), 1u);
            const BonusPick& state = layer->state();
            const int wins = script.wonBeforeLoss < 0 ? 4 : script.wonBeforeLoss;
            int64_t expected = 0;
            for (int stage = 0; stage < wins; ++stage) {
                expected += state.prizes[static_cast<size_t>(stage)];
                scriptRegular(true);
                pickFirstOpen();
                EXPECT_EQ(lastPopup(layer.get()).text, std::to_string(state.prizes[static_cast<size_t>(stage)]));
                EXPECT_EQ(lastPopup(layer.get()).opacity, 127);
                ASSERT_TRUE(stepUntilArmedOrEnded());
                ASSERT_TRUE(host.saves.empty());
            }
            bool completed = false;
            if (script.wonBeforeLoss < 0) {
                ASSERT_TRUE(state.superPhase());
                scriptSuper(script.superWon);
                if (script.superWon) expected += state.superPrize;
                pickFirstOpen();
                EXPECT_EQ(lastPopup(layer.get()).opacity, 127);
                completed = machine.completedAfterSuper;
            } else {
                scriptRegular(false);
                pickFirstOpen();
                EXPECT_EQ(lastPopup(layer.get()).text, "0");
                EXPECT_EQ(lastPopup(layer.get()).opacity, 255);
                completed = wins == 3 && machine.completedAtFourth;
            }
            ASSERT_TRUE(stepUntil([this] { return !host.windows.empty(); }));
            step(framesIn(4.0f));
            ASSERT_EQ(host.saves, (std::vector<int64_t>{expected}));
            ASSERT_EQ(host.windows.size(), 1u);
            EXPECT_EQ(host.windows[0].points, expected);
            EXPECT_EQ(host.windows[0].completed, completed);
            EXPECT_LE(std::abs(host.saveFrames[0] - pickFrame), 2);
            EXPECT_LE(std::abs(host.windows[0].frame - pickFrame - framesIn(machine.resultDelay)), 2);
            EXPECT_EQ(heard("playEffect", def.youWinSound, start).size(), expected != 0 ? 1u : 0u);
            EXPECT_TRUE(bonusDraws.lrand.empty()) << "a scripted draw was not taken";
            finish();
        }
    }
}

// Every bonus starts from the same closed scene, whatever the previous one left: a lost envelope, the
// collected items, a sunk tile, the rabbit and hamster, the deeper sea, the town after the horses. The
// objects of a bonus leave the layer when it ends, and the regular ones (those tagged as pop-ups too) at
// the super start.
TEST_F(EightEntryGames, EachBonusStartsFromTheSameClosedSceneAndTakesItsObjectsAlong) {
    for (const Machine& machine : kMachines) {
        SCOPED_TRACE("machine " + std::to_string(machine.number));
        ASSERT_NE(startGame(machine.number), nullptr);
        const std::vector<std::string> opening = shownChildren(layer.get());
        std::vector<gx::RefPtr<gx::Node>> regulars;
        for (const PickBonusLayer::OpenObject& object : layer->openObjects()) regulars.emplace_back(object.node);
        ASSERT_EQ(regulars.size(), 4u);

        playTo(3);
        for (const int tag :
             {PickBonusLayer::kDecorationTag, PickBonusLayer::kPopupTag, EightEntryBonus::kCollectedTag}) {
            EXPECT_EQ(childrenTagged(layer.get(), tag), 0) << "tag " << tag << " after the end";
        }
        reopenBonus();
        EXPECT_EQ(shownChildren(layer.get()), opening);

        for (int pick = 0; pick < 4; ++pick) {
            scriptRegular(true);
            pickFirstOpen();
            ASSERT_TRUE(stepUntilArmedOrEnded());
        }
        ASSERT_TRUE(layer->state().superPhase());
        EXPECT_EQ(layer->openObjects().size(), 2u);
        EXPECT_EQ(childrenTagged(layer.get(), PickBonusLayer::kPopupTag), 0) << "pop-ups and what is tagged so";
        for (const PickBonusLayer::OpenObject& object : layer->openObjects()) {
            for (const gx::RefPtr<gx::Node>& regular : regulars) EXPECT_NE(object.node, regular.get());
        }
        scriptSuper(true);
        pickFirstOpen();
        ASSERT_TRUE(stepUntil([this] { return !host.windows.empty(); }));
        reopenBonus();
        EXPECT_EQ(shownChildren(layer.get()), opening);
        finish();
    }
}

// The pie game's horses come out when the won box's smoke has cleared: after the smoke's frames, or on the
// next frame when the machine's graphics lack the animation; the bonus saves at the pick either way.
TEST_F(EightEntryGames, TheHorsesComeOutWhenTheSmokeClearsEvenWithoutItsAnimation) {
    struct Case {
        const char* name;
        bool animated;
        float horsesAfter;
    };
    for (const Case& c : {Case{"with the smoke", true, 6 * 0.08f}, Case{"without it", false, 0.0f}}) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(startGame(26), nullptr);
        if (!c.animated) gx::AnimationCache::instance().removeAnimationByName("Wild_west_bonus_dim");
        for (int pick = 0; pick < 4; ++pick) {
            scriptRegular(true);
            pickFirstOpen();
            ASSERT_TRUE(stepUntilArmedOrEnded());
        }
        scriptSuper(true);
        pickFirstOpen();
        ASSERT_TRUE(
            stepUntil([this] { return !heard("playEffect", "Rozereza_bonus_door.wav", pickFrame).empty(); }, 2.0f));
        EXPECT_LE(std::abs(heard("playEffect", "Rozereza_bonus_door.wav", pickFrame)[0].frame - pickFrame -
                           framesIn(c.horsesAfter)),
                  2);
        EXPECT_EQ(host.saves.size(), 1u);
        ASSERT_TRUE(stepUntil([this] { return !host.windows.empty(); }));
        finish();
    }
}

// The sprites on the layer whose frame starts with `prefix`, in the layer's order.
std::vector<const gx::Sprite*> spritesNamed(const gx::Node* layer, const std::string& prefix) {
    std::vector<const gx::Sprite*> found;
    for (const gx::RefPtr<gx::Node>& child : layer->getChildren()) {
        const auto* sprite = dynamic_cast<const gx::Sprite*>(child.get());
        if (sprite && sprite->getDisplayFrameName().rfind(prefix, 0) == 0) found.push_back(sprite);
    }
    return found;
}

// The envelope game lights the character of the stage and dims the others; every pick rustles an envelope
// before its own sound, and a lost envelope goes while its character looks let down.
TEST_F(EightEntryGames, TheEnvelopeGameLightsTheStagesCharacterAndALostEnvelopeGoes) {
    ASSERT_NE(startGame(20), nullptr);
    auto lit = [this] {
        std::vector<bool> bright;
        for (const gx::Sprite* character : spritesNamed(layer.get(), "bonus_doruz_pr_")) {
            bright.push_back(character->getColor() == gx::Color3B{255, 255, 255});
        }
        return bright;
    };
    EXPECT_EQ(lit(), (std::vector<bool>{true, false, false, false}));
    scriptRegular(true);
    pickFirstOpen();
    EXPECT_EQ(effectsFrom(pickFrame - 1).size(), 2u);
    EXPECT_EQ(heard("playEffect", "Doruz_bonus_box.wav", pickFrame - 1).size(), 1u);
    EXPECT_EQ(heard("playEffect", "Doruz_bonus_win.wav", pickFrame - 1).size(), 1u);
    EXPECT_LT(effectsFrom(pickFrame - 1)[0].find("Doruz_bonus_box.wav"), std::string::npos) << "the rustle first";
    ASSERT_TRUE(stepUntilArmedOrEnded());
    EXPECT_EQ(lit(), (std::vector<bool>{false, true, false, false}));

    const gx::Node* envelope = layer->openObjects().front().node;
    scriptRegular(false);
    pickFirstOpen();
    EXPECT_FALSE(envelope->isVisible());
    EXPECT_EQ(spritesNamed(layer.get(), "bonus_doruz_pr_telka_2.png").size(), 1u);
    EXPECT_EQ(heard("playEffect", "Doruz_bonus_lose.wav", pickFrame - 1).size(), 1u);
    ASSERT_TRUE(stepUntil([this] { return !host.windows.empty(); }));
    finish();
}

// The pie game's lost box plays no sound and keeps its picture and the doors theirs; only the 0 shows.
TEST_F(EightEntryGames, APieGamesLostBoxIsSilentAndUnchanged) {
    ASSERT_NE(startGame(26), nullptr);
    for (int pick = 0; pick < 4; ++pick) {
        scriptRegular(true);
        pickFirstOpen();
        ASSERT_TRUE(stepUntilArmedOrEnded());
    }
    const std::vector<std::string> superGame = shownChildren(layer.get());
    scriptSuper(false);
    pickFirstOpen();
    step(framesIn(1.0f));
    EXPECT_TRUE(effectsFrom(pickFrame - 1).empty()) << effectsFrom(pickFrame - 1).front();
    std::vector<std::string> shown = shownChildren(layer.get());
    ASSERT_EQ(shown.size(), superGame.size() + 1);
    EXPECT_EQ(lastPopup(layer.get()).text, "0");
    shown.pop_back();
    EXPECT_EQ(shown, superGame) << "the pop-up is all that came";
    ASSERT_TRUE(stepUntil([this] { return !host.windows.empty(); }));
    finish();
}

}  // namespace
}  // namespace bonus_test
