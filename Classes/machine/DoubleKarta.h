#pragma once

#include <string>

#include "engine/Node.h"
#include "engine/Sprite.h"

// One card of the double-up game: its back, or its face with the suit in the middle and the rank in two
// corners, the lower one upside down. It turns by narrowing to nothing and widening again with the other
// side.
class DoubleKarta : public gx::Sprite {
public:
    // A card showing its back, added to `layer` at z-order 1.
    static DoubleKarta* create(gx::Node* layer);
    using gx::Sprite::init;
    bool init() override;
    const char* typeName() const override { return "DoubleKarta"; }

    // Turns face up with this card.
    void povorotVisible(int newRank, int newSuit);
    // Turns face down.
    void povorotInvisible();
    // At once: no turn under way, the full width, the back.
    void restartGame();

    gx::Sprite* suitPicture = nullptr;
    gx::Sprite* rankTop = nullptr;
    gx::Sprite* rankBottom = nullptr;
    int suit = 0;
    int rank = 0;

private:
    gx::Sprite* addFacePiece(const std::string& frame, float fx, float fy);
    void turn(bool faceUp);
    void showSide(bool faceUp);
};
