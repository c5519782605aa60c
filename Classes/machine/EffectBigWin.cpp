/*
 * Builds the two-line win banner and the turning light behind it; the light is also used by the
 * five-of-a-kind banner. Title and word move to the same point, and their anchors keep them apart.
 * Nothing here removes the pieces.
 */
#include "machine/EffectBigWin.h"

#include "engine/Actions.h"
#include "machine/EffectPieces.h"

namespace {

constexpr int kTextZ = 3;
constexpr int kLightZ = 1;

}  // namespace

void EffectBigWin::createBigWin(gx::Node* parent) { createTitleBanner(parent, "Slots_bigwin_big.png"); }

void EffectBigWin::createTitleBanner(gx::Node* parent, const std::string& titleFrame) {
    const ScreenMetrics window = screenMetrics();
    const float middle = window.w / 2;
    const gx::Vec2 above{middle, 1.1f * window.h};
    const gx::Vec2 line{middle, 0.49f * window.h};
    if (gx::Sprite* title = addFramePiece(parent, titleFrame, kTextZ, above, window.s)) {
        // Anchored at its bottom edge, the title stands on the line, while the word, anchored at
        // its top, hangs from it.
        title->setAnchorPoint(gx::Vec2{0.5f, 0.0f});
        title->setOpacity(0);
        title->runAction(gx::Sequence::create(gx::DelayTime::create(0.2), gx::MoveTo::create(0.5, line)));
        title->runAction(gx::Sequence::create(gx::DelayTime::create(0.4), gx::FadeIn::create(0.3)));
    }
    if (gx::Sprite* word = addFramePiece(parent, "Slots_bigwin_win.png", kTextZ, above, window.s)) {
        word->setAnchorPoint(gx::Vec2{0.5f, 1.0f});
        // The word hangs down from 1.1 of the height and could reach into the window, so it starts
        // transparent. It lands at 0.5 s and the title at 0.7 s.
        word->setOpacity(0);
        word->runAction(gx::MoveTo::create(0.5, line));
        word->runAction(gx::Sequence::create(gx::DelayTime::create(0.2), gx::FadeIn::create(0.3)));
    }
    addLight(parent);
}

void EffectBigWin::addLight(gx::Node* parent) {
    const ScreenMetrics window = screenMetrics();
    const gx::Vec2 centre{window.w / 2, 0.5f * window.h};
    gx::Sprite* light = addFramePiece(parent, "mega_win_light.png", kLightZ, centre, window.s);
    if (!light) return;
    light->runAction(gx::ScaleTo::create(0.3, 2 * window.s));
    turnForever(light, 360.0f, 7.0f);
}
