/*
 * Searches and describes a node tree by recursive depth-first walks, and queues scripted taps. The
 * searches accept a null root and find nothing in it. Walks limited to shown nodes check the root
 * together with its ancestors once, then only each child's own flag on the way down. A tap is only
 * queued here, so its effects are not visible when tapNode returns.
 */
#include "engine/Inspector.h"

#include <charconv>

#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/TextLayout.h"

namespace gx {
namespace {

// Parses one path step; false when it is not a whole decimal int.
bool parseTag(std::string_view step, int& tag) {
    const char* end = step.data() + step.size();
    const auto [stop, error] = std::from_chars(step.data(), end, tag);
    // from_chars stops at the first character that does not fit, so "12a" leaves stop before end
    // and fails. An empty step and a number too large for int fail too, while "-3" is accepted.
    return !step.empty() && error == std::errc{} && stop == end;
}

void collectVisibleTexts(const Node* node, std::vector<std::string>& texts) {
    // Returning here skips the whole subtree, since children of a hidden node are not shown
    // either.
    if (!node->isVisible()) return;
    std::string text = node->inspectText();
    if (!text.empty()) texts.push_back(std::move(text));
    for (const RefPtr<Node>& child : node->getChildren()) collectVisibleTexts(child.get(), texts);
}

// `node` is shown; so is each visible child.
Node* findShownBelow(Node* node, std::string_view name) {
    if (node->getName() == name) return node;
    for (const RefPtr<Node>& child : node->getChildren()) {
        if (!child->isVisible()) continue;
        if (Node* found = findShownBelow(child.get(), name)) return found;
    }
    return nullptr;
}

// Hidden nodes are dumped as well, unlike in visibleTexts.
void dumpNode(const Node* node, int depth, std::string& out) {
    out.append(static_cast<size_t>(depth) * 2, ' ');
    out += node->describe();
    const std::string text = node->inspectText();
    // Line breaks escaped, so a node stays one line of the dump.
    if (!text.empty()) out += " text=\"" + withEscapedLineBreaks(text) + "\"";
    out += '\n';
    for (const RefPtr<Node>& child : node->getChildren()) dumpNode(child.get(), depth + 1, out);
}

}  // namespace

Node* Inspector::findByTagPath(Node* root, std::string_view path) {
    Node* node = root;
    std::string_view rest = path;
    // For "3/12" the first pass takes "3" and leaves "12"; the second finds no slash, takes all of
    // "12" and leaves nothing, which ends the loop. A missing child makes node null and ends it
    // too.
    while (node && !rest.empty()) {
        const size_t slash = rest.find('/');
        const std::string_view step = rest.substr(0, slash);
        int tag = kInvalidTag;
        // A slash in last place, as in "3/", would otherwise leave an empty rest and pass as "3".
        if (!parseTag(step, tag) || slash == rest.size() - 1) {
            // A string_view need not end in a null character, so the length is passed along.
            log("findByTagPath: malformed tag path \"%.*s\"", static_cast<int>(path.size()), path.data());
            return nullptr;
        }
        node = node->getChildByTag(tag);
        rest = slash == std::string_view::npos ? std::string_view{} : rest.substr(slash + 1);
    }
    return node;
}

Node* Inspector::findByName(Node* root, std::string_view name) {
    if (!root) return nullptr;
    if (root->getName() == name) return root;
    for (const RefPtr<Node>& child : root->getChildren()) {
        if (Node* found = findByName(child.get(), name)) return found;
    }
    return nullptr;
}

Node* Inspector::findShownByName(Node* root, std::string_view name) {
    // findShownBelow relies on this check, as it does not test the visibility of the node it is
    // given.
    return root && root->isVisibleInTree() ? findShownBelow(root, name) : nullptr;
}

std::vector<std::string> Inspector::visibleTexts(const Node* root) {
    std::vector<std::string> texts;
    if (root && root->isVisibleInTree()) collectVisibleTexts(root, texts);
    return texts;
}

std::string Inspector::dumpScene(const Node* root) {
    std::string out;
    if (root) dumpNode(root, 0, out);
    return out;
}

Vec2 Inspector::worldCentre(const Node* node) {
    // A null node gives (0, 0), which cannot be told from a real centre there.
    if (!node) return {};
    const Size size = node->getContentSize();
    return node->convertToWorldSpace(Vec2{size.width * 0.5f, size.height * 0.5f});
}

bool Inspector::tapNode(const Node* node) {
    if (!node || !node->isRunning()) {
        log("tapNode: the node is not part of the running scene");
        return false;
    }
    const Vec2 centre = worldCentre(node);
    TouchDispatcher& touches = Director::instance().getTouchDispatcher();
    // Both phases share one id and one point, and Began is queued first, so together they make a
    // tap without movement.
    touches.queueTouch(TouchPhase::Began, kTapTouchId, centre);
    touches.queueTouch(TouchPhase::Ended, kTapTouchId, centre);
    return true;
}

}  // namespace gx
