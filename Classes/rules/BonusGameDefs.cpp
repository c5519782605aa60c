/*
 * Builds a table of settings for the thirty bonus games at compile time and looks its rows up by
 * machine number. A row starts from the defaults of BonusGameDef, and its builder overwrites just
 * the fields it names, so changing a default in the header changes each row that leaves that field
 * alone. The eight-entry games go through one shared builder, the others through a lambda each.
 * Row k must hold machine k + 1, since the lookup works by position and does not compare the
 * machine field. bonusCompleted stands apart from the table and applies a row's rule to a final
 * stage.
 */
#include "rules/BonusGameDefs.h"

#include <cstddef>

namespace {

constexpr BonusGameDef row(int machine) {
    // This relies on each member of BonusGameDef having an initialiser; a new member without one
    // could break the compile-time construction.
    BonusGameDef r;
    r.machine = machine;
    return r;
}

// The sounds and music of an eight-entry game, which are its own.
struct EightEntrySounds {
    // The braced lists in the rows fill these members by position, and all six have the same type,
    // so two swapped file names still compile and play at the wrong moment.
    const char* music;
    const char* youWin;
    const char* win;
    const char* fail;
    const char* superWin;
    const char* superFail;
};

// The eight-entry games read the super prize and chance from their list and pay the stage's prize, with the
// super game on the next frame.
constexpr BonusGameDef eightEntry(int machine, bool seeds, int touchPriority, float resultDelay, AfterSave afterSave,
                                  CompletedRule completed, EightEntrySounds sounds) {
    // Fields not set below keep the common defaults: four objects, twelve shuffle swaps, the
    // later-pick chance preset to 70, a super increment of 1 and a save at the pick.
    BonusGameDef r = row(machine);
    r.layout = ListLayout::Eight;
    r.seedAtBuild = seeds;
    r.superDraw = SuperDraw::List;
    r.superDelay = 0.0f;
    r.prizeRule = PrizeRule::Stage;
    r.touchPriority = touchPriority;
    r.resultDelay = resultDelay;
    r.afterSave = afterSave;
    r.completed = completed;
    r.popup = PopupKind::Bright;
    r.music = sounds.music;
    r.youWinSound = sounds.youWin;
    r.winSound = sounds.win;
    r.failSound = sounds.fail;
    r.superWinSound = sounds.superWin;
    r.superFailSound = sounds.superFail;
    return r;
}

// The rows differ from the common pick game only where they are told to.
constexpr std::array<BonusGameDef, kBonusMachines> makeDefs() {
    // The rows start out value-initialised, so an index left unassigned below would still compile,
    // as a row with machine 0 and the default settings.
    std::array<BonusGameDef, kBonusMachines> rows{};
    // Object count, list layout and swap count change together: this row and machine 15's have
    // five objects, read the Seven layout and swap 15 times.
    rows[0] = [] {
        BonusGameDef r = row(1);
        r.regularCount = 5;
        r.layout = ListLayout::Seven;
        r.presetNext70 = false;
        r.shuffleSwaps = 15;
        r.superDelay = 1.0f;
        r.superIncrement = 0;
        r.touchPriority = 0;
        r.superClaims = false;
        r.completed = CompletedRule::Always;
        return r;
    }();
    // Without a seed at build, the bonus generator goes on from the state it is already in when
    // the scene opens.
    rows[1] = [] {
        BonusGameDef r = row(2);
        r.presetNext70 = false;
        r.seedAtBuild = false;
        r.superDelay = 0.5f;
        r.superIncrement = 0;
        return r;
    }();
    rows[2] = [] {
        BonusGameDef r = row(3);
        // The dropped draw still advances the generator, so removing it would change the number
        // that decides the super pick.
        r.regularDrawBeforeSuper = true;
        return r;
    }();
    rows[3] = [] {
        BonusGameDef r = row(4);
        r.superDraw = SuperDraw::Half;
        r.regularDrawBeforeSuper = true;
        return r;
    }();
    rows[4] = [] {
        BonusGameDef r = row(5);
        r.regularDrawBeforeSuper = true;
        // The four names must be emptied explicitly, because the defaults name the common win and
        // fail sounds.
        r.winSound = "";
        r.failSound = "";
        r.superWinSound = "";
        r.superFailSound = "";
        return r;
    }();
    rows[5] = [] {
        BonusGameDef r = row(6);
        r.regularDrawBeforeSuper = true;
        r.resultDelay = 4.5f;
        return r;
    }();
    rows[6] = [] {
        BonusGameDef r = row(7);
        r.regularDrawBeforeSuper = true;
        r.resultDelay = 2.5f;
        return r;
    }();
    // A regular count of 0 is what playsWithoutPicks tests; with no objects there is nothing to
    // shuffle and no super game, hence the zero swaps and SuperDraw::None.
    rows[7] = [] {
        BonusGameDef r = row(8);
        r.regularCount = 0;
        r.layout = ListLayout::Own;
        r.shuffleSwaps = 0;
        r.superDraw = SuperDraw::None;
        r.superDelay = 0.0f;
        r.prizeRule = PrizeRule::Ladder;
        r.superClaims = false;
        r.completed = CompletedRule::Never;
        r.popup = PopupKind::None;
        r.betPanel = false;
        return r;
    }();
    // Four objects are still picked here, but with no swaps their prizes stay in list order.
    rows[8] = [] {
        BonusGameDef r = row(9);
        r.shuffleSwaps = 0;
        r.superDraw = SuperDraw::Half;
        r.regularDrawBeforeSuper = true;
        return r;
    }();
    // Machines 10, 11 and 12 share the even super draw, the dropped regular draw and the 3 s
    // delay; they differ in their pop-ups and in machine 11's decoration stream.
    rows[9] = [] {
        BonusGameDef r = row(10);
        r.superDraw = SuperDraw::Half;
        r.regularDrawBeforeSuper = true;
        r.resultDelay = 3.0f;
        r.popup = PopupKind::Own;
        return r;
    }();
    rows[10] = [] {
        BonusGameDef r = row(11);
        r.superDraw = SuperDraw::Half;
        r.regularDrawBeforeSuper = true;
        r.resultDelay = 3.0f;
        // The arc4random generator seeds itself, so seedAtBuild has no influence on these
        // decorations.
        r.decorations = DecorationStream::Arc4random;
        r.popup = PopupKind::WinOnly;
        return r;
    }();
    rows[11] = [] {
        BonusGameDef r = row(12);
        r.superDraw = SuperDraw::Half;
        r.regularDrawBeforeSuper = true;
        r.resultDelay = 3.0f;
        return r;
    }();
    rows[12] = [] {
        BonusGameDef r = row(13);
        r.superDelay = 0.5f;
        r.regularDrawBeforeSuper = true;
        r.resultDelay = 2.5f;
        r.decorations = DecorationStream::Arc4random;
        r.popup = PopupKind::Own;
        r.superWinSound = "Bonus_win.wav";
        return r;
    }();
    rows[13] = [] {
        BonusGameDef r = row(14);
        // The row length, PrizeRule::Row and the RowWinOnly pop-up belong together, and this is
        // the one game that uses them; regularCount keeps its default of 4.
        r.rowChoices = 5;
        r.superDelay = 0.5f;
        r.prizeRule = PrizeRule::Row;
        r.resultDelay = 2.5f;
        // In this table, saving at the end of the stage is always paired with EndGame (machines 14
        // to 18), so the save's answer does not lead back into the stage end.
        r.afterSave = AfterSave::EndGame;
        r.savePoint = SavePoint::AtEndStade;
        r.decorations = DecorationStream::Arc4random;
        r.popup = PopupKind::RowWinOnly;
        r.superWinSound = "Bonus_win.wav";
        return r;
    }();
    rows[14] = [] {
        BonusGameDef r = row(15);
        r.regularCount = 5;
        r.layout = ListLayout::Seven;
        r.shuffleSwaps = 15;
        r.superDelay = 0.5f;
        r.regularDrawBeforeSuper = true;
        r.afterSave = AfterSave::EndGame;
        r.savePoint = SavePoint::AtEndStade;
        // The threshold is one higher than the default: a bonus ending at stage 4 is not completed
        // here, one ending at stage 5 is.
        r.completed = CompletedRule::StadeAbove4;
        r.decorations = DecorationStream::Arc4random;
        r.popup = PopupKind::WinOnly;
        r.superWinSound = "Bonus_win.wav";
        return r;
    }();
    rows[15] = [] {
        BonusGameDef r = row(16);
        r.superDelay = 0.5f;
        r.prizeRule = PrizeRule::Stage;
        r.resultDelay = 2.5f;
        r.afterSave = AfterSave::EndGame;
        r.savePoint = SavePoint::AtEndStade;
        r.popup = PopupKind::None;
        r.winSound = "";
        r.failSound = "";
        r.superWinSound = "";
        r.superFailSound = "";
        return r;
    }();
    // Same settings as machine 16 except the prize rule, which stays at the default and pays the
    // picked object's prize.
    rows[16] = [] {
        BonusGameDef r = row(17);
        r.superDelay = 0.5f;
        r.resultDelay = 2.5f;
        r.afterSave = AfterSave::EndGame;
        r.savePoint = SavePoint::AtEndStade;
        r.popup = PopupKind::None;
        r.winSound = "";
        r.failSound = "";
        r.superWinSound = "";
        r.superFailSound = "";
        return r;
    }();
    // Machine 16's settings again, but with the common sounds kept and the regular win sound used
    // for the super win too.
    rows[17] = [] {
        BonusGameDef r = row(18);
        r.superDelay = 0.5f;
        r.prizeRule = PrizeRule::Stage;
        r.resultDelay = 2.5f;
        r.afterSave = AfterSave::EndGame;
        r.savePoint = SavePoint::AtEndStade;
        r.popup = PopupKind::None;
        r.superWinSound = "Bonus_win.wav";
        return r;
    }();
    rows[18] = eightEntry(19, true, 0, 1.5f, AfterSave::EndStade, CompletedRule::StadeAbove3,
                          {"Vevod_bonus_fon.mp3", "Vevod_bonus_you_win.wav", "Vevod_bonus_win.wav",
                           "Vevod_bonus_lose.wav", "Vevod_bonus_win.wav", "Vevod_bonus_lose.wav"});
    // Machine 19 tests its super phase above stage 3 and steps the stage once only.
    rows[18].superIncrement = 0;
    // The one eight-entry game that keeps the touch priority of -500; the others pass 0.
    rows[19] = eightEntry(20, true, -500, 1.5f, AfterSave::EndStade, CompletedRule::StadeAbove3,
                          {"Doruz_bonus_fon.mp3", "Doruz_bonus_you_win.wav", "Doruz_bonus_win.wav",
                           "Doruz_bonus_lose.wav", "Doruz_bonus_win.wav", "Doruz_bonus_lose.wav"});
    // StadeIs4 is an exact match: a final stage of 5 counts as completed under StadeAbove3 but not
    // here.
    rows[20] = eightEntry(21, false, 0, 1.5f, AfterSave::EndStade, CompletedRule::StadeIs4,
                          {"Zuravo_bonus_fon.mp3", "Zuravo_bonus_you_win.wav", "Zuravo_bonus_win.wav",
                           "Zuravo_bonus_lose.wav", "Zuravo_bonus_win.wav", "Zuravo_bonus_lose.wav"});
    // Regular and super wins sound different here, as on machines 24 and 26; the other eight-entry
    // games pass one file for both.
    rows[21] = eightEntry(22, false, 0, 1.5f, AfterSave::EndStade, CompletedRule::StadeIs4,
                          {"more_bonus_fon.mp3", "more_bonus_you_win.wav", "more_bonus_fish.wav", "more_bonus_lose.wav",
                           "more_bonus_box.wav", "more_bonus_lose.wav"});
    rows[22] = eightEntry(23, true, 0, 1.5f, AfterSave::EndStade, CompletedRule::StadeAbove3,
                          {"zezaza_bonus_fon.mp3", "zezaza_bonus_your_win.wav", "zezaza_bonus_win.wav",
                           "zezaza_bonus_lose.wav", "zezaza_bonus_win.wav", "zezaza_bonus_lose.wav"});
    rows[23] = eightEntry(24, true, 0, 1.5f, AfterSave::EndStade, CompletedRule::StadeAbove3,
                          {"rizad_bonus_fon.mp3", "rizad_bonus_you_win.wav", "rizad_bonus_chicken.wav",
                           "rizad_bonus_lose.wav", "rizad_bonus_turkey.wav", "rizad_bonus_lose.wav"});
    rows[24] = eightEntry(25, false, 0, 1.5f, AfterSave::EndStade, CompletedRule::StadeAbove3,
                          {"Zeru_bonus_fon.mp3", "Zeru_bonus_you_win.wav", "Zeru_bonus_win.wav", "Zeru_bonus_lose.wav",
                           "Zeru_bonus_win.wav", "Zeru_bonus_lose.wav"});
    // The empty last name leaves a lost super pick without a sound from this table.
    rows[25] = eightEntry(26, true, 0, 3.5f, AfterSave::EndStade, CompletedRule::StadeIs4,
                          {"Rozereza_bonus_fon.mp3", "Rozereza_bonus_you_win.wav", "Rozereza_bonus_sharp.wav",
                           "Rozereza_bonus_lose.wav", "Rozereza_bonus_win.wav", ""});
    // This row and machine 30's go straight to the end of the game after the save's answer, unlike
    // the other eight-entry games.
    rows[26] = eightEntry(27, true, 0, 1.0f, AfterSave::EndGame, CompletedRule::StadeAbove3,
                          {"nile_bonus_fon.mp3", "nile_bonus_you_win.wav", "nile_bonus_win.wav", "nile_bonus_lose.wav",
                           "nile_bonus_win.wav", "nile_bonus_lose.wav"});
    // Plays without picks like machine 8, but does not seed at build, ends the game after the
    // save, names its own music and sounds and keeps the bet panel.
    rows[27] = [] {
        BonusGameDef r = row(28);
        r.regularCount = 0;
        r.layout = ListLayout::Own;
        r.shuffleSwaps = 0;
        r.seedAtBuild = false;
        r.superDraw = SuperDraw::None;
        r.superDelay = 0.0f;
        r.prizeRule = PrizeRule::Ladder;
        r.superClaims = false;
        r.afterSave = AfterSave::EndGame;
        r.completed = CompletedRule::Never;
        r.popup = PopupKind::None;
        r.winSound = "Zududo_you_win.wav";
        r.failSound = "Zududo_bonus_monkey_lose.wav";
        r.music = "Zududo_bonus_fon.mp3";
        return r;
    }();
    rows[28] = eightEntry(29, false, 0, 1.5f, AfterSave::EndStade, CompletedRule::StadeIs4,
                          {"Ravarezo_bonus_fon.mp3", "Ravarezo_bonus_okno_you_win.wav", "Ravarezo_bonus_win.wav",
                           "Ravarezo_bonus_los.wav", "Ravarezo_bonus_win.wav", "Ravarezo_bonus_los.wav"});
    rows[29] = eightEntry(30, true, 0, 1.5f, AfterSave::EndGame, CompletedRule::StadeAbove3,
                          {"vazorarav_bonus_fon.mp3", "vazorarav_bonus_you_win.wav", "vazorarav_bonus_win.wav",
                           "vazorarav_bonus_lose.wav", "vazorarav_bonus_win.wav", "vazorarav_bonus_lose.wav"});
    return rows;
}

// Being a constant with static storage, the table needs no start-up code, and the references and
// pointers handed out below stay valid for the whole run.
constexpr std::array<BonusGameDef, kBonusMachines> kDefs = makeDefs();

}  // namespace

const std::array<BonusGameDef, kBonusMachines>& bonusGameDefs() { return kDefs; }

const BonusGameDef* bonusGameDef(int number) {
    // The range test has to precede the cast: number 0 would otherwise become a huge unsigned
    // index. Number 30 reads index 29, the last row.
    if (number < 1 || number > kBonusMachines) return nullptr;
    return &kDefs[static_cast<size_t>(number - 1)];
}

bool bonusCompleted(CompletedRule rule, int stade) {
    // Each enumerator returns from its own case, so the return after the switch is reached only by
    // a value outside the enum.
    switch (rule) {
        case CompletedRule::Always:
            return true;
        case CompletedRule::StadeAbove3:
            return stade > 3;
        case CompletedRule::StadeAbove4:
            return stade > 4;
        case CompletedRule::StadeIs4:
            return stade == 4;
        case CompletedRule::Never:
            return false;
    }
    return false;
}
