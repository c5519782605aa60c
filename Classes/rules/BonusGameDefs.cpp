#include "rules/BonusGameDefs.h"

#include <cstddef>

namespace {

constexpr BonusGameDef row(int machine) {
    BonusGameDef r;
    r.machine = machine;
    return r;
}

// The rows differ from the common pick game only where they are told to.
constexpr std::array<BonusGameDef, kBonusMachines> makeDefs() {
    std::array<BonusGameDef, kBonusMachines> rows{};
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
    rows[8] = [] {
        BonusGameDef r = row(9);
        r.shuffleSwaps = 0;
        r.superDraw = SuperDraw::Half;
        r.regularDrawBeforeSuper = true;
        return r;
    }();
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
        r.resultDelay = 3.0f;
        r.decorations = DecorationStream::Arc4random;
        r.popup = PopupKind::WinOnly;
        return r;
    }();
    rows[11] = [] {
        BonusGameDef r = row(12);
        r.superDraw = SuperDraw::Half;
        r.resultDelay = 3.0f;
        return r;
    }();
    rows[12] = [] {
        BonusGameDef r = row(13);
        r.superDelay = 0.5f;
        r.resultDelay = 2.5f;
        r.decorations = DecorationStream::Arc4random;
        r.popup = PopupKind::Own;
        r.superWinSound = "Bonus_win.wav";
        return r;
    }();
    rows[13] = [] {
        BonusGameDef r = row(14);
        r.superDelay = 0.5f;
        r.prizeRule = PrizeRule::Row;
        r.resultDelay = 2.5f;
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
    rows[18] = [] {
        BonusGameDef r = row(19);
        r.layout = ListLayout::Eight;
        r.seedAtBuild = true;
        r.superDraw = SuperDraw::List;
        r.superDelay = 0.0f;
        r.prizeRule = PrizeRule::Stage;
        r.touchPriority = 0;
        r.resultDelay = 1.5f;
        r.completed = CompletedRule::StadeAbove3;
        r.popup = PopupKind::Bright;
        r.winSound = "Vevod_bonus_win.wav";
        r.failSound = "Vevod_bonus_lose.wav";
        r.superWinSound = "Vevod_bonus_win.wav";
        r.superFailSound = "Vevod_bonus_lose.wav";
        r.music = "Vevod_bonus_fon.mp3";
        r.youWinSound = "Vevod_bonus_you_win.wav";
        r.superIncrement = 0;
        return r;
    }();
    rows[19] = [] {
        BonusGameDef r = row(20);
        r.layout = ListLayout::Eight;
        r.seedAtBuild = true;
        r.superDraw = SuperDraw::List;
        r.superDelay = 0.0f;
        r.prizeRule = PrizeRule::Stage;
        r.touchPriority = -500;
        r.resultDelay = 1.5f;
        r.completed = CompletedRule::StadeAbove3;
        r.popup = PopupKind::Bright;
        r.winSound = "Doruz_bonus_win.wav";
        r.failSound = "Doruz_bonus_lose.wav";
        r.superWinSound = "Doruz_bonus_win.wav";
        r.superFailSound = "Doruz_bonus_lose.wav";
        r.music = "Doruz_bonus_fon.mp3";
        r.youWinSound = "Doruz_bonus_you_win.wav";
        return r;
    }();
    rows[20] = [] {
        BonusGameDef r = row(21);
        r.layout = ListLayout::Eight;
        r.seedAtBuild = false;
        r.superDraw = SuperDraw::List;
        r.superDelay = 0.0f;
        r.prizeRule = PrizeRule::Stage;
        r.touchPriority = 0;
        r.resultDelay = 1.5f;
        r.completed = CompletedRule::StadeIs4;
        r.popup = PopupKind::Bright;
        r.winSound = "Zuravo_bonus_win.wav";
        r.failSound = "Zuravo_bonus_lose.wav";
        r.superWinSound = "Zuravo_bonus_win.wav";
        r.superFailSound = "Zuravo_bonus_lose.wav";
        r.music = "Zuravo_bonus_fon.mp3";
        r.youWinSound = "Zuravo_bonus_you_win.wav";
        return r;
    }();
    rows[21] = [] {
        BonusGameDef r = row(22);
        r.layout = ListLayout::Eight;
        r.seedAtBuild = false;
        r.superDraw = SuperDraw::List;
        r.superDelay = 0.0f;
        r.prizeRule = PrizeRule::Stage;
        r.touchPriority = 0;
        r.resultDelay = 1.5f;
        r.completed = CompletedRule::StadeIs4;
        r.popup = PopupKind::Bright;
        r.winSound = "more_bonus_fish.wav";
        r.failSound = "more_bonus_lose.wav";
        r.superWinSound = "more_bonus_box.wav";
        r.superFailSound = "more_bonus_lose.wav";
        r.music = "more_bonus_fon.mp3";
        r.youWinSound = "more_bonus_you_win.wav";
        return r;
    }();
    rows[22] = [] {
        BonusGameDef r = row(23);
        r.layout = ListLayout::Eight;
        r.seedAtBuild = true;
        r.superDraw = SuperDraw::List;
        r.superDelay = 0.0f;
        r.prizeRule = PrizeRule::Stage;
        r.touchPriority = 0;
        r.resultDelay = 1.5f;
        r.completed = CompletedRule::StadeAbove3;
        r.popup = PopupKind::Bright;
        r.winSound = "zezaza_bonus_win.wav";
        r.failSound = "zezaza_bonus_lose.wav";
        r.superWinSound = "zezaza_bonus_win.wav";
        r.superFailSound = "zezaza_bonus_lose.wav";
        r.music = "zezaza_bonus_fon.mp3";
        r.youWinSound = "zezaza_bonus_your_win.wav";
        return r;
    }();
    rows[23] = [] {
        BonusGameDef r = row(24);
        r.layout = ListLayout::Eight;
        r.seedAtBuild = true;
        r.superDraw = SuperDraw::List;
        r.superDelay = 0.0f;
        r.prizeRule = PrizeRule::Stage;
        r.touchPriority = 0;
        r.resultDelay = 1.5f;
        r.completed = CompletedRule::StadeAbove3;
        r.popup = PopupKind::Bright;
        r.winSound = "rizad_bonus_chicken.wav";
        r.failSound = "rizad_bonus_lose.wav";
        r.superWinSound = "rizad_bonus_turkey.wav";
        r.superFailSound = "rizad_bonus_lose.wav";
        r.music = "rizad_bonus_fon.mp3";
        r.youWinSound = "rizad_bonus_you_win.wav";
        return r;
    }();
    rows[24] = [] {
        BonusGameDef r = row(25);
        r.layout = ListLayout::Eight;
        r.seedAtBuild = false;
        r.superDraw = SuperDraw::List;
        r.superDelay = 0.0f;
        r.prizeRule = PrizeRule::Stage;
        r.touchPriority = 0;
        r.resultDelay = 1.5f;
        r.completed = CompletedRule::StadeAbove3;
        r.popup = PopupKind::Bright;
        r.winSound = "Zeru_bonus_win.wav";
        r.failSound = "Zeru_bonus_lose.wav";
        r.superWinSound = "Zeru_bonus_win.wav";
        r.superFailSound = "Zeru_bonus_lose.wav";
        r.music = "Zeru_bonus_fon.mp3";
        r.youWinSound = "Zeru_bonus_you_win.wav";
        return r;
    }();
    rows[25] = [] {
        BonusGameDef r = row(26);
        r.layout = ListLayout::Eight;
        r.seedAtBuild = true;
        r.superDraw = SuperDraw::List;
        r.superDelay = 0.0f;
        r.prizeRule = PrizeRule::Stage;
        r.touchPriority = 0;
        r.resultDelay = 3.5f;
        r.completed = CompletedRule::StadeIs4;
        r.popup = PopupKind::Bright;
        r.winSound = "Rozereza_bonus_sharp.wav";
        r.failSound = "Rozereza_bonus_lose.wav";
        r.superWinSound = "Rozereza_bonus_win.wav";
        r.superFailSound = "";
        r.music = "Rozereza_bonus_fon.mp3";
        r.youWinSound = "Rozereza_bonus_you_win.wav";
        return r;
    }();
    rows[26] = [] {
        BonusGameDef r = row(27);
        r.layout = ListLayout::Eight;
        r.seedAtBuild = true;
        r.superDraw = SuperDraw::List;
        r.superDelay = 0.0f;
        r.prizeRule = PrizeRule::Stage;
        r.touchPriority = 0;
        r.resultDelay = 1.0f;
        r.completed = CompletedRule::StadeAbove3;
        r.popup = PopupKind::Bright;
        r.winSound = "nile_bonus_win.wav";
        r.failSound = "nile_bonus_lose.wav";
        r.superWinSound = "nile_bonus_win.wav";
        r.superFailSound = "nile_bonus_lose.wav";
        r.music = "nile_bonus_fon.mp3";
        r.youWinSound = "nile_bonus_you_win.wav";
        r.afterSave = AfterSave::EndGame;
        return r;
    }();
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
    rows[28] = [] {
        BonusGameDef r = row(29);
        r.layout = ListLayout::Eight;
        r.seedAtBuild = false;
        r.superDraw = SuperDraw::List;
        r.superDelay = 0.0f;
        r.prizeRule = PrizeRule::Stage;
        r.touchPriority = 0;
        r.resultDelay = 1.5f;
        r.completed = CompletedRule::StadeIs4;
        r.popup = PopupKind::Bright;
        r.winSound = "Ravarezo_bonus_win.wav";
        r.failSound = "Ravarezo_bonus_los.wav";
        r.superWinSound = "Ravarezo_bonus_win.wav";
        r.superFailSound = "Ravarezo_bonus_los.wav";
        r.music = "Ravarezo_bonus_fon.mp3";
        r.youWinSound = "Ravarezo_bonus_okno_you_win.wav";
        return r;
    }();
    rows[29] = [] {
        BonusGameDef r = row(30);
        r.layout = ListLayout::Eight;
        r.seedAtBuild = true;
        r.superDraw = SuperDraw::List;
        r.superDelay = 0.0f;
        r.prizeRule = PrizeRule::Stage;
        r.touchPriority = 0;
        r.resultDelay = 1.5f;
        r.completed = CompletedRule::StadeAbove3;
        r.popup = PopupKind::Bright;
        r.winSound = "vazorarav_bonus_win.wav";
        r.failSound = "vazorarav_bonus_lose.wav";
        r.superWinSound = "vazorarav_bonus_win.wav";
        r.superFailSound = "vazorarav_bonus_lose.wav";
        r.music = "vazorarav_bonus_fon.mp3";
        r.youWinSound = "vazorarav_bonus_you_win.wav";
        r.afterSave = AfterSave::EndGame;
        return r;
    }();
    return rows;
}

constexpr std::array<BonusGameDef, kBonusMachines> kDefs = makeDefs();

}  // namespace

const std::array<BonusGameDef, kBonusMachines>& bonusGameDefs() { return kDefs; }

const BonusGameDef* bonusGameDef(int number) {
    if (number < 1 || number > kBonusMachines) return nullptr;
    return &kDefs[static_cast<size_t>(number - 1)];
}

bool bonusCompleted(CompletedRule rule, int stade) {
    switch (rule) {
        case CompletedRule::Always: return true;
        case CompletedRule::StadeAbove3: return stade > 3;
        case CompletedRule::StadeAbove4: return stade > 4;
        case CompletedRule::StadeIs4: return stade == 4;
        case CompletedRule::Never: return false;
    }
    return false;
}
