/*
 * Keeps one untyped pointer per registered object and clears them in groups as screens open, close
 * or reload. The instance is made on the first call to shared(), while forget() never makes one.
 * The window measures below are computed afresh on each call from the director's current size.
 */
#include "shell/SM.h"

#include "engine/AnimationCache.h"
#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"
#include "machine/KorobkaLoad.h"
#include "shell/UserSettings.h"

SM* SM::m_test = nullptr;

namespace {

constexpr float kDesignHeight = 768.0f;
constexpr float kDesignWidth = 1024.0f;

}  // namespace

SM* SM::shared() {
    if (!m_test) {
        m_test = new SM();
        // Runs once per instance, so the key is reset at the first use and again after
        // purgeShared().
        UserSettings::shared()->setIntegerForKey("reload_game", 0);
    }
    return m_test;
}

void SM::purgeShared() {
    delete m_test;
    m_test = nullptr;
}

// The address must equal the one stored through the cr... call. The loop doesn't stop at a match,
// so an object held in two slots leaves both.
void SM::forget(const void* object) {
    if (!m_test || !object) return;
    for (void*& slot : m_test->slots_) {
        if (slot == object) slot = nullptr;
    }
}

void SM::crPP(ParseManagerPlus* parsePlus) {
    gx::log("parse plus zapis");
    set(Slot::ParseManagerPlus, parsePlus);
}

ParseManager* SM::returnParse() const {
    gx::log("parse return");
    return get<ParseManager>(Slot::ParseManager);
}

void SM::clear(std::initializer_list<Slot> slots) {
    for (Slot slot : slots) set(slot, nullptr);
}

void SM::Open_game() { clear({Slot::FriendListManager, Slot::MainMenuLayer}); }

void SM::Exit_lobby() {
    clear({Slot::BigWinManager, Slot::KorobkaLoad, Slot::GameManager, Slot::PodshetWin, Slot::SlotsGame,
           Slot::DoubleManager, Slot::LinesManager, Slot::GoldBonus});
}

// The scene must be removed before its own slot is cleared, because that slot is where it is
// found. The machine's other slots still answer during the clean-up, while the lobby, loader and
// audio slots are already null.
void SM::reload_game() {
    ++reloadCount;
    clear({Slot::MainMenuLayer, Slot::Loader, Slot::AudioManager, Slot::FriendListManager, Slot::BigWinManager});
    if (KorobkaLoad* korobka = returnKorobka()) {
        korobka->removeAllChildrenWithCleanup(true);
        korobka->removeFromParentAndCleanup(true);
    }
    clear({Slot::KorobkaLoad, Slot::GoldBonus, Slot::GameManager, Slot::PodshetWin, Slot::SlotsGame,
           Slot::DoubleManager, Slot::LinesManager, Slot::ParseManager, Slot::ParseManagerPlus, Slot::HelloWorld,
           Slot::OknoManager});
}

void SM::ReloadGameHello() {
    gx::TextureCache::instance().removeUnusedTextures();
    gx::SpriteFrameCache::instance().removeUnusedSpriteFrames();
    gx::AnimationCache::instance().removeAllAnimations();
    gx::AudioEngine::instance().end();
}

int SM::returnWinSizeWidth() const { return static_cast<int>(gx::Director::instance().getWinSize().width); }

int SM::returnWinSizeHeight() const { return static_cast<int>(gx::Director::instance().getWinSize().height); }

// A height of 1536 gives 2.0.
float SM::returnWinSize_o_size() const { return static_cast<float>(returnWinSizeHeight()) / kDesignHeight; }

float SM::returnWinSize_o_size_x() const { return static_cast<float>(returnWinSizeWidth()) / kDesignWidth; }

// A 1024 by 768 window gives about 1.33. Before the view has a height the result is 0, so callers
// must not divide by it.
float SM::returnSootnoshenie() const {
    const int height = returnWinSizeHeight();
    if (height <= 0) {
        gx::log("SM: window proportions asked before the view has a size");
        return 0.0f;
    }
    return static_cast<float>(returnWinSizeWidth()) / static_cast<float>(height);
}

bool SM::getConnectGameCentr() {
    const bool old = gameCentrFlag;
    gameCentrFlag = true;
    return old;
}
