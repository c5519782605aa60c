#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

// The friend list of the gift panel: who gets a row, how many boxes may be ticked, how far the list drags
// and which rows show. Heights are screen points; `h` is the window height.

// One of the back-end's friend lists: ids and names, index by index.
struct FriendList {
    std::vector<std::string> ids;
    std::vector<std::string> names;
};

// A row of the panel: the friend and whether it comes from the first list (those rows are tinted).
struct GiftRow {
    std::string id;
    std::string name;
    bool fromFirstList = false;
};

// The friends of the first list and then of the second that may still receive a gift today. A list whose
// names run short gives its extra ids no row.
std::vector<GiftRow> giftRows(const FriendList& first, const FriendList& second,
                              const std::function<bool(const std::string& id)>& mayReceive);

// The sent-gift list holds the ids of today's receivers with "#" between them, "0" when there are none, and
// stays empty until something fills it. An empty list refuses every friend; a filled one refuses its ids.
bool mayReceiveGift(const std::string& sentList, const std::string& friendId);
int sentGiftCount(const std::string& sentList);

// At most this many gifts a day: ticked rows plus the gifts already sent.
constexpr int kDailyGiftLimit = 50;
// One more box may be ticked while the ticked ones and today's gifts number at most 49.
bool mayTickAnother(int tickedCount, int sentToday);

// The list area where a drag may start: 0.2 w < x < 0.8 w and 0.27 h < y < 0.8 h.
bool startsDrag(float x, float y, float w, float h);

// The first row's label rests at this share of the height when the list is at its top.
constexpr float kFirstRowTop = 0.76f;
// A drag step of `d` from the panel's y `panelStartY`: the list's first row sits at the panel's y and its
// last `lastRowDepth` below it. The panel follows while the first row stays above 0.76 h and the last below
// 0.32 h; a list pulled below its top goes back to 0.76 h; otherwise the panel stays (nothing).
std::optional<float> draggedPanelY(float panelStartY, float d, float lastRowDepth, float h);

// A row whose label lies between 0 and h shows; its box takes taps between 0.28 h and 0.78 h.
bool rowShown(float labelY, float h);
bool rowEnabled(float labelY, float h);
