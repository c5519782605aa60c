#include <string>

#include "PackageTest.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"

namespace gx::test {
namespace {

class SpriteTest : public PackageTest {
protected:
    SpriteFrame* frameOf(const std::string& name, float width, float height) {
        Texture2D* texture = TextureCache::instance().addImage("atlas.png", Size{512, 512});
        SpriteFrame* frame = SpriteFrame::create(name, texture, Rect{0, 0, width, height});
        SpriteFrameCache::instance().addSpriteFrame(frame, name);
        return frame;
    }
};

TEST_F(SpriteTest, MissingFrameGivesAPlaceholderSizedByThePackageSheets) {
    package.write("lobby.plist", sheetPlist(sheetFrame("door.png", "{{0,0},{100,70}}", "{120,80}")));
    package.write("settings.plist", "<plist version=\"1.0\"><dict><key>a</key><string>b</string></dict></plist>");
    struct Case {
        const char* name;
        Size size;
    };
    const Case cases[] = {{"door.png", {120, 80}}, {"nowhere.png", {64, 64}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        logLines.clear();
        for (int i = 0; i < 3; ++i) {
            Sprite* sprite = Sprite::createWithSpriteFrameName(c.name);
            ASSERT_NE(sprite, nullptr);
            EXPECT_EQ(sprite->getContentSize(), c.size);
            EXPECT_EQ(sprite->getDisplayFrameName(), c.name);
            EXPECT_TRUE(sprite->displayFrame()->isPlaceholder());
            ASSERT_NE(sprite->getTexture(), nullptr);
            scene->addChild(sprite);
        }
        EXPECT_EQ(logLines, std::vector<std::string>{"SpriteFrameCache: no frame named '" + std::string(c.name) + "'"});
    }
    // The placeholder did not load the sheet: the name is still missing from the cache.
    EXPECT_FALSE(SpriteFrameCache::instance().hasSpriteFrame("door.png"));
    EXPECT_EQ(TextureCache::instance().getTextureCount(), 0u) << "placeholders keep their textures out of the cache";
}

TEST_F(SpriteTest, SheetSizesAreReadAgainForAnotherPackage) {
    package.write("one.plist", sheetPlist(sheetFrame("logo", "{{0,0},{10,10}}", "{10,12}")));
    EXPECT_EQ(Sprite::createWithSpriteFrameName("logo")->getContentSize(), (Size{10, 12}));
    TempFolder other;
    other.write("two.plist", sheetPlist(sheetFrame("logo", "{{0,0},{30,30}}", "{30,33}")));
    FileUtils::instance().setPackageDirectory(other.path());
    EXPECT_EQ(Sprite::createWithSpriteFrameName("logo")->getContentSize(), (Size{30, 33}));
}

TEST_F(SpriteTest, DisplayFrameSetsContentSizeAndBoundingBox) {
    struct Case {
        const char* what;
        Vec2 anchor;
        float scaleX;
        float scaleY;
        Rect box;
    };
    // A 40 x 20 frame on a sprite at (100, 100).
    const Case cases[] = {
        {"centred", {0.5f, 0.5f}, 1.0f, 1.0f, {80, 90, 40, 20}},
        {"scaled twice", {0.5f, 0.5f}, 2.0f, 2.0f, {60, 80, 80, 40}},
        {"lower-left anchor", {0.0f, 0.0f}, 1.0f, 1.0f, {100, 100, 40, 20}},
        {"mirrored by a negative scale", {0.0f, 0.0f}, -1.0f, 1.0f, {60, 100, 40, 20}},
        {"upper-right anchor, half height", {1.0f, 1.0f}, 1.0f, 0.5f, {60, 90, 40, 10}},
    };
    SpriteFrame* small = frameOf("small", 10, 10);
    SpriteFrame* wide = frameOf("wide", 40, 20);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Sprite* sprite = Sprite::createWithSpriteFrame(small);
        sprite->setPosition(100, 100);
        sprite->setAnchorPoint(c.anchor);
        sprite->setScaleX(c.scaleX);
        sprite->setScaleY(c.scaleY);
        sprite->setDisplayFrame(wide);
        EXPECT_EQ(sprite->getContentSize(), (Size{40, 20}));
        EXPECT_EQ(sprite->boundingBox(), c.box);
        EXPECT_TRUE(sprite->isFrameDisplayed(wide));
        EXPECT_FALSE(sprite->isFrameDisplayed(small));
    }
}

TEST_F(SpriteTest, SpritesFromFilesTexturesAndFramesAreCentredOnTheirImage) {
    writePng(package, "bg.png", 1024, 768);
    Sprite* fromFile = Sprite::create("bg.png");
    EXPECT_EQ(fromFile->getContentSize(), (Size{1024, 768}));
    EXPECT_EQ(fromFile->getAnchorPoint(), (Vec2{0.5f, 0.5f}));
    EXPECT_EQ(fromFile->getTexture(), TextureCache::instance().getTextureForKey("bg.png"));
    EXPECT_EQ(fromFile->getDisplayFrameName(), "bg.png");

    Sprite* cropped = Sprite::createWithTexture(fromFile->getTexture(), Rect{0, 0, 100, 50});
    EXPECT_EQ(cropped->getContentSize(), (Size{100, 50}));
    cropped->setTextureRect(Rect{10, 10, 30, 40});
    EXPECT_EQ(cropped->getContentSize(), (Size{30, 40}));
    EXPECT_EQ(cropped->displayFrame()->getRect(), (Rect{10, 10, 30, 40}));

    // Another frame with the same rectangle of the same texture counts as displayed.
    SpriteFrame* same = SpriteFrame::create("alias", fromFile->getTexture(), Rect{10, 10, 30, 40});
    EXPECT_TRUE(cropped->isFrameDisplayed(same));

    SpriteFrame* trimmed = SpriteFrame::create("trimmed", fromFile->getTexture(), Rect{0, 0, 20, 20}, false,
                                               Size{32, 32});
    Sprite* fromFrame = Sprite::createWithSpriteFrame(trimmed);
    EXPECT_EQ(fromFrame->getContentSize(), (Size{32, 32})) << "a trimmed frame keeps its untrimmed size";
    EXPECT_NE(fromFrame->describe().find("frame=trimmed"), std::string::npos);
}

TEST_F(SpriteTest, NullInputsLogAndLeaveASafeSprite) {
    Sprite* empty = Sprite::createWithSpriteFrame(nullptr);
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->getContentSize(), (Size{0, 0}));
    EXPECT_EQ(empty->getTexture(), nullptr);
    EXPECT_EQ(empty->getDisplayFrameName(), "");
    Sprite* noTexture = Sprite::createWithTexture(nullptr);
    ASSERT_NE(noTexture, nullptr);
    SpriteFrame* kept = frameOf("kept", 12, 12);
    noTexture->setDisplayFrame(kept);
    noTexture->setDisplayFrame(nullptr);
    EXPECT_EQ(noTexture->displayFrame(), kept);
    EXPECT_EQ(countLog("Sprite: no sprite frame given"), 1);
    EXPECT_EQ(countLog("Sprite: no texture given"), 1);
    EXPECT_EQ(countLog("Sprite: setDisplayFrame without a frame; the frame stays"), 1);
}

}  // namespace
}  // namespace gx::test
