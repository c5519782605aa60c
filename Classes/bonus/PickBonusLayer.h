#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "bonus/BonusGameLayer.h"
#include "engine/LabelBMFont.h"
#include "engine/Ref.h"
#include "engine/Sprite.h"
#include "rules/BonusPick.h"

namespace gx {
class FiniteTimeAction;
}

// The pick games' layer: the contract with the machine scene, the touch rule, the stage steps in their
// order (pick, save, result delay, stage end, end), the scatter panel with its bet label, the pick pop-up
// and the sounds, over the rules of BonusPick for the machine's row of bonusGameDefs. A game adds its scene:
// its objects and where they are hit, how a pick and the super game show, and its own timing.
class PickBonusLayer : public BonusGameLayer {
public:
    // Tags of the pick pop-ups and of the decorations a bonus adds; both go when a bonus opens or ends.
    static constexpr int kPopupTag = 81;
    static constexpr int kDecorationTag = 65;

    // Builds the scene (machine 1's machine scene calls it once the owner is set; the others build in init).
    void initBonusGame() override;
    void openBonusGame(int bonusSymbols) override;
    void turnOn() override;
    void otvetParseBonus() override;

    bool onTouchBegan(gx::Touch* touch) override;

    int machine() const { return rules.def().machine; }
    const BonusPick& state() const { return rules; }
    // The objects a pick can take now, in the game's order (the regular ones, or the two super ones), each
    // with a point in window space where a tap picks it.
    struct OpenObject {
        gx::Node* node = nullptr;
        gx::Vec2 tap;
    };
    std::vector<OpenObject> openObjects() const;

    bool init() override;

protected:
    explicit PickBonusLayer(int machine);

    // The steps of the pick structure, in the names the games share.
    void restartVibor();
    void viborSymbol(int pick);
    void startSuperGame();
    void endStade();
    void endGame();
    void save();
    void saveAfter(float seconds);

    // ---- What a game adds ----
    // Its fixed sprites, made once with the scene (the panel and the bet label are made already).
    virtual void buildObjects() = 0;
    // Stage 0 of a bonus: every object closed and laid out, its hidden decoration drawn.
    virtual void resetObjects() = 0;
    // Regular object i and super object k, as the touch tests them.
    virtual gx::Node* regularObject(int i) const = 0;
    virtual gx::Node* superObject(int k) const = 0;
    // Whether a touch at `p` (layer space) hits them: strictly inside the bounding box unless the game
    // says otherwise.
    virtual bool hitsRegular(int i, gx::Vec2 p) const;
    virtual bool hitsSuper(int k, gx::Vec2 p) const;
    // Where, in the layer's space, a tap picks them: the middle of the bounding box unless the game says
    // otherwise.
    virtual gx::Vec2 regularTapPoint(int i) const;
    virtual gx::Vec2 superTapPoint(int k) const;
    // How a pick shows (its animations, pop-up and sounds); the rules have decided and credited it.
    virtual void revealRegular(int i, const PickResult& result) = 0;
    virtual void revealSuper(int k, const PickResult& result) = 0;
    // The super game's objects show, the regular ones hide.
    virtual void showSuperObjects() = 0;
    // What follows a pick: by default the bet label, then the stage's end after the pick delay, or the save
    // (after the loss delay); the super pick saves after the super delay.
    virtual void regularOutcome(int i, const PickResult& result);
    virtual void superOutcome(int k, const PickResult& result);
    // Extras of a game at the opening (after the rules opened), the start, each re-arm and the end.
    virtual void onOpen() {}
    virtual void onTurnOn() {}
    virtual void onRearm() {}
    virtual void onEndGame() {}
    // A pick decided by the game rather than drawn (machine 4's scripted bonus).
    virtual std::optional<bool> forcedRegular() const { return std::nullopt; }
    virtual std::optional<bool> forcedSuper() const { return std::nullopt; }

    // The game's delays, in seconds from the pick.
    struct Timing {
        float pickWin = 0.5f;
        float lossSave = 0.0f;
        float superSave = 0.0f;
        // The pick's show ends the stage itself (at the end of its animations): a pick only refreshes the
        // bet label when won.
        bool showEndsStage = false;
    };
    Timing timing;

    // ---- Helpers for the games ----
    // The platform's two streams: arc4random, and lrand48 as 32-bit draws.
    static Draw arc4randomStream();
    static Draw lrand48Stream();
    // `step` after `seconds`, as a delay and a call on the layer.
    void after(float seconds, std::function<void()> step);
    void after(gx::Node* node, float seconds, std::function<void()> step);
    // A sprite of `frame` on `parent` at `z`, at `position`, with the global scale (times `scale`).
    gx::Sprite* addSprite(gx::Node* parent, const std::string& frame, int z, gx::Vec2 position, float scale = 1.0f);
    // The game's background, anchored at its bottom centre at (w/2, 0), z -1.
    gx::Sprite* addBackground(const std::string& frame, float scale = 1.0f);
    static void showFrame(gx::Sprite* sprite, const std::string& frame);
    // The frames at `delay` seconds each, once; a missing named animation plays as no time (logged once).
    static gx::FiniteTimeAction* frames(const std::vector<std::string>& names, float delay);
    static gx::FiniteTimeAction* namedAnimation(const std::string& name);
    // The named animation repeated for ever (a missing one stands still); then `step`, for the animation
    // played once.
    static gx::Action* foreverAnimation(const std::string& name);
    static gx::FiniteTimeAction* animationThen(const std::string& name, std::function<void()> step);
    // A shine's burst: within 1 s it grows to twice `startScale` and shrinks to a quarter of it while turning
    // once, then hides.
    static gx::FiniteTimeAction* shineBurst(float startScale);
    // A frame name with numbers in it.
    static std::string numbered(const char* format, int a, int b = 0);
    // The bet label shows the points so far.
    void refreshLabel();
    // The pick pop-up: the value over `object` at `offset`, rising by `rise`; -1 and -2 show the try-again
    // and the higher-wins pictures.
    void showViborValue(int64_t value, gx::Node* object, gx::Vec2 offset, float rise);
    static int removeChildrenByTag(gx::Node* node, int tag);
    // The point lies strictly inside the box.
    static bool strictlyInside(const gx::Rect& box, gx::Vec2 p);
    static void playSound(const std::string& name);
    // The row's sound of a won or lost regular or super pick.
    void playResultSound(bool won, bool super) const;
    // The total bet the points are multiplied with.
    static int64_t totalBet();
    // The open machine's prize lists for 3, 4 and 5 bonus symbols.
    static BonusPrizeLists machinePrizeLists();
    static void log(const Notes& notes);

    BonusPick rules;
    gx::RefPtr<gx::LabelBMFont> stavkaLabel;
    float w = 0.0f;
    float h = 0.0f;
    float s = 1.0f;

private:
    void buildScene();
    void buildPanel();
    bool built_ = false;
};
