/*
 * Drives the gold-medal panel by hand and checks its payment, its finale, bought medals and its
 * movement on screen. A medal is won with up_symbol and shown with up_symbol_vis; the tests then
 * run frames until the timed effects have ended. Results are read from the balance, from the
 * children of the panel and the scene, and from the recorded audio calls.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "support/MachineTest.h"
#include "engine/AudioEngine.h"
#include "engine/Inspector.h"
#include "engine/Sprite.h"
#include "machine/EffectCollectCoinWin.h"
#include "machine/GoldBonus.h"
#include "machine/KorobkaLoad.h"
#include "shell/GoldManager.h"
#include "shell/SM.h"

namespace machine_test {
namespace {

// Counts 60 frames a second and adds two spare ones, so that an action of that length has ended:
// 0.25 s gives 15 + 2 = 17 frames.
int framesIn(double seconds) { return static_cast<int>(seconds * 60.0) + 2; }

// A gold-medal panel on machine 1.
class GoldBonusFlowTest : public MachineTest {
protected:
    void SetUp() override {
        MachineTest::SetUp();
        openMachine(1);
        bonus = GoldBonus::create();
        ASSERT_NE(bonus, nullptr);
        frames(1);
    }
    KorobkaLoad* scene() const { return SM::shared()->returnKorobka(); }
    GoldManager* gold() const { return SM::shared()->returnGoldM(); }
    // Counts by tag, so a medal picture without kMedalTag is not seen. The exit panel's check
    // below depends on this.
    int medalPictures(const gx::Node* panel) const {
        int count = 0;
        for (const gx::RefPtr<gx::Node>& child : panel->getChildren()) count += child->getTag() == GoldBonus::kMedalTag;
        return count;
    }
    bool finalePlays() const { return gx::Inspector::findByName(scene(), "goldBonusComplete") != nullptr; }
    // The scene's children at `z`: 14 the coin burst.
    int onSceneAt(int z) const {
        int count = 0;
        for (const gx::RefPtr<gx::Node>& child : scene()->getChildren()) count += child->getZOrder() == z;
        return count;
    }
    // The prefix keeps out other recorded calls that name the same file. The log is not cleared
    // here, so the count includes plays from before the call.
    static int playsOf(const std::string& file) {
        int count = 0;
        for (const std::string& line : gx::AudioEngine::instance().recorded()) {
            count += line.rfind("playEffect ", 0) == 0 && line.find(file) != std::string::npos;
        }
        return count;
    }
    GoldBonus* bonus = nullptr;
};

TEST_F(GoldBonusFlowTest, TheSeventhMedalPaysTheSevenWholeOnceAndThePanelStartsAgain) {
    EXPECT_FALSE(bonus->panelSprite()->isVisible());
    EXPECT_EQ(bonus->totalLabel()->getString(), "0.00");
    const int64_t before = gold()->get_gold();
    // Beyond the int range: 0.5 + 1 + ... + 3.5 = 14 bets.
    const int64_t bet = int64_t{1} << 40;
    // Six medals are worth 0.5 + 1 + 1.5 + 2 + 2.5 + 3 = 10.5 bets, yet the balance must stay as
    // it was until the seventh adds its 3.5.
    for (int medal = 0; medal < 6; ++medal) {
        bonus->up_symbol(bet);
        bonus->up_symbol_vis();
    }
    EXPECT_EQ(gold()->get_gold(), before) << "six medals pay nothing yet";
    EXPECT_TRUE(bonus->panelSprite()->isVisible());
    bonus->up_symbol(bet);
    bonus->up_symbol_vis();
    bonus->plus_win_label();
    EXPECT_TRUE(bonus->isCompleted());
    EXPECT_EQ(bonus->getGoldBonusWin(), 14 * bet);
    EXPECT_EQ(gold()->get_gold(), before + 14 * bet);
    EXPECT_EQ(medalPictures(bonus->panelSprite()), 7);
    // The label gets 0.25 s to show the total, while the win and the balance were already right:
    // the payment does not wait for the display.
    frames(framesIn(0.25));
    EXPECT_EQ(bonus->totalLabel()->getString(), std::to_string(14 * bet));

    // The gold is in the balance before the finale starts, so the last balance check shows that
    // the finale adds nothing.
    bonus->openOknoWin();
    frames(2);
    EXPECT_NE(scene()->getChildByTag(EffectCollectCoinWin::kTag), nullptr) << "the counter shows the total";
    EXPECT_EQ(onSceneAt(14), 250) << "the coins burst";
    EXPECT_TRUE(finalePlays());
    EXPECT_EQ(playsOf("wins_gold_bonus.wav"), 1);
    EXPECT_EQ(playsOf("wins_gold_bonus_voice.wav"), 1);
    frames(framesIn(1.5));
    EXPECT_EQ(onSceneAt(14), 0) << "every coin has left the screen";
    // The 1.5 s already waited are taken off, so both waits together reach the end of the finale.
    frames(framesIn(GoldBonus::kPayOutTime - 1.5));
    EXPECT_FALSE(finalePlays()) << "the finale is over";
    EXPECT_EQ(bonus->getStadeGoldBonus(), 0);
    EXPECT_EQ(bonus->getGoldBonusWin(), 0);
    EXPECT_EQ(medalPictures(bonus->panelSprite()), 0);
    EXPECT_FALSE(bonus->panelSprite()->isVisible());
    EXPECT_EQ(gold()->get_gold(), before + 14 * bet) << "paid once";
    leaveMachine();
}

TEST_F(GoldBonusFlowTest, BoughtMedalsBeyondTheSeventhOpenTheNextCollection) {
    const int64_t maxBet = gold()->getMaxTotalBet();
    EXPECT_FALSE(bonus->BuyMedal(3));
    // The argument is not the number of medals. This purchase brings nine: seven fill the empty
    // panel and two wait for the next collection.
    EXPECT_TRUE(bonus->BuyMedal(6));
    EXPECT_EQ(bonus->waitingMedals(), 2);
    int64_t seven = 0;
    // Added slot by slot, so that any rounding inside medalWin enters the expected sum in the same
    // way.
    for (int slot = 0; slot < GoldMedals::kSlots; ++slot) seven += GoldMedals::medalWin(maxBet, slot);
    EXPECT_EQ(bonus->getGoldBonusWin(), seven);

    gx::Sprite* exitPanel = bonus->getPanelExitLobby();
    EXPECT_EQ(medalPictures(exitPanel), 0) << "the copy's medals carry no tag";
    // Seven medals and two other children. The medals are there although the count by tag gives 0.
    EXPECT_EQ(exitPanel->getChildrenCount(), 7u + 2u);

    bonus->restartGoldBonusBuy();
    frames(2);
    EXPECT_TRUE(finalePlays());
    EXPECT_EQ(onSceneAt(14), 0) << "bought medals burst no coins";
    frames(framesIn(GoldBonus::kPayOutTime));
    // The end of the finale moves the two waiting medals into the emptied panel, which therefore
    // stays visible and shows the worth of slots 0 and 1.
    EXPECT_EQ(bonus->getStadeGoldBonus(), 2);
    EXPECT_EQ(bonus->waitingMedals(), 0);
    EXPECT_TRUE(bonus->panelSprite()->isVisible());
    EXPECT_EQ(medalPictures(bonus->panelSprite()), 2);
    frames(framesIn(0.25));
    EXPECT_EQ(bonus->totalLabel()->getString(), std::to_string(GoldMedals::medalWin(maxBet, 0) +
                                                               GoldMedals::medalWin(maxBet, 1)));
    leaveMachine();
}

TEST_F(GoldBonusFlowTest, AGoldSymbolFliesToItsSlotAndThePanelSlidesByItsOwnSize) {
    gx::Sprite* symbol = gx::Sprite::createWithSpriteFrameName(GoldBonus::goldSymbolFrame());
    symbol->setPosition(100.0f, 100.0f);
    scene()->addChild(symbol, 5);
    bonus->setGoldSymbol(symbol);
    bonus->up_symbol(100);
    bonus->up_symbol_vis();
    // Counted while the symbol is still in flight, so exactly one child fewer must remain once it
    // has landed.
    const size_t withFlight = scene()->getChildrenCount();
    frames(framesIn(0.5));
    EXPECT_EQ(scene()->getChildrenCount(), withFlight - 1) << "the flying symbol is gone";

    // Place and size are read before the slide because the expected offset is the panel's own
    // height or width.
    const gx::Vec2 rest = bonus->panelSprite()->getPosition();
    const gx::Rect box = bonus->panelSprite()->boundingBox();
    bonus->setPosGoldBonusPanel(false);
    frames(framesIn(0.3));
    const gx::Vec2 out = bonus->panelSprite()->getPosition();
    // The panel may leave downwards by its height or to the right by its width; either is
    // accepted.
    EXPECT_TRUE(out.y == rest.y - box.size.height || out.x == rest.x + box.size.width);
    bonus->setPosGoldBonusPanel(true);
    frames(framesIn(0.1));
    EXPECT_FLOAT_EQ(bonus->panelSprite()->getPositionX(), rest.x);
    EXPECT_FLOAT_EQ(bonus->panelSprite()->getPositionY(), rest.y);
    leaveMachine();
}

}  // namespace
}  // namespace machine_test
