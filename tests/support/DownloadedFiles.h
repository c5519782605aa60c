#pragma once

#include <string>

namespace machine_test {

// Machine `number`'s downloaded files from the package's downloads folder, copied into `writableDir` as the
// Java side leaves them there; nothing for a machine that ships with the package.
void copyDownloadedFiles(int number, const std::string& writableDir);

}  // namespace machine_test
