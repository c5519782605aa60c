#pragma once

// The factory values that a first run (or a missing or unreadable settings file) writes into the settings
// store: the application switches, the global configuration, the thirty machines and the player's starting
// values. The data stays exactly as the game shipped it, odd values included.
class StartSettingsGame {
public:
    // The application switches; a rewrite of the defaults by the root layer leaves "appodeal" out.
    static void setApplicationSwitches(bool withAppodeal = true);
    // The global configuration, a flush, then setStartSettingsBox().
    static void setFirstSettingAll();
    // The seventeen keys of machines 1 to 30, machine after machine, then a flush.
    static void setStartSettingsBox();
    // The player values, with the values an earlier version kept in the engine's user-default store
    // imported, and the scripted-start spin numbers drawn; then a flush.
    static void setFirstSettingUSER();

    // Completes a first run that was cut short (a kill or a full disk between its flushes): every first-run
    // key that the store lacks gets the value a first run would give it now, keys present stay as they are.
    // When any of the four scripted-start spin numbers is missing, a fresh set is drawn and only the missing
    // ones are taken from it. Logs and flushes when it wrote anything.
    static void completeFirstSettings();
};
