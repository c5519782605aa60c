/*
 * Keeps the promos in the order given and hands out those a trigger made due, one per call.
 * raise() sets the due marks that takeDue() then clears one by one. The free functions beside the
 * table hold no state and interpret the content of a promo's window.
 */
#include "rules/PromoTable.h"

#include <cstdlib>

namespace {

float leadingNumber(const std::string& text) { return static_cast<float>(std::atof(text.c_str())); }

bool startsWith(const std::string& text, const char* prefix) { return text.rfind(prefix, 0) == 0; }

}  // namespace

PromoTable::PromoTable(const std::vector<int>& ids, const std::vector<int>& types) {
    // The ids decide the number of entries; surplus types are ignored.
    for (size_t k = 0; k < ids.size(); ++k) entries.push_back({ids[k], k < types.size() ? types[k] : 0, false});
}

void PromoTable::raise(int type) {
    // Assigns instead of only setting, so promos left due by an earlier trigger of another type
    // are dropped.
    for (Entry& entry : entries) entry.due = entry.type == type;
}

std::optional<int> PromoTable::takeDue() {
    for (Entry& entry : entries) {
        if (!entry.due) continue;
        // Cleared before returning, so the next call moves on to the following due promo.
        entry.due = false;
        return entry.id;
    }
    return std::nullopt;
}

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
    return {leadingNumber(text.substr(0, hash)), leadingNumber(text.substr(hash + 1))};
}

bool isPromoWebAddress(const std::string& address) {
    return startsWith(address, "http://") || startsWith(address, "https://");
}

bool promoCloseServesNext(PromoAction closedBy) { return closedBy != PromoAction::Shop; }
