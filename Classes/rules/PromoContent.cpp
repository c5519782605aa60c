/*
 * Turns a promo's raw content, a type number and short texts, into the values its window acts on.
 * The functions keep no state.
 */
#include "rules/PromoContent.h"

#include <cstdlib>

namespace {

float leadingNumber(const std::string& text) { return static_cast<float>(std::atof(text.c_str())); }

// With the start position 0, rfind can match at the very beginning only, so the rest of the text
// is never searched.
bool startsWith(const std::string& text, const char* prefix) { return text.rfind(prefix, 0) == 0; }

}  // namespace

PromoAction promoActionOfType(int type) {
    switch (type) {
        case 1:
            return PromoAction::Shop;
        case 2:
            return PromoAction::Buy;
        case 3:
            return PromoAction::WebPage;
        default:
            return PromoAction::None;
    }
}

PromoPoint parsePromoPoint(const std::string& text) {
    const size_t hash = text.find('#');
    if (hash == std::string::npos) return {leadingNumber(text), 0.0f};
    // "0.5#0.25" gives (0.5, 0.25); "#0.3" gives (0, 0.3), since atof reads an empty part as 0.
    return {leadingNumber(text.substr(0, hash)), leadingNumber(text.substr(hash + 1))};
}

bool isPromoWebAddress(const std::string& address) {
    return startsWith(address, "http://") || startsWith(address, "https://");
}

bool promoCloseServesNext(PromoAction closedBy) { return closedBy != PromoAction::Shop; }
