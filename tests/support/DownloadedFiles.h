#pragma once

#include <string>

namespace test_support {

// Puts the files machine `number` downloads (its graphics, sounds and music) into `writableDir`, as a
// finished download leaves them; nothing for a machine whose files come with the game.
void installDownloadedFiles(int number, const std::string& writableDir);

}  // namespace test_support
