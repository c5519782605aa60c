/*
 * Draws a playing card as one sprite whose own frame is swapped between back and face, with three
 * child sprites for the suit and ranks that stay in place and change only frame and opacity. Both
 * turns go through turn, which calls showSide at the moment the card has no width. restartGame
 * calls showSide directly, without the animation.
 */
#include "machine/DoubleKarta.h"

#include "engine/Actions.h"
#include "engine/Log.h"
#include "engine/SpriteFrameCache.h"
#include "rules/DoubleUp.h"
#include "shell/SM.h"

namespace {

constexpr const char* kBack = "Double_rubashka.png";
constexpr const char* kFace = "Double_karta.png";
constexpr float kHalfTurn = 0.15f;
constexpr uint8_t kShown = 255;
constexpr uint8_t kHidden = 0;

gx::SpriteFrame* frameNamed(const std::string& name) {
    return gx::SpriteFrameCache::instance().spriteFrameOrPlaceholder(name);
}

float globalScale() { return SM::shared()->returnWinSize_o_size(); }

}  // namespace

DoubleKarta* DoubleKarta::create(gx::Node* layer) {
    DoubleKarta* card = make<DoubleKarta>();
    if (card) layer->addChild(card, 1);
    return card;
}

bool DoubleKarta::init() {
    if (!gx::Sprite::init(frameNamed(kBack))) return false;
    // The pieces are placed by the content size, so they can be added only once the back frame is
    // set. Their frames for card 0 are fillers: the pieces start hidden, and showSide sets the
    // real frames before it shows them.
    suitPicture = addFacePiece(cardSuitFrame(0), 0.5f, 0.5f);
    rankTop = addFacePiece(cardRankFrame(0, 0), 0.2f, 0.8f);
    rankBottom = addFacePiece(cardRankFrame(0, 0), 0.8f, 0.2f);
    rankBottom->setRotation(180.0f);
    setScale(globalScale());
    setAnchorPoint(gx::Vec2{0.5f, 0.5f});
    return true;
}

// Placed by the card's unscaled size.
gx::Sprite* DoubleKarta::addFacePiece(const std::string& frame, float fx, float fy) {
    gx::Sprite* piece = gx::Sprite::createWithSpriteFrame(frameNamed(frame));
    const gx::Size size = getContentSize();
    piece->setAnchorPoint(gx::Vec2{0.5f, 0.5f});
    piece->setPosition(gx::Vec2{size.width * fx, size.height * fy});
    piece->setOpacity(kHidden);
    addChild(piece, 1);
    return piece;
}

void DoubleKarta::povorotVisible(int newRank, int newSuit) {
    rank = newRank;
    suit = newSuit;
    turn(true);
}

void DoubleKarta::povorotInvisible() { turn(false); }

void DoubleKarta::turn(bool faceUp) {
    const float height = getScaleY();
    // Only the width changes, and the swap falls at 0.15 s of a 0.3 s turn. The callback reads
    // rank and suit from the fields at that moment, so both must be stored before the turn starts.
    runAction(gx::Sequence::create(gx::ScaleTo::create(kHalfTurn, 0.0f, height),
                                   gx::CallFunc::create([this, faceUp] { showSide(faceUp); }),
                                   gx::ScaleTo::create(kHalfTurn, globalScale(), height)));
}

void DoubleKarta::showSide(bool faceUp) {
    setDisplayFrame(frameNamed(faceUp ? kFace : kBack));
    if (faceUp) {
        suitPicture->setDisplayFrame(frameNamed(cardSuitFrame(suit)));
        const std::string rankFrame = cardRankFrame(rank, suit);
        gx::log("%s", rankFrame.c_str());
        rankTop->setDisplayFrame(frameNamed(rankFrame));
        rankBottom->setDisplayFrame(frameNamed(rankFrame));
    }
    for (gx::Sprite* piece : {suitPicture, rankTop, rankBottom}) piece->setOpacity(faceUp ? kShown : kHidden);
}

void DoubleKarta::restartGame() {
    // A turn still running would swap the side later and undo the reset, so it is stopped first.
    // It may have left the card narrow, hence the width is set again.
    stopAllActions();
    setScaleX(globalScale());
    showSide(false);
}
