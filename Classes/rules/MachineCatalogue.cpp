/*
 * Holds the fixed table of machines and looks up its rows by machine number. Small constexpr
 * builders fill the highlight scripts, the scripts are gathered into one table per machine, and
 * the machine rows point at those tables and at the special scripts from the included header.
 * Everything is constant and lives as long as the program, so callers may keep the pointers they
 * get. A row's place is its machine number minus one, so a row inserted or moved in the middle
 * renumbers the machines after it.
 */
#include "rules/MachineCatalogue.h"

#include "rules/MachineSpecialScripts.h"

#include <cstddef>

namespace {

// ---- The regular symbols' highlights ----

constexpr RegularScript blink(const char* frame, const char* outline, int z, bool bubbles = false) {
    // Starts from the defaults, so the animation name, the scale and the play-once flag stay as
    // RegularScript declares them. The strings are only pointed to, so the arguments must outlive
    // the tables, as literals do.
    RegularScript script;
    script.pieces = RegularPieces::OutlineBlink;
    script.frame = frame;
    script.outline = outline;
    script.z = z;
    script.bubbles = bubbles;
    return script;
}

// Sets a name instead of frames; frame and outline keep their defaults. The two builders that
// follow start from this one, so a change here reaches them too.
constexpr RegularScript animation(const char* name, bool bubbles = false) {
    RegularScript script;
    script.pieces = RegularPieces::Animation;
    script.animation = name;
    script.bubbles = bubbles;
    return script;
}

constexpr RegularScript onceUnlessLooping(const char* name) {
    RegularScript script = animation(name);
    // Added on top of a plain animation, so the piece kind stays Animation and bubbles stay off.
    script.onceUnlessLooping = true;
    return script;
}

constexpr RegularScript scaledAnimation(float scale, const char* name) {
    RegularScript script = animation(name);
    // Only machine 2's sixth script uses this, with 1.2; the other animations keep the default
    // scale.
    script.scaleFirst = scale;
    return script;
}

// Unlike blink, it sets neither outline nor z, and bubbles are always on instead of being a
// parameter.
constexpr RegularScript frameThenBubbles(const char* frame) {
    RegularScript script;
    script.pieces = RegularPieces::Frame;
    script.frame = frame;
    script.bubbles = true;
    return script;
}

// For the kinds whose script here needs no name or frame: DrippingWild, Clover and Sparkle are
// told apart by the kind alone.
constexpr RegularScript pieces(RegularPieces kind) {
    RegularScript script;
    script.pieces = kind;
    return script;
}

// All defaults. It fills a slot that has no script of its own, so that the scripts after it keep
// their places in the table.
constexpr RegularScript kNone{};

// Slots are positional, so the order of these nine entries matters. Slots six to eight use names
// that start with "symbol_vozu_divo" although the row is called "dedivi_dave": an animation name
// cannot be derived from the machine's name.
constexpr RegularScripts kMachine2 = {
    blink("dedivi_dave_J.png", "dedivi_dave_J_kontur.png", 1),
    blink("dedivi_dave_Q.png", "dedivi_dave_Q_kontur.png", 1),
    blink("dedivi_dave_K.png", "dedivi_dave_K_kontur.png", 1),
    blink("dedivi_dave_A.png", "dedivi_dave_A_kontur.png", 1),
    animation("symbol_dedivi_dave_symbol_8"),
    scaledAnimation(1.2f, "symbol_vozu_divo_symbol_papaya"),
    animation("symbol_vozu_divo_symbol_arbuz"),
    animation("symbol_vozu_divo_symbol_ananas"),
    pieces(RegularPieces::DrippingWild),
};

// Six outline blinks come before three animations. Their z is -1, as for machine 7, while machines
// 2 and 9 use 1, so a blink copied between tables needs its z checked.
constexpr RegularScripts kMachine3 = {
    blink("Zivarizo_9.png", "Zivarizo_9_kontur.png", -1),
    blink("Zivarizo_10.png", "Zivarizo_10_kontur.png", -1),
    blink("Zivarizo_J.png", "Zivarizo_J_kontur.png", -1),
    blink("Zivarizo_Q.png", "Zivarizo_Q_kontur.png", -1),
    blink("Zivarizo_R.png", "Zivarizo_R_kontur.png", -1),
    blink("Zivarizo_A.png", "Zivarizo_A_kontur.png", -1),
    animation("symbol_vodara_sexstant"),
    animation("symbol_vodara_kolie"),
    animation("symbol_vodara_princess"),
};

// The number in a name is not the slot: slots four to six hold symbols 6, 5 and 4. The seventh
// slot is empty; without kNone there, symbols 8 and 9 would move up by one.
constexpr RegularScripts kMachine4 = {
    animation("symbol_hot_cocktail_symbol_1"), animation("symbol_hot_cocktail_symbol_2"),
    animation("symbol_hot_cocktail_symbol_3"), animation("symbol_hot_cocktail_symbol_6"),
    animation("symbol_hot_cocktail_symbol_5"), animation("symbol_hot_cocktail_symbol_4"),
    kNone,
    animation("symbol_hot_cocktail_symbol_8"), animation("symbol_hot_cocktail_symbol_9"),
};

// Four of the nine scripts have bubbles: the third by its last argument, the seventh and eighth
// through frameThenBubbles, and the ninth as an animation with the flag set. The sixth slot is
// left empty.
constexpr RegularScripts kMachine7 = {
    blink("Duzevo_rivov_10.png", "Duzevo_rivov_10_kontur.png", -1),
    blink("Duzevo_rivov_J.png", "Duzevo_rivov_J_kontur.png", -1),
    blink("Duzevo_rivov_Q.png", "Duzevo_rivov_Q_kontur.png", -1, true),
    blink("Duzevo_rivov_K.png", "Duzevo_rivov_K_kontur.png", -1),
    blink("Duzevo_rivov_A.png", "Duzevo_rivov_A_kontur.png", -1),
    kNone,
    frameThenBubbles("Duzevo_rivov_krilatka.png"),
    frameThenBubbles("Duzevo_rivov_konek.png"),
    animation("symbol_Vezadu_symbol_Krab", true),
};

// The sixth and ninth scripts carry the play-once flag; the seventh and eighth between them are
// chosen by kind and carry no file name.
constexpr RegularScripts kMachine9 = {
    blink("Zorod_Ovor_10.png", "Zorod_Ovor_10_kontur.png", 1),
    blink("Zorod_Ovor_J.png", "Zorod_Ovor_J_kontur.png", 1),
    blink("Zorod_Ovor_Q.png", "Zorod_Ovor_Q_kontur.png", 1),
    blink("Zorod_Ovor_K.png", "Zorod_Ovor_K_kontur.png", 1),
    blink("Zorod_Ovor_A.png", "Zorod_Ovor_A_kontur.png", 1),
    onceUnlessLooping("symbol_vozu_divo_symbol_podkova"),
    pieces(RegularPieces::Clover),
    pieces(RegularPieces::Sparkle),
    onceUnlessLooping("symbol_vozu_divo_symbol_korovka"),
};

// ---- The groups ----

constexpr MachineGroup kShipGroup{.anticipatesScatters = true, .scattersSkipEvenReels = true};
// Used by machine 5. Unlike the ship group, it leaves scattersSkipEvenReels at its default and
// adds the scatter weight cut and the scatter pay.
constexpr MachineGroup kScatterPayGroup{.anticipatesScatters = true, .cutsScatterWeight = true, .paysScatters = true};
// The scatter-pay flags plus doubled wild lines, used by machine 2. Each group spells out its full
// set, so a flag added to a smaller group does not reach the larger ones.
constexpr MachineGroup kWildDoubleGroup{
    .anticipatesScatters = true, .cutsScatterWeight = true, .paysScatters = true, .doublesWildLines = true};
// The widest set, shared by machines 7, 9 and 12; a change here alters all three.
constexpr MachineGroup kFreeSpinTripleGroup{.anticipatesScatters = true,
                                            .cutsScatterWeight = true,
                                            .paysScatters = true,
                                            .doublesWildLines = true,
                                            .triplesFreeSpins = true};

// ---- The curtains ----

constexpr CurtainCorrections kInnerColumnsOnly{.outerColumns = false};

// ---- The machines ----

constexpr std::array<MachineRow, kMachineCount> kMachines = {{
    {.name = "davar_irezov",
     .bonusMelody = "bonus_melody_2.wav",
     .curtain = kInnerColumnsOnly,
     .specialScripts = &kSpecials1,
     .bonusGameClass = "DavarIrezovBonus",
     .buildsBonusSceneAtInit = true},
    {.name = "dedivi_dave",
     .group = kWildDoubleGroup,
     .bonusMelody = "dedivi_dave_symbol_bonus_melody.wav",
     .curtain = kInnerColumnsOnly,
     .highlightScripts = &kMachine2,
     .specialScripts = &kSpecials2,
     .bonusGameClass = "ZarereDodaBonus"},
    {.name = "Vodara",
     .group = kShipGroup,
     .bonusMelody = "Vodara_symbol_bonus_melody.wav",
     .curtain = kInnerColumnsOnly,
     .highlightScripts = &kMachine3,
     .scatterFirstReel = "Vodara_korabl_1.png",
     .scatterLastReel = "Vodara_korabl_3.png",
     .specialScripts = &kSpecials3,
     .bonusGameClass = "VodaraBonus"},
    {.name = "Razodive_dazide",
     .bonusMelody = "bonus_melody_1.wav",
     .curtain = kInnerColumnsOnly,
     .highlightScripts = &kMachine4,
     .specialScripts = &kSpecials4,
     .bonusGameClass = "ZarOdozavudBonus"},
    {.name = "Dudu_Ze_Di",
     .group = kScatterPayGroup,
     .bonusMelody = "Dudu_Ze_Di_symbol_bonus_melody.wav",
     .curtain = {.e0 = 6.0, .e5 = -4.0},
     .specialScripts = &kSpecials5,
     .bonusGameClass = "VozuZaReBonus"},
    {.name = "Vorozava",
     .bonusMelody = "bonus_melody_3.wav",
     .curtain = {.c = -3.0, .e0 = -4.0, .e5 = 1.0},
     .specialScripts = &kSpecials6,
     .bonusGameClass = "ZizevaziBonus"},
    {.name = "Duzevo_rivov",
     .group = kFreeSpinTripleGroup,
     .bonusMelody = "Duzevo_rivov_symbol_bonus_melody.wav",
     .highlightScripts = &kMachine7,
     .specialScripts = &kSpecials7,
     .bonusGameClass = "ZererevBonus"},
    {.name = "varov_uriv",
     .bonusMelody = "varov_uriv_symbol_bonus_melody.wav",
     .specialScripts = &kSpecials8,
     .bonusGameClass = "DizurUvadBonus"},
    {.name = "Vozu_divo",
     .group = kFreeSpinTripleGroup,
     .bonusMelody = "Vozu_divo_symbol_bonus_melody.wav",
     .highlightScripts = &kMachine9,
     .specialScripts = &kSpecials9,
     .bonusGameClass = "RadoReduBonus"},
    {.name = "daza_vezad",
     .bonusMelody = "bonus_melody_1.wav",
     .specialScripts = &kSpecials10,
     .bonusGameClass = "ZureRezozBonus"},
    {.name = "Vareze",
     .bonusMelody = "bonus_melody_3.wav",
     .specialScripts = &kSpecials11,
     .bonusGameClass = "VarezeBonus"},
    {.name = "Zir_Izuva_dedu",
     .group = kFreeSpinTripleGroup,
     .bonusMelody = "bonus_melody_2.wav",
     .specialScripts = &kSpecials12,
     .bonusGameClass = "ZuzIdaruZoreBonus"},
    {.name = "dozodidora", .bonusMelody = "dozodidora_symbol_bonus_melody.mp3", .bonusGameClass = "DozodIdoraBonus"},
    {.name = "zovureder",
     .bonusMelody = "zovureder_symbol_bonus_melody.mp3",
     .specialScripts = &kSpecials14,
     .bonusGameClass = "ZovurEderBonus"},
    {.name = "Zozi",
     .bonusMelody = "Zoza_symbol_bonus_melody.mp3",
     .specialScripts = &kSpecials15,
     .bonusGameClass = "ZozaBonus"},
    {.name = "Vodozize", .bonusGameClass = "VodozizeBonus"},
    {.name = "Radir", .bonusGameClass = "RadirBonus"},
    {.name = "Zavod_Uvod", .specialScripts = &kSpecials18, .bonusGameClass = "VudizEvidBonus"},
    {.name = "Vevod", .specialScripts = &kSpecials19, .bonusGameClass = "VevOdBonus"},
    {.name = "Rudev", .specialScripts = &kSpecials20, .bonusGameClass = "DoruzBonus"},
    {.name = "Zuravo", .specialScripts = &kSpecials21, .bonusGameClass = "CirkBonus"},
    {.name = "more", .specialScripts = &kSpecials22, .bonusGameClass = "MoreBonus"},
    {.name = "Ruzavo", .renamed = "zezaza", .specialScripts = &kSpecials23, .bonusGameClass = "ZezazaBonus"},
    {.name = "rizad", .specialScripts = &kSpecials24, .bonusGameClass = "RizadBonus"},
    {.name = "Zeru", .specialScripts = &kSpecials25, .bonusGameClass = "ZeruBonus"},
    {.name = "Rozereza", .specialScripts = &kSpecials26, .bonusGameClass = "RozeRezaBonus"},
    {.name = "nile", .specialScripts = &kSpecials27, .bonusGameClass = "ZodirOdedBonus"},
    {.name = "Zududo", .specialScripts = &kSpecials28, .bonusGameClass = "JucieBonusGame"},
    {.name = "Ravarezo", .specialScripts = &kSpecials29, .bonusGameClass = "RavarezoBonus"},
    {.name = "vazorarav", .specialScripts = &kSpecials30, .bonusGameClass = "VazoraravBonus"},
}};

}  // namespace

// A view of the table itself, not a copy. It is indexed from 0, so machine 5 is element 4; use
// machineRow to look up by number.
std::span<const MachineRow, kMachineCount> machineCatalogue() { return kMachines; }

// Numbers start at 1: machine 1 is "davar_irezov" and machine 30 is "vazorarav". The caller must
// check for null, which stands for a number outside the catalogue.
const MachineRow* machineRow(int number) {
    if (number < 1 || number > kMachineCount) return nullptr;
    // The range check has to come before this cast, as 0 would become -1 and wrap to a huge index.
    return &kMachines[static_cast<size_t>(number - 1)];
}

// Gives the replacement name where a row has one: machine 23 yields "zezaza", not "Ruzavo". The
// other rows set no replacement and yield their own name, so code that needs the row's own name
// must read it directly.
const char* bonusName(const MachineRow& row) { return row.renamed ? row.renamed : row.name; }
