#include "support/DownloadedFiles.h"

#include <filesystem>

#include "rules/MachineNames.h"

namespace test_support {

void installDownloadedFiles(int number, const std::string& writableDir) {
    const std::filesystem::path folder = std::string(SLOTS_ASSETS_DIR) + "downloads/" + machineNameByNumber(number);
    if (!std::filesystem::is_directory(folder)) return;
    for (const auto& file : std::filesystem::directory_iterator(folder)) {
        std::filesystem::copy_file(file.path(), writableDir + file.path().filename().string(),
                                   std::filesystem::copy_options::overwrite_existing);
    }
}

}  // namespace test_support
