/*
 * Turns a tap on a switch into plain values for the caller to act on, and builds the window's
 * addresses and texts. flipSwitch is where the parts meet: it negates the old state, then takes
 * the key from the switch's row, the pictures from switchImages and the side effect from effectOf.
 * Nothing is stored or played here, and no state is kept between calls.
 */
#include "rules/OptionsWindow.h"

#include <cassert>
#include <iterator>

namespace {

constexpr SwitchImages kOnImages{"settings_on_btn_normal.png", "settings_on_btn_active.png"};
constexpr SwitchImages kOffImages{"settings_off_btn_normal.png", "settings_off_btn_active.png"};

// In the order of OptionSwitch.
constexpr OptionSwitchRow kSwitches[] = {
    {OptionSwitch::Sounds, "Sounds", "sounds_settings", 0.2f, 0.78f},
    {OptionSwitch::Voice, "Voice", "voice_settings", 0.5f, 0.78f},
    {OptionSwitch::Music, "Music", "music_settings", 0.8f, 0.78f},
    {OptionSwitch::Notifications, "Allow notifications", "notification_settings", 0.8f, 0.64f},
};

SwitchEffect effectOf(OptionSwitch which, bool nowOn) {
    switch (which) {
        case OptionSwitch::Sounds:
            return nowOn ? SwitchEffect::None : SwitchEffect::StopEffects;
        case OptionSwitch::Music:
            return nowOn ? SwitchEffect::StartMusic : SwitchEffect::StopMusic;
        case OptionSwitch::Voice:
        case OptionSwitch::Notifications:
            break;
    }
    return SwitchEffect::None;
}

}  // namespace

const OptionSwitchRow& optionSwitch(OptionSwitch which) {
    const auto index = static_cast<size_t>(which);
    // The enum's value is the row index, so a row out of order would hand out another switch's
    // key; the assert catches only an index past the end.
    assert(index < std::size(kSwitches));
    return kSwitches[index];
}

SwitchImages switchImages(bool on) { return on ? kOnImages : kOffImages; }

SwitchFlip flipSwitch(OptionSwitch which, bool wasOn) {
    const bool nowOn = !wasOn;
    SwitchImages images = switchImages(nowOn);
    if (which == OptionSwitch::Notifications) images.pressed = images.normal;
    return SwitchFlip{optionSwitch(which).key, nowOn, images, effectOf(which, nowOn)};
}

std::string supportPageAddress(SupportPage page) {
    // Rewards has no test of its own below and keeps this path.
    const char* path = "/contacts/";
    if (page == SupportPage::Privacy) path = "/privacy_policy/";
    if (page == SupportPage::Terms) path = "/terms_of_use/";
    return std::string(kSupportSiteAddress) + path;
}

std::string versionText(std::string_view version) { return "Version " + std::string(version); }

std::string updateNoticeText(std::string_view version) {
    return "New update " + std::string(version) + " is available!";
}
