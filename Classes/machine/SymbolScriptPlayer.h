#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Action.h"
#include "engine/Ref.h"
#include "engine/Sprite.h"
#include "rules/SymbolScript.h"

// Plays one special symbol's script on a reel cell: the cell's frame, the pieces added as its children, the
// steps of each piece and of the cell turned into the engine's actions, and the pieces that fly along drawn
// paths. It lives for one start of a highlight; the actions it starts hold what they need. The cell is known
// by its sprite, its machine and its reel; `bubbles` starts the cell's rising bubbles.
class SymbolScriptPlayer {
public:
    SymbolScriptPlayer(gx::Sprite& cell, int machineNumber, int reelIndex, std::function<void()> bubbles, bool loop)
        : cell_(cell), machineNumber_(machineNumber), reelIndex_(reelIndex), bubbles_(std::move(bubbles)),
          loop_(loop) {}

    // False when the script does not exist; true otherwise, also when a looping highlight shows nothing.
    bool play(const SpecialScript& script);

private:
    gx::Sprite* addPiece(const ScriptPiece& piece);
    // The steps of `text` run on `target`; a text that does not read starts nothing, with a log line.
    void runSteps(gx::Sprite* target, const char* text);
    // An action of its own for each side-by-side item at the outermost level.
    void runTop(gx::Sprite* target, const ScriptStep& step);
    gx::Action* buildForever(gx::Sprite* target, const ScriptStep& step);
    gx::FiniteTimeAction* buildFinite(gx::Sprite* target, const ScriptStep& step);
    gx::FiniteTimeAction* buildAnimation(const std::string& name);
    gx::FiniteTimeAction* buildVisibility(int pieceIndex, bool visible);
    const std::string& nameByReel(const ScriptStep& step) const;
    gx::Vec2 cellPoint(float fx, float fy, float pixelsX = 0.0f, float pixelsY = 0.0f) const;
    void coinFountain();
    void risingBubbles();

    gx::Sprite& cell_;
    int machineNumber_;
    int reelIndex_;
    std::function<void()> bubbles_;
    bool loop_;
    // The script's pieces by their place in it; null where a piece was left out or its frame is missing.
    std::vector<gx::RefPtr<gx::Sprite>> pieces_;
};
