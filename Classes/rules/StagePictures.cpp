/*
 * Picks image names by stage number for three pick games. Stages 0 to 3 index the tables or build
 * a numbered name, and other stages give empty strings, apart from the extra card face at stage 4.
 */
#include "rules/StagePictures.h"

#include <array>

namespace {

constexpr int kRegularStages = 4;
constexpr std::array<const char*, kRegularStages> kCardFaces = {"Vevod_bonus_duhi.png", "Vevod_bonus_sumkai.png",
                                                                "Vevod_bonus_ochkii.png", "Vevod_bonus_tufli.png"};
constexpr const char* kSuperCardFace = "Vevod_bonus_ochkii.png";
constexpr std::array<const char*, kRegularStages> kItems = {"chainik", "veer", "zont", "zakolka"};

// Has to hold before a stage is cast to size_t, where a negative one would become a huge index.
bool regularStage(int stade) { return stade >= 0 && stade < kRegularStages; }

}  // namespace

std::string cardFace(int stade) {
    if (regularStage(stade)) return kCardFaces[static_cast<size_t>(stade)];
    return stade == kRegularStages ? kSuperCardFace : "";
}

std::string grateFrame(int stade) {
    if (!regularStage(stade)) return "";
    // Stage 0 gives "Wild west bonus_reshetka_2.png".
    return "Wild west bonus_reshetka_" + std::to_string(stade + 2) + ".png";
}

CollectedItem collectedItem(int stade) {
    if (!regularStage(stade)) return {};
    const std::string item = std::string("zezaza_bonus_") + kItems[static_cast<size_t>(stade)];
    return {item + "_1.png", item + "_2.png"};
}
