/*
 * Builds the five-of-a-kind banner in one call, its pieces timed only by delays in their own
 * actions. The light lies at z 1, the two words at 2 and the "5" at 3. A piece that cannot be made
 * is skipped and the others still appear.
 */
#include "machine/Effect5King.h"

#include "engine/Actions.h"
#include "machine/EffectBigWin.h"
#include "machine/EffectPieces.h"

namespace {

// A word that waits off the window's right side, slides in to `x` and fades in meanwhile.
void slideIn(gx::Node* parent, const char* frame, float x, float y, double moveAfter, double fadeAfter) {
    const ScreenMetrics window = screenMetrics();
    const float h = window.h;
    // In a window of 1000 by 500 a word waits at x 1100, and "of a" slides from there to 570.
    const gx::Vec2 start{window.w / 2 + 1.2f * h, y * h};
    gx::Sprite* word = addFramePiece(parent, frame, 2, start, window.s);
    if (!word) return;
    word->runAction(gx::Sequence::create(gx::DelayTime::create(moveAfter),
                                         gx::MoveTo::create(0.5, gx::Vec2{window.w / 2 + x * h,
                                                                          y * h})));
    // The fade runs beside the slide, starting 0.1 s later and lasting 0.1 s less, so both end
    // together: at 1.0 s for "of a" and at 1.8 s for "kind".
    word->runAction(gx::Sequence::create(gx::DelayTime::create(fadeAfter), gx::FadeIn::create(0.4)));
}

}  // namespace

void Effect5King::create5King(gx::Node* parent) {
    const ScreenMetrics window = screenMetrics();
    const float h = window.h;
    const gx::Vec2 five{window.w / 2 - 0.26f * h, 0.5f * h};
    if (gx::Sprite* number = addFramePiece(parent, "Slots_5king_5.png", 3, five, window.s / 2)) {
        number->runAction(gx::ScaleTo::create(0.5, window.s));
        number->runAction(gx::FadeIn::create(0.5));
    }
    EffectBigWin::addLight(parent);
    slideIn(parent, "Slots_5king_of_a.png", 0.14f, 0.61f, 0.5, 0.6);
    slideIn(parent, "Slots_5king_kind.png", 0.16f, 0.43f, 1.3, 1.4);
}
