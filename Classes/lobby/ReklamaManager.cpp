/*
 * Shows one promo picture with a close button and, when its content is usable, an action button.
 * open_reklama registers the promo with SM, puts up the waiting overlay and asks for content;
 * otvet receives the answer and builds the picture and buttons. Every way of taking the promo down
 * ends in removePromo, which also releases the texture and may let the lobby check for the next
 * promo. A purchase leaves the promo open until closeWaitLayer is called.
 */
#include "lobby/ReklamaManager.h"

#include "engine/Log.h"
#include "engine/Menu.h"
#include "engine/MenuItemImage.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"
#include "lobby/MainMenuLayer.h"
#include "lobby/OknoManager.h"
#include "lobby/WindowPieces.h"
#include "shell/HelloWorld.h"
#include "shell/LoaderLayer.h"
#include "shell/ParseManager.h"
#include "shell/ParseManagerPlus.h"
#include "shell/SM.h"
#include "shell/ScreenMetrics.h"

namespace {

constexpr int kTouchPriority = -1500;
constexpr int kPictureZ = -1;
constexpr int kButtonZ = 51;

}  // namespace

ReklamaManager* ReklamaManager::create() {
    ReklamaManager* promo = make<ReklamaManager>();
    if (!promo) return nullptr;
    promo->setName("Reklama");
    // Drawn from the same sequence as the OknoManager windows, so promo and window numbers can be
    // compared by order of opening.
    promo->number_ = OknoManager::nextWindowNumber();
    promo->setTouchPriority(kTouchPriority);
    promo->setSwallowsTouches(true);
    promo->setTouchEnabled(true);
    return promo;
}

// Keeps SM from holding a pointer to a destroyed promo.
ReklamaManager::~ReklamaManager() { SM::forget(this); }

// Claims each touch that reaches the promo; as touches are swallowed, those behind it in priority
// don't get them.
bool ReklamaManager::onTouchBegan(gx::Touch* /*touch*/) { return true; }

// The overlay goes up before the content is asked for, so content that comes at once closes it.
void ReklamaManager::open_reklama(int id) {
    SM::shared()->crRek(this);
    // An overlay that is already up is reused, so a second one is not stacked on it.
    if (!SM::shared()->returnLoadLayer()) LoaderLayer::createWait();
    if (ParseManagerPlus* parsePlus = SM::shared()->returnPrPlus()) {
        parsePlus->ZaprosReklama(id);
    } else {
        closeUnavailable();
    }
}

void ReklamaManager::otvet(gx::Texture2D* texture, PromoPoint point, const std::string& text, int type) {
    // The answer can arrive after the promo was closed; building the picture then would fill a
    // layer that has left the screen.
    if (removed) return;
    promoType = type;
    promoText = text;
    promoTexture = texture;
    gx::log("END LOAD REKLAMA");
    LoaderLayer::closeWaitLayer();
    const ScreenMetrics m = screenMetrics();
    gx::Sprite* picture = gx::Sprite::createWithTexture(texture);
    picture->setScale(m.s);
    picture->setAnchorPoint(gx::Vec2{0.5f, 0.5f});
    picture->setPosition(m.w / 2.0f, m.h / 2.0f);
    addChild(picture, kPictureZ);
    // Taken after scaling and placing, so both buttons follow the picture as it stands on screen.
    const gx::Rect box = picture->boundingBox();
    addCloseButton(box);
    addActionButton(box, point);
}

void ReklamaManager::addCloseButton(const gx::Rect& picture) {
    addButton(this, "BTN_Close_normal.png", "BTN_Close_active.png", {picture.getMaxX(), picture.getMaxY()}, kButtonZ,
              [this](gx::MenuItem*) { closeOkno(); }, kCloseButton, kWindowButtonPriority, {0.9f, 0.9f});
}

// A web address that is not http(s) and a product the catalogue does not sell get no button: the content
// comes from outside the game.
void ReklamaManager::addActionButton(const gx::Rect& picture, PromoPoint point) {
    const PromoAction action = promoActionOfType(promoType);
    const ParseManagerPlus* store = SM::shared()->returnPrPlus();
    const bool usable = action == PromoAction::Shop ||
                        (action == PromoAction::Buy && store && store->sellsProduct(promoText)) ||
                        (action == PromoAction::WebPage && isPromoWebAddress(promoText));
    // The promo then has just its close button. A Buy promo also ends here when there is no store
    // to check the product against.
    if (!usable) return;
    struct Way {
        const char* name;
        void (ReklamaManager::*handler)();
    };
    // The check above lets through Shop, Buy and WebPage only, so the last branch is always the
    // web page.
    const Way way = action == PromoAction::Shop  ? Way{"openMagazin", &ReklamaManager::openMagazin}
                    : action == PromoAction::Buy ? Way{"openBuy", &ReklamaManager::openBuy}
                                                 : Way{"openURL", &ReklamaManager::openURL};
    // The point is a fraction of the picture measured from its lower left corner: with a left edge
    // at 100, a width of 600 and x = 0.5, the button goes to 400.
    addButton(this, "BTN_Buy_bg_1.png", "BTN_Buy_bg_2.png",
              {picture.getMinX() + picture.size.width * point.x, picture.getMinY() + picture.size.height * point.y},
              kButtonZ, [this, handler = way.handler](gx::MenuItem*) { (this->*handler)(); }, way.name,
              kWindowButtonPriority);
}

void ReklamaManager::removePromo(bool servesNext) {
    // Makes a second removal harmless, for example a close that follows a finished purchase.
    if (removed) return;
    removed = true;
    // Leaving the parent may drop the last other reference, and members are still used below, so
    // the promo holds itself until the method ends.
    const gx::RefPtr<ReklamaManager> keepAlive(this);
    setTouchEnabled(false);
    removeAllChildrenWithCleanup(true);
    removeFromParentAndCleanup(true);
    // Done after the children are gone, so no sprite of this promo still shows the texture when
    // the caches let go of it.
    if (promoTexture) {
        gx::SpriteFrameCache::instance().removeSpriteFramesFromTexture(promoTexture.get());
        gx::TextureCache::instance().removeTexture(promoTexture.get());
        promoTexture = nullptr;
    }
    SM* sm = SM::shared();
    // Clears the slot only if it still holds this promo, so a newer one is not unregistered. The
    // lobby check comes last, when the slot is already free for the next promo.
    if (sm->returnReklama() == this) sm->crRek(nullptr);
    if (MainMenuLayer* lobby = sm->returnMenu(); lobby && servesNext) lobby->setReklamaCheck();
}

void ReklamaManager::closeUnavailable() {
    // Nothing could be shown, so the lobby may move on to the next promo straight away.
    removePromo(true);
    LoaderLayer::closeWaitLayer();
}

void ReklamaManager::closeOkno() { removePromo(promoCloseServesNext(PromoAction::None)); }

void ReklamaManager::openMagazin() {
    removePromo(promoCloseServesNext(PromoAction::Shop));
    // The promo may be destroyed by now, so the shop is opened through SM without touching a
    // member.
    if (HelloWorld* root = SM::shared()->returnHello()) root->openMagazin();
}

void ReklamaManager::openBuy() {
    if (removed) return;
    // The promo stays on screen during the purchase, and promoText is still needed as the product
    // to buy.
    if (ParseManagerPlus* store = SM::shared()->returnPrPlus()) store->buyInApp(promoText);
}

void ReklamaManager::openURL() {
    // Copied because removePromo may destroy the promo, and promoText with it, before the address
    // is used.
    const std::string address = promoText;
    removePromo(promoCloseServesNext(PromoAction::WebPage));
    if (ParseManager* parse = SM::shared()->returnParse()) parse->openURL_f(address);
}

void ReklamaManager::closeWaitLayer() {
    // Removes the promo as a purchase before closing the overlay, so the promo is gone when the
    // overlay lifts.
    removePromo(promoCloseServesNext(PromoAction::Buy));
    LoaderLayer::closeWaitLayer();
}
