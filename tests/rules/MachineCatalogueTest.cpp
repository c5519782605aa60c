/*
 * Compares the machine table with the name list in the asset generator's Python source, so that
 * the two cannot drift apart unnoticed. The list is read from the source tree at run time and
 * matched by position: entry 0 belongs to machine 1.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "rules/MachineCatalogue.h"

namespace {

// The quoted names of the asset generator's DOWNLOAD_KEYS list, in order.
std::vector<std::string> generatorDownloadKeys() {
    // If the file cannot be opened the text stays empty, the list is not found and the result is
    // empty, which the size check then reports.
    std::ifstream file(std::string(SLOTS_SOURCE_DIR) + "/tools/make_assets.py");
    std::stringstream text;
    text << file.rdbuf();
    const std::string source = text.str();
    const size_t start = source.find("DOWNLOAD_KEYS = [");
    if (start == std::string::npos) return {};
    // Cut at the first closing bracket, so a name in the list must not contain one.
    const std::string list = source.substr(start, source.find(']', start) - start);
    std::vector<std::string> keys;
    const std::regex quoted("\"([^\"]*)\"");
    for (auto it = std::sregex_iterator(list.begin(), list.end(), quoted); it != std::sregex_iterator(); ++it) {
        keys.push_back((*it)[1].str());
    }
    return keys;
}

TEST(MachineCatalogue, TheAssetGeneratorDownloadsEveryMachineByItsName) {
    const std::vector<std::string> keys = generatorDownloadKeys();
    // An assertion and not an expectation, because the loop below indexes keys up to
    // kMachineCount.
    ASSERT_EQ(keys.size(), static_cast<size_t>(kMachineCount)) << "DOWNLOAD_KEYS not found or of another length";
    for (int number = 1; number <= kMachineCount; ++number) {
        EXPECT_EQ(keys[static_cast<size_t>(number - 1)], machineRow(number)->name) << "machine " << number;
    }
}

TEST(MachineCatalogue, NumbersOutsideTheThirtyMachinesHaveNoRow) {
    for (int number : {-1, 0, kMachineCount + 1, 100}) EXPECT_EQ(machineRow(number), nullptr) << number;
    EXPECT_STREQ(machineRow(1)->name, "davar_irezov");
    EXPECT_STREQ(machineRow(kMachineCount)->name, "vazorarav");
}

}  // namespace
