/*
 * Checks the functions that look into a node tree from outside: finding nodes by tag path or name,
 * collecting visible texts, dumping the tree, locating a node's centre and tapping it. The tests
 * share one small scene built before each of them, with a hidden branch, a repeated tag and a
 * named node three levels down. They then rename, hide, move or remove nodes and compare the
 * answers. Lookups that find nothing return null, and malformed tag paths also log a line.
 */
#include <string>
#include <vector>

#include "support/EngineTest.h"
#include "engine/Inspector.h"
#include "engine/Node.h"

namespace gx::test {
namespace {

// A node with a text, standing in for a label.
class TextNode : public Node {
public:
    // The node is handed to autorelease before it is returned, so callers add it to a parent and
    // do not delete it.
    static TextNode* create(std::string text) {
        auto* node = new TextNode();
        node->text_ = std::move(text);
        node->autorelease();
        return node;
    }
    // The dump starts a node's line with this name, and inspectText supplies the text="..." part
    // as well as the entries of visibleTexts.
    const char* typeName() const override { return "TextNode"; }
    std::string inspectText() const override { return text_; }

private:
    std::string text_;
};

// scene
//   panel (tag 3)            "Balance" (tag 7, z -1), button (tag 12) > icon (tag 1, name "spin")
//   dialog (tag 4, hidden)   "Hidden offer"
//   another node tagged 3    "Shadowed"
class InspectorTest : public EngineTest {
protected:
    void SetUp() override {
        // The base must run first, since the nodes below are added to its scene.
        EngineTest::SetUp();
        panel = add(scene, Node::create(), 3);
        balance = add(panel, TextNode::create("Balance"), 7, -1);
        button = add(panel, Node::create(), 12);
        icon = add(button, Node::create(), 1);
        icon->setName("spin");
        dialog = add(scene, Node::create(), 4);
        dialog->setVisible(false);
        add(dialog, TextNode::create("Hidden offer"), 1);
        // Added after the panel with the same tag, so a lookup of tag 3 has two candidates and
        // must settle on the first.
        add(scene, TextNode::create("Shadowed"), 3);
    }
    // Returns the child so that it can be stored in the same statement. The tag comes before z
    // here, the reverse of addChild.
    static Node* add(Node* parent, Node* child, int tag, int z = 0) {
        parent->addChild(child, z, tag);
        return child;
    }

    Node* panel = nullptr;
    Node* balance = nullptr;
    Node* button = nullptr;
    Node* icon = nullptr;
    Node* dialog = nullptr;
};

TEST_F(InspectorTest, FindByTagPath) {
    struct Case {
        const char* path;
        Node* expected;
        bool logs;
    };
    // Each step picks a child by tag: 3 is the panel, 12 the button in it, 1 the icon. A
    // well-formed path that leads nowhere gives null silently. An empty step, a step that is not a
    // number, or one too large for a 32-bit int gives null and one log line.
    const Case cases[] = {
        {"3/12/1", icon, false},
        {"3", panel, false},  // the first child tagged 3
        {"3/7", balance, false},
        {"3/12/9", nullptr, false},
        {"8/1", nullptr, false},
        {"3//1", nullptr, true},
        {"3/12/", nullptr, true},
        {"/3", nullptr, true},
        {"3/x", nullptr, true},
        {"99999999999", nullptr, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        logLines.clear();
        EXPECT_EQ(Inspector::findByTagPath(scene, c.path), c.expected);
        EXPECT_EQ(logLines.size(), c.logs ? 1u : 0u);
    }
    // With no steps to take, the search ends where it began, at the root.
    EXPECT_EQ(Inspector::findByTagPath(scene, ""), scene);
    EXPECT_EQ(Inspector::findByTagPath(nullptr, "3"), nullptr);
}

TEST_F(InspectorTest, FindByNameIsDepthFirst) {
    // This node is a direct child of the scene, while icon lies three levels down but in an
    // earlier branch. A search level by level would return this one.
    Node* later = add(scene, Node::create(), 5);
    later->setName("spin");
    EXPECT_EQ(Inspector::findByName(scene, "spin"), icon);
    scene->setName("root");
    // The starting node is itself a candidate, not only its descendants.
    EXPECT_EQ(Inspector::findByName(scene, "root"), scene);
    EXPECT_EQ(Inspector::findByName(scene, "nothing"), nullptr);
    EXPECT_EQ(Inspector::findByName(nullptr, "spin"), nullptr);
}

TEST_F(InspectorTest, FindShownByNameSkipsWhatIsNotOnScreen) {
    Node* inDialog = add(dialog, Node::create(), 2);
    inDialog->setName("ok");
    Node* shownLater = add(scene, Node::create(), 6);
    shownLater->setName("ok");
    EXPECT_EQ(Inspector::findShownByName(scene, "ok"), shownLater) << "the first one's branch is hidden";
    EXPECT_EQ(Inspector::findShownByName(scene, "spin"), icon);
    // The icon's own flag stays visible; a hidden parent is enough to rule it out.
    button->setVisible(false);
    EXPECT_EQ(Inspector::findShownByName(scene, "spin"), nullptr);
    EXPECT_EQ(Inspector::findShownByName(icon, "spin"), nullptr) << "a root under a hidden parent is not shown";
    EXPECT_EQ(Inspector::findShownByName(nullptr, "spin"), nullptr);
}

TEST_F(InspectorTest, VisibleTextsSkipHiddenBranches) {
    EXPECT_EQ(Inspector::visibleTexts(scene), (std::vector<std::string>{"Balance", "Shadowed"}));
    dialog->setVisible(true);
    panel->setVisible(false);
    // The two flags are swapped, so the dialog's text appears and the panel's goes. Texts come in
    // tree order, which puts the dialog before "Shadowed".
    EXPECT_EQ(Inspector::visibleTexts(scene), (std::vector<std::string>{"Hidden offer", "Shadowed"}));
    EXPECT_TRUE(Inspector::visibleTexts(balance).empty());  // its parent is hidden
}

TEST_F(InspectorTest, DumpShowsTheTreeIndented) {
    balance->setPosition(10.0f, 20.0f);
    // Each level adds two spaces. The hidden dialog and its text are listed, unlike in
    // visibleTexts, with "hidden" on the dialog's line only. Name and text appear just for nodes
    // that have them.
    const std::string expected =
        "Scene tag=-1 z=0 pos=(0.0,0.0) size=(1024.0,768.0)\n"
        "  Node tag=3 z=0 pos=(0.0,0.0) size=(0.0,0.0)\n"
        "    TextNode tag=7 z=-1 pos=(10.0,20.0) size=(0.0,0.0) text=\"Balance\"\n"
        "    Node tag=12 z=0 pos=(0.0,0.0) size=(0.0,0.0)\n"
        "      Node tag=1 z=0 pos=(0.0,0.0) size=(0.0,0.0) name=spin\n"
        "  Node tag=4 z=0 pos=(0.0,0.0) size=(0.0,0.0) hidden\n"
        "    TextNode tag=1 z=0 pos=(0.0,0.0) size=(0.0,0.0) text=\"Hidden offer\"\n"
        "  TextNode tag=3 z=0 pos=(0.0,0.0) size=(0.0,0.0) text=\"Shadowed\"\n";
    EXPECT_EQ(Inspector::dumpScene(scene), expected);
    EXPECT_EQ(Inspector::dumpScene(nullptr), "");
}

TEST_F(InspectorTest, WorldCentreFollowsParentTransforms) {
    struct Case {
        const char* what;
        float parentRotation;
        Vec2 expected;
    };
    // With its anchor in the middle, the button's centre is its position (10, 10) in the panel.
    // Scaling by 2 gives (20, 20), and the panel's position moves it to (120, 70). A quarter turn
    // clockwise with y upwards first makes it (20, -20), hence (120, 30).
    const Case cases[] = {
        {"scaled parent", 0.0f, {120.0f, 70.0f}},
        {"scaled parent turned a quarter clockwise", 90.0f, {120.0f, 30.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        panel->setPosition(100.0f, 50.0f);
        panel->setScale(2.0f);
        panel->setRotation(c.parentRotation);
        button->setAnchorPoint(Vec2{0.5f, 0.5f});
        button->setContentSize(Size{40.0f, 20.0f});
        button->setPosition(10.0f, 10.0f);
        const Vec2 centre = Inspector::worldCentre(button);
        // A tolerance is needed because the sine and cosine of 90 degrees are not exact in
        // floating point.
        EXPECT_NEAR(centre.x, c.expected.x, 1e-3f);
        EXPECT_NEAR(centre.y, c.expected.y, 1e-3f);
    }
}

TEST_F(InspectorTest, TapNeedsANodeOfTheRunningScene) {
    EXPECT_TRUE(Inspector::tapNode(icon));
    EXPECT_TRUE(logLines.empty());
    icon->removeFromParent();
    EXPECT_FALSE(Inspector::tapNode(icon));
    EXPECT_FALSE(Inspector::tapNode(nullptr));
    // Both refusals, of the detached node and of null, log this same line.
    EXPECT_EQ(countLog("tapNode: the node is not part of the running scene"), 2);
}

}  // namespace
}  // namespace gx::test
