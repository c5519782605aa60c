/*
 * Creates a fixed pattern of tinted stars, each with three actions running side by side: an
 * endless turn, a pop in size and a fade-in. The places and tints come from the tables below,
 * while the turn and the pop delay are drawn at random for each star, so the pattern stays the
 * same but its timing varies.
 */
#include "machine/EffectStarsMenu.h"

#include <span>

#include "engine/Actions.h"
#include "engine/Log.h"
#include "machine/EffectPieces.h"
#include "rules/CelebrationPaths.h"

namespace {

// A star's place (dx in window heights from the centre line, y in window heights), size and tint.
struct StarPlace {
    float dx;
    float y;
    float factor;
    gx::Color3B color;
};

constexpr gx::Color3B kYellow{250, 240, 90};

constexpr StarPlace kYellowStars[] = {
    {0.32f, 0.75f, 0.46f, kYellow},  {0.42f, 0.75f, 0.26f, kYellow},  {0.30f, 0.63f, 0.70f, kYellow},
    {0.34f, 0.42f, 1.01f, kYellow},  {0.30f, 0.22f, 0.46f, kYellow},  {0.44f, 0.54f, 0.41f, kYellow},
    {0.49f, 0.46f, 0.23f, kYellow},  {0.38f, 0.26f, 0.24f, kYellow},  {-0.32f, 0.75f, 0.46f, kYellow},
    {-0.33f, 0.58f, 1.02f, kYellow}, {-0.31f, 0.28f, 0.60f, kYellow}, {-0.42f, 0.77f, 0.25f, kYellow},
    {-0.47f, 0.64f, 0.30f, kYellow}, {-0.38f, 0.40f, 0.48f, kYellow}, {-0.50f, 0.38f, 0.24f, kYellow},
    {-0.42f, 0.26f, 0.24f, kYellow},
};

constexpr StarPlace kColouredStars[] = {
    {-0.30f, 0.71f, 0.46f, {252, 17, 17}},  {-0.02f, 0.72f, 0.44f, {113, 27, 209}},
    {0.32f, 0.68f, 1.00f, {252, 37, 133}},  {-0.38f, 0.42f, 0.70f, {250, 116, 34}},
    {-0.27f, 0.30f, 0.40f, {63, 211, 29}},  {-0.10f, 0.27f, 0.90f, {252, 37, 133}},
    {0.33f, 0.36f, 0.85f, {113, 27, 209}},  {0.45f, 0.51f, 0.55f, {252, 17, 17}},
};

// The scale before the pop; the star is also transparent until its delay is over.
constexpr float kStartScale = 0.05f;

}  // namespace

void EffectStarsMenu::createStarsMenu(gx::Node* parent, int z, int type) {
    // Checked first, because the choice below treats whatever is not 1 as the coloured set.
    if (type != 1 && type != 2) {
        gx::log("EffectStarsMenu: no stars of type %d", type);
        return;
    }
    const std::span<const StarPlace> stars = type == 1 ? std::span<const StarPlace>(kYellowStars)
                                                       : std::span<const StarPlace>(kColouredStars);
    const ScreenMetrics window = screenMetrics();
    const float w = window.w;
    const float h = window.h;
    const float s = window.s;
    const Draw draw = cosmeticDraw();
    for (const StarPlace& place : stars) {
        gx::Sprite* star = framePiece("Star_anim.png");
        if (!star) return;
        const float size = s * place.factor;
        parent->addChild(star, z);
        // Both offsets are in window heights, so the pattern keeps its shape on wider windows. In
        // a 960 by 640 window, dx 0.32 and y 0.75 give x = 480 + 204.8 = 684.8 and y = 480.
        star->setPosition(w / 2 + h * place.dx, h * place.y);
        star->setColor(place.color);
        const MenuStarTurn turn = menuStarTurn(draw);
        turnForever(star, turn.degrees, turn.period);
        star->setScale(kStartScale);
        // The star overshoots and settles. The extra 0.15 is added, not multiplied, so small stars
        // bounce more in proportion: at global scale 1 a factor of 0.46 goes to 0.61 and back to
        // 0.46.
        star->runAction(gx::Sequence::create(gx::DelayTime::create(turn.popDelay),
                                             gx::ScaleTo::create(0.5, size + 0.15f), gx::ScaleTo::create(0.1, size)));
        star->setOpacity(0);
        // Uses the same delay as the pop, so the star appears while it grows and is opaque just
        // before the size peaks.
        star->runAction(gx::Sequence::create(gx::DelayTime::create(turn.popDelay), gx::FadeIn::create(0.45)));
    }
}
