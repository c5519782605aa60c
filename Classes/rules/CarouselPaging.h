#pragma once

#include <optional>
#include <string>

// The lobby carousel: the machines three to a page, ten pages side by side, moved a page at a time by a
// swipe or by the two arrows. This is its touch and paging logic without the scene: the caller hit-tests
// the icons and arrows, applies the effects and calls endMove when a page move has run its 0.5 s.

constexpr int kCarouselPages = 10;
constexpr int kIconsPerPage = 3;
// At most ten pages of three are placed; positions past them get no icon.
constexpr int kCarouselPlaces = kCarouselPages * kIconsPerPage;
// A position with this required level is a machine that is coming soon: never opened.
constexpr int kComingSoonLevel = 777777;
// A finger that moves further than this (points) along x swipes.
constexpr float kSwipeDistance = 20.0f;
constexpr float kPageMoveSeconds = 0.5f;

// A stored page outside 1 to 10 (the Java side may push any value) opens on the nearest page.
int clampedCarouselPage(int storedPage);

// The x of a position's icon on a fresh carousel (page 1 on screen) in a window `width` points wide: its
// slot at 0.22, 0.5 or 0.78 of the width, plus a window width per page.
float carouselIconX(int position, float width);
// The background's x for `page`: ten pages span its width beyond one window.
float carouselBackgroundX(int page, float backgroundWidth, float width);

// What one touch event asks of the scene.
struct CarouselEffects {
    // Enlarge this icon (pressed) / put this icon back to its scale; -1 none.
    int pressed = -1;
    int released = -1;
    // The page moves: -1 to the next page (the icons move left), +1 to the previous one; 0 none.
    int move = 0;
    // The arrow that was hit and moves the page, which pulses and sounds: -1 left, +1 right; 0 none.
    int arrow = 0;
    // The touch ended on the icon it began on: that position is tapped.
    int tapped = -1;
};

// Where a touch began, as the scene's hit tests found it.
struct CarouselHit {
    float x = 0.0f;
    // The touch lies strictly between 0.3 and 0.9 of the window's height.
    bool inBand = false;
    // The first icon, in position order, whose box strictly contains the point; -1 none.
    int icon = -1;
    bool leftArrow = false;
    bool rightArrow = false;
};

class CarouselPaging {
public:
    // Opens on the stored page, clamped to 1 to 10.
    void open(int storedPage);
    CarouselEffects began(const CarouselHit& hit);
    CarouselEffects moved(float x);
    // `onPressedIcon`: the end point lies strictly inside the box of the icon pressedIcon() names.
    CarouselEffects ended(bool onPressedIcon);
    // A touch taken away by the system: the pressed icon goes back, nothing opens.
    CarouselEffects cancelled();
    // The page move has run: input is taken again.
    void endMove() { moving = false; }

    int page() const { return page_; }
    int pressedIcon() const { return pressed_; }
    bool isMoving() const { return moving; }
    bool leftArrowEnabled() const { return page_ > 1; }
    bool rightArrowEnabled() const { return page_ < kCarouselPages; }

    // Switched off under every modal layer.
    bool inputOn = true;

private:
    // Moves a page in `direction` (-1 next, +1 previous) when there is one there; the touch is used up
    // either way.
    CarouselEffects turn(int direction, int arrow);
    // The touch is used up: its move and its end do nothing.
    void spend();

    int page_ = 1;
    int pressed_ = -1;
    float touchStartX_ = 0.0f;
    // The current touch has swiped or hit an arrow (its end opens nothing) / has used its one swipe.
    bool swiped_ = true;
    bool swipeDone_ = true;
    bool moving = false;
};

// The status label of a lobby position; nothing when the label keeps its text (a coming-soon machine).
std::optional<std::string> carouselLabel(int playerLevel, int requiredLevel, bool filesPresent, bool queued);

// What a tap on an icon does.
enum class IconTap {
    // Locked (coming soon included), or a promo is about to be served: the icon's sound only.
    Nothing,
    Open,
    Download,
};
IconTap iconTapEffect(int playerLevel, int requiredLevel, bool promoPending, bool filesPresent);
