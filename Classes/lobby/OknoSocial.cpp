/*
 * Fills the social, game-centre and gift windows and answers their buttons. The create methods
 * other than createGift start with openKind for their own window kind; what they add after it is
 * placed by fractions handed to fb(). Handlers that log in or out take the window down first and
 * then call ParseManager, which may be absent. The share buttons build a post and pass it to
 * shareAndClose, which shows a notice, starts a login or shares, depending on the connection and
 * the login state.
 */
#include "lobby/MainMenuLayer.h"
#include "lobby/OknoManager.h"
#include "lobby/WindowPieces.h"
#include "rules/SharePosts.h"
#include "shell/LevelManager.h"
#include "shell/LoaderLayer.h"
#include "shell/NativeCallListener.h"
#include "shell/ParseManager.h"
#include "shell/SendGiftManager.h"
#include "shell/SM.h"
#include "shell/ScreenMetrics.h"

// The social, game-centre and gift windows.

namespace {

// Well above the 51 to 53 used by the pieces of these windows, so the friend panel draws over the
// heading of its own window.
constexpr int kFriendPanelZ = 470;

NativeCallListener* java() { return NativeCallListener::getListener(); }

// Does nothing when no lobby exists, so a window that closes over a machine raises no trigger.
void raiseLobbyAdTrigger(int type) {
    if (MainMenuLayer* lobby = SM::shared()->returnMenu()) lobby->openTypeReklama(type);
}

}  // namespace

void OknoManager::createComingSoon() { openKind(WindowKind::ComingSoon); }

void OknoManager::createConnectToFacebook() {
    openKind(WindowKind::ConnectToFacebook);
    addText(this, "If you have a Facebook account,\nuse it to log in to the game.", fb(0.5f, 0.8f), 1.0f / 1.5f, 52);
    const char* rewards[] = {"Send and receive gifts", "Get 500 bonus coins", "Connect with friends",
                             "Get 300 VIP points"};
    // The four rows stand at 0.62, 0.53, 0.44 and 0.35, which keeps the last one clear of the
    // button at 0.15. A fifth reward would land at 0.26. The anchor {0, 0.5} lines the rows up on
    // their left edges.
    float y = 0.62f;
    for (const char* reward : rewards) {
        addText(this, reward, fb(0.2f, y), 1.0f / 1.5f, 52, {0.0f, 0.5f});
        y -= 0.09f;
    }
    // This button runs the variant that logs in after the close; the welcome window uses
    // closeConnectToFacebook_1, which closes without a login.
    addButton(this, "settings_connect_btn_normal.png", "settings_connect_btn_active.png", fb(0.5f, 0.15f), 52,
              guarded(&OknoManager::closeConnectToFacebook_2), kAnswerButton);
}

void OknoManager::createWelcomeToFacebook() {
    openKind(WindowKind::WelcomeToFacebook);
    // The game never learns the player's social name.
    addText(this, "Hi, !", fb(0.5f, 0.8f), 1.0f, 52);
    addText(this, "We're happy to see you again!\nWe hope you have a lot of fun\nplaying our game!\n\nMay lady luck smile on "
            "you!",
            fb(0.5f, 0.5f), 1.0f / 1.5f, 52);
    addButton(this, kOkNormal, kOkPressed, fb(0.5f, 0.15f), 52, guarded(&OknoManager::closeConnectToFacebook_1), kAnswerButton);
}

void OknoManager::createDangerLogFacebook() {
    openKind(WindowKind::DangerLogFacebook);
    addPicture(this, "Exit_GoldBonus_Notice.png", fb(0.5f, 0.8f), 1.0f, 53);
    addText(this, "This Facebook Account is already\nused in the GAME CENTER", fb(0.5f, 0.45f), 1.0f / 1.5f, 51);
}

void OknoManager::createDangerGameCentr() {
    openKind(WindowKind::DangerGameCentr);
    addText(this, "Progress in the current game will not be a saved.\nPlease log in to this GAME CENTER", fb(0.5f, 0.5f),
            1.0f / 1.5f, 51);
}

void OknoManager::createDangerGameCentrLeaderBord() {
    openKind(WindowKind::DangerGameCentrLeaderBord);
    addText(this, "Please log in to this GAME CENTER", fb(0.5f, 0.5f), 1.0f / 1.5f, 51);
}

void OknoManager::createBonusShare(gx::Sprite* sprite) {
    openKind(WindowKind::BonusShare);
    addStarsMenu();
    addText(this, "You completed the bonus game", fb(0.5f, 0.87f), 1.0f / 1.2f, 52);
    addText(this, "Share your luck with your friends by telling\nthem about your winnings.", fb(0.5f, 0.3f), 1.0f / 1.5f,
            52);
    const gx::Vec2 centre = fb(0.5f, 0.58f);
    // The picture is optional, and the light and stars are added with or without it. Its z-order
    // of 53 keeps it in front of them, as they are given 52 and 51.
    if (sprite) {
        sprite->setPosition(centre);
        sprite->setScale(screenMetrics().s);
        addChild(sprite, 53);
    }
    addLight(this, centre, 52, 7.0f);
    addStarBurst(this, centre, 51, 0.7f);
    addButton(this, kOkNormal, kOkPressed, fb(0.5f, 0.12f), 51, guarded(&OknoManager::closeOknoWinBonus), kAnswerButton);
}

void OknoManager::createPrinGift() {
    openKind(WindowKind::PrinGift);
    addText(this, "Seng gifts to friends and get more gifts back!", fb(0.5f, 0.6f), 1.0f / 1.5f, 52);
    addButton(this, "SendGiftGreen_btn_normal.png", "SendGiftGreen_btn_active.png", fb(0.5f, 0.2f), 52, {},
              "collect");
}

// With removeThis false nothing happens, whatever openPrinGift says: the follow-up window is
// opened only after this one has gone. It is a new OknoManager, and nothing after removeWindow
// touches the members of the old one.
void OknoManager::createGift(bool removeThis, bool openPrinGift) {
    if (!removeThis) return;
    removeWindow();
    if (!openPrinGift) return;
    if (OknoManager* window = OknoManager::create()) window->createPrinGift();
}

void OknoManager::createSendGiftSpisok(int listKind) {
    openKind(WindowKind::SendGiftSpisok);
    addText(this, "Select friends", fb(0.5f, 0.9f), 1.0f / 1.5f, 52);
    // The window supplies just the heading and the frame. The list is built by the panel, which
    // joins the window before createPanel is called with the kind of list.
    SendGiftManager* panel = SendGiftManager::create();
    addChild(panel, kFriendPanelZ);
    panel->createPanel(listKind);
}

void OknoManager::createOtpGift(bool /*flag*/, const std::string& friendId) {
    openKind(WindowKind::OtpGift);
    addText(this, "Select the gift you want to send to your friends", fb(0.5f, 0.88f), 1.0f / 1.5f, 52);
    gx::MenuItemImage* coins = addButton(this, "SendGiftGreen_btn_normal.png", "SendGiftGreen_btn_active.png",
                                         fb(0.3f, 0.5f), 52, {}, "sendCoins");
    gx::MenuItemImage* spins = addButton(this, "SendGiftGreen_btn_normal.png", "SendGiftGreen_btn_active.png",
                                         fb(0.7f, 0.5f), 52, {}, "sendSpins");
    for (auto [button, caption] : {std::pair{coins, "SEND COINS"}, std::pair{spins, "SEND SPINS"}}) {
        gx::LabelBMFont* label = gx::LabelBMFont::create(caption, kTextFont, 0.0f, gx::TextAlignment::Center);
        // The caption is a child of the button, so its position is in the button's own
        // coordinates: on a button of 200 by 80 it goes to (100, 40). It also moves and scales
        // with the button.
        label->setPosition(button->getContentSize().width / 2.0f, button->getContentSize().height / 2.0f);
        label->setScale(1.0f / 1.5f);
        button->addChild(label, 1);
    }
    addText(this, "You can only send one gift to any one friend per day", fb(0.5f, 0.25f), 1.0f / 1.8f, 52);
    const ParseManager* parse = SM::shared()->returnParse();
    // Any answer other than kGiftAllowed for this friend adds the notice. Without a ParseManager
    // the limit can't be asked for, and the window opens without the notice.
    if (parse && parse->getSendGiftFriend(friendId) != ParseManager::kGiftAllowed) {
        addText(this, "You sent gifts to all your friends!\nYou can send more gifts tomorrow", fb(0.5f, 0.7f), 1.0f / 1.5f,
                53);
    }
}

// Also the first half of closeConnectToFacebook_2, so a change here affects the close that leads
// to a login as well.
void OknoManager::closeConnectToFacebook_1() {
    closeOkno();
    raiseLobbyAdTrigger(1);
}

void OknoManager::closeConnectToFacebook_2() {
    // The window is closed and the lobby trigger raised before the login starts.
    closeConnectToFacebook_1();
    if (ParseManager* parse = SM::shared()->returnParse()) parse->loginFacebook();
}

void OknoManager::closeDangerGameCentr() { closeOkno(); }

void OknoManager::closeOknoCollectGift() { closeOkno(); }

// The end of the spin goes on after this answer, once the window is closed. The three answers
// below call removeWindow directly and don't resume the spin.
void OknoManager::closeOknoDangerLogFacebook_true() {
    closeOkno();
    continueEndOfSpin();
}

void OknoManager::closeOknoDangerLogFacebook_false() { removeWindow(); }

void OknoManager::closeOknoDangerLogFacebook2_true() { removeWindow(); }

void OknoManager::closeOknoDangerLogFacebook2_false() { removeWindow(); }

void OknoManager::loginFaceBook_s() {
    closeOkno();
    // The login is reached through SM and not through a member, so it doesn't depend on this
    // window after the close.
    if (ParseManager* parse = SM::shared()->returnParse()) parse->loginFacebook();
}

void OknoManager::logoutFaceBook_s() {
    closeOkno();
    if (ParseManager* parse = SM::shared()->returnParse()) parse->disconFacebook();
}

void OknoManager::open_support() { closeOkno(); }

// The overlay may already be gone when the gift load ends; then there is nothing to close.
void OknoManager::endLoadGift() {
    if (LoaderLayer* overlay = SM::shared()->returnLoadLayer()) overlay->closeLoadLayer();
}

// Takes one step per press. Offline, a notice opens and this window stays. Online but logged out,
// the login starts and this window stays too, so the player can press share again afterwards. Only
// a logged-in player gets the window closed and the post sent.
void OknoManager::shareAndClose(const std::string& text, const std::string& title) {
    if (!java()->getConnectNetwork()) {
        if (OknoManager* notice = OknoManager::create()) notice->createNoConnect();
        return;
    }
    ParseManager* parse = SM::shared()->returnParse();
    if (!parse) return;
    if (!parse->socialLoggedIn) {
        parse->loginFacebook();
        return;
    }
    // The window closes before the post goes out. Both strings are references to the caller's
    // local post, so they outlive the window.
    closeOkno();
    parse->shareFB(text, title);
}

void OknoManager::closeOknoLevelUpShare() {
    const LevelManager* level = SM::shared()->returnLevelM();
    // Without a LevelManager the post is built for level 0.
    const SharePost post = levelUpPost(level ? level->getLevel() : 0);
    shareAndClose(post.text, post.title);
}

void OknoManager::closeOknoWinScatterShare() {
    // The number of free spins is read while the window is still open; shareAndClose may take it
    // down.
    const SharePost post = freeSpinsPost(seriesFreeSpins());
    shareAndClose(post.text, post.title);
}

void OknoManager::closeOknoWinBonusShare() {
    const SharePost post = bonusGamePost();
    shareAndClose(post.text, post.title);
}
