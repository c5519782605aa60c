#pragma once

// The factory values that a first run (or a missing or unreadable settings file) writes into the settings
// store: the global configuration, the thirty machines and the player's starting values. The data stays
// exactly as the game shipped it, odd values included.
class StartSettingsGame {
public:
    // The global configuration, a flush, then setStartSettingsBox().
    static void setFirstSettingAll();
    // The seventeen keys of machines 1 to 30, machine after machine, then a flush.
    static void setStartSettingsBox();
    // The player values, with the values an earlier version kept in the engine's user-default store
    // imported, and the scripted-start spin numbers drawn; then a flush.
    static void setFirstSettingUSER();
};
