#pragma once

#include <array>
#include <string>

// What the VIP pages show, free of the engine: the status pictures, the status page's progress and the
// benefits table, from the status tables.

constexpr int kShownVipStatuses = 4;

struct VipStatusPictures {
    const char* icon;
    const char* text;
    // The "Txt_character_" picture under a status still to reach; null for Bronze, which is never ahead.
    const char* character;
};
// The pictures of shown status 0 (Bronze) to 3 (Platinum); a higher status reads Platinum's.
const VipStatusPictures& vipStatusPictures(int shownStatus);

struct VipStatusView {
    // The status shown, 0 to 3.
    int shown = 0;
    // Below Platinum: the two icons with their arrows and the progress towards the next status.
    bool progress = false;
    float percent = 0.0f;
    // "P / T".
    std::string progressLabel;
};
// The status page of a player with `points` at `status` (0 to 5).
VipStatusView vipStatusView(int points, int status);

// The benefits page's cells, rows "Coin Packages", "Vip Points", "Hourly bonus", columns Bronze to
// Platinum: "x" and the table's value.
using VipBenefitCells = std::array<std::array<std::string, kShownVipStatuses>, 3>;
VipBenefitCells vipBenefitCells();

struct VipFaqSection {
    const char* title;
    const char* text;
};
const std::array<VipFaqSection, 3>& vipFaqSections();
