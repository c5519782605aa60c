/*
 * Decides which friends the gift panel lists, whether another gift is allowed, and how the list
 * reacts to drags and taps. The functions keep no state: the caller passes in the sent list, the
 * counts and the positions each time. giftRows leaves the choice of friends to its callback, which
 * has the same form of answer as mayReceiveGift.
 */
#include "rules/GiftList.h"

#include <algorithm>
#include <sstream>

namespace {

constexpr float kLastRowBottom = 0.32f;

std::vector<std::string> sentIds(const std::string& sentList) {
    std::vector<std::string> ids;
    if (sentList.empty() || sentList == "0") return ids;
    std::istringstream in(sentList);
    for (std::string id; std::getline(in, id, '#');) {
        if (!id.empty()) ids.push_back(id);
    }
    return ids;
}

void appendRows(std::vector<GiftRow>& rows, const FriendList& list, bool fromFirstList,
                const std::function<bool(const std::string&)>& mayReceive) {
    const size_t count = std::min(list.ids.size(), list.names.size());
    for (size_t i = 0; i < count; ++i) {
        if (mayReceive(list.ids[i])) rows.push_back({list.ids[i], list.names[i], fromFirstList});
    }
}

}  // namespace

std::vector<GiftRow> giftRows(const FriendList& first, const FriendList& second,
                              const std::function<bool(const std::string& id)>& mayReceive) {
    std::vector<GiftRow> rows;
    appendRows(rows, first, true, mayReceive);
    appendRows(rows, second, false, mayReceive);
    return rows;
}

bool mayReceiveGift(const std::string& sentList, const std::string& friendId) {
    // sentIds returns no ids for both an empty text and "0", so the unfilled list must be caught
    // here; otherwise it would accept every friend.
    if (sentList.empty()) return false;
    const std::vector<std::string> ids = sentIds(sentList);
    return std::find(ids.begin(), ids.end(), friendId) == ids.end();
}

int sentGiftCount(const std::string& sentList) { return static_cast<int>(sentIds(sentList).size()); }

bool mayTickAnother(int tickedCount, int sentToday) {
    // With 49 ticked and sent together, the next tick makes 50. The sum is taken in 64 bits so
    // that two large counts cannot overflow.
    return static_cast<long long>(tickedCount) + sentToday <= kDailyGiftLimit - 1;
}

bool startsDrag(float x, float y, float w, float h) {
    return x > 0.2f * w && x < 0.8f * w && y > 0.27f * h && y < 0.8f * h;
}

std::optional<float> draggedPanelY(float panelStartY, float d, float lastRowDepth, float h) {
    const float firstRow = panelStartY + d;
    const float lastRow = firstRow - lastRowDepth;
    // With h = 1000, a start at 760 and a depth of 600, d = 100 puts the rows at 860 and 260 and
    // the panel follows; d = 200 puts the last at 360, so the panel stays.
    if (firstRow > kFirstRowTop * h && lastRow < kLastRowBottom * h) return firstRow;
    if (firstRow < kFirstRowTop * h) return kFirstRowTop * h;
    return std::nullopt;
}

bool rowShown(float labelY, float h) { return labelY > 0.0f && labelY < h; }

bool rowEnabled(float labelY, float h) { return labelY > 0.28f * h && labelY < 0.78f * h; }
