/*
 * Fills the texture, sprite frame and animation caches from small files written into a test
 * package, then checks lookups, replacement, removal and logging. A sheet description yields named
 * frames, the frames hold their texture, and sprites hold frames or textures; the sweeps for
 * unused entries follow these references. Sweeps therefore work from the outside in: a sheet's
 * image can go only after its frames have gone. The caches are shared instances, and several tests
 * count entries exactly, so they need caches that start empty.
 */
#include <string>

#include "support/PackageTest.h"
#include "engine/Animation.h"
#include "engine/AnimationCache.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"

namespace gx::test {
namespace {

// Shorthand for the two caches used most; the animation cache is fetched where it is needed.
class CachesTest : public PackageTest {
protected:
    TextureCache& textures = TextureCache::instance();
    SpriteFrameCache& frameCache = SpriteFrameCache::instance();
};

TEST_F(CachesTest, TextureSizeComesFromASheetOrThePngHeaderElseIsALoggedFallback) {
    writePng(package, "wide.png", 300, 120);
    package.write("broken.png", "not an image");
    // The file is 16 x 16 while its sheet says 1024 x 512. The sheet's size must win, so the two
    // are made to differ.
    writePng(package, "symbols.png", 16, 16);
    package.write("symbols.plist", sheetPlist(sheetFrame("bell", "{{0,0},{8,8}}", "{8,8}"),
                                              "<key>size</key><string>{1024,512}</string>"));
    // The size expected for a file, and the line it must log, or null when the lookup must stay
    // quiet.
    struct Case {
        const char* file;
        Size size;
        const char* logLine;
    };
    const Case cases[] = {
        {"symbols.png", {1024, 512}, nullptr},
        {"wide.png", {300, 120}, nullptr},
        {"missing.png", {64, 64}, "TextureCache: no image file 'missing.png'; using 64 x 64"},
        {"broken.png", {64, 64}, "TextureCache: 'broken.png' is not a readable PNG image; using 64 x 64"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        // Lines from the previous case would spoil the exact count below.
        logLines.clear();
        // A missing or unreadable image still gives a texture, with the fallback size, so callers
        // get an object rather than null.
        Texture2D* texture = textures.addImage(c.file);
        ASSERT_NE(texture, nullptr);
        EXPECT_EQ(texture->getContentSize(), c.size);
        EXPECT_EQ(texture->getFileName(), c.file);
        EXPECT_EQ(textures.addImage(c.file), texture) << "a second request is served from the cache";
        // Checked after the second request, so it also shows that the fallback is cached and not
        // reported twice.
        EXPECT_EQ(logLines.size(), c.logLine ? 1u : 0u);
        if (c.logLine) {
            EXPECT_EQ(countLog(c.logLine), 1);
        }
    }
}

TEST_F(CachesTest, SheetLoadsFramesInBothFormsWithItsTexture) {
    // The second way to describe a frame: four separate numbers in place of a rect string, with no
    // rotation and no original size given.
    const std::string xywh =
        "<key>chip.png</key><dict><key>x</key><integer>5</integer><key>y</key><integer>6</integer>"
        "<key>width</key><integer>30</integer><key>height</key><integer>31</integer></dict>";
    package.write("ui/reels.plist",
                  sheetPlist(sheetFrame("cherry.png", "{{2,4},{40,50}}", "{44,52}", true) + xywh,
                             "<key>textureFileName</key><string>reels-hd.png</string>"
                             "<key>size</key><string>{512,256}</string>"));
    frameCache.addSpriteFramesWithFile("ui/reels.plist");

    // The rect-string form keeps the trimmed size of 40 x 50 apart from the original 44 x 52 and
    // carries the rotation flag.
    SpriteFrame* cherry = frameCache.spriteFrameByName("cherry.png");
    ASSERT_NE(cherry, nullptr);
    EXPECT_EQ(cherry->getRect(), (Rect{2, 4, 40, 50}));
    EXPECT_TRUE(cherry->isRotated());
    EXPECT_EQ(cherry->getOriginalSize(), (Size{44, 52}));
    SpriteFrame* chip = frameCache.spriteFrameByName("chip.png");
    ASSERT_NE(chip, nullptr);
    EXPECT_EQ(chip->getRect(), (Rect{5, 6, 30, 31}));
    EXPECT_FALSE(chip->isRotated());
    // With no original size in the description, the frame's own width and height are used.
    EXPECT_EQ(chip->getOriginalSize(), (Size{30, 31}));

    // The image sits next to its description and takes the size the description gives.
    Texture2D* texture = textures.getTextureForKey("ui/reels-hd.png");
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(cherry->getTexture(), texture);
    EXPECT_EQ(texture->getContentSize(), (Size{512, 256}));
    // No image file was written in this test, yet nothing is logged: the size in the description
    // makes reading the image needless.
    EXPECT_TRUE(logLines.empty());
}

TEST_F(CachesTest, SheetTextureDefaultsToTheDescriptionNameOrTheOneGiven) {
    package.write("a.plist", sheetPlist(sheetFrame("a1", "{{0,0},{8,8}}", "{8,8}")));
    package.write("b.plist", sheetPlist(sheetFrame("b1", "{{0,0},{8,8}}", "{8,8}")));
    package.write("c.plist", sheetPlist(sheetFrame("c1", "{{0,0},{8,8}}", "{8,8}")));
    writePng(package, "a.png", 128, 32);
    writePng(package, "other.png", 16, 16);
    // Made directly, not through the texture cache, so that the third sheet can be checked for
    // using this very object.
    Texture2D* own = Texture2D::create("own", Size{10, 10});

    // With no texture named in the sheet or the call, the image name comes from the description:
    // a.plist gives a.png.
    frameCache.addSpriteFramesWithFile("a.plist");
    frameCache.addSpriteFramesWithFile("b.plist", "other.png");
    frameCache.addSpriteFramesWithFile("c.plist", own);

    EXPECT_EQ(frameCache.spriteFrameByName("a1")->getTexture()->getFileName(), "a.png");
    // This sheet states no size, so it is read from the PNG header.
    EXPECT_EQ(frameCache.spriteFrameByName("a1")->getTexture()->getContentSize(), (Size{128, 32}));
    EXPECT_EQ(frameCache.spriteFrameByName("b1")->getTexture()->getFileName(), "other.png");
    EXPECT_EQ(frameCache.spriteFrameByName("c1")->getTexture(), own);
}

TEST_F(CachesTest, BadSheetsAreLoggedAndLoadWhatTheyCan) {
    package.write("bad.plist", sheetPlist(sheetFrame("ok", "{{0,0},{8,8}}", "{8,8}") +
                                          sheetFrame("garbled", "{{0,0},{8}}", "{8,8}") +
                                          "<key>notadict</key><string>x</string>"));
    package.write("noframes.plist", "<plist version=\"1.0\"><dict><key>a</key><string>b</string></dict></plist>");
    // One frame is good, one has a size with a single number, and one is a string where a dict
    // belongs. A bad entry costs that entry, not the sheet.
    frameCache.addSpriteFramesWithFile("bad.plist");
    frameCache.addSpriteFramesWithFile("noframes.plist");
    frameCache.addSpriteFramesWithFile("absent.plist");

    EXPECT_NE(frameCache.spriteFrameByName("ok"), nullptr);
    EXPECT_EQ(countLog("SpriteSheet: 'bad.plist': cannot read the frame 'garbled'"), 1);
    EXPECT_EQ(countLog("SpriteSheet: 'bad.plist': cannot read the frame 'notadict'"), 1);
    // A sheet without frames and a sheet that does not exist are told apart in the log, and
    // neither stops the test.
    EXPECT_EQ(countLog("SpriteSheet: 'noframes.plist' has no frames dict"), 1);
    EXPECT_EQ(countLog("SpriteSheet: no sheet description 'absent.plist'"), 1);
}

TEST_F(CachesTest, RemoveUnusedTexturesKeepsWhatFramesAndLiveSpritesUse) {
    package.write("sheet.plist", sheetPlist(sheetFrame("gem", "{{0,0},{16,16}}", "{16,16}")));
    // No image files are written here; the textures get the fallback size, which does not matter
    // for a test about references.
    frameCache.addSpriteFramesWithFile("sheet.plist");
    Sprite* sprite = Sprite::create("button.png");
    scene->addChild(sprite);
    // Nothing keeps the returned texture, so the cache is its only lasting holder and the sweep
    // may drop it.
    textures.addImage("loose.png");
    frames(1);

    textures.removeUnusedTextures();
    EXPECT_NE(textures.getTextureForKey("sheet.png"), nullptr) << "used by a cached frame";
    EXPECT_NE(textures.getTextureForKey("button.png"), nullptr) << "used by a live sprite";
    EXPECT_EQ(textures.getTextureForKey("loose.png"), nullptr);

    // Without its frames the sheet's image is free on the next sweep.
    frameCache.removeSpriteFramesFromFile("sheet.plist");
    EXPECT_EQ(frameCache.spriteFrameByName("gem"), nullptr);
    // Removing the frames does not touch the image; it stays cached until a sweep runs.
    EXPECT_NE(textures.getTextureForKey("sheet.png"), nullptr);
    textures.removeUnusedTextures();
    EXPECT_EQ(textures.getTextureForKey("sheet.png"), nullptr);

    sprite->removeFromParent();
    // The frame between the removal and the sweep lets the sprite go, so that button.png is no
    // longer in use.
    frames(1);
    textures.removeUnusedTextures();
    EXPECT_EQ(textures.getTextureCount(), 0u);
}

TEST_F(CachesTest, DuplicateFrameNameReplacesAndRemovingASheetSparesItsReplacements) {
    package.write("first.plist", sheetPlist(sheetFrame("shared", "{{0,0},{8,8}}", "{8,8}") +
                                            sheetFrame("onlyfirst", "{{8,0},{8,8}}", "{8,8}")));
    package.write("second.plist", sheetPlist(sheetFrame("shared", "{{0,0},{20,10}}", "{20,10}")));
    frameCache.addSpriteFramesWithFile("first.plist");
    frameCache.addSpriteFramesWithFile("second.plist");

    // The sheet loaded last wins. The size of 20 x 10 instead of 8 x 8 shows whose frame is
    // stored.
    EXPECT_EQ(frameCache.spriteFrameByName("shared")->getOriginalSize(), (Size{20, 10}));
    EXPECT_EQ(frameCache.spriteFrameByName("shared")->getTexture()->getFileName(), "second.png");

    // Both sheets list "shared", but the entry now belongs to the second one. Removing by name
    // alone would take it away as well.
    frameCache.removeSpriteFramesFromFile("first.plist");
    EXPECT_EQ(frameCache.spriteFrameByName("onlyfirst"), nullptr);
    ASSERT_NE(frameCache.spriteFrameByName("shared"), nullptr) << "the second sheet's frame stays";

    // The frame's own name and the name it is stored under may differ; lookup goes by the latter,
    // and storing replaces what was there.
    SpriteFrame* coded = SpriteFrame::create("coded", nullptr, Rect{0, 0, 3, 3});
    frameCache.addSpriteFrame(coded, "shared");
    EXPECT_EQ(frameCache.spriteFrameByName("shared"), coded);
}

TEST_F(CachesTest, FrameRemovalByTextureByNameAndWhenUnused) {
    // Two textures with two frames each, so that every way of removing can be seen to leave the
    // other frames alone.
    Texture2D* a = textures.addImage("a.png", Size{32, 32});
    Texture2D* b = textures.addImage("b.png", Size{32, 32});
    frameCache.addSpriteFrame(SpriteFrame::create("a1", a, Rect{0, 0, 8, 8}), "a1");
    frameCache.addSpriteFrame(SpriteFrame::create("a2", a, Rect{8, 0, 8, 8}), "a2");
    frameCache.addSpriteFrame(SpriteFrame::create("b1", b, Rect{0, 0, 8, 8}), "b1");
    frameCache.addSpriteFrame(SpriteFrame::create("b2", b, Rect{8, 0, 8, 8}), "b2");
    Sprite* sprite = Sprite::createWithSpriteFrameName("b1");
    scene->addChild(sprite);
    frames(1);
    // Drops what the set-up may have logged, since the test ends by requiring an empty log.
    logLines.clear();

    frameCache.removeSpriteFramesFromTexture(a);
    EXPECT_FALSE(frameCache.hasSpriteFrame("a1"));
    EXPECT_FALSE(frameCache.hasSpriteFrame("a2"));
    // Takes out b2 alone, although b1 shares its texture.
    frameCache.removeSpriteFrameByName("b2");
    EXPECT_FALSE(frameCache.hasSpriteFrame("b2"));
    // Added after the other removals and shown by no sprite, which makes it the one frame for the
    // sweep to take.
    frameCache.addSpriteFrame(SpriteFrame::create("b3", b, Rect{0, 8, 8, 8}), "b3");
    frames(1);
    frameCache.removeUnusedSpriteFrames();
    EXPECT_TRUE(frameCache.hasSpriteFrame("b1")) << "shown by a sprite";
    EXPECT_FALSE(frameCache.hasSpriteFrame("b3"));
    EXPECT_EQ(sprite->getDisplayFrameName(), "b1");
    // Asking with hasSpriteFrame is silent for absent names, unlike spriteFrameByName, which logs
    // them.
    EXPECT_TRUE(logLines.empty());
}

TEST_F(CachesTest, MissingNamesGiveNullWithOneLogLinePerName) {
    frameCache.addSpriteFrame(SpriteFrame::create("Coin.png", nullptr, Rect{0, 0, 4, 4}), "Coin.png");
    frames(1);
    // Repeated lookups are the point: three misses for a name must give one log line, so code that
    // asks on each frame does not flood the log.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(frameCache.spriteFrameByName("coin.png"), nullptr) << "names are case-sensitive";
        EXPECT_EQ(AnimationCache::instance().animationByName("spin"), nullptr);
    }
    EXPECT_NE(frameCache.spriteFrameByName("Coin.png"), nullptr);
    // The exact list also shows that the successful lookup logged nothing.
    EXPECT_EQ(logLines, (std::vector<std::string>{"SpriteFrameCache: no frame named 'coin.png'",
                                                  "AnimationCache: no animation named 'spin'"}));
}

TEST_F(CachesTest, AnimationCacheStoresRebuildsWithAnotherDelayAndEmpties) {
    AnimationCache& animations = AnimationCache::instance();
    SpriteFrame* one = SpriteFrame::create("one", nullptr, Rect{0, 0, 4, 4});
    SpriteFrame* two = SpriteFrame::create("two", nullptr, Rect{4, 0, 4, 4});
    Animation* original = Animation::create({one, two}, 0.1f, 3);
    // Set to a value other than the default-looking one, along with 3 loops, so that a rebuild
    // that forgot either would be noticed.
    original->setRestoreOriginalFrame(true);
    animations.addAnimation(original, "blink");

    // Builds a new animation instead of changing the cached one, since others may be playing it at
    // its own pace.
    Animation* slower = animations.animationWithDelay("blink", 0.25f);
    ASSERT_NE(slower, nullptr);
    EXPECT_NE(slower, original);
    ASSERT_EQ(slower->getFrames().size(), 2u);
    // The frames are shared, not copied: the rebuilt animation points to the same objects.
    EXPECT_EQ(slower->getFrames()[1].get(), two);
    EXPECT_FLOAT_EQ(slower->getDelayPerUnit(), 0.25f);
    EXPECT_EQ(slower->getLoops(), 3u);
    EXPECT_TRUE(slower->getRestoreOriginalFrame());
    EXPECT_FLOAT_EQ(original->getDelayPerUnit(), 0.1f) << "the cached one is unchanged";
    // An unknown name gives null, so the result needs a check before use.
    EXPECT_EQ(animations.animationWithDelay("nothing", 0.25f), nullptr);

    animations.removeAnimationByName("blink");
    EXPECT_EQ(animations.animationByName("blink"), nullptr);
    // One animation may be stored under two names; emptying the cache has to clear both.
    animations.addAnimation(original, "a");
    animations.addAnimation(original, "b");
    animations.removeAllAnimations();
    EXPECT_EQ(animations.animationByName("a"), nullptr);
    EXPECT_EQ(animations.animationByName("b"), nullptr);
}

TEST_F(CachesTest, DumpListsEveryTextureAndATotal) {
    textures.addImage("big.png", Size{256, 128});
    Sprite* sprite = Sprite::createWithTexture(textures.addImage("small.png", Size{32, 32}));
    scene->addChild(sprite);
    // The reference counts printed below are taken after a frame has run, once the set-up is over.
    frames(1);
    logLines.clear();
    textures.dumpCachedTextureInfo();
    // A count of 1 is the cache alone, and 2 is the cache plus the sprite. The total uses four
    // bytes per pixel: 256 x 128 x 4 is 128 KB and 32 x 32 x 4 is 4 KB, together 132 KB.
    EXPECT_EQ(logLines, (std::vector<std::string>{"\"big.png\" 256 x 128 rc=1", "\"small.png\" 32 x 32 rc=2",
                                                  "TextureCache: 2 textures, 132.0 KB"}));
}

TEST_F(CachesTest, ResetEmptiesEveryCache) {
    textures.addImage("t.png", Size{8, 8});
    frameCache.addSpriteFrame(SpriteFrame::create("f", nullptr, Rect{0, 0, 1, 1}), "f");
    AnimationCache::instance().addAnimation(Animation::create(), "a");
    // Uses up the single report for this name, so that a later line can only come from a cleared
    // list of reported names.
    frameCache.spriteFrameByName("gone");
    Director::instance().reset();
    // Without this the line from before the reset would be counted too, and the last check could
    // not tell the two lookups apart.
    logLines.clear();

    EXPECT_EQ(textures.getTextureCount(), 0u);
    EXPECT_FALSE(frameCache.hasSpriteFrame("f"));
    EXPECT_EQ(AnimationCache::instance().animationByName("a"), nullptr);
    frameCache.spriteFrameByName("gone");
    EXPECT_EQ(countLog("SpriteFrameCache: no frame named 'gone'"), 1) << "a fresh engine reports it again";
}

}  // namespace
}  // namespace gx::test
