/*
 * Checks how the fields of a promo are read: a position text, the number of its action, the web
 * address it may open, and whether closing it by a given action serves the next promo.
 */
#include <gtest/gtest.h>

#include "rules/PromoContent.h"

namespace {

TEST(PromoContent, TextsAndActions) {
    const struct {
        const char* text;
        // A part that is missing or isn't a number becomes 0, so "0.3" keeps its first coordinate
        // and "x#y" gives the origin.
        PromoPoint point;
    } points[] = {{"0.5#0.2", {0.5f, 0.2f}}, {"1#0", {1.0f, 0.0f}}, {"0.3", {0.3f, 0.0f}}, {"x#y", {0.0f, 0.0f}}};
    for (const auto& c : points) EXPECT_EQ(parsePromoPoint(c.text), c.point) << c.text;

    EXPECT_EQ(promoActionOfType(1), PromoAction::Shop);
    EXPECT_EQ(promoActionOfType(2), PromoAction::Buy);
    EXPECT_EQ(promoActionOfType(3), PromoAction::WebPage);
    for (int type : {0, 4, -1}) EXPECT_EQ(promoActionOfType(type), PromoAction::None) << type;

    EXPECT_TRUE(isPromoWebAddress("https://example.org/offer"));
    EXPECT_TRUE(isPromoWebAddress("http://example.org"));
    // The address must begin with the scheme: a leading space is enough to refuse it.
    for (const char* bad : {"file:///etc/passwd", "javascript:alert(1)", "", " https://x", "HTTPS"}) {
        EXPECT_FALSE(isPromoWebAddress(bad)) << bad;
    }

    EXPECT_FALSE(promoCloseServesNext(PromoAction::Shop)) << "the shop's close raises its own trigger";
    for (PromoAction way : {PromoAction::None, PromoAction::Buy, PromoAction::WebPage}) {
        EXPECT_TRUE(promoCloseServesNext(way));
    }
}

}  // namespace
