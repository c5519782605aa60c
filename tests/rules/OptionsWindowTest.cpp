/*
 * Checks the rules behind the options window: what a switch flip stores, shows and triggers, and
 * the page addresses and texts. flipSwitch takes a switch and its old state and returns the key,
 * the new state, the pictures and a sound effect to carry out, so each case compares one whole
 * result.
 */
#include <gtest/gtest.h>

#include <string>

#include "rules/OptionsWindow.h"

namespace {

TEST(OptionsWindow, EachSwitchFlipStoresItsKeyAndShowsItsNewState) {
    const SwitchImages on{"settings_on_btn_normal.png", "settings_on_btn_active.png"};
    const SwitchImages off{"settings_off_btn_normal.png", "settings_off_btn_active.png"};
    // The notification switch uses the normal picture for its pressed state too, unlike the other
    // three.
    const SwitchImages notificationsOn{"settings_on_btn_normal.png", "settings_on_btn_normal.png"};
    const SwitchImages notificationsOff{"settings_off_btn_normal.png", "settings_off_btn_normal.png"};
    struct Case {
        OptionSwitch which;
        bool wasOn;
        std::string key;
        SwitchImages images;
        SwitchEffect effect;
    };
    // The pictures are those of the state after the flip, so a switch that was on expects the off
    // pair. Only music acts in both directions. Sounds stop the running effects when turned off
    // and do nothing when turned on, and voice and notifications trigger nothing.
    const Case cases[] = {
        {OptionSwitch::Sounds, true, "sounds_settings", off, SwitchEffect::StopEffects},
        {OptionSwitch::Sounds, false, "sounds_settings", on, SwitchEffect::None},
        {OptionSwitch::Voice, true, "voice_settings", off, SwitchEffect::None},
        {OptionSwitch::Voice, false, "voice_settings", on, SwitchEffect::None},
        {OptionSwitch::Music, true, "music_settings", off, SwitchEffect::StopMusic},
        {OptionSwitch::Music, false, "music_settings", on, SwitchEffect::StartMusic},
        {OptionSwitch::Notifications, true, "notification_settings", notificationsOff, SwitchEffect::None},
        {OptionSwitch::Notifications, false, "notification_settings", notificationsOn, SwitchEffect::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.key << " was " << c.wasOn);
        const SwitchFlip flip = flipSwitch(c.which, c.wasOn);
        EXPECT_EQ(flip.key, c.key);
        EXPECT_EQ(flip.nowOn, !c.wasOn);
        // Converted to strings so that the text is compared and not a pointer.
        EXPECT_EQ(std::string(flip.images.normal), c.images.normal);
        EXPECT_EQ(std::string(flip.images.pressed), c.images.pressed);
        EXPECT_EQ(flip.effect, c.effect);
    }
}

TEST(OptionsWindow, PagesAndTexts) {
    const std::string site = kSupportSiteAddress;
    EXPECT_EQ(supportPageAddress(SupportPage::Rewards), site + "/contacts/");
    EXPECT_EQ(supportPageAddress(SupportPage::Privacy), site + "/privacy_policy/");
    EXPECT_EQ(supportPageAddress(SupportPage::Terms), site + "/terms_of_use/");
    EXPECT_NE(std::string(kRatingPageAddress), kUpdatePageAddress);
    EXPECT_EQ(versionText("1.0.0"), "Version 1.0.0");
    EXPECT_EQ(updateNoticeText("2.3"), "New update 2.3 is available!");
    // An empty version is not treated specially, so both spaces around it stay in the text.
    EXPECT_EQ(updateNoticeText(""), "New update  is available!");
}

}  // namespace
