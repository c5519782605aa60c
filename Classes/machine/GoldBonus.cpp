/*
 * Shows the collected gold medals and their total on a panel of the machine scene, while the
 * medals object keeps the amounts. A medal won in a spin is booked by up_symbol and shown later by
 * up_symbol_vis; bought medals are booked and shown together by BuyMedal. A payout plays its
 * effects over the old panel, then restartGoldBonus empties it and puts in the medals that were
 * left waiting. The total on the label can lag behind the real one while it counts up.
 */
#include "machine/GoldBonus.h"

#include "engine/CallFunc.h"
#include "engine/DelayTime.h"
#include "engine/FadeIn.h"
#include "engine/FadeOut.h"
#include "engine/MoveTo.h"
#include "engine/Sequence.h"
#include "machine/EffectCentrMoney.h"
#include "machine/EffectCollectCoinWin.h"
#include "machine/EffectGoldBonusComplete.h"
#include "machine/EffectUpCoinGoldBonus.h"
#include "machine/GoldSymbolFrame.h"
#include "machine/KorobkaLoad.h"
#include "machine/SlotsGame.h"
#include "shell/GoldManager.h"
#include "shell/SM.h"
#include "shell/ScreenMetrics.h"

namespace {

constexpr int kSceneZ = 1;
constexpr int kCoinBurstZ = 14;
constexpr const char* kFont = "FranklinGitikDemi40pt.fnt";
constexpr const char* kCoinFrame = "GoldBonus_Money.png";
constexpr const char* kExitPanelFrame = "Exit_goldBonus_GoldBonusMenu.png";
// Indexed by slot, so the order must follow the slots from first to last.
constexpr std::array<const char*, GoldMedals::kSlots> kCaptions = {
    "GoldBonus_NM_0.5.png", "GoldBonus_NM_1.png", "GoldBonus_NM_1.5.png", "GoldBonus_NM_2.png",
    "GoldBonus_NM_2.5.png", "GoldBonus_NM_3.png", "GoldBonus_NM_3.5.png"};
constexpr double kMedalFadeIn = 0.4;
constexpr double kSlide = 0.1;
constexpr double kChildrenFadeIn = 0.05;
constexpr double kChildrenFadeOut = 0.25;
constexpr float kExitMedalScale = 0.72f;
// The first tick comes after 0.05 s and nine more follow at 0.02 s, so a count takes about 0.23 s.
constexpr int kCountTicks = 10;
constexpr float kCountFirst = 0.05f;
constexpr float kCountEvery = 0.02f;
constexpr const char* kCountTimer = "goldBonusCount";
constexpr float kLabelScale = 0.7f;

KorobkaLoad* machineScene() { return SM::shared()->returnKorobka(); }

void placeCoinBeside(gx::Node* coin, const gx::Node* text) {
    const gx::Rect box = text->boundingBox();
    // Sets the coin's centre half its own width past the text's right edge, so the two touch: an
    // edge at 120 and a coin 30 wide give x = 135.
    coin->setPosition(box.getMaxX() + coin->boundingBox().size.width / 2.0f, box.getMidY());
}

}  // namespace

GoldBonus* GoldBonus::create() {
    GoldBonus* bonus = make<GoldBonus>();
    // Fails when there is no machine scene. On success the bonus has already added itself to that
    // scene, so the caller must not add it again.
    if (bonus && !bonus->initGoldBonus()) return nullptr;
    return bonus;
}

GoldBonus::~GoldBonus() = default;

// The leading colons select the free function; without them the method would call itself without
// end.
std::string GoldBonus::goldSymbolFrame() { return ::goldSymbolFrame(); }

bool GoldBonus::initGoldBonus() {
    KorobkaLoad* scene = machineScene();
    if (!scene) return false;
    scene->addChild(this, kSceneZ);
    const ScreenMetrics m = screenMetrics();
    layout = goldBonusLayout(m.w, m.h);
    medalFrame = goldSymbolFrame();
    panel = gx::Sprite::createWithSpriteFrameName(layout.panelFrame);
    panel->setName("goldBonusPanel");
    panel->setScale(m.s);
    // Kept as the fixed reference for sliding in and out.
    restPosition = {layout.x * m.w, layout.y * m.h};
    panel->setPosition(restPosition);
    addChild(panel);
    buildSlots();
    buildTotal();
    medals = GoldMedals{};
    // Stays hidden until a medal is shown or the panel is slid in.
    panel->setVisible(false);
    return true;
}

void GoldBonus::buildSlots() {
    for (int slot = 0; slot < GoldMedals::kSlots; ++slot) {
        gx::Sprite* caption = gx::Sprite::createWithSpriteFrameName(kCaptions[static_cast<size_t>(slot)]);
        caption->setPosition(slotPosition(slot));
        // These captions carry no medal or caption tag, so a restart leaves them in place for the
        // empty slots.
        panel->addChild(caption, 1);
    }
}

void GoldBonus::buildTotal() {
    const gx::Size size = panel->getContentSize();
    label = gx::LabelBMFont::create("0.00", kFont);
    label->setName("goldBonusTotal");
    label->setScale(kLabelScale);
    // Above a horizontal panel, just below a vertical one.
    label->setPosition(size.width / 2.0f, layout.slotsAcross ? size.height * 1.2f : -0.1f * size.height);
    panel->addChild(label, 2);
    coin = gx::Sprite::createWithSpriteFrameName(kCoinFrame);
    coin->setScale(kLabelScale);
    panel->addChild(coin, 2);
    placeCoinBeside(coin, label);
}

gx::Vec2 GoldBonus::slotPosition(int slot) const {
    const gx::Size size = panel->getContentSize();
    // The middle of the slot as a share of the panel: slot 0 gives 0.5 / 7, about 0.07, and slot 3
    // gives 0.5. A vertical panel uses 1 minus the share, so slot 0 is at the top.
    const float share = (static_cast<float>(slot) + 0.5f) / GoldMedals::kSlots;
    if (layout.slotsAcross) return {share * size.width, size.height / 2.0f};
    return {size.width / 2.0f, (1.0f - share) * size.height};
}

void GoldBonus::up_symbol(int64_t bet) {
    // Gold is credited just when addMedal returns true, and then with the whole total. The visible
    // gold label follows later, in payOut.
    if (!medals.addMedal(bet)) return;
    if (GoldManager* gold = SM::shared()->returnGoldM()) gold->Gold_plus(medals.total());
}

void GoldBonus::up_symbol_vis() {
    // The newest medal fills the last taken slot: with 3 collected it is slot 2. With none
    // collected the result is -1 and nothing is shown.
    const int slot = medals.collected() - 1;
    if (slot < 0) return;
    showMedal(slot);
    panel->setVisible(true);
    if (!goldSymbol) return;
    const gx::Vec2 from = goldSymbol->convertToWorldSpace(
        {goldSymbol->getContentSize().width / 2.0f, goldSymbol->getContentSize().height / 2.0f});
    // The symbol and the slot have different parents, so both points go through world space into
    // the space of this node's parent, where the flying coin is added.
    EffectUpCoinGoldBonus::createEffectUpCoinGoldBonus(getParent(), getParent()->convertToNodeSpace(from),
                                                       getParent()->convertToNodeSpace(
                                                           panel->convertToWorldSpace(slotPosition(slot))));
    // Forgotten once the flight starts, so a later call cannot launch a second coin from the same
    // symbol.
    goldSymbol = nullptr;
}

void GoldBonus::showMedal(int slot) {
    gx::Sprite* medal = gx::Sprite::createWithSpriteFrameName(medalFrame);
    medal->setTag(kMedalTag);
    medal->setScale(layout.medalScale);
    medal->setPosition(slotPosition(slot));
    medal->runAction(gx::FadeIn::create(kMedalFadeIn));
    // The medal lies over the slot's plain caption at z 1, which is why a second caption is put on
    // top of it.
    panel->addChild(medal, 3);
    gx::Sprite* caption = gx::Sprite::createWithSpriteFrameName(kCaptions[static_cast<size_t>(slot)]);
    caption->setTag(kCaptionTag);
    // Moves the caption up and to the right of the slot's centre: one of 100 by 50 starts 20 to
    // the left of it and 10 above it.
    caption->setAnchorPoint({0.2f, -0.2f});
    caption->setPosition(slotPosition(slot));
    panel->addChild(caption, 4);
}

void GoldBonus::plus_win_label() {
    // Starts from the amount on screen, so a count begun during another one does not jump back.
    countFrom = shownTotal;
    countTicks = 0;
    // The repeat count excludes the first call, so one less than the number of ticks is passed.
    schedule(kCountTimer, [this](float) { plus_win_label2(); }, kCountEvery, kCountTicks - 1, kCountFirst);
}

void GoldBonus::plus_win_label2() {
    ++countTicks;
    writeTotal(medalCountUp(countFrom, medals.total(), countTicks, kCountTicks));
}

void GoldBonus::writeTotal(int64_t amount) {
    // Each change of the label goes through here, so the remembered amount matches the screen and
    // the coin moves along as the text gets wider.
    shownTotal = amount;
    label->setString(std::to_string(amount));
    placeCoinBeside(coin, label);
}

bool GoldBonus::BuyMedal(int n) {
    const GoldManager* gold = SM::shared()->returnGoldM();
    // Read before the purchase, so that the loop below shows just the slots filled by it: going
    // from 2 to 5 medals shows slots 2, 3 and 4.
    const int before = medals.collected();
    // Without a gold manager the medals are booked at a bet of 0.
    medals.buyMedals(n, gold ? gold->getMaxTotalBet() : 0);
    for (int slot = before; slot < medals.collected(); ++slot) showMedal(slot);
    plus_win_label();
    return medals.isCompleted();
}

void GoldBonus::openOknoWin() { payOut(false); }

void GoldBonus::restartGoldBonusBuy() {
    // Touch stays off during the payout and is turned on again by the callback in payOut when
    // bought is true.
    if (KorobkaLoad* scene = machineScene()) scene->offTouchMenu();
    payOut(true);
}

void GoldBonus::payOut(bool bought) {
    const ScreenMetrics m = screenMetrics();
    if (GoldManager* gold = SM::shared()->returnGoldM()) gold->Gold_plus_label();
    // The total is handed over now, because the restart after the delay clears it.
    EffectCollectCoinWin::createCollectCoinWin(getParent(), {m.w / 2.0f, 0.34f * m.h}, medals.total(), true);
    EffectGoldBonusComplete::createGoldBonusComplete(getParent());
    if (!bought) EffectCentrMoney::createEffectCentrMoney(getParent(), kCoinBurstZ);
    // The full panel stays up during the effects. The action runs on this node, so it ends with
    // the node and the captured pointer is not used afterwards.
    runAction(gx::Sequence::create({gx::DelayTime::create(kPayOutTime), gx::CallFunc::create([this, bought] {
                                        KorobkaLoad* scene = machineScene();
                                        if (bought && scene) scene->onTouchMenu();
                                        if (SlotsGame* slots = SM::shared()->returnSlots()) slots->stopGameEffect();
                                        restartGoldBonus();
                                    })}));
}

void GoldBonus::restartGoldBonus() {
    // A count still running would write the old total over the 0 set below.
    unschedule(kCountTimer);
    // Medals waiting for the next set are taken out here and put back through BuyMedal once the
    // panel is empty.
    const int waiting = medals.restart();
    // Also resets the remembered amount, so the count started by BuyMedal begins at 0.
    writeTotal(0);
    while (gx::Node* medal = panel->getChildByTag(kMedalTag)) medal->removeFromParentAndCleanup(true);
    while (gx::Node* caption = panel->getChildByTag(kCaptionTag)) caption->removeFromParentAndCleanup(true);
    if (waiting == 0) {
        panel->setVisible(false);
        return;
    }
    panel->setVisible(true);
    BuyMedal(waiting);
}

gx::Vec2 GoldBonus::hiddenOffset() const {
    const gx::Rect box = panel->boundingBox();
    // A horizontal panel leaves downwards by its height, a vertical one to the right by its width:
    // a horizontal box of 400 by 90 gives (0, -90).
    return layout.slotsAcross ? gx::Vec2{0.0f, -box.size.height} : gx::Vec2{box.size.width, 0.0f};
}

void GoldBonus::setPosGoldBonusPanel(bool show) {
    // Ends a slide still under way, which would otherwise pull against the new one.
    panel->stopAllActions();
    if (show) panel->setVisible(true);
    const gx::Vec2 offset = hiddenOffset();
    // Worked out from the rest position and not from the current one, so quick repeated calls do
    // not make the panel drift.
    const gx::Vec2 target = show ? restPosition : gx::Vec2{restPosition.x + offset.x, restPosition.y + offset.y};
    panel->runAction(gx::MoveTo::create(kSlide, target));
    // The children are faded one by one along with the slide; their earlier actions are stopped
    // first, so that a medal's own fade-in cannot compete.
    for (const gx::RefPtr<gx::Node>& child : panel->getChildren()) {
        child->stopAllActions();
        child->runAction(show ? static_cast<gx::Action*>(gx::FadeIn::create(kChildrenFadeIn))
                              : static_cast<gx::Action*>(gx::FadeOut::create(kChildrenFadeOut)));
    }
}

// Builds a separate picture of the panel and leaves the live one untouched. The result has no
// parent yet, so the caller has to add it.
gx::Sprite* GoldBonus::getPanelExitLobby() const {
    gx::Sprite* copy = gx::Sprite::createWithSpriteFrameName(kExitPanelFrame);
    for (const gx::RefPtr<gx::Node>& child : panel->getChildren()) {
        // Picks out the medals by tag; the captions, the label and the coin are not copied from
        // the panel.
        if (child->getTag() != kMedalTag) continue;
        gx::Sprite* medal = gx::Sprite::createWithSpriteFrameName(medalFrame);
        medal->setPosition(child->getPosition());
        medal->setScale(child->getScaleX() * kExitMedalScale);
        copy->addChild(medal);
    }
    // Uses the real total, so the copy is right even while the panel's label is still counting.
    gx::LabelBMFont* total = gx::LabelBMFont::create(std::to_string(medals.total()), kFont);
    total->setScale(kLabelScale);
    total->setPosition(copy->getContentSize().width / 2.0f, copy->getContentSize().height / 2.0f);
    copy->addChild(total, 1);
    gx::Sprite* money = gx::Sprite::createWithSpriteFrameName(kCoinFrame);
    money->setScale(kLabelScale);
    copy->addChild(money, 1);
    placeCoinBeside(money, total);
    return copy;
}
