/*
 * Checks which picture a menu item takes for a name, how that sets its size, and that a tap
 * reaches its callback. Each test first writes a sheet into the test package and loads it into the
 * shared SpriteFrameCache, because the names given to create are resolved against what is loaded
 * by then. The tests then read the size, the images and the captured log lines back from the item.
 */
#include <string>
#include <vector>

#include "support/PackageTest.h"
#include "engine/Menu.h"
#include "engine/MenuItemImage.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"

namespace gx::test {
namespace {

class MenuItemImageTest : public PackageTest {};

TEST_F(MenuItemImageTest, NamesResolveToFramesThenFilesThenPlaceholders) {
    package.write("ui.plist", sheetPlist(sheetFrame("btn_normal.png", "{{0,0},{120,40}}", "{120,40}") +
                                         sheetFrame("btn_active.png", "{{0,40},{120,40}}", "{120,40}")));
    SpriteFrameCache::instance().addSpriteFramesWithFile("ui.plist");
    writePng(package, "back.png", 90, 30);

    struct Case {
        const char* normal;
        float width;
        float height;
        bool logsMissing;
    };
    const Case cases[] = {
        {"btn_normal.png", 120.0f, 40.0f, false},  // a cached frame
        {"back.png", 90.0f, 30.0f, false},         // an image file of the package
        {"nowhere.png", 64.0f, 64.0f, true},       // neither: a placeholder and a log line
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.normal);
        // Cleared for each case, so a line logged for an earlier name cannot count for this one.
        logLines.clear();
        MenuItemImage* item = MenuItemImage::create(c.normal, "");
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->getContentSize(), (Size{c.width, c.height}));
        // An empty second name gives no selected image and logs nothing, since the first two cases
        // also expect an empty log.
        EXPECT_EQ(item->getSelectedImage(), nullptr);
        EXPECT_EQ(!logLines.empty(), c.logsMissing);
    }
}

TEST_F(MenuItemImageTest, TapFiresTheCallbackAndTheImagesCanBeReplaced) {
    package.write("ui.plist", sheetPlist(sheetFrame("a.png", "{{0,0},{100,50}}", "{100,50}") +
                                         sheetFrame("b.png", "{{0,50},{60,60}}", "{60,60}")));
    SpriteFrameCache::instance().addSpriteFramesWithFile("ui.plist");
    int taps = 0;
    MenuItemImage* item = MenuItemImage::create("a.png", "b.png", [&taps](MenuItem*) { ++taps; });
    item->setPosition(200.0f, 100.0f);
    scene->addChild(Menu::create({item}));
    // The touch is 10 units from the item's position on each axis, within the 50 and 25 that a
    // centred 100 x 50 picture reaches. Queued touches wait for the frame run below.
    Director::instance().getTouchDispatcher().queueTouch(TouchPhase::Began, 0, Vec2{210.0f, 110.0f});
    Director::instance().getTouchDispatcher().queueTouch(TouchPhase::Ended, 0, Vec2{210.0f, 110.0f});
    frames(1);
    EXPECT_EQ(taps, 1);

    item->setNormalImageName("b.png");
    EXPECT_EQ(item->getContentSize(), (Size{60.0f, 60.0f}));
    EXPECT_EQ(static_cast<Sprite*>(item->getNormalImage())->getDisplayFrameName(), "b.png");
    item->setSelectedImageName("a.png");
    EXPECT_EQ(static_cast<Sprite*>(item->getSelectedImage())->getDisplayFrameName(), "a.png");
    EXPECT_EQ(item->getContentSize(), (Size{60.0f, 60.0f})) << "the size stays the normal image's";
}

}  // namespace
}  // namespace gx::test
