#pragma once

#include <string>

// The posts the share buttons send to the social network: the text the player's friends read and the
// share's title.
struct SharePost {
    std::string text;
    std::string title;
    bool operator==(const SharePost&) const = default;
};

SharePost levelUpPost(int level);
SharePost freeSpinsPost(int freeSpinsWon);
SharePost bonusGamePost();
