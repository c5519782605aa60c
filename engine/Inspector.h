#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Geometry.h"

namespace gx {

class Node;

// Read-only views of the scene tree for tests and the host, and a scripted tap.
class Inspector {
public:
    Inspector() = delete;

    // Follows child tags from `root` down: "3/12/1" is the child tagged 3 of the root, its child tagged 12,
    // then that one's child tagged 1. The first child with a tag wins; an empty path names the root itself.
    // nullptr when a step finds no child; a malformed path also logs.
    static Node* findByTagPath(Node* root, std::string_view path);
    // The first node named `name` in depth-first order, the root included.
    static Node* findByName(Node* root, std::string_view name);
    // The first node named `name` in depth-first order that is shown on screen (it and all its ancestors
    // visible), the root included: what a player could tap.
    static Node* findShownByName(Node* root, std::string_view name);
    // The non-empty inspectText() of every node shown on screen (it and all its ancestors visible), parents
    // before children and children in drawing order.
    static std::vector<std::string> visibleTexts(const Node* root);
    // One line per node, indented two spaces per level: describe(), then text="..." when the node has text.
    static std::string dumpScene(const Node* root);
    // The centre of the node's content rectangle in world space.
    static Vec2 worldCentre(const Node* node);
    // Queues a touch that begins and ends at the node's world centre; it is dispatched in the next frame.
    // False (and a log line) when the node is not part of the running scene.
    static bool tapNode(const Node* node);

    // The touch id that scripted taps use.
    static constexpr int kTapTouchId = 0;
};

}  // namespace gx
