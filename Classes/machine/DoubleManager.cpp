/*
 * Plays the double-up as a chain of delayed steps over game_, which holds the cards and the stake,
 * while the layer adds pictures, sounds and timing. A round goes from deal through openCards, a
 * touch, openKartaGamer and openAllKarti to end_random, which either deals again or ends the game.
 * The steps that can be refused ask game_ first and do nothing when it declines. Losing and taking
 * the stake both lead to end_game, which settles the coins, and otvetParse then closes the layer.
 * initManager has to run before openDouble, because it builds the nodes the steps use.
 */
#include "machine/DoubleManager.h"

#include <string>

#include "engine/Actions.h"
#include "engine/Menu.h"
#include "engine/Platform.h"
#include "engine/Touch.h"
#include "engine/Sprite.h"
#include "machine/DoubleKarta.h"
#include "machine/KorobkaLoad.h"
#include "machine/NodeNames.h"
#include "machine/PodshetWin.h"
#include "rules/CoinMath.h"
#include "shell/AudioManager.h"
#include "shell/GoldManager.h"
#include "shell/HelloWorld.h"
#include "shell/ParseManagerPlus.h"
#include "shell/SM.h"
#include "shell/ScreenMetrics.h"

namespace {

constexpr const char* kCardSound = "double_card_touch.wav";
constexpr const char* kTakeSound = "double_open.wav";
constexpr int kBackgroundZ = -20;
constexpr int kControlsZ = 1;
constexpr float kFirstDealAfter = 0.5f;
constexpr float kFirstCardsOpen = 0.3f;
constexpr float kRevealAfter = 0.3f;
constexpr float kDecideAfter = 1.0f;
constexpr float kNextDealAfter = 0.3f;
constexpr float kNextCardsOpen = 1.0f;
constexpr float kPulse = 0.3f;
constexpr float kPulseScale = 1.3f;
constexpr float kMusicAfterClose = 6.0f;

// The card draws decide coins: they come from the platform's outcome stream.
Draw outcomeDraw() {
    return [] { return gx::platform().arc4random(); };
}

void playSound(const char* name) {
    if (AudioManager* audio = SM::shared()->returnAudio()) audio->playSound(name);
}

// All four comparisons are strict, so a point exactly on an edge is outside.
bool strictlyInside(const gx::Rect& box, gx::Vec2 point) {
    return point.x > box.getMinX() && point.x < box.getMaxX() && point.y > box.getMinY() && point.y < box.getMaxY();
}

}  // namespace

DoubleManager* DoubleManager::create() { return make<DoubleManager>(); }

DoubleManager::~DoubleManager() { SM::forget(this); }

void DoubleManager::initManager() {
    const ScreenMetrics window = screenMetrics();
    // The cast drops the half unit of an odd width: 1025 gives 512, not 512.5. addTakeButton
    // rounds the same way, which keeps the button in line with the cards.
    const float middle = static_cast<float>(static_cast<int>(window.w / 2));
    gx::Sprite* background = gx::Sprite::createWithSpriteFrameName("Double_BG.png");
    background->setScale(window.s);
    background->setPosition(gx::Vec2{middle, 0.5f * window.h});
    addChild(background, kBackgroundZ);

    dealerCard = DoubleKarta::create(this);
    dealerCard->setPosition(gx::Vec2{middle - 0.45f * window.h, 0.55f * window.h});
    for (size_t i = 0; i < cards.size(); ++i) {
        DoubleKarta* card = DoubleKarta::create(this);
        // The four cards stand at -0.2, 0.02, 0.24 and 0.46 of the window's height from the
        // middle, to the right of the dealer's card at -0.45. Their names count from 1, while
        // positions in the game count from 0.
        const float x = middle - 0.2f * window.h + static_cast<float>(i) * 0.22f * window.h;
        card->setPosition(gx::Vec2{x, 0.55f * window.h});
        card->setName(node_names::doubleUpCard(static_cast<int>(i) + 1));
        cards[i] = card;
    }
    // The button comes before the label, which takes its position and offset from the button.
    addTakeButton();
    addStakeLabel();
    setTouchPriority(kTouchPriority);
    setVisible(false);
    open = false;
}

void DoubleManager::addTakeButton() {
    const ScreenMetrics window = screenMetrics();
    takeItem = gx::MenuItemSprite::create(gx::Sprite::createWithSpriteFrameName("Double_take_btn_normal.png"),
                                          gx::Sprite::createWithSpriteFrameName("Double_take_btn_active.png"),
                                          [this](gx::MenuItem*) { open_end_game(); });
    takeItem->setName(node_names::kTake);
    takeItem->setScale(window.s);
    takeItem->setAnchorPoint(gx::Vec2{0.5f, 0.5f});
    const float middle = static_cast<float>(static_cast<int>(window.w / 2));
    takeItem->setPosition(gx::Vec2{middle + 0.1f * window.h, 0.3f * window.h});
    gx::Menu* menu = gx::Menu::create({takeItem});
    // With the menu at the layer's origin the item's position is also a position in the layer, and
    // addStakeLabel uses it as one.
    menu->setPosition(gx::Vec2{0.0f, 0.0f});
    menu->setTouchPriority(kTakePriority);
    addChild(menu, kControlsZ);
}

void DoubleManager::addStakeLabel() {
    const float s = SM::shared()->returnWinSize_o_size();
    stakeLabel = gx::LabelBMFont::create("1", "FranklinGitikDemi40pt.fnt");
    stakeLabel->setScale(s);
    stakeLabel->setAnchorPoint(gx::Vec2{0.5f, 0.5f});
    const gx::Vec2 take = takeItem->getPosition();
    stakeLabel->setPosition(gx::Vec2{take.x + 0.2f * takeItem->boundingBox().size.width, take.y});
    addChild(stakeLabel, kControlsZ);
}

void DoubleManager::showStake() { stakeLabel->setString(std::to_string(game_.stake())); }

// The delay is an action of this layer, so stopping the layer's actions would also drop the step
// that is waiting and halt the chain.
void DoubleManager::after(float delay, void (DoubleManager::*step)()) {
    runAction(
        gx::Sequence::create(gx::DelayTime::create(delay), gx::CallFunc::create([this, step] { (this->*step)(); })));
}

// ---- The game ----

void DoubleManager::openDouble(int64_t win) {
    // A second call during a game would start game_ again with another stake and set a second
    // chain of steps going.
    if (open) return;
    SM* sm = SM::shared();
    if (HelloWorld* root = sm->returnHello()) root->offTouchGame();
    if (AudioManager* audio = sm->returnAudio()) audio->stopMusic();
    if (KorobkaLoad* machine = sm->returnKorobka()) machine->stopActionByTag(KorobkaLoad::kMusicTag);
    open = true;
    // The game starts before showStake, which reads the stake from it.
    game_.start(win);
    setVisible(true);
    showStake();
    setTouchEnabled(true);
    // The dealer's card begins to turn 0.5 s after the opening, and a card may be picked 0.3 s
    // later, at 0.8 s.
    after(kFirstDealAfter, &DoubleManager::firstDeal);
}

void DoubleManager::deal(float untilOpen) {
    const Card dealer = game_.dealDealer(outcomeDraw());
    playSound(kCardSound);
    // The turn takes 0.3 s. In the first deal the cards open just as it ends; in later deals they
    // open 0.7 s after that.
    dealerCard->povorotVisible(dealer.rank, dealer.suit);
    after(untilOpen, &DoubleManager::openCards);
}

void DoubleManager::firstDeal() { deal(kFirstCardsOpen); }

void DoubleManager::restartGame() { deal(kNextCardsOpen); }

void DoubleManager::openCards() { game_.openCards(); }

bool DoubleManager::onTouchBegan(gx::Touch* touch) {
    // Until openCards has run for this deal the touch is left unclaimed.
    if (!game_.cardsOpen()) return false;
    for (size_t i = 0; i < cards.size(); ++i) {
        // The cards are children of this layer, so their boxes are in its coordinates and the
        // touch is converted to match.
        if (strictlyInside(cards[i]->boundingBox(), convertToNodeSpace(touch->getLocation()))) {
            openKartaGamer(static_cast<int>(i));
            return true;
        }
    }
    return false;
}

void DoubleManager::openKartaGamer(int position) {
    // When game_ gives no card there is no sound, no turn and no reveal to follow, so a touch it
    // refuses leaves the round as it was.
    const std::optional<Card> pick = game_.pick(position, outcomeDraw());
    if (!pick) return;
    playSound(kCardSound);
    cards[static_cast<size_t>(position)]->povorotVisible(pick->rank, pick->suit);
    after(kRevealAfter, &DoubleManager::openAllKarti);
}

void DoubleManager::openAllKarti() {
    const std::optional<DealResult> result = game_.reveal(outcomeDraw());
    if (!result) return;
    playSound(kCardSound);
    for (size_t i = 0; i < cards.size(); ++i) {
        // The picked card is already face up or still turning, so only the other three are turned
        // here.
        if (static_cast<int>(i) == result->position) continue;
        const Card& card = game_.cardAt(static_cast<int>(i));
        cards[i]->povorotVisible(card.rank, card.suit);
    }
    if (result->outcome == DealOutcome::Higher) {
        const float s = SM::shared()->returnWinSize_o_size();
        // The stake swells to 1.3 times its size and shrinks back in 0.6 s. The return goes to the
        // global scale itself, so repeated wins do not make the label drift in size.
        stakeLabel->runAction(
            gx::Sequence::create(gx::ScaleTo::create(kPulse, kPulseScale * s), gx::ScaleTo::create(kPulse, s)));
    }
    // Shown after reveal, so the label has the stake as this deal left it.
    showStake();
    // The result and the count change together, so an observer that sees the count rise finds the
    // matching deal.
    lastDeal_ = result;
    ++dealsDecided_;
    after(kDecideAfter, &DoubleManager::end_random);
}

void DoubleManager::end_random() {
    // When play ends, the dealt cards stay face up and end_game follows at once; otherwise all
    // five cards are turned back for another deal.
    if (!game_.playOn()) {
        end_game();
        return;
    }
    playSound(kCardSound);
    dealerCard->povorotInvisible();
    for (DoubleKarta* card : cards) card->povorotInvisible();
    // Turning down takes 0.3 s as well, so the next dealer's card starts to turn when the cards
    // have come to rest.
    after(kNextDealAfter, &DoubleManager::restartGame);
}

void DoubleManager::open_end_game() {
    // A press while game_ refuses the take has no effect, not even the sound.
    if (!game_.take()) return;
    playSound(kTakeSound);
    end_game();
}

// The spin's win was credited at the spin: the stake less that win is the game's whole coin change, settled
// once. The save's continuation closes the layer; without a save call it closes here.
void DoubleManager::end_game() {
    // A stake of 200 from a win of 100 settles as +100, and a stake of 0 as -100. No value means
    // there is nothing to settle, so neither the balance nor the save is touched.
    const std::optional<int64_t> change = game_.settle();
    if (!change) return;
    SM* sm = SM::shared();
    if (GoldManager* gold = sm->returnGoldM()) gold->Gold_plus(*change);
    if (ParseManagerPlus* parse = sm->returnPrPlus()) parse->ZaprosDouble(*change, saturatedInt(game_.stake()));
    // If otvetParse has already run inside the save call, open is false here and the closing is
    // not repeated.
    if (open) otvetParse();
}

void DoubleManager::otvetParse() {
    setVisible(false);
    // This is the card's own restartGame, which resets it at once, unlike the one of this class,
    // which deals. It also stops turns under way, so the next game opens on five full-width backs.
    dealerCard->restartGame();
    for (DoubleKarta* card : cards) card->restartGame();
    open = false;
    SM* sm = SM::shared();
    if (PodshetWin* win = sm->returnPodshet()) win->win_set_NULL();
    if (HelloWorld* root = sm->returnHello()) root->onTouchGame();
    setTouchEnabled(false);
    if (GoldManager* gold = sm->returnGoldM()) gold->Gold_plus_label();
    if (KorobkaLoad* machine = sm->returnKorobka()) {
        machine->setEnableAnimBtnDouble(false);
        machine->scheduleBoxMusic(kMusicAfterClose);
    }
}
