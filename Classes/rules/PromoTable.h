#pragma once

#include <optional>
#include <string>
#include <vector>

// The lobby's promos and the promo window's content, free of the engine.

// The promos of the configuration with their trigger types; a trigger marks every promo of its type as
// due (and only those), and each check serves the first due promo in table order.
class PromoTable {
public:
    PromoTable() = default;
    // `types` is read within bounds: a promo without a type has type 0.
    PromoTable(const std::vector<int>& ids, const std::vector<int>& types);

    void raise(int type);
    // The first due promo, no longer due; nothing when none is due.
    std::optional<int> takeDue();
    size_t size() const { return entries.size(); }

private:
    struct Entry {
        int id = 0;
        int type = 0;
        bool due = false;
    };
    std::vector<Entry> entries;
};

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
