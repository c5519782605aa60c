/*
 * Checks that the lobby shows the player's balance, level and progress and that its input can be
 * switched off and on as a whole. The gold and level managers hold the values, the lobby reaches
 * them through SM, and OpenMenu brings its labels and bar up to date. The fixture therefore
 * registers both managers before it builds the lobby.
 */
#include <string>

#include "support/StartupTest.h"
#include "engine/Menu.h"
#include "lobby/MainMenuLayer.h"
#include "shell/GoldManager.h"
#include "shell/LevelManager.h"
#include "shell/SM.h"

namespace shell::test {
namespace {

class MainMenuLayerTest : public StartupTest {
protected:
    void SetUp() override {
        StartupTest::SetUp();
        gold = GoldManager::create();
        gold->initGoldManager();
        level = LevelManager::create();
        SM::shared()->crGold(gold.get());
        SM::shared()->crLevel(level.get());
        lobby = MainMenuLayer::create();
        lobby->initElementsMenu();
        scene->addChild(lobby.get());
    }
    // Counts the lobby's direct children that are menus in the given state; other nodes fail the
    // cast and are passed over.
    int menusEnabled(bool enabled) const {
        int count = 0;
        for (const gx::RefPtr<gx::Node>& child : lobby->getChildren()) {
            if (auto* menu = dynamic_cast<gx::Menu*>(child.get())) count += menu->isEnabled() == enabled ? 1 : 0;
        }
        return count;
    }

    gx::RefPtr<GoldManager> gold;
    gx::RefPtr<LevelManager> level;
    gx::RefPtr<MainMenuLayer> lobby;
};

TEST_F(MainMenuLayerTest, OpenMenuShowsTheBalanceLevelAndProgress) {
    struct Case {
        int level;
        int64_t exp;
        int64_t balance;
        const char* expText;
        float barAnchorX;
    };
    // Level 1 needs 2400 experience to the next level.
    for (const Case& c : {Case{1, 0, 1000, "0.00 %", 0.5f}, Case{1, 1200, 1234567, "50.00 %", 0.25f},
                          Case{1, 2400, 0, "100.00 %", 0.0f}}) {
        SCOPED_TRACE(c.expText);
        gold->setGoldParse(c.balance);
        level->setParseLevel(c.exp, c.level);
        lobby->OpenMenu();
        EXPECT_EQ(lobby->getGoldLabel()->getString(), std::to_string(c.balance));
        EXPECT_EQ(lobby->getLevelLabel()->getString(), std::to_string(c.level));
        EXPECT_EQ(lobby->getExpLabel()->getString(), c.expText);
        // The bar shows progress through its anchor, which moves from 0.5 when empty to 0 when
        // full: 1200 of 2400 is half, so 0.5 * (1 - 0.5) = 0.25.
        EXPECT_FLOAT_EQ(lobby->getExpBar()->getAnchorPoint().x, c.barAnchorX);
    }
}

TEST_F(MainMenuLayerTest, TheInputSwitchesEveryMenuOfTheLobby) {
    EXPECT_EQ(menusEnabled(true), 2);
    lobby->offTouchMenu();
    // Two disabled menus out of two means that none still takes touches.
    EXPECT_EQ(menusEnabled(false), 2);
    lobby->onTouchMenu();
    EXPECT_EQ(menusEnabled(true), 2);
}

}  // namespace
}  // namespace shell::test
