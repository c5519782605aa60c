#pragma once

#include <span>
#include <string>

#include "engine/Geometry.h"
#include "engine/Sprite.h"
#include "rules/CelebrationPaths.h"
#include "rules/Draw.h"
#include "shell/ScreenMetrics.h"

// Shared pieces of the reel cells' highlights and the visual effects.

// A sprite of the cached frame `frame`, or null when the frame is missing (the frame cache logs the name
// once): a decoration without its picture is left out.
gx::Sprite* framePiece(const std::string& frame);
// As framePiece, but a missing frame gives an empty sprite, so that the pieces it holds still show.
gx::Sprite* holderPiece(const std::string& frame);

// framePiece added to `parent` at `z`, placed at `position` with `scale`; null when the frame is missing.
gx::Sprite* addFramePiece(gx::Node* parent, const std::string& frame, int z, gx::Vec2 position, float scale);

// Runs the cached animation `name` on `sprite`, forever or once; a missing animation (logged once by the
// cache) starts nothing. Returns whether it runs.
bool runNamedAnimation(gx::Sprite* sprite, const std::string& name, bool forever);

// Runs the cached animation `name` rebuilt with `frameDelay` seconds per frame on `sprite`, forever; a
// missing animation (logged once by the cache) starts nothing.
void spinForever(gx::Sprite* sprite, const std::string& name, float frameDelay);

// The four spinning coins of the common animations.
std::span<const std::string> coinAnimations();

// One turn of `degrees` every `period` seconds, forever; nothing for 0 degrees.
void turnForever(gx::Node* node, float degrees, float period);

// The platform's cosmetic stream: decorations never shift the outcome's draws.
Draw cosmeticDraw();

// A point of a rule's path as the engine places nodes.
gx::Vec2 toVec(const PathPoint& point);
