#pragma once

#include <array>
#include <cstddef>
#include <initializer_list>

class AudioManager;
class BigWinManager;
class DoubleManager;
class FriendListManager;
class GameManager;
class GoldBonus;
class GoldManager;
class HelloWorld;
class KorobkaLoad;
class LevelManager;
class LinesManager;
class Loader;
class LoaderLayer;
class MagazinManager;
class MagazinManagerMedal;
class MainMenuLayer;
class OknoManager;
class ParseManager;
class ParseManagerPlus;
class PodshetWin;
class ReklamaManager;
class SlotsGame;
class StatusManager;

// The service locator: one pointer per resident or per-screen object, written by the object's creator
// (cr...; null clears the slot) and read at the point of use (return...). Nothing is owned here: the node
// tree owns the objects, and each registered object calls SM::forget(this) when it goes, so a slot never
// points at a destroyed object. The first use also creates the settings store.
class SM {
public:
    static SM* shared();
    // The instance once the game has made it, else null. Creates nothing: the first use of SM also loads
    // the settings store, which a call from outside the game must not bring about before the launch.
    static SM* sharedIfCreated() { return m_test; }
    // Forgets the instance, as at the start of a new process (tests). The settings store stays.
    static void purgeShared();
    // Clears every slot that still holds `object`; harmless when there is no instance or no such slot.
    static void forget(const void* object);

    void crH(HelloWorld* hello) { set(Slot::HelloWorld, hello); }
    HelloWorld* returnHello() const { return get<HelloWorld>(Slot::HelloWorld); }
    void crL(Loader* loader) { set(Slot::Loader, loader); }
    Loader* returnLoader() const { return get<Loader>(Slot::Loader); }
    void crPP(ParseManagerPlus* parsePlus);
    ParseManagerPlus* returnPrPlus() const { return get<ParseManagerPlus>(Slot::ParseManagerPlus); }
    void crParse(ParseManager* parse) { set(Slot::ParseManager, parse); }
    ParseManager* returnParse() const;
    // The slot that returnParse reads, without its log line: for readers outside the game (the desktop
    // host looks at it every frame), whose reads must not show up among the game's own lines.
    ParseManager* peekParse() const { return get<ParseManager>(Slot::ParseManager); }
    void crSt(StatusManager* status) { set(Slot::StatusManager, status); }
    StatusManager* returnStatus() const { return get<StatusManager>(Slot::StatusManager); }
    void crAudioM(AudioManager* audio) { set(Slot::AudioManager, audio); }
    AudioManager* returnAudio() const { return get<AudioManager>(Slot::AudioManager); }
    void crGold(GoldManager* gold) { set(Slot::GoldManager, gold); }
    GoldManager* returnGoldM() const { return get<GoldManager>(Slot::GoldManager); }
    void crLevel(LevelManager* level) { set(Slot::LevelManager, level); }
    LevelManager* returnLevelM() const { return get<LevelManager>(Slot::LevelManager); }
    void crMenu(MainMenuLayer* menu) { set(Slot::MainMenuLayer, menu); }
    MainMenuLayer* returnMenu() const { return get<MainMenuLayer>(Slot::MainMenuLayer); }
    void crFrM(FriendListManager* friends) { set(Slot::FriendListManager, friends); }
    FriendListManager* returnFrListM() const { return get<FriendListManager>(Slot::FriendListManager); }
    void crKor(KorobkaLoad* korobka) { set(Slot::KorobkaLoad, korobka); }
    KorobkaLoad* returnKorobka() const { return get<KorobkaLoad>(Slot::KorobkaLoad); }
    void crBW(BigWinManager* bigWin) { set(Slot::BigWinManager, bigWin); }
    BigWinManager* returnBigWin() const { return get<BigWinManager>(Slot::BigWinManager); }
    void crGM(GameManager* game) { set(Slot::GameManager, game); }
    GameManager* returnGM() const { return get<GameManager>(Slot::GameManager); }
    void crLine(LinesManager* lines) { set(Slot::LinesManager, lines); }
    LinesManager* returnLineM() const { return get<LinesManager>(Slot::LinesManager); }
    void crPodshet(PodshetWin* podshet) { set(Slot::PodshetWin, podshet); }
    PodshetWin* returnPodshet() const { return get<PodshetWin>(Slot::PodshetWin); }
    void crDouble(DoubleManager* doubleUp) { set(Slot::DoubleManager, doubleUp); }
    DoubleManager* returnDouble() const { return get<DoubleManager>(Slot::DoubleManager); }
    void crSlots(SlotsGame* slots) { set(Slot::SlotsGame, slots); }
    SlotsGame* returnSlots() const { return get<SlotsGame>(Slot::SlotsGame); }
    void crGoldBonus(GoldBonus* goldBonus) { set(Slot::GoldBonus, goldBonus); }
    GoldBonus* returnGoldBonus() const { return get<GoldBonus>(Slot::GoldBonus); }
    void crOkno(OknoManager* okno) { set(Slot::OknoManager, okno); }
    OknoManager* returnOkno() const { return get<OknoManager>(Slot::OknoManager); }
    void crLoadLayer(LoaderLayer* layer) { set(Slot::LoaderLayer, layer); }
    LoaderLayer* returnLoadLayer() const { return get<LoaderLayer>(Slot::LoaderLayer); }
    void crMagazin(MagazinManager* shop) { set(Slot::MagazinManager, shop); }
    MagazinManager* returnMagazin() const { return get<MagazinManager>(Slot::MagazinManager); }
    void crMagazinMedal(MagazinManagerMedal* shop) { set(Slot::MagazinManagerMedal, shop); }
    MagazinManagerMedal* returnMagazinMedal() const { return get<MagazinManagerMedal>(Slot::MagazinManagerMedal); }
    void crRek(ReklamaManager* promo) { set(Slot::ReklamaManager, promo); }
    ReklamaManager* returnReklama() const { return get<ReklamaManager>(Slot::ReklamaManager); }

    // A machine opens from the lobby: the bottom-panel and lobby slots are cleared.
    void Open_game();
    // A machine closes: its eight slots are cleared.
    void Exit_lobby();
    // Counts the call, clears the lobby, loader, audio, bottom-panel and big-win slots, removes the open
    // machine scene (its children, then the scene, each with clean-up) and clears the machine, parse,
    // root-layer and window slots.
    void reload_game();

    // Drops the textures and sprite frames nothing uses, empties the animation cache and shuts the audio
    // engine down (it starts afresh at its next use).
    void ReloadGameHello();

    // The window size in points, truncated to whole points.
    int returnWinSizeWidth() const;
    int returnWinSizeHeight() const;
    // The truncated height over 768: the scale of every sprite and label.
    float returnWinSize_o_size() const;
    // The truncated width over 1024.
    float returnWinSize_o_size_x() const;
    // The truncated width over the truncated height.
    float returnSootnoshenie() const;

    // Test-and-set: the old value of gameCentrFlag; the flag is set afterwards.
    bool getConnectGameCentr();

    bool gameCentrFlag = false;
    // The machine being opened (1 to 30), written by the lobby.
    int korobkaNumber = 0;
    // Free spins given to the machine being opened.
    int giftFreeSpins = 0;
    int reloadCount = 0;

private:
    enum class Slot : size_t {
        ParseManager,
        MainMenuLayer,
        HelloWorld,
        Loader,
        ParseManagerPlus,
        OknoManager,
        ReklamaManager,
        MagazinManager,
        MagazinManagerMedal,
        StatusManager,
        BigWinManager,
        KorobkaLoad,
        LevelManager,
        GoldManager,
        FriendListManager,
        GameManager,
        LinesManager,
        PodshetWin,
        DoubleManager,
        SlotsGame,
        LoaderLayer,
        AudioManager,
        GoldBonus,
        Count
    };

    SM() = default;
    void set(Slot slot, void* object) { slots_[static_cast<size_t>(slot)] = object; }
    template <typename T>
    T* get(Slot slot) const {
        return static_cast<T*>(slots_[static_cast<size_t>(slot)]);
    }
    void clear(std::initializer_list<Slot> slots);

    std::array<void*, static_cast<size_t>(Slot::Count)> slots_{};

    static SM* m_test;
};
