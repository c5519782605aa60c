/*
 * Prepares what the VIP pages display from the constant tables of the VIP rules, holding no
 * changing state. The player's status is first reduced to one of the four shown ones, which then
 * selects the pictures and the next threshold. Multipliers become text cells through one shared
 * helper.
 */
#include "rules/VipPages.h"

#include <algorithm>

#include "rules/VipRules.h"

namespace {

constexpr VipStatusPictures kPictures[kShownVipStatuses] = {
    {"Icon_Bronze_Status.png", "Status_Bronze_Txt.png", nullptr},
    {"Icon_Silver_Status.png", "Status_Silver_Txt.png", "Txt_character_silver.png"},
    {"Icon_Gold_Status.png", "Status_Gold_Txt.png", "Txt_character_gold.png"},
    {"Icon_Platinum_Status.png", "Status_Platinum_Txt.png", "Txt_character_platinum.png"},
};

constexpr std::array<VipFaqSection, 3> kFaq = {{
    {"Credit Packges", "Purchases from \"Buy Credits\" tab will be miltiplied according to\n uour current VIP Status."},
    {"VIP points", "The rate you earn VIP points will miltiplied according to\n uour current VIP Status."},
    {"Hourly bonus credits", "Hourly bonus credits will be miltiplied according to\n uour current VIP Status."},
}};

// Tables have five rows but four are shown, so the last is left out: 1, 8, 50, 500, 10 becomes x1,
// x8, x50, x500.
std::array<std::string, kShownVipStatuses> cellsOf(const VipTable& table) {
    std::array<std::string, kShownVipStatuses> cells;
    for (size_t i = 0; i < cells.size(); ++i) cells[i] = "x" + std::to_string(table[i]);
    return cells;
}

}  // namespace

const VipStatusPictures& vipStatusPictures(int shownStatus) {
    return kPictures[static_cast<size_t>(std::clamp(shownStatus, 0, kShownVipStatuses - 1))];
}

VipStatusView vipStatusView(int points, int status) {
    VipStatusView view;
    view.shown = shownVipStatus(std::max(status, 0));
    view.progress = view.shown < kShownVipStatuses - 1;
    // The highest shown status has no next one here, so percent stays 0 and the label empty.
    if (!view.progress) return view;
    // The threshold at index `shown` belongs to the next status: status 1 with 3000 points is
    // measured against 7500, giving 40 percent and "3000 / 7500".
    const int threshold = kVipThresholds[static_cast<size_t>(view.shown)];
    view.percent = static_cast<float>(points) / static_cast<float>(threshold) * 100.0f;
    view.progressLabel = std::to_string(points) + " / " + std::to_string(threshold);
    return view;
}

VipBenefitCells vipBenefitCells() {
    return {cellsOf(kCoinPackageMultipliers), cellsOf(kVipPointMultipliers), cellsOf(kTimeBonuses)};
}

const std::array<VipFaqSection, 3>& vipFaqSections() { return kFaq; }
