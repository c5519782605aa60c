#pragma once

#include <string>
#include <string_view>

// The options window's four switches, the pages its buttons and the update notice open, and the notices'
// texts.

enum class OptionSwitch { Sounds, Voice, Music, Notifications };

// A switch of the options window: its label, the settings key that stores it and its place in the frame
// box.
struct OptionSwitchRow {
    OptionSwitch which = OptionSwitch::Sounds;
    const char* label = "";
    const char* key = "";
    float fx = 0.0f;
    float fy = 0.0f;
};
const OptionSwitchRow& optionSwitch(OptionSwitch which);

struct SwitchImages {
    const char* normal = "";
    const char* pressed = "";
    bool operator==(const SwitchImages&) const = default;
};
// The pictures of a switch that is on or off.
SwitchImages switchImages(bool on);

// What turning a switch changes besides its key: the playing effects stop when sounds go off, the music
// stops when it goes off and starts again (the lobby's or the machine's) when it comes on.
enum class SwitchEffect { None, StopEffects, StopMusic, StartMusic };

struct SwitchFlip {
    const char* key = "";
    bool nowOn = false;
    SwitchImages images;
    SwitchEffect effect = SwitchEffect::None;
};
// One tap on the switch that was `wasOn`. The notification switch shows its new state's normal picture in
// both states, so pressing it never shows the pressed picture.
SwitchFlip flipSwitch(OptionSwitch which, bool wasOn);

// The pages the options window and the update notice open. The addresses are settings of this build.
constexpr const char* kRatingPageAddress = "market://details?id=qelvarin.slots.brastovime&reviews=1";
constexpr const char* kUpdatePageAddress = "market://details?id=qelvarin.slots.brastovime";
constexpr const char* kSupportSiteAddress = "https://support.qelvarin.example";

enum class SupportPage { Rewards, Privacy, Terms };
// The support site's page: "/contacts/", "/privacy_policy/" or "/terms_of_use/".
std::string supportPageAddress(SupportPage page);

// "Version " and the application's version text.
std::string versionText(std::string_view version);
// "New update " + version + " is available!".
std::string updateNoticeText(std::string_view version);
