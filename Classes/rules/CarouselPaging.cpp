/*
 * Turns touches into effects for the scene to apply, keeping the page, the pressed icon and the
 * state of the current touch. began readies a touch, moved may spend it on one swipe, and ended
 * reports a tap only if it was not spent. A page turn sets moving, and began and moved then do
 * nothing until the caller calls endMove.
 */
#include "rules/CarouselPaging.h"

#include <algorithm>
#include <array>

namespace {

constexpr std::array<float, kIconsPerPage> kSlotFractions = {0.22f, 0.5f, 0.78f};

}  // namespace

int clampedCarouselPage(int storedPage) { return std::clamp(storedPage, 1, kCarouselPages); }

float carouselIconX(int position, float width) {
    // Position 4 is page 1, slot 1 counted from zero, so its x is 1.5 widths. The position must
    // not be negative, as the slot indexes the array.
    const int page = position / kIconsPerPage;
    const int slot = position % kIconsPerPage;
    return kSlotFractions[static_cast<size_t>(slot)] * width + static_cast<float>(page) * width;
}

float carouselBackgroundX(int page, float backgroundWidth, float width) {
    // Page 1 gives 0 and page 10 the whole overhang: a background 2000 wide in a window of 1100
    // shifts by 100 per page.
    return -((backgroundWidth - width) / static_cast<float>(kCarouselPages - 1)) * static_cast<float>(page - 1);
}

void CarouselPaging::open(int storedPage) { page_ = clampedCarouselPage(storedPage); }

void CarouselPaging::spend() { swiped_ = swipeDone_ = true; }

CarouselEffects CarouselPaging::began(const CarouselHit& hit) {
    if (!inputOn || moving) return {};
    // A touch outside the band, or one that hits nothing, leaves no pressed icon from an earlier touch: it
    // can open nothing. One that hits nothing may still swipe.
    pressed_ = -1;
    if (!hit.inBand) {
        spend();
        return {};
    }
    touchStartX_ = hit.x;
    swiped_ = swipeDone_ = false;
    // An icon takes precedence over an arrow under the same point.
    if (hit.icon >= 0) {
        pressed_ = hit.icon;
        CarouselEffects effects;
        effects.pressed = hit.icon;
        return effects;
    }
    if (hit.leftArrow) return turn(+1, -1);
    if (hit.rightArrow) return turn(-1, +1);
    return {};
}

CarouselEffects CarouselPaging::turn(int direction, int arrow) {
    spend();
    // The direction is the way the icons travel, so the page number goes the opposite way: +1 on
    // page 4 leads to page 3.
    const int target = page_ - direction;
    // At an end page the touch is already spent, but moving stays false, so no endMove is needed.
    if (target < 1 || target > kCarouselPages) return {};
    moving = true;
    page_ = target;
    CarouselEffects effects;
    effects.move = direction;
    effects.arrow = arrow;
    effects.released = pressed_;
    return effects;
}

CarouselEffects CarouselPaging::moved(float x) {
    if (!inputOn || swipeDone_ || moving) return {};
    int direction = 0;
    // The comparison is strict: a touch that began at 100 swipes below 80 or above 120.
    if (x + kSwipeDistance < touchStartX_) direction = -1;
    if (x - kSwipeDistance > touchStartX_) direction = +1;
    if (direction == 0) return {};
    CarouselEffects effects = turn(direction, 0);
    // The pressed icon goes back even when the swipe met the end page.
    effects.released = pressed_;
    return effects;
}

CarouselEffects CarouselPaging::ended(bool onPressedIcon) {
    if (!inputOn || swiped_) return {};
    CarouselEffects effects;
    effects.released = pressed_;
    // The icon is put back in either case; the tap also needs the touch to end on it.
    if (pressed_ >= 0 && onPressedIcon) effects.tapped = pressed_;
    return effects;
}

// No input or movement check here, so a pressed icon is put back even while input is off.
CarouselEffects CarouselPaging::cancelled() {
    CarouselEffects effects;
    effects.released = pressed_;
    spend();
    return effects;
}

std::optional<std::string> carouselLabel(int playerLevel, int requiredLevel, bool filesPresent, bool queued) {
    // Tested before the level, or the label would ask for level 777777.
    if (requiredLevel == kComingSoonLevel) return std::nullopt;
    if (playerLevel < requiredLevel) return "NEED LEVEL " + std::to_string(requiredLevel);
    if (filesPresent) return "GET STARTED";
    return queued ? "DOWNLOAD" : "TAP TO START";
}

IconTap iconTapEffect(int playerLevel, int requiredLevel, bool promoPending, bool filesPresent) {
    if (playerLevel < requiredLevel || promoPending) return IconTap::Nothing;
    return filesPresent ? IconTap::Open : IconTap::Download;
}
