/*
 * Exercises SM, the shared registry through which the shell's objects find one another, together
 * with the screen metrics it derives from the view. A table of put and read functions lets one
 * loop treat each slot alike: it fills all of them, runs a group clear and compares what is left.
 * The other tests use real nodes to show what reloading removes, how a destroyed object gives up
 * its slot, and what first use and ReloadGameHello do to the settings, caches and audio.
 */
#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "support/ShellTest.h"
#include "engine/AnimationCache.h"
#include "engine/AudioEngine.h"
#include "engine/DelayTime.h"
#include "engine/Director.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"
#include "machine/KorobkaLoad.h"
#include "shell/ParseManagerPlus.h"
#include "shell/SM.h"
#include "shell/ScreenMetrics.h"
#include "shell/UserSettings.h"

namespace shell::test {
namespace {

// One slot seen through its registering and returning calls.
struct SlotAccess {
    const char* name;
    std::function<void(SM&, void*)> put;
    std::function<void*(SM&)> read;
};

// The cast back from void* is sound only for a pointer to exactly that type, or for one that is
// compared and not looked through. It doesn't need the class definition, so declared types are
// enough.
#define SLOT(NAME, TYPE, CR, RETURN)                                                  \
    SlotAccess {                                                                      \
        NAME, [](SM& sm, void* p) { sm.CR(static_cast<TYPE*>(p)); },                  \
            [](SM& sm) -> void* { return sm.RETURN(); }                               \
    }

// A slot added to SM is covered only once it has a row here; the loops know of no others.
const std::vector<SlotAccess>& allSlots() {
    static const std::vector<SlotAccess> slots = {
        SLOT("HelloWorld", HelloWorld, crH, returnHello),
        SLOT("Loader", Loader, crL, returnLoader),
        SLOT("ParseManagerPlus", ParseManagerPlus, crPP, returnPrPlus),
        SLOT("ParseManager", ParseManager, crParse, returnParse),
        SLOT("StatusManager", StatusManager, crSt, returnStatus),
        SLOT("AudioManager", AudioManager, crAudioM, returnAudio),
        SLOT("GoldManager", GoldManager, crGold, returnGoldM),
        SLOT("LevelManager", LevelManager, crLevel, returnLevelM),
        SLOT("MainMenuLayer", MainMenuLayer, crMenu, returnMenu),
        SLOT("FriendListManager", FriendListManager, crFrM, returnFrListM),
        SLOT("KorobkaLoad", KorobkaLoad, crKor, returnKorobka),
        SLOT("BigWinManager", BigWinManager, crBW, returnBigWin),
        SLOT("GameManager", GameManager, crGM, returnGM),
        SLOT("LinesManager", LinesManager, crLine, returnLineM),
        SLOT("PodshetWin", PodshetWin, crPodshet, returnPodshet),
        SLOT("DoubleManager", DoubleManager, crDouble, returnDouble),
        SLOT("SlotsGame", SlotsGame, crSlots, returnSlots),
        SLOT("GoldBonus", GoldBonus, crGoldBonus, returnGoldBonus),
        SLOT("OknoManager", OknoManager, crOkno, returnOkno),
        SLOT("LoaderLayer", LoaderLayer, crLoadLayer, returnLoadLayer),
        SLOT("MagazinManager", MagazinManager, crMagazin, returnMagazin),
        SLOT("MagazinManagerMedal", MagazinManagerMedal, crMagazinMedal, returnMagazinMedal),
        SLOT("ReklamaManager", ReklamaManager, crRek, returnReklama),
    };
    return slots;
}

#undef SLOT

using SMTest = ShellTest;

TEST_F(SMTest, WindowMetricsTruncateTheSizeBeforeDividing) {
    struct Case {
        gx::Size size;
        int width;
        int height;
        float scale;
        float scaleX;
        float proportion;
    };
    // The fraction goes before any division: 1279.6 by 719.9 counts as 1279 by 719. The scale is
    // then 719 / 768, the horizontal scale 1279 / 1024 and the proportion 1279 / 719.
    const Case cases[] = {
        {{1024.0f, 768.0f}, 1024, 768, 1.0f, 1.0f, 1024.0f / 768.0f},
        {{1280.0f, 720.0f}, 1280, 720, 0.9375f, 1.25f, 1280.0f / 720.0f},
        {{1279.6f, 719.9f}, 1279, 719, 719.0f / 768.0f, 1279.0f / 1024.0f, 1279.0f / 719.0f},
    };
    SM* sm = SM::shared();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.size.width) + " x " + std::to_string(c.size.height));
        // The view changes while the same SM object stays, so the metrics have to follow the
        // current view and can't be kept from first use.
        gx::Director::instance().setView(c.size);
        EXPECT_EQ(sm->returnWinSizeWidth(), c.width);
        EXPECT_EQ(sm->returnWinSizeHeight(), c.height);
        EXPECT_FLOAT_EQ(sm->returnWinSize_o_size(), c.scale);
        EXPECT_FLOAT_EQ(sm->returnWinSize_o_size_x(), c.scaleX);
        EXPECT_FLOAT_EQ(sm->returnSootnoshenie(), c.proportion);
        // The free function must agree with SM, handing out the truncated sizes as floats.
        const ScreenMetrics m = screenMetrics();
        EXPECT_EQ(m.w, static_cast<float>(c.width));
        EXPECT_EQ(m.h, static_cast<float>(c.height));
        EXPECT_FLOAT_EQ(m.s, c.scale);
        EXPECT_FLOAT_EQ(m.sx, c.scaleX);
    }
}

TEST_F(SMTest, EachCallPairHasItsOwnSlotAndGroupClearsEmptyExactlyTheirSlots) {
    struct Case {
        const char* what;
        std::function<void(SM&)> clear;
        std::vector<std::string> cleared;
    };
    const Case cases[] = {
        {"Open_game", [](SM& sm) { sm.Open_game(); }, {"FriendListManager", "MainMenuLayer"}},
        {"Exit_lobby", [](SM& sm) { sm.Exit_lobby(); },
         {"BigWinManager", "KorobkaLoad", "GameManager", "PodshetWin", "SlotsGame", "DoubleManager", "LinesManager",
          "GoldBonus"}},
        {"reload_game", [](SM& sm) { sm.reload_game(); },
         {"MainMenuLayer", "Loader", "AudioManager", "FriendListManager", "BigWinManager", "KorobkaLoad", "GoldBonus",
          "GameManager", "PodshetWin", "SlotsGame", "DoubleManager", "LinesManager", "ParseManager",
          "ParseManagerPlus", "HelloWorld", "OknoManager"}},
    };
    SM& sm = *SM::shared();
    const std::vector<SlotAccess>& slots = allSlots();
    // Stand-ins with distinct addresses: SM looks through none of its pointers but the machine scene's, which
    // reload_game removes, so that slot holds a real one.
    std::vector<char> standIns(slots.size());
    // The reference held here keeps the scene alive after reload_game has removed it and until the
    // loops are done.
    gx::RefPtr<KorobkaLoad> machine = KorobkaLoad::create(1, 0);
    std::vector<void*> objects;
    for (size_t k = 0; k < slots.size(); ++k) {
        const bool isMachine = std::string_view(slots[k].name) == "KorobkaLoad";
        // The pointer is converted from KorobkaLoad* itself, which is the type the slot's cast
        // turns it back into.
        objects.push_back(isMachine ? static_cast<void*>(machine.get()) : &standIns[k]);
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts by filling the slots again, since the case before has emptied some.
        for (size_t k = 0; k < slots.size(); ++k) slots[k].put(sm, objects[k]);
        // Reading starts only after each slot has been filled. If two call pairs shared one slot,
        // the first of them would now return the second's object.
        for (size_t k = 0; k < slots.size(); ++k) ASSERT_EQ(slots[k].read(sm), objects[k]) << slots[k].name;

        c.clear(sm);

        for (size_t k = 0; k < slots.size(); ++k) {
            // Slots outside the list must still hold their object, so clearing too much fails just
            // as clearing too little does.
            const bool cleared = std::count(c.cleared.begin(), c.cleared.end(), slots[k].name) > 0;
            EXPECT_EQ(slots[k].read(sm), cleared ? nullptr : objects[k]) << slots[k].name;
        }
    }
    // Of the three clears only reload_game, run once, raises the counter.
    EXPECT_EQ(sm.reloadCount, 1);
}

TEST_F(SMTest, ReloadGameRemovesTheOpenMachineSceneWithItsChildren) {
    SM* sm = SM::shared();
    // The test holds its own references to the scene and its child, so both can still be
    // questioned after the reload has taken them apart.
    gx::RefPtr<KorobkaLoad> machine = KorobkaLoad::create(3, 0);
    gx::RefPtr<gx::Node> reels = gx::Node::create();
    scene->addChild(machine.get());
    machine->addChild(reels.get());
    // Ten seconds is far longer than the frames run here, so the action can't end by itself and
    // its absence later is due to the removal.
    reels->runAction(gx::DelayTime::create(10.0));
    sm->crKor(machine.get());
    frames(1);
    ASSERT_EQ(reels->numberOfRunningActions(), 1u);

    sm->reload_game();

    EXPECT_EQ(sm->returnKorobka(), nullptr);
    EXPECT_EQ(machine->getParent(), nullptr);
    EXPECT_FALSE(machine->isRunning());
    EXPECT_EQ(machine->getChildrenCount(), 0u);
    EXPECT_EQ(reels->getParent(), nullptr);
    EXPECT_EQ(reels->numberOfRunningActions(), 0u) << "removed with clean-up";
    frames(1);
    // The slot is empty by now, so this call has no scene to remove, yet it still counts as a
    // reload.
    sm->reload_game();
    EXPECT_EQ(sm->reloadCount, 2) << "a reload without an open machine removes nothing";
}

TEST_F(SMTest, ADestroyedObjectLeavesNoPointerBehind) {
    SM* sm = SM::shared();
    ParseManagerPlus* first = ParseManagerPlus::create();
    scene->addChild(first);
    sm->crPP(first);
    ASSERT_EQ(countLog("parse plus zapis"), 1);

    // The scene's hold ends here and the object is gone after the next frame, so first must not be
    // used below; only the slot is asked.
    first->removeFromParent();
    frames(1);
    EXPECT_EQ(sm->returnPrPlus(), nullptr);

    ParseManagerPlus* replaced = ParseManagerPlus::create();
    ParseManagerPlus* current = ParseManagerPlus::create();
    scene->addChild(replaced);
    scene->addChild(current);
    // The second registration overwrites the first while both objects live. The older one then
    // dies, and clearing without comparing would wipe out the newer one's entry.
    sm->crPP(replaced);
    sm->crPP(current);
    replaced->removeFromParent();
    frames(1);
    EXPECT_EQ(sm->returnPrPlus(), current) << "an object only clears a slot that still holds it";
}

TEST_F(SMTest, FirstUseCreatesTheSettingsStore) {
    SM::shared();
    EXPECT_EQ(countLog("Settings file not found"), 1);
    EXPECT_TRUE(std::filesystem::exists(settingsPath()));
    EXPECT_EQ(UserSettings::shared()->getStringForKey("reload_game"), "0");
    // The value can be read from the store in memory but is not in the file yet: setting a key and
    // writing the file are separate steps.
    EXPECT_EQ(fileEntries().count("reload_game"), 0u) << "stored without a flush";
    // The call changes what it reports: the first answer is false and the next one true, so the
    // order of these two lines matters.
    EXPECT_FALSE(SM::shared()->getConnectGameCentr());
    EXPECT_TRUE(SM::shared()->getConnectGameCentr());
}

TEST_F(SMTest, ReloadGameHelloDropsWhatNothingUsesAndEndsTheAudio) {
    gx::TextureCache& textures = gx::TextureCache::instance();
    gx::SpriteFrameCache& frameCache = gx::SpriteFrameCache::instance();
    gx::RefPtr<gx::Texture2D> held = textures.addImage("held.png");
    // The returned texture is not kept, which leaves the cache as its only holder; the reference
    // above keeps the other one in use.
    textures.addImage("loose.png");
    gx::RefPtr<gx::SpriteFrame> shown = gx::SpriteFrame::create("shown", held.get(), gx::Rect(0, 0, 8, 8));
    frameCache.addSpriteFrame(shown.get(), "shown");
    // Built on the texture that stays, so this frame has to go because nobody holds the frame
    // itself, not because its image was dropped.
    frameCache.addSpriteFrame(gx::SpriteFrame::create("idle", held.get(), gx::Rect(0, 0, 8, 8)), "idle");
    gx::AnimationCache::instance().addAnimation(gx::Animation::create(), "Box_win");
    gx::AudioEngine::instance().playBackgroundMusic("lobby.mp3", true);
    frames(1);

    SM::shared()->ReloadGameHello();

    EXPECT_NE(textures.getTextureForKey("held.png"), nullptr);
    EXPECT_EQ(textures.getTextureForKey("loose.png"), nullptr);
    EXPECT_TRUE(frameCache.hasSpriteFrame("shown"));
    EXPECT_FALSE(frameCache.hasSpriteFrame("idle"));
    EXPECT_EQ(gx::AnimationCache::instance().animationByName("Box_win"), nullptr);
    // Ending must be the last thing asked of the audio, after the music started above; a later
    // call would show up here instead.
    EXPECT_EQ(gx::AudioEngine::instance().recorded().back(), "end");
    EXPECT_FALSE(gx::AudioEngine::instance().isBackgroundMusicPlaying());
}

}  // namespace
}  // namespace shell::test
