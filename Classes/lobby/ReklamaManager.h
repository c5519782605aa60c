#pragma once

#include <cstdint>

#include <string>

#include "engine/Layer.h"
#include "engine/Texture2D.h"
#include "rules/PromoContent.h"

// The promo window: one in-house promotion over the lobby, a picture with a close button and one action
// button (the coin shop, a store purchase or a web page). The lobby opens it for a due promo; it waits for
// its content under the wait overlay, and closes at once, overlay and all, when the promo source has none.
//
// Finding the nodes: the window is named "Reklama"; its close button "close", its action button after its
// handler ("openMagazin", "openBuy", "openURL").
class ReklamaManager : public gx::Layer {
public:
    static constexpr int kZOrder = 40;

    static ReklamaManager* create();
    ~ReklamaManager() override;
    const char* typeName() const override { return "ReklamaManager"; }
    // Numbered with the framework's windows, in the order they are made.
    uint64_t number() const { return number_; }

    // The window claims every touch that reaches it.
    bool onTouchBegan(gx::Touch* touch) override;

    // Registers in SM, shows the wait overlay and asks for the content of promo `id`.
    void open_reklama(int id);
    // The content: the picture, where the action button stands as fractions of it, the product id or web
    // address, and the action type (1 shop, 2 purchase, 3 web page; any other shows no action button).
    void otvet(gx::Texture2D* texture, PromoPoint point, const std::string& text, int type);
    // No content came: the window and its overlay go, and the next due promo may follow.
    void closeUnavailable();
    void closeOkno();
    void openMagazin();
    void openBuy();
    void openURL();
    // The promo's purchase is complete.
    void closeWaitLayer();

    std::string promoText;
    int promoType = 0;
    gx::RefPtr<gx::Texture2D> promoTexture;

private:
    void addCloseButton(const gx::Rect& picture);
    void addActionButton(const gx::Rect& picture, PromoPoint point);
    // Takes the window, its registration and its picture's texture away; with `servesNext` the lobby serves
    // the next due promo.
    void removePromo(bool servesNext);

    bool removed = false;
    uint64_t number_ = 0;
};
