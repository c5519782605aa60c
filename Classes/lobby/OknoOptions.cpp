/*
 * Builds the options window and two notices, and carries out what their buttons ask. The four
 * switch handlers all run through flipOptionSwitch, which reads the present state, has flipSwitch
 * work out the outcome, stores it, changes the button's pictures and then stops or starts sound.
 * The link buttons close the window first and then pass an address to ParseManager. The audio and
 * parse managers are fetched from SM at the moment of use and checked for null, so without them
 * the window still works but the matching step is skipped.
 */
#include "lobby/OknoManager.h"
#include "lobby/WindowPieces.h"
#include "rules/OptionsWindow.h"
#include "shell/AudioManager.h"
#include "shell/ParseManager.h"
#include "shell/ParseManagerPlus.h"
#include "shell/SM.h"
#include "shell/UserSettings.h"

// The options window and the notices.

namespace {

constexpr const char* kSettingsSound = "Menu_btn_settings.wav";
constexpr const char* kLobbyMelody = "Lobby_melody.mp3";

}  // namespace

// ---------------------------------------------------------------------------------------------------------
// The options window

void OknoManager::createSettings() {
    openKind(WindowKind::Settings);
    AudioManager::play(kSettingsSound);
    addText(this, "OPTIONS", fb(0.5f, 0.92f), 1.0f / 1.5f, 52);
    switchSounds = addSwitch(OptionSwitch::Sounds);
    switchVoice = addSwitch(OptionSwitch::Voice);
    switchMusic = addSwitch(OptionSwitch::Music);
    switchNotifications = addSwitch(OptionSwitch::Notifications);
    // These three labels take their place from the finished buttons, so the switches have to be
    // added first. Each label hangs by its top edge one full button height above the button's
    // position.
    for (OptionSwitch which : {OptionSwitch::Sounds, OptionSwitch::Voice, OptionSwitch::Music}) {
        const gx::MenuItemImage* item = switchItem(which);
        addText(this, optionSwitch(which).label,
                {item->getPositionX(), item->getPositionY() + item->boundingBox().size.height}, 1.0f / 1.5f, 51,
                {0.5f, 1.0f});
    }
    // The notifications and rating rows read across instead: the text starts at a tenth of the
    // width and shares its button's height.
    addText(this, optionSwitch(OptionSwitch::Notifications).label, {fb(0.1f, 0.0f).x, switchNotifications->getPositionY()},
            1.0f / 1.5f, 51, {0.0f, 0.5f});
    const gx::MenuItemImage* rate = addButton(this, "settings_RateBT_Normal.png", "settings_RateBT_Active.png",
                                              fb(0.8f, 0.38f), 52, guarded(&OknoManager::settingRate), "settingRate");
    addText(this, "Rate the game", {fb(0.1f, 0.0f).x, rate->getPositionY()}, 1.0f / 1.5f, 52, {0.0f, 0.5f});
    for (float y : {0.71f, 0.57f, 0.31f}) addPicture(this, "GIFT_Yellow_razdel.png", fb(0.5f, y), 1.0f, 52);
    addText(this, versionText(ParseManagerPlus::getVersionApp()), fb(0.91f, 0.08f), 1.0f / 1.8f, 52, {1.0f, 0.5f});
    // The three page buttons use one picture for both states, so a press does not change their
    // look. Those at 0.09 are anchored by the left edge and the one at 0.91 by the right, which
    // keeps the margins equal whatever the picture widths.
    addButton(this, "settings_Rewards.png", "settings_Rewards.png", fb(0.09f, 0.15f), 52,
              guarded(&OknoManager::settingURLConditionsForReceivingRewards), "settingURLConditionsForReceivingRewards",
              kWindowButtonPriority, {0.0f, 0.5f});
    addButton(this, "settings_privacy.png", "settings_privacy.png", fb(0.09f, 0.08f), 52,
              guarded(&OknoManager::settingURLConfidentialyPolicy), "settingURLConfidentialyPolicy", kWindowButtonPriority,
              {0.0f, 0.5f});
    addButton(this, "settings_Terms.png", "settings_Terms.png", fb(0.91f, 0.15f), 52, guarded(&OknoManager::settingURLTermsOfUse),
              "settingURLTermsOfUse", kWindowButtonPriority, {1.0f, 0.5f});
}

// Both tables are indexed by the enum's numeric value, so their order has to follow OptionSwitch;
// a new or moved switch needs its entry at the same place in each. The pictures are chosen from
// the state at the time of building, and later changes come from flipOptionSwitch.
gx::MenuItemImage* OknoManager::addSwitch(OptionSwitch which) {
    static constexpr Handler kHandlers[] = {&OknoManager::settingSounds, &OknoManager::settingVoice,
                                            &OknoManager::settingMusic, &OknoManager::settingNotifications};
    static constexpr const char* kNames[] = {"settingSounds", "settingVoice", "settingMusic", "settingNotifications"};
    const auto index = static_cast<size_t>(which);
    const OptionSwitchRow& row = optionSwitch(which);
    const SwitchImages images = switchImages(switchIsOn(which));
    return addButton(this, images.normal, images.pressed, fb(row.fx, row.fy), 52, guarded(kHandlers[index]),
                     kNames[index]);
}

// Notifications leaves the switch and reaches the last return, which gives every path a value.
gx::MenuItemImage* OknoManager::switchItem(OptionSwitch which) const {
    switch (which) {
        case OptionSwitch::Sounds:
            return switchSounds;
        case OptionSwitch::Voice:
            return switchVoice;
        case OptionSwitch::Music:
            return switchMusic;
        case OptionSwitch::Notifications:
            break;
    }
    return switchNotifications;
}

// The audio manager's live state wins for sounds, voice and music. Notifications, or any switch
// while there is no audio manager, is read from the saved settings under the row's key.
bool OknoManager::switchIsOn(OptionSwitch which) const {
    const AudioManager* audio = SM::shared()->returnAudio();
    if (audio && which == OptionSwitch::Sounds) return audio->isSoundOn();
    if (audio && which == OptionSwitch::Voice) return audio->isVoiceOn();
    if (audio && which == OptionSwitch::Music) return audio->isMusicOn();
    return UserSettings::shared()->getBoolForKey(optionSwitch(which).key);
}

// The setting is saved and flushed before the audio manager is looked up, so the choice is kept
// even when there is none. A notifications change matches none of the three tests and touches the
// settings alone.
void OknoManager::storeSwitch(OptionSwitch which, bool on) const {
    UserSettings* settings = UserSettings::shared();
    settings->setBoolForKey(optionSwitch(which).key, on);
    settings->flush();
    AudioManager* audio = SM::shared()->returnAudio();
    if (!audio) return;
    if (which == OptionSwitch::Sounds) audio->setSound(on);
    if (which == OptionSwitch::Voice) audio->setVoice(on);
    if (which == OptionSwitch::Music) audio->setMusic(on);
}

void OknoManager::flipOptionSwitch(OptionSwitch which) {
    // The click plays under the switch as it was: turning sounds on is silent.
    AudioManager::play(kSettingsSound);
    // The old state has to be read before storeSwitch overwrites it, since flipSwitch derives the
    // new state, the pictures and the sound effect from it.
    const SwitchFlip flip = flipSwitch(which, switchIsOn(which));
    storeSwitch(which, flip.nowOn);
    if (gx::MenuItemImage* item = switchItem(which)) {
        item->setNormalImageName(flip.images.normal);
        item->setSelectedImageName(flip.images.pressed);
    }
    SM* sm = SM::shared();
    AudioManager* audio = sm->returnAudio();
    // The audio manager already holds the new state here, because storeSwitch ran first.
    switch (flip.effect) {
        case SwitchEffect::None:
            break;
        case SwitchEffect::StopEffects:
            if (audio) audio->stopEffect();
            break;
        case SwitchEffect::StopMusic:
            if (audio) audio->stopMusic();
            break;
        case SwitchEffect::StartMusic:
            // The lobby melody starts only while SM has a menu. The machine's music is restarted
            // without that test, as restartMachineMusic does nothing when no machine is present.
            if (audio && sm->returnMenu()) audio->playMusic(kLobbyMelody, true);
            restartMachineMusic();
            break;
    }
}

void OknoManager::settingSounds() { flipOptionSwitch(OptionSwitch::Sounds); }

void OknoManager::settingVoice() { flipOptionSwitch(OptionSwitch::Voice); }

void OknoManager::settingMusic() { flipOptionSwitch(OptionSwitch::Music); }

void OknoManager::settingNotifications() { flipOptionSwitch(OptionSwitch::Notifications); }

void OknoManager::settingRate() {
    closeOkno();
    if (ParseManager* parse = SM::shared()->returnParse()) {
        parse->setRate();
        parse->openURL_f(kRatingPageAddress);
    }
}

// The address is picked by the page value alone, so the three handlers below differ only in the
// value they pass.
void OknoManager::openSupportPage(SupportPage page) {
    closeOkno();
    if (ParseManager* parse = SM::shared()->returnParse()) parse->openURL_f(supportPageAddress(page));
}

void OknoManager::settingURLConditionsForReceivingRewards() { openSupportPage(SupportPage::Rewards); }

void OknoManager::settingURLConfidentialyPolicy() { openSupportPage(SupportPage::Privacy); }

void OknoManager::settingURLTermsOfUse() { openSupportPage(SupportPage::Terms); }

// ---------------------------------------------------------------------------------------------------------
// The notices

void OknoManager::createNoConnect() {
    openKind(WindowKind::NoConnect);
    addText(this, "Check your internet connection.", fb(0.5f, 0.55f), 1.0f, 51);
    addButton(this, kOkNormal, kOkPressed, fb(0.5f, 0.25f), 51, guarded(&OknoManager::closeOknoNoConnect), kAnswerButton,
              kNoConnectOkPriority);
}

void OknoManager::closeOknoNoConnect() { closeOkno(); }

void OknoManager::createDangerVersion(const std::string& version) {
    openKind(WindowKind::DangerVersion);
    addText(this, updateNoticeText(version), fb(0.5f, 0.6f), 1.0f, 51);
    addButton(this, "UpdateBtn_normal.png", "UpdateBtn_active.png", fb(0.5f, 0.25f), 51, guarded(&OknoManager::closeDangerVersion),
              kAnswerButton, kUpdateButtonPriority);
}

// This handler does not close the notice itself: it only opens the update page.
void OknoManager::closeDangerVersion() {
    if (ParseManager* parse = SM::shared()->returnParse()) parse->openURL_f(kUpdatePageAddress);
}
