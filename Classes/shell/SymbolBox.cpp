/*
 * Builds machine icons from a fixed table of sprite frame names. createSymbolMenu asks
 * iconFrameName for the picture, makes the sprite, stores the number and flag it was given, and
 * attaches the icon to its parent. The position in the table is the machine's identity, so
 * reordering or removing a name gives other machines the wrong picture.
 */
#include "shell/SymbolBox.h"

#include <array>

#include "engine/Log.h"
#include "engine/SpriteFrameCache.h"
#include "shell/SM.h"

namespace {

constexpr const char* kComingSoonFrame = "coming_soon_ikon.PNG";

// By machine number, 1 first; the names keep the case of the sheets (some end in ".PNG").
constexpr std::array<const char*, 30> kIconFrames = {
    "davar_irezov_ikon.PNG",      "dedivi_dave_ikon.PNG",        "christopher_zivarizo_ikon.PNG",
    "hot_cocktail_ikon.PNG",      "dudu_ze_di_ikon.PNG",         "soviet_zizevazi_ikon.PNG",
    "zererev_cay_ikon.PNG",       "varov_uriv_ikon.PNG",         "vozu_divo_ikon.PNG",
    "daza_vezad_ikon.PNG",        "russian_vareze_ikon.PNG",     "money_man_ikon.PNG",
    "devil_drink_ikon.png",       "zovureder_ikon.png",          "kolobok_ikon.png",
    "vodozize_ikon.png",          "radir_ikon.png",              "bearvsbee_ikon.png",
    "pin_up_icon.png",            "criminal_code_icon.png",      "traveling_zuravo_icon.png",
    "sea_sensation_icon.png",     "zezaza_beauty_icon.png",      "Lobby_Rizad.png",
    "beloved_zeru_icon.png",      "wild_west_icon.png",          "great_nile_icon.png",
    "juice_fruit_icon.png",       "Lobby_Card_Coctail.png",      "garden_of_amazon_icon.png",
};

}  // namespace

std::string SymbolBox::iconFrameName(int machineId, bool comingSoon) {
    const bool isMachine = machineId >= 1 && machineId <= static_cast<int>(kIconFrames.size());
    if (comingSoon || !isMachine) return kComingSoonFrame;
    // The range check above makes this index valid: machine 1 reads element 0 and machine 30
    // element 29.
    return kIconFrames[static_cast<size_t>(machineId - 1)];
}

SymbolBox* SymbolBox::createSymbolMenu(gx::Node* parent, int z, int machineId, bool comingSoon) {
    const std::string frame = iconFrameName(machineId, comingSoon);
    SymbolBox* icon = make<SymbolBox>(gx::SpriteFrameCache::instance().spriteFrameOrPlaceholder(frame));
    // Stored as passed in: a number outside the table shows the coming-soon picture, yet
    // isComingSoon() stays false unless the caller set the flag.
    icon->comingSoon = comingSoon;
    icon->machineId = machineId;
    icon->setAnchorPoint(gx::Vec2{0.5f, 0.0f});
    icon->setScale(SM::shared()->returnWinSize_o_size());
    if (parent) {
        parent->addChild(icon, z);
    } else {
        gx::log("SymbolBox: no parent for the icon of machine %d", machineId);
    }
    return icon;
}
