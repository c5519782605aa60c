#pragma once

#include <string>

// The promo window's content, free of the engine.

// The promo window's action button: 1 opens the coin shop, 2 buys a store product, 3 opens a web page; any
// other type has no action button.
enum class PromoAction { None, Shop, Buy, WebPage };
PromoAction promoActionOfType(int type);

// The action button's place as fractions of the picture, from the content's "x#y" text; (0, 0) for a part
// that is not a number.
struct PromoPoint {
    float x = 0.0f;
    float y = 0.0f;
    bool operator==(const PromoPoint&) const = default;
};
PromoPoint parsePromoPoint(const std::string& text);

// A web page a promo may open: http or https only.
bool isPromoWebAddress(const std::string& address);

// Closing the window by this way lets the next due promo of the trigger follow (the coin shop's own close
// raises its trigger instead).
bool promoCloseServesNext(PromoAction closedBy);
