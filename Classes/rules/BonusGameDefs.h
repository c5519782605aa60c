#pragma once

#include <array>

// How a bonus game reads its prize list: the object prizes, then the chances (and the super prize and
// chance of the eight-entry form); the running-light games read their own entries.
enum class ListLayout { Six, Seven, Eight, Own };

// How the super pick is decided: 51 draws in 100, 1 in 2, the list's own super chance, or no super game.
enum class SuperDraw { P51, Half, List, None };

// Which prize a won regular pick pays: the picked object's, the current stage's, the frog's row's, or a
// ladder of the game's own.
enum class PrizeRule { Object, Stage, Row, Ladder };

// Where the save's answer goes on after the result delay.
enum class AfterSave { EndStade, EndGame };

// Where a lost regular pick and the super pick are saved: at the pick, or at the end of the stage.
enum class SavePoint { AtPick, AtEndStade };

// The completed flag of the result window, over the stage counter at the end.
enum class CompletedRule { Always, StadeAbove3, StadeAbove4, StadeIs4, Never };

// Which of the two streams draws the objects' hidden decorations.
enum class DecorationStream { Lrand48, Arc4random };

// What a pick pop-up shows: the value on every pick, only on a win, only the row's prize on a win, a label
// of the game's own, nothing, or the value with the bright flag of the eight-entry games.
enum class PopupKind { Always, WinOnly, RowWinOnly, Own, None, Bright };

// The values in which the bonus games of the thirty machines differ; everything else is the one pick
// structure that BonusPick plays. The game's class and when it builds its scene are the machine catalogue's.
struct BonusGameDef {
    int machine = 0;
    // Objects of the regular phase (the shuffle runs over as many prizes); 0: the game plays without picks.
    int regularCount = 4;
    // The games whose stages are rows of their own objects: the objects of a row, each pickable while its
    // row is the stage's; 0 for the games whose objects stay from stage to stage.
    int rowChoices = 0;
    ListLayout layout = ListLayout::Six;
    // The later-pick chance is set to 70 before the list is read.
    bool presetNext70 = true;
    // Swaps of the prize shuffle, each drawing two numbers; 0: the prizes keep the list's order.
    int shuffleSwaps = 12;
    // The bonus generator is seeded from the clock when the scene is built.
    bool seedAtBuild = true;
    SuperDraw superDraw = SuperDraw::P51;
    // Seconds from the last regular stage's end to the super game.
    float superDelay = 1.5f;
    // The second stage step when the super game is scheduled (0 where the game tests its phase otherwise).
    int superIncrement = 1;
    // The super pick also draws (and drops) a regular chance first.
    bool regularDrawBeforeSuper = false;
    PrizeRule prizeRule = PrizeRule::Object;
    int touchPriority = -500;
    // A touch on a super object is claimed (machine 1's is passed on).
    bool superClaims = true;
    // Seconds from the save's answer to the next step.
    float resultDelay = 1.5f;
    AfterSave afterSave = AfterSave::EndStade;
    SavePoint savePoint = SavePoint::AtPick;
    CompletedRule completed = CompletedRule::StadeAbove3;
    DecorationStream decorations = DecorationStream::Lrand48;
    // The scatter panel with the bet label shows over the game.
    bool betPanel = true;
    PopupKind popup = PopupKind::Always;
    // The sounds of a won and a lost pick and of a won and a lost super pick; empty: the game's own or none.
    const char* winSound = "Bonus_win.wav";
    const char* failSound = "Bonus_fail.wav";
    const char* superWinSound = "Bonus_win_final.wav";
    const char* superFailSound = "Bonus_fail.wav";
    // The music of the bonus game and the sound of a bonus that won points; empty: none.
    const char* music = "";
    const char* youWinSound = "";
};

constexpr int kBonusMachines = 30;

// One row per machine, machine 1 first.
const std::array<BonusGameDef, kBonusMachines>& bonusGameDefs();

// The row of machine `number` (1 to 30), or null for any other number.
const BonusGameDef* bonusGameDef(int number);

// A game of no objects to pick, which plays by itself once started.
inline bool playsWithoutPicks(const BonusGameDef& def) { return def.regularCount == 0; }

// The flag of the result window for a bonus that ended at stage `stade`.
bool bonusCompleted(CompletedRule rule, int stade);
