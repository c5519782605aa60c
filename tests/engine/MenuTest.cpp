/*
 * Checks how a menu takes touches, picks the item under the finger, shows its pressed or disabled
 * image and fires its callback. Buttons built by the fixture append "fire:<name>" to a shared
 * list, and probes registered with the same touch dispatcher append their own entries, so
 * comparing that one list proves both what happened and in which order. Table cases clear the list
 * and build their own items; those that put a menu in the scene also take it out at the end,
 * because a menu left there could claim the next case's tap.
 */
#include <functional>
#include <string>
#include <vector>

#include "support/EngineTest.h"
#include "support/TouchProbe.h"
#include "engine/Layer.h"
#include "engine/Menu.h"
#include "engine/MenuItemSprite.h"

namespace gx::test {
namespace {

using Calls = std::vector<std::string>;

// Buttons stand here unless told otherwise. The point beside it is 100 units to the right, well
// beyond the 20 units that a 40 x 40 button reaches from its centre.
constexpr Vec2 kPlay{200.0f, 200.0f};
constexpr Vec2 kBeside{300.0f, 200.0f};

class MenuTest : public EngineTest {
protected:
    // Makes a new node on each call, since an item refuses an image that already has a parent. The
    // size matters because the item takes its own content size, and so its touch area, from the
    // normal image.
    static Node* image(Size size = {40.0f, 40.0f}) {
        Node* node = Node::create();
        node->setContentSize(size);
        return node;
    }
    // A 40 x 40 button centred on `centre` whose call-back writes "fire:<name>".
    MenuItemSprite* button(const std::string& name, Vec2 centre = kPlay) {
        // The name is captured by value because the callback runs long after this call has
        // returned.
        MenuItemSprite* item = MenuItemSprite::create(image(), image(), image(),
                                                      [this, name](MenuItem*) { calls.push_back("fire:" + name); });
        item->setPosition(centre);
        return item;
    }
    Menu* menuWith(const std::vector<MenuItem*>& items, Node* parent = nullptr) {
        // Without a parent the menu goes straight into the scene; a test that hides or removes a
        // whole window passes the window instead.
        Menu* menu = Menu::create(items);
        (parent ? parent : scene)->addChild(menu);
        return menu;
    }
    // A delegate that only records being asked: it shows whether a touch went past the menu.
    void probe(const std::string& name, int priority) {
        touchDispatcher().addTargetedDelegate(TouchProbe::create(name, false, calls), priority, true);
    }

    Calls calls;
};

// Lower priority numbers are asked first, and a menu that takes a touch hides it from later
// delegates. The default thus lies between the probes: a tap on the item logs "-129:began" and
// fires, and the probe at 0 hears nothing. At -200 the menu comes before both probes, at 10 after
// both.
TEST_F(MenuTest, RegistersAtTheDefaultMenuPriorityUnlessTold) {
    struct Case {
        const char* what;
        std::function<void(Menu*)> beforeEntering;
        std::function<void(Menu*)> afterEntering;
        Vec2 tapAt;
        Calls expected;
    };
    const Case cases[] = {
        {"default, on the item", {}, {}, kPlay, {"-129:began", "fire:play"}},
        {"default, beside the item", {}, {}, kBeside, {"-129:began", "0:began"}},
        {"set before entering", [](Menu* m) { m->setTouchPriority(-200); }, {}, kPlay, {"fire:play"}},
        {"set after entering", {}, [](Menu* m) { m->setTouchPriority(10); }, kPlay,
         {"-129:began", "0:began", "fire:play"}},
    };
    // Registered once for all cases. The probes record the touch without claiming it, so the probe
    // at -129 does not keep it from the menu.
    probe("-129", -129);
    probe("0", 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        calls.clear();
        Menu* menu = Menu::create({button("play")});
        // The two hooks stand on either side of addChild, because a priority set before the menu
        // enters the scene and one changed while it is registered must both take effect.
        if (c.beforeEntering) c.beforeEntering(menu);
        scene->addChild(menu);
        if (c.afterEntering) c.afterEntering(menu);
        tap(c.tapAt);
        EXPECT_EQ(calls, c.expected);
        menu->removeFromParent();
    }
}

// The probe at priority 0 is reached only when the menu declines the touch, so "below:began"
// stands for a tap that was let through. Hiding the parent window must count as well, although the
// menu's and the item's own flags are still set.
TEST_F(MenuTest, HiddenOrDisabledMenusAndItemsLetTapsThrough) {
    struct Case {
        const char* what;
        std::function<void(Node* window, Menu*, MenuItem*)> change;
        Calls expected;
    };
    const Case cases[] = {
        {"all shown and enabled", [](Node*, Menu*, MenuItem*) {}, {"fire:play"}},
        {"window hidden", [](Node* w, Menu*, MenuItem*) { w->setVisible(false); }, {"below:began"}},
        {"menu hidden", [](Node*, Menu* m, MenuItem*) { m->setVisible(false); }, {"below:began"}},
        {"item hidden", [](Node*, Menu*, MenuItem* i) { i->setVisible(false); }, {"below:began"}},
        {"item disabled", [](Node*, Menu*, MenuItem* i) { i->setEnabled(false); }, {"below:began"}},
        {"menu disabled", [](Node*, Menu* m, MenuItem*) { m->setEnabled(false); }, {"below:began"}},
    };
    probe("below", 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        calls.clear();
        Layer* window = Layer::create();
        scene->addChild(window);
        MenuItem* item = button("play");
        Menu* menu = menuWith({item}, window);
        // Applied once the menu is already in the scene, so the state has to be looked at when the
        // touch arrives and not just on entering.
        c.change(window, menu, item);
        tap(kPlay);
        EXPECT_EQ(calls, c.expected);
        window->removeFromParent();
    }
}

// The touch is mapped back through all the scales above the item. Doubled, the button reaches 40
// units from its centre, so 235 hits and 245 misses; mirroring leaves that reach alone, so 165
// hits and 155 misses. Squashed to a quarter in y it reaches 5, so 206 misses. A half-size menu
// moves the centre to (100, 100) and the reach to 10, so 108 hits and the old place misses.
TEST_F(MenuTest, HitTestIsMadeInTheItemsOwnSpace) {
    struct Case {
        const char* what;
        std::function<void(Menu*, MenuItem*)> change;
        Vec2 tapAt;
        bool fires;
    };
    const auto none = [](Menu*, MenuItem*) {};
    // Returns a change for the table. A scale of zero cannot be inverted; that case taps (10, 10),
    // which would lie inside the item's own 40 x 40 rectangle if the point were used unmapped.
    const auto scale = [](float x, float y) {
        return [x, y](Menu*, MenuItem* i) {
            i->setScaleX(x);
            i->setScaleY(y);
        };
    };
    // The 40 x 40 item is centred on (200, 200).
    const Case cases[] = {
        {"inside", none, {215, 200}, true},
        {"just outside", none, {225, 200}, false},
        {"doubled, reaching further", scale(2, 2), {235, 200}, true},
        {"doubled, still bounded", scale(2, 2), {245, 200}, false},
        {"mirrored and doubled", scale(-2, 2), {165, 200}, true},
        {"mirrored and doubled, still bounded", scale(-2, 2), {155, 200}, false},
        {"squashed in y", scale(1, 0.25f), {200, 206}, false},
        {"scaled to nothing", scale(0, 0), {10, 10}, false},
        {"inside a half-size menu", [](Menu* m, MenuItem*) { m->setScale(0.5f); }, {108, 100}, true},
        {"where it would be without the menu's scale", [](Menu* m, MenuItem*) { m->setScale(0.5f); }, kPlay,
         false},
        {"fully transparent", [](Menu*, MenuItem* i) { i->setOpacity(0); }, kPlay, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        calls.clear();
        MenuItem* item = button("play");
        Menu* menu = menuWith({item});
        c.change(menu, item);
        tap(c.tapAt);
        EXPECT_EQ(calls.size(), c.fires ? 1u : 0u);
        menu->removeFromParent();
    }
}

// The item under the finger at release fires, not the one where the touch began. A touch that
// begins beside the items is never taken by the menu, so moving onto an item later neither selects
// nor fires it.
TEST_F(MenuTest, SelectionFollowsTheFingerAndTheItemUnderItFiresOnRelease) {
    struct Step {
        TouchPhase phase;
        Vec2 at;
        const char* selected;  // the item shown pressed after the step, "" for none
    };
    struct Case {
        const char* what;
        std::vector<Step> steps;
        Calls expected;
    };
    // The items are 100 units apart and reach 20 from their centres, so no point lies on both, and
    // the third point is far from either.
    const Vec2 a{100, 100}, b{200, 100}, off{150, 400};
    const Case cases[] = {
        {"released on the item it moved to",
         {{TouchPhase::Began, a, "a"}, {TouchPhase::Moved, b, "b"}, {TouchPhase::Moved, off, ""},
          {TouchPhase::Moved, b, "b"}, {TouchPhase::Ended, b, ""}},
         {"fire:b"}},
        {"released beside the items", {{TouchPhase::Began, a, "a"}, {TouchPhase::Ended, off, ""}}, {}},
        {"began beside the items", {{TouchPhase::Began, off, ""}, {TouchPhase::Moved, a, ""},
                                    {TouchPhase::Ended, a, ""}}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        calls.clear();
        MenuItemSprite* itemA = button("a", a);
        MenuItemSprite* itemB = button("b", b);
        Menu* menu = menuWith({itemA, itemB});
        for (const Step& step : c.steps) {
            touch(step.phase, step.at);
            // Names are appended, so two items shown pressed at once would give "ab" and fail
            // against any expected step.
            std::string shownPressed;
            for (MenuItemSprite* item : {itemA, itemB}) {
                if (item->getSelectedImage()->isVisible()) shownPressed += item == itemA ? "a" : "b";
                // Exactly one of the two images is visible at any step, and the item's own flag
                // has to agree with the picture.
                EXPECT_NE(item->getSelectedImage()->isVisible(), item->getNormalImage()->isVisible());
                EXPECT_EQ(item->isSelected(), item->getSelectedImage()->isVisible());
            }
            EXPECT_EQ(shownPressed, step.selected);
        }
        EXPECT_EQ(calls, c.expected);
        menu->removeFromParent();
    }
}

// Disabled wins over pressed, and a missing look falls back to the normal image. Passing the
// normal node again as the selected image is a valid way to say there is no separate look, so it
// must not be logged as an image that already has a parent.
TEST_F(MenuTest, ItemShowsTheImageForItsState) {
    struct Case {
        const char* what;
        bool ownSelectedImage;
        bool ownDisabledImage;
        bool pressed;
        bool enabled;
        const char* shown;
    };
    const Case cases[] = {
        {"idle", true, true, false, true, "normal"},
        {"pressed", true, true, true, true, "selected"},
        {"pressed, no selected look", false, true, true, true, "normal"},
        {"disabled", true, true, false, false, "disabled"},
        {"disabled, no disabled look", true, false, false, false, "normal"},
        {"disabled while pressed", true, true, true, false, "disabled"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Node* normal = image();
        Node* selected = c.ownSelectedImage ? image() : normal;  // the normal image again: no separate look
        Node* disabled = c.ownDisabledImage ? image() : nullptr;
        MenuItemSprite* item = MenuItemSprite::create(normal, selected, disabled);
        // Pressed before the enabled flag is set, so that the last case disables an item which is
        // already showing its selected image.
        if (c.pressed) item->selected();
        item->setEnabled(c.enabled);
        std::string shown;
        // The names of all visible images are joined, so two shown together would read
        // "normalselected" and fail. The selected getter must not hand back the normal node
        // either, or an idle item would read "normalnormal".
        for (Node* child : {item->getNormalImage(), item->getSelectedImage(), item->getDisabledImage()}) {
            if (!child || !child->isVisible()) continue;
            shown += child == normal ? "normal" : child == selected ? "selected" : "disabled";
        }
        EXPECT_EQ(shown, c.shown);
        EXPECT_TRUE(logLines.empty());
    }
}

// A replaced image must leave the item's children, and the new one must join them and follow the
// current state at once. No frame runs here, so the old node can still be asked for its parent
// after the item has let go of it.
TEST_F(MenuTest, ImagesReplacedAtRunTime) {
    MenuItemSprite* item = button("play");
    Node* oldNormal = item->getNormalImage();
    Node* wide = image({120.0f, 30.0f});
    item->setNormalImage(wide);
    // Only the normal image decides the size, so 40 x 40 becomes 120 x 30 as soon as it is
    // replaced.
    EXPECT_EQ(item->getContentSize(), (Size{120.0f, 30.0f}));
    EXPECT_EQ(oldNormal->getParent(), nullptr);
    EXPECT_EQ(wide->getParent(), item);
    Node* dimmed = image();
    // Disabled before it has a disabled image, so setting one must switch the picture immediately
    // and not wait for the next change of state.
    item->setEnabled(false);
    item->setDisabledImage(dimmed);
    EXPECT_TRUE(dimmed->isVisible());
    EXPECT_FALSE(wide->isVisible());
    item->setEnabled(true);
    EXPECT_TRUE(wide->isVisible());
    EXPECT_FALSE(dimmed->isVisible());
}

TEST_F(MenuTest, UnusableImagesAreLoggedAndLeftOut) {
    MenuItemSprite* empty = MenuItemSprite::create(nullptr, nullptr, [this](MenuItem*) { calls.push_back("fire"); });
    EXPECT_EQ(empty->getContentSize(), (Size{}));
    Node* taken = image();
    // Gives the image a parent other than the item. The item must then go without a selected image
    // and leave the node where it is, not move it over.
    Node::create()->addChild(taken);
    MenuItemSprite* item = MenuItemSprite::create(image(), taken);
    EXPECT_EQ(item->getSelectedImage(), nullptr);
    EXPECT_NE(taken->getParent(), item);
    menuWith({empty, item});
    tap(kPlay);
    // Neither item was given a position, so this tap goes to where they stand. The empty one has
    // no area to hit, and the other has no callback.
    tap({0, 0});
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(logLines, (std::vector<std::string>{
                            "MenuItemSprite: no normal image; the item is empty",
                            "MenuItemSprite: the image already belongs to another node; it is not used"}));
}

// The callback removes the menu that is calling it. The menu and the sender have to outlive the
// callback, yet the window must be gone once the frame ends.
TEST_F(MenuTest, CallbackThatRemovesTheWindowRunsCleanAndFiresOnce) {
    // Sets a flag when destroyed, which shows that the window has really released its children and
    // was not merely detached.
    struct Watched : Node {
        bool* gone = nullptr;
        ~Watched() override { *gone = true; }
    };
    bool windowGone = false;
    Layer* window = Layer::create();
    auto* watched = new Watched();
    // Must be set before the node can die, because the destructor writes through the pointer
    // without a check.
    watched->gone = &windowGone;
    watched->autorelease();
    window->addChild(watched);
    // The window is captured as a plain pointer. A counted reference here would form a cycle from
    // window to menu to item to callback and back, and the window would never be destroyed.
    MenuItem* close = MenuItemSprite::create(image(), image(), [this, window](MenuItem* sender) {
        calls.push_back("fire:close");
        window->removeFromParent();
        EXPECT_TRUE(sender->isEnabled()) << "the sender is still alive";
    });
    close->setPosition(kPlay);
    menuWith({close}, window);
    scene->addChild(window);
    frames(1);  // from here only the tree holds the window
    // Two taps in one frame: the second finds the menu gone.
    for (int i = 0; i < 2; ++i) {
        touchDispatcher().queueTouch(TouchPhase::Began, 1, kPlay);
        touchDispatcher().queueTouch(TouchPhase::Ended, 1, kPlay);
    }
    frames(1);
    // One entry only: the second tap was already queued when the first removed the menu, and it
    // must find nothing to fire.
    EXPECT_EQ(calls, (Calls{"fire:close"}));
    EXPECT_TRUE(windowGone);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}

// Whichever way the touch is let go, the item goes back to unselected and the later release of the
// same finger must not fire. The tap at the end shows that the menu has also forgotten the finger
// and is ready for another.
TEST_F(MenuTest, LettingGoOfTheTouchUnselectsWithoutFiring) {
    struct Case {
        const char* what;
        std::function<void(Menu*)> letGo;
    };
    const Case cases[] = {
        {"touch cancelled", [](Menu*) { touch(TouchPhase::Cancelled, kPlay); }},
        {"tracked item unselected", [](Menu* m) { m->unselectTrackedItem(); }},
        {"menu disabled", [](Menu* m) { m->setEnabled(false); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        calls.clear();
        MenuItem* item = button("play");
        Menu* menu = menuWith({item});
        touch(TouchPhase::Began, kPlay);
        ASSERT_TRUE(item->isSelected());
        c.letGo(menu);
        EXPECT_FALSE(item->isSelected());
        touch(TouchPhase::Ended, kPlay);
        EXPECT_TRUE(calls.empty());
        // Undoes the case that disabled the menu; in the other cases the menu is already enabled.
        menu->setEnabled(true);
        tap(kPlay);
        EXPECT_EQ(calls, (Calls{"fire:play"})) << "the menu takes the next tap";
        menu->removeFromParent();
    }
}

// The menu follows one finger at a time. The second finger's touch passes on to the probe, which
// gives "below:began", and its release over the button does not fire; only lifting the first
// finger does, so "fire:play" comes last.
TEST_F(MenuTest, SecondFingerIsNotTakenWhileOneIsTracked) {
    probe("below", 0);
    menuWith({button("play")});
    touch(TouchPhase::Began, kPlay, 1);
    touch(TouchPhase::Began, kPlay, 2);
    touch(TouchPhase::Ended, kPlay, 2);
    touch(TouchPhase::Ended, kPlay, 1);
    EXPECT_EQ(calls, (Calls{"below:began", "fire:play"}));
}

TEST_F(MenuTest, QueuedTapIsDeliveredOnTheNextFrame) {
    menuWith({button("play")});
    touchDispatcher().queueTouch(TouchPhase::Began, 1, kPlay);
    touchDispatcher().queueTouch(TouchPhase::Ended, 1, kPlay);
    // Queueing only stores the touches. Nothing may fire until the main loop runs, which then
    // delivers both the press and the release within one frame.
    EXPECT_TRUE(calls.empty());
    Director::instance().mainLoop(1.0 / 60.0);
    EXPECT_EQ(calls, (Calls{"fire:play"}));
}

}  // namespace
}  // namespace gx::test
