#pragma once

#include <array>
#include <string>

#include "bonus/PickBonusLayer.h"

// Where a pick's pop-up starts over its object, in the object's bounding-box height up and width across,
// and how far it rises, in window heights.
struct PopupPlace {
    float up = 0.6f;
    float rise = 0.1f;
    float across = 0.0f;
};
struct PopupPlaces {
    PopupPlace win;
    PopupPlace loss;
    PopupPlace superWin;
    PopupPlace superLoss;
};
// The places most eight-entry games use.
inline constexpr PopupPlaces kUsualPopups = {{0.6f, 0.1f}, {0.5f, 0.1f}, {0.6f, 0.1f}, {0.6f, 0.1f}};

// The pick games of the eight-entry prize list: four regular objects made anew at each opening and two super
// objects at the super start, tagged for their removal; the stage's prize; the pop-up with its bright flag
// (a loss's 0 bright, every other value dim); the game's own music and sounds from its row. A game adds its
// background and the sprites it keeps, its objects and what a pick shows on them.
class EightEntryBonus : public PickBonusLayer {
public:
    // Tag of the scroll game's collected items, which go at the opening as the objects do.
    static constexpr int kCollectedTag = 909;

protected:
    EightEntryBonus(int machine, const PopupPlaces& popups) : PickBonusLayer(machine), popups_(popups) {}

    // ---- What a game adds ----
    // Its background and the sprites it keeps from one bonus to the next.
    virtual void buildFixedSprites() = 0;
    // The opening's extras, before the four objects are made.
    virtual void onOpening() {}
    // Regular object i and super object k, made on the layer (addObject).
    virtual gx::Sprite* makeRegular(int i) = 0;
    virtual gx::Sprite* makeSuper(int k) = 0;
    // What a pick shows on its object; the sounds and the pop-up are the family's.
    virtual void showRegularPick(int i, bool won) = 0;
    virtual void showSuperPick(int k, bool won) = 0;
    // The super start's extras, once the two super objects are made.
    virtual void onSuperStart() {}
    // The sounds of a regular pick: the row's win or loss sound.
    virtual void playRegularSound(bool won) { playResultSound(won, false); }

    // ---- Helpers ----
    // An object of this bonus on the layer: `frame` at `position` with `anchor`, the global scale times
    // `scale`, tagged for its removal.
    gx::Sprite* addObject(const std::string& frame, gx::Vec2 anchor, gx::Vec2 position, float scale = 1.0f,
                          int tag = kDecorationTag, int z = 3);
    // The place of object i in a square of two rows of two, object row x 2 + column: `first` across from the
    // middle and up, then `step` per column and row, in window heights.
    gx::Vec2 squarePlace(int i, gx::Vec2 first, gx::Vec2 step) const;
    // The background centred in the window, z -1.
    gx::Sprite* addCentredBackground(const std::string& frame);
    // A sprite inside `parent`, in its coordinates and at its scale.
    static gx::Sprite* addChildSprite(gx::Node* parent, const std::string& frame, int z, gx::Vec2 anchor,
                                      gx::Vec2 position);
    static void mirror(gx::Sprite* sprite) { sprite->setScaleX(-sprite->getScaleX()); }
    gx::Sprite* regular(int i) const { return regulars_[static_cast<size_t>(i)].get(); }
    gx::Sprite* superSprite(int k) const { return supers_[static_cast<size_t>(k)].get(); }

private:
    void buildObjects() final { buildFixedSprites(); }
    void resetObjects() final {}
    gx::Node* regularObject(int i) const final { return regular(i); }
    gx::Node* superObject(int k) const final { return superSprite(k); }
    void onOpen() final;
    void revealRegular(int i, const PickResult& result) final;
    void revealSuper(int k, const PickResult& result) final;
    void showSuperObjects() final;
    void showPopup(int value, gx::Sprite* object, const PopupPlace& place, bool bright);

    const PopupPlaces popups_;
    std::array<gx::RefPtr<gx::Sprite>, 4> regulars_;
    std::array<gx::RefPtr<gx::Sprite>, 2> supers_;
};
