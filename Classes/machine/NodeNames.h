#pragma once

#include <string>

// Names of the open machine's controls, given with setName, by which the desktop host's player and the tests
// find them (gx::Inspector::findByName) and tap them.
namespace node_names {

// The menu items of the machine scene.
inline constexpr const char* kShop = "shop";
inline constexpr const char* kPayTable = "payTable";
inline constexpr const char* kSettings = "settings";
inline constexpr const char* kLobby = "lobby";
inline constexpr const char* kMaxLines = "maxLines";
inline constexpr const char* kLinesMinus = "linesMinus";
inline constexpr const char* kLinesPlus = "linesPlus";
inline constexpr const char* kBetMinus = "betMinus";
inline constexpr const char* kBetPlus = "betPlus";
inline constexpr const char* kDouble = "double";
// The pay table's back button and its arrows to the page before and after.
inline constexpr const char* kPayTableBack = "payTableBack";
inline constexpr const char* kPayTablePrevious = "pagePrevious";
inline constexpr const char* kPayTableNext = "pageNext";
// The double-up game's take button and its four cards, 1 to 4 from the left.
inline constexpr const char* kTake = "take";
inline std::string doubleUpCard(int card) { return "card" + std::to_string(card); }
// The spin button's normal picture, which its touch handler hit-tests.
inline constexpr const char* kSpin = "spin";
// The marker of payline `line` (the first marker when a line has two).
inline std::string lineMarker(int line) { return "line" + std::to_string(line); }

}  // namespace node_names
