/*
 * Holds the highlights of the wild, scatter and bonus symbols as constant data, machine by
 * machine. In each block, arrays of picture pieces go through script() and, where needed, a
 * wrapper such as quietWhenLooping() into one SpecialScripts, the type MachineRow::specialScripts
 * points to. The steps are small text programs: a comma runs parts in order, "with" runs them side
 * by side, and a bare number waits that many seconds. No code here plays them. A script only views
 * its array, so the arrays are constants of static storage that stand before the set using them.
 */
#include "rules/MachineSpecialScripts.h"

namespace {

// ---- The special symbols' scripts ----

constexpr SpecialScript script(std::span<const ScriptPiece> pieces, const char* cellSteps = "",
                               const char* cellLoopSteps = nullptr) {
    // Starts from the defaults, so the looping flag, the first frame and the flight stay unset
    // unless one of the wrappers below sets them.
    SpecialScript made;
    // Marks the script as present by itself, whatever its pieces and cell steps hold.
    made.exists = true;
    // Only a view: the span owns nothing, so the array must outlive the script. The
    // namespace-scope arrays below do; an array local to a function would not.
    made.pieces = pieces;
    made.cellSteps = cellSteps;
    // Null says that no separate looping steps were given, which an empty text could not tell
    // apart from steps that do nothing.
    made.cellLoopSteps = cellLoopSteps;
    return made;
}

// Takes the script by value and returns the changed copy, so a call can wrap script() right inside
// a constant initialiser. Only the flag changes; the pieces and cell steps stay as script() stored
// them.
constexpr SpecialScript quietWhenLooping(SpecialScript made) {
    made.nothingWhenLooping = true;
    return made;
}

// Keeps the pointer and not a copy of the text, so `frame` has to live as long as the script; the
// string literals passed below live as long as the program.
constexpr SpecialScript showingFirst(const char* frame, SpecialScript made) {
    made.cellFrame = frame;
    return made;
}

// The flight is kept beside the pieces, not instead of them: machine 22's wild has its five pieces
// and RisingBubbles as well.
constexpr SpecialScript flying(ScriptFlight flight, SpecialScript made) {
    made.flight = flight;
    return made;
}

}  // namespace

// Machine 1
constexpr ScriptPiece kScatter1[] = {
    piece("davar_irezov_Scatter_text.png", 2, 0.5f, 0.1f, "fade-in 0.5").hide(),
    piece("davar_irezov_Scatter_Zvezdochki.png", 1, 0.5f, 0.1f, "fade-in 0.3 with scale 1.2 0.7").scaled(0.5f).hide(),
};
// The text keeps its scale of 0.8 and only fades in, for 0.5 s. The stars do two things at once:
// they fade in and grow from 0.6 to 0.9, both within 0.3 s.
constexpr ScriptPiece kBonus1[] = {
    piece("davar_irezov_bonus_text.png", 2, 0.5f, 0.1f, "fade-in 0.5").scaled(0.8f).hide(),
    piece("davar_irezov_bonus_zvezdochki.png", 1, 0.5f, 0.1f, "fade-in 0.3 with scale 0.9 0.3").scaled(0.6f).hide(),
};
// The third piece is the one that never finishes: 0.5 s in, 0.5 s out and a pause of 0.1 s make a
// cycle of 1.1 s. The text is done after 0.5 s and the stars after 0.7 s.
constexpr ScriptPiece kWild1[] = {
    piece("davar_irezov_wild_text.PNG", 2, 0.5f, 0.1f, "fade-in 0.5").hide(),
    piece("davar_irezov_wild_stars.png", 1, 0.5f, 0.1f, "fade-in 0.3 with scale 1.2 0.7").scaled(0.5f).hide(),
    piece("davar_irezov_wild_glaza.PNG", 1, 0.5f, 0.5f, "forever (fade-in 0.5, fade-out 0.5, 0.1)").hide(),
};
// The designated initialisers must keep the order in which SpecialScripts declares its members,
// whatever the order of the arrays above. A namespace-scope constexpr object is private to its
// source file unless an earlier declaration made it extern, so a new set needs such a declaration
// before this point to be reachable from elsewhere.
constexpr SpecialScripts kSpecials1{
    .wild = script(kWild1),
    .scatter = script(kScatter1),
    .bonus = script(kBonus1, "play-forever symbol_davar_irezov_bonus"),
};

// Machine 2
constexpr ScriptPiece kScatter2[] = {
    piece("dedivi_dave_scatter_text.PNG", 2, 0.5f, 0.1f, "fade-in 0.5").hide().once(),
};
// The third piece waits 0.4 s, just as long as the first takes to grow from 0.3 to 1, so it starts
// when the first stands still and is complete at 0.9 s. Change the two times together.
constexpr ScriptPiece kBonus2[] = {
    piece("dedivi_dave_welcom_text.png", 2, 0.5f, 0.5f, "scale 1 0.4 with fade-in 0.4").scaled(0.3f).hide(),
    piece("dedivi_dave_welcom_shine.png", 1, 0.5f, 0.5f, "fade-in 0.7 with scale 1 0.7 with turn 3")
        .scaled(0.5f)
        .hide(),
    piece("dedivi_dave_bonus_text.PNG", 3, 0.5f, 0.5f, "0.4, (fade-in 0.5 with scale 0.9 0.5)")
        .scaled(0.5f)
        .hide()
        .once(),
};
// Each hand has the same pair as position and anchor, so it turns about the very point it is
// placed by; change both pairs together. The hands run the same cycle of 0.6 s with opposite signs
// and so mirror each other.
constexpr ScriptPiece kWild2[] = {
    piece("dedivi_dave_bonus_banan.png", 2, 0.5f, 0.5f),
    piece("dedivi_dave_bonus_hand1.png", 1, 0.25f, 0.553f, "forever (rotate 10 0.3, rotate -10 0.3)")
        .anchored(0.25f, 0.553f),
    piece("dedivi_dave_bonus_hand2.png", 1, 0.553f, 0.375f, "forever (rotate -10 0.3, rotate 10 0.3)")
        .anchored(0.553f, 0.375f),
    piece("Dedivi_dave_wild_text.PNG", 2, 0.5f, 0.1f, "fade-in 0.3 with scale 1 0.7").scaled(0.5f).hide().once(),
};
// The wild and the bonus symbol put a background frame into the cell for their pieces to stand on.
// The scatter has two step texts because its animation plays once in the ordinary highlight and
// without end in the looping one.
constexpr SpecialScripts kSpecials2{
    .wild = showingFirst("dedivi_dave_bonus_back.png", script(kWild2)),
    .scatter = script(kScatter2, "play symbol_dedivi_dave_scatter", "play-forever symbol_dedivi_dave_scatter"),
    .bonus = showingFirst("dedivi_dave_welcom_back.png", script(kBonus2)),
};

// Machine 3: the cross on the globe (piece 1 of the bonus symbol) shows once the globe has turned.
constexpr ScriptPiece kScatter3[] = {
    piece("Vodara_scatter.png", 2, 0.5f, 0.1f, "fade-in 0.5").hide().once(),
};
// The order of these two pieces matters: the cell steps in kSpecials3 address the cross by its
// index, counted from 0. A piece inserted before it would make "visible 1" act on the wrong
// picture. The cross has no steps of its own and stays invisible until the cell steps show it.
constexpr ScriptPiece kBonus3[] = {
    piece("Vodara_bonus.png", 3, 0.5f, 0.1f, "fade-in 0.5").hide().once(),
    piece("Zivarizo_globus_krestik.png", 2, 0.57f, 0.58f).invisible(),
};
constexpr ScriptPiece kWild3[] = {
    piece("Vodara_wild.png", 2, 0.5f, 0.1f, "fade-in 0.3 with scale 1 0.7").scaled(0.5f).hide().once(),
};
// In "visible 1" and "invisible 1" the number is a piece index, while the bare 1 between them is a
// wait of 1 s. The looping steps thus turn the globe, show the cross for 1 s and take it away
// before the next turn; without "invisible 1" it would stay up while the globe turns again.
constexpr SpecialScripts kSpecials3{
    .wild = script(kWild3, "play-forever symbol_vodara_vodara"),
    .scatter = script(kScatter3, "play-by-reel symbol_vodara_scatter_1 symbol_vodara_scatter_3 symbol_vodara_scatter"),
    .bonus = script(kBonus3, "play symbol_vodara_globus, visible 1",
                    "forever (play symbol_vodara_globus, visible 1, 1, invisible 1)"),
};

// Machine 4
constexpr ScriptPiece kScatter4[] = {
    piece("Razodive_dazide_scatter.png", 3, 0.5f, 0.1f, "fade-in 0.5").scaled(0.5f).hide()};
constexpr ScriptPiece kBonus4[] = {piece("Razodive_dazide_bonus.png", 3, 0.5f, 0.1f, "fade-in 0.5").hide()};
constexpr ScriptPiece kWild4[] = {piece("Razodive_dazide_wild.png", 3, 0.5f, 0.1f, "fade-in 0.5").scaled(0.5f).hide()};
// No cell steps are passed, so cellSteps is the empty text and cellLoopSteps is null: these
// highlights consist of their pieces alone.
constexpr SpecialScripts kSpecials4{.wild = script(kWild4), .scatter = script(kScatter4), .bonus = script(kBonus4)};

// Machine 5
constexpr ScriptPiece kScatter5[] = {piece("Dudu_Ze_Di_scatter.png", 3, 0.5f, 0.1f, "fade-in 0.5").hide()};
constexpr ScriptPiece kBonus5[] = {piece("Dudu_Ze_Di_bonus.png", 3, 0.5f, 0.1f, "fade-in 0.5").hide()};
constexpr ScriptPiece kWild5[] = {piece("Dudu_Ze_Di_wild.png", 3, 0.5f, 0.1f, "fade-in 0.5").hide()};
// The looping flag belongs to the single script and not to the set, so each of the three symbols
// has to be wrapped.
constexpr SpecialScripts kSpecials5{.wild = quietWhenLooping(script(kWild5)),
                                    .scatter = quietWhenLooping(script(kScatter5)),
                                    .bonus = quietWhenLooping(script(kBonus5))};

// Machine 6
constexpr ScriptPiece kScatter6[] = {piece("Vorozava_anim_scatter.png", 3, 0.5f, 0.5f, "scale 1 0.6").scaled(0.0f)};
constexpr ScriptPiece kBonus6[] = {piece("Vorozava_bonus.png", 3, 0.5f, 0.6f, "fade-in 0.5").hide()};
constexpr ScriptPiece kWild6[] = {piece("Vorozava_anim_wild.png", 3, 0.5f, 0.3f, "fade-in 0.5").hide()};
// The scatter has neither hide() nor a fade. It starts at scale 0 and grows to 1 in 0.6 s, so its
// size alone keeps it out of sight at the start; with another starting scale it would be there at
// once.
constexpr SpecialScripts kSpecials6{.wild = script(kWild6), .scatter = script(kScatter6), .bonus = script(kBonus6)};

// Machine 7
constexpr ScriptPiece kScatter7[] = {
    piece("Duzevo_rivov_anim_scatter.png", 3, 0.5f, 0.4f, "fade-in 0.5").hide().once()};
constexpr ScriptPiece kBonus7[] = {piece("Duzevo_rivov_anim_bonus.png", 3, 0.5f, 0.6f, "fade-in 0.5").hide()};
constexpr ScriptPiece kWild7[] = {piece("Duzevo_rivov_anim_wild.png", 3, 0.5f, 0.7f, "fade-in 0.5").hide().once()};
// The three symbols differ in how they loop: the wild's ordinary steps already play forever, the
// scatter's play once, and the bonus symbol alone carries nothingWhenLooping.
constexpr SpecialScripts kSpecials7{
    .wild = script(kWild7, "play-forever symbol_Vezadu_symbol_Vezadu"),
    .scatter = script(kScatter7, "play symbol_Vezadu_symbol_pearl with bubbles"),
    .bonus = quietWhenLooping(script(kBonus7)),
};

// Machine 8
constexpr ScriptPiece kScatter8[] = {piece("varov_uriv_scatter_assorti.png", 3, 0.5f, 0.3f, "fade-in 0.5").hide()};
constexpr ScriptPiece kBonus8[] = {
    piece("varov_uriv_bonus_klubnika.png", 2, 0.5f, 0.9f, "fade-in 0.5").hide(),
    piece("Fruit_coctail_symbol_klubnika_glaza.png", 1, 0.0f, 0.0f, "1, fade-in 0.4, fade-out 0.4")
        .anchored(0.0f, 0.0f)
        .hide(),
    piece("Fruit_coctail_symbol_klubnika_ruka_1.png", 3, 0.0f, 0.0f, "play symbol_varov_uriv_symbol_bonus")
        .anchored(0.0f, 0.0f),
};
constexpr ScriptPiece kWild8[] = {piece("varov_uriv_wild_dolka_apelsina.png", 3, 0.55f, 0.3f, "fade-in 0.5").hide()};
constexpr SpecialScripts kSpecials8{.wild = script(kWild8), .scatter = script(kScatter8), .bonus = script(kBonus8)};

// Machine 9: the letters of BONUS fall in one after another.
constexpr ScriptPiece kScatter9[] = {
    piece("Vozu_divo_scatter.png", 2, 0.5f, 0.2f, "0.5, fade-in 0.5").hide().once(),
    piece("Zorod_Ovor_symbol_shar_1.png", 1, 0.0f, 0.0f, "play-forever symbol_vozu_divo_symbol_scatter")
        .anchored(0.0f, 0.0f),
};
// Each letter moves to its own x, so it falls straight down from height 1 to 0.2; a new x has to
// go into both the position and the move. The starts are 0.2 s apart: B at 0 s, O at 0.2 s, and S
// at 0.8 s, landing at 1.3 s. The last piece has separate looping steps, since its ordinary ones
// fade in and out once, within 1 s.
constexpr ScriptPiece kBonus9[] = {
    piece("Vozu_divo_bonus_b.png", 2, 0.1f, 1.0f, "0, (fade-in 0.5 with move 0.1 0.2 0.5)").hide().once(),
    piece("Vozu_divo_bonus_o.png", 2, 0.3f, 1.0f, "0.2, (fade-in 0.5 with move 0.3 0.2 0.5)").hide().once(),
    piece("Vozu_divo_bonus_n.png", 2, 0.5f, 1.0f, "0.4, (fade-in 0.5 with move 0.5 0.2 0.5)").hide().once(),
    piece("Vozu_divo_bonus_u.png", 2, 0.7f, 1.0f, "0.6, (fade-in 0.5 with move 0.7 0.2 0.5)").hide().once(),
    piece("Vozu_divo_bonus_s.png", 2, 0.9f, 1.0f, "0.8, (fade-in 0.5 with move 0.9 0.2 0.5)").hide().once(),
    piece("Zorod_Ovor_blesk.png", 1, 0.45f, 0.45f, "turn 2 with (fade-in 0.4, 0.2, fade-out 0.4)")
        .looping("turn 2 with forever (fade-in 0.4, 0.2, fade-out 0.4, rest)")
        .anchored(0.5f, 0.45f)
        .scaled(3.0f),
};
// The first piece repeats every 0.9 s: a wait of 0.5 s, then 0.2 s in and 0.2 s out. Its position
// and anchor are both (0, 0), which lays it corner on corner.
constexpr ScriptPiece kWild9[] = {
    piece("Zorod_Ovor_symbol_devucka_glaza.png", 1, 0.0f, 0.0f, "forever (0.5, fade-in 0.2, fade-out 0.2)")
        .anchored(0.0f, 0.0f)
        .hide(),
    piece("Vozu_divo_wild.png", 2, 0.5f, 0.1f, "fade-in 0.5").hide().once(),
};
// The scatter's cell shows the frame named here, while the moving picture is a piece of its own
// that plays forever. The scatter's text waits 0.5 s and is complete at 1 s.
constexpr SpecialScripts kSpecials9{
    .wild = script(kWild9),
    .scatter = showingFirst("Zorod_Ovor_symbol_shar_ramka.png", script(kScatter9)),
    .bonus = script(kBonus9),
};

// Machines 10 to 12, 14 and 15
constexpr ScriptPiece kScatter10[] = {piece("daza_vezad_sym_anim_scatter.png", 3, 0.5f, 0.3f, "fade-in 0.5").hide()};
// Positions are fractions with 0.5 as the middle, so x 0.525 puts this picture slightly off
// centre.
constexpr ScriptPiece kBonus10[] = {piece("daza_vezad_sym_anim_bonus.png", 3, 0.525f, 0.5f, "fade-in 0.5").hide()};
constexpr ScriptPiece kWild10[] = {piece("daza_vezad_sym_anim_Wild.png", 3, 0.5f, 0.45f, "fade-in 0.5").hide()};
constexpr SpecialScripts kSpecials10{.wild = script(kWild10), .scatter = script(kScatter10), .bonus = script(kBonus10)};

constexpr ScriptPiece kScatter11[] = {piece("Vareze_game_scatter.png", 3, 0.5f, 0.5f, "fade-in 0.5").hide()};
constexpr ScriptPiece kBonus11[] = {piece("Vareze_game_bonus.png", 3, 0.4f, 0.45f, "fade-in 0.5").hide()};
constexpr ScriptPiece kWild11[] = {piece("Vareze_game_wild.png", 3, 0.5f, 0.3f, "fade-in 0.5").hide()};
constexpr SpecialScripts kSpecials11{.wild = script(kWild11), .scatter = script(kScatter11), .bonus = script(kBonus11)};

constexpr ScriptPiece kScatter12[] = {piece("Zir_Izuva_dedu_Scatter_dollar.png", 3, 0.5f, 0.5f, "fade-in 0.5").hide()};
constexpr ScriptPiece kBonus12[] = {piece("Zir_Izuva_dedu_Bonus_chemodan.png", 3, 0.5f, 0.3f, "fade-in 0.5").hide()};
constexpr ScriptPiece kWild12[] = {
    piece("Zir_Izuva_dedu_Wild_sumka_with_kupura.png", 3, 0.5f, 0.9f, "fade-in 0.5").hide()};
// As for machine 5, each symbol has one fading piece, no cell steps and the looping flag set.
constexpr SpecialScripts kSpecials12{.wild = quietWhenLooping(script(kWild12)),
                                     .scatter = quietWhenLooping(script(kScatter12)),
                                     .bonus = quietWhenLooping(script(kBonus12))};

constexpr ScriptPiece kScatter14[] = {piece("zovureder_scatter.png", 3, 0.5f, 0.85f, "fade-in 0.5").hide()};
constexpr ScriptPiece kBonus14[] = {piece("zovureder_bonus.png", 3, 0.5f, 0.3f, "fade-in 0.5").hide()};
constexpr ScriptPiece kWild14[] = {piece("zovureder_wild.png", 3, 0.5f, 0.2f, "fade-in 0.5").hide()};
constexpr SpecialScripts kSpecials14{.wild = quietWhenLooping(script(kWild14)),
                                     .scatter = quietWhenLooping(script(kScatter14)),
                                     .bonus = quietWhenLooping(script(kBonus14))};

constexpr ScriptPiece kScatter15[] = {piece("Zoza_symbol_drova_scatter.png", 3, 0.5f, 0.5f, "fade-in 0.5").hide()};
constexpr ScriptPiece kBonus15[] = {piece("Zoza_symbol_pechka_bonus.png", 3, 0.5f, 0.2f, "fade-in 0.5").hide()};
// The second piece blinks on a cycle of 1.2 s: 0.2 s in, 0.2 s out and 0.8 s of rest. The rest
// stands at the end, so the first blink comes at once, while the text is still fading in.
constexpr ScriptPiece kWild15[] = {
    piece("Zoza_symbol_kolobok_wild.png", 2, 0.5f, 0.25f, "fade-in 0.5").hide(),
    piece("Zoza_symbol_kolobok_veki.png", 1, 0.5f, 0.53f, "forever (fade-in 0.2, fade-out 0.2, 0.8)").hide(),
};
// Only the bonus symbol moves in its cell as well; its animation plays forever under a text that
// fades in once.
constexpr SpecialScripts kSpecials15{
    .wild = script(kWild15),
    .scatter = script(kScatter15),
    .bonus = script(kBonus15, "play-forever symbol_zoza_bonus"),
};

// Machine 18
constexpr ScriptPiece kScatter18[] = {
    piece("Zavod_Uvod_Scatter.png", 3, 0.5f, 0.0f, "scale 1 0.6").anchored(0.5f, 0.0f).scaled(0.0f),
};
// With position and anchor both at y 0, the picture is set by its lower edge and not by its
// middle. The x position is 0.525 against an anchor of 0.5, a small shift to the side.
constexpr ScriptPiece kBonus18[] = {
    piece("Zavod_Uvod_Bonus.png", 3, 0.525f, 0.0f, "fade-in 0.5").anchored(0.5f, 0.0f).hide()};
constexpr ScriptPiece kWild18[] = {
    piece("Zavod_Uvod_WILD.png", 3, 0.5f, 0.0f, "fade-in 0.5").anchored(0.5f, 0.0f).hide()};
// The scatter starts at scale 0 and grows to 1 in 0.6 s. As its anchor is on the lower edge, it
// grows up from there instead of spreading from its centre.
constexpr SpecialScripts kSpecials18{.wild = script(kWild18), .scatter = script(kScatter18), .bonus = script(kBonus18)};

// Machine 19: the bonus symbol's own picture comes back after 5 s.
constexpr ScriptPiece kScatter19[] = {
    piece("Vevod_scatter.png", 2, 0.5f, 0.8f, "fade-in 1 with scale 1 1").scaled(0.7f),
    piece("Vevod_scatter_pocelui.png", 2, 0.55f, 0.37f, "1, fade-in 0.1, scale 1.85 1").hide(),
    piece("Vevod_scatter_podloshka.png", 1, 0.503f, 0.503f),
    piece("Vevod_scatter_st_1.png", 1, 0.503f, 0.503f, "show, 0.25, hide").hide(),
    piece("Vevod_scatter_st_2.png", 1, 0.503f, 0.503f, "0.25, show, 0.25, hide").hide(),
    piece("Vevod_scatter_st_3.png", 1, 0.503f, 0.503f, "0.5, show, 0.25, hide").hide(),
    piece("Vevod_scatter_st_4.png", 1, 0.503f, 0.503f, "0.75, show, 0.25, hide").hide(),
    piece("Vevod_scatter_st_5.png", 1, 0.503f, 0.503f, "1, show").hide(),
};
// The two ball pictures share a cycle of 1.2 s, the second a quarter, 0.3 s, behind the first. The
// two "ruki" pictures swap every 0.5 s: the first is hidden from 0 to 0.5 s while the second
// shows, then the other way round. Both cycles last 1 s; a change to one alone would let them
// overlap or leave a gap.
constexpr ScriptPiece kBonus19[] = {
    piece("Vevod_bonus_podlozhka.png", 3, 0.497f, 0.503f),
    piece("Vevod_bonus_devucki.png", 3, 0.497f, 0.503f),
    piece("Vevod_bonus.png", 6, 0.5f, 0.27f, "fade-in 1").scaled(0.85f),
    piece("Vevod_kapli_vodi.png", 5, 0.5f, 0.27f, "scale 1 2, fade-out 1").scaled(0.5f),
    piece("Vevod_bonus_ball_1.png", 4, 0.5f, 0.5f, "forever (fade-out 0.3, 0.3, fade-in 0.3, 0.3)"),
    piece("Vevod_bonus_ball_2.png", 4, 0.5f, 0.5f, "forever (0.3, fade-out 0.3, 0.3, fade-in 0.3)"),
    piece("Vevod_bonus_ruki_1.png", 4, 0.5f, 0.5f, "forever (hide, 0.5, show, 0.5)"),
    piece("Vevod_bonus_ruki_2.png", 4, 0.5f, 0.5f, "forever (0.5, hide, 0.5, show)"),
};
// The four "volosi" pictures each run a cycle of 3 s, started 0.5 s apart: the wait before the
// fade grows by 0.5 s from one to the next and the wait after it shrinks by as much. For the
// second that is 0.5 + 1 + 0.5 + 1. Keep the sums equal, or the wave falls out of step.
constexpr ScriptPiece kWild19[] = {
    piece("Vevod_wild_koshki.png", 0, 0.497f, 0.509f),
    piece("Vevod_wild.png", 3, 0.5f, 0.35f, "fade-in 1").scaled(0.8f),
    piece("Vevod_wild_zvezdi_up.png", 1, 0.5f, 0.5f, "forever (fade-in 1, fade-out 1)"),
    piece("Vevod_wild_zvezdi.png", 1, 0.5f, 0.4f, "fade-in 1"),
    piece("Vevod_wild_raspilenie.png", 1, 0.5f, 0.4f, "fade-in 1"),
    piece("Zur-ov_wild_cats_volosi_1.png", 2, 0.497f, 0.509f, "forever (fade-in 1, fade-out 0.5, 1.5)").hide(),
    piece("Zur-ov_wild_cats_volosi_2.png", 2, 0.497f, 0.509f, "forever (0.5, fade-in 1, fade-out 0.5, 1)").hide(),
    piece("Zur-ov_wild_cats_volosi_3.png", 2, 0.497f, 0.509f, "forever (1, fade-in 1, fade-out 0.5, 0.5)").hide(),
    piece("Zur-ov_wild_cats_volosi_4.png", 2, 0.497f, 0.509f, "forever (1.5, fade-in 1, fade-out 0.5)").hide(),
};
// The scatter's five "st" pictures make a flip-book that runs once: each of the first four shows
// for 0.25 s, and the fifth comes at 1 s and stays. The "pocelui" picture waits the same 1 s, so
// it appears with the last page. The bonus symbol hides its own cell picture because its pieces
// take that place meanwhile.
constexpr SpecialScripts kSpecials19{
    .wild = script(kWild19),
    .scatter = script(kScatter19),
    .bonus = script(kBonus19, "hide, 5, show"),
};

// Machine 20
constexpr ScriptPiece kScatter20[] = {
    piece("Doruz_symbol_scatter.png", 2, 0.5f, 0.05f, "fade-in 1").anchored(0.5f, 0.0f).scaled(1.3f),
    piece("Doruz_symbol_luch_fonarik.png", 1, 0.2f, 0.4f, "fade-in 2 with turn 3"),
};
// One beam frame is used four times, with different places and rhythms. The cycles last 1.3, 1.5,
// 1 and 1.3 s; the first and the last are equally long, but one begins by fading in and the other
// by fading out, so the beams do not flicker as one.
constexpr ScriptPiece kBonus20[] = {
    piece("Doruz_symbol_bonus_zoloto.png", 3, 0.5f, 0.8f, "fade-in 2").scaled(1.3f),
    piece("Doruz_symbol_luch_1.png", 5, 0.29f, 0.3f, "fade-in 0.5 with turn 4 with forever (fade-in 0.5, fade-out 0.8)")
        .scaled(1.5f),
    piece("Doruz_symbol_luch_1.png", 5, 0.67f, 0.5f, "fade-in 0.5 with turn 1 with forever (fade-out 0.8, fade-in 0.7)")
        .scaled(1.5f),
    piece("Doruz_symbol_luch_1.png", 5, 0.52f, 0.69f,
          "fade-in 0.5 with turn 2 with forever (fade-in 0.6, fade-out 0.4)")
        .scaled(1.5f),
    piece("Doruz_symbol_luch_1.png", 5, 0.56f, 0.35f,
          "fade-in 0.5 with turn 3 with forever (fade-out 0.7, fade-in 0.6)")
        .scaled(1.5f),
};
// The first piece runs two tracks that both wait 0.75 s. One fades it in until 1.75 s; the other
// swells it to 1.25 at 1.5 s and brings it back to 1 at 2.25 s. The wait stands in both tracks
// because they start together: dropped from one, the swelling would no longer match the fade.
constexpr ScriptPiece kWild20[] = {
    piece("Doruz_symbol_wild_joker.png", 2, 0.5f, 0.75f, "(0.75, fade-in 1) with (0.75, scale 1.25 0.75, scale 1 0.75)")
        .hide(),
    piece("Doruz_wild_karta_2.png", 1, 0.5f, 0.5f, "fade-in 2"),
    piece("Doruz_wild_karta_3.png", 1, 0.5f, 0.5f, "fade-in 2"),
};
constexpr SpecialScripts kSpecials20{.wild = script(kWild20), .scatter = script(kScatter20), .bonus = script(kBonus20)};

// Machine 21
constexpr ScriptPiece kScatter21[] = {
    piece("Zuravo_scatter.png", 3, 0.5f, 0.15f, "fade-in 1").anchored(0.5f, 0.0f).scaled(0.75f),
    piece("Zuravo_scatter_konfetti.png", 1, 0.75f, 0.8f, "scale 1.8 0.5, 0.5, fade-out 0.5").scaled(0.25f),
};
// The "zakrini" picture fades out within 1 s, while the other eye picture fades out for 0.5 s and
// comes back until 2.5 s, so one replaces the other. The two "blik" pictures have cycles of 1.6 s
// and 2.2 s and meet in the same phase again only after 17.6 s.
constexpr ScriptPiece kBonus21[] = {
    piece("Zuravo_bonus.png", 3, 0.5f, 0.9f, "fade-in 1").scaled(0.6f),
    piece("Zuravo_bonus_shariki.png", 1, 0.5f, 0.9f, "2, fade-out 1").scaled(1.5f),
    piece("Zuravo_bonus_gadalka_glaza_zakrini.png", 2, 0.5f, 0.5f, "fade-out 1"),
    piece("Zuravo_bonus_gadalka_glaza.png", 2, 0.51f, 0.5f, "fade-out 0.5, fade-in 2"),
    piece("Zuravo_bonus_blik_1.png", 2, 0.32f, 0.41f, "forever (fade-in 0.5, fade-out 0.7, 0.4) with turn 1"),
    piece("Zuravo_bonus_blik_2.png", 2, 0.68f, 0.41f, "forever (fade-out 0.6, 0.7, fade-in 0.9) with turn 1"),
};
// The last piece fades in for 1 s and then moves up from 1 s to 3 s. Its second track starts
// fading it out at 2.3 s and ends at 2.8 s, so it is gone before the move stops. If the move gets
// shorter, the wait of 2.3 s has to shrink too, or the piece will be seen standing still.
constexpr ScriptPiece kWild21[] = {
    piece("Zuravo_wild.png", 3, 0.5f, 0.1f, "fade-in 1").anchored(0.5f, 0.0f).scaled(0.75f),
    piece("Zuravo_wild_kloun_ulibka.png", 2, 0.45f, 0.65f,
          "fade-in 0.5, 0.5, fade-out 0.5, fade-in 0.5, 0.5, fade-out 0.5"),
    piece("Zuravo_wild_shariki.png", 1, 0.5f, 0.25f, "(fade-in 1, move 0.5 0.75 2) with (2.3, fade-out 0.5)")
        .scaled(1.3f),
};
// The scatter's confetti bursts from scale 0.25 to 1.8 in 0.5 s, holds for 0.5 s and is gone at
// 1.5 s, while the text beside it stays.
constexpr SpecialScripts kSpecials21{.wild = script(kWild21), .scatter = script(kScatter21), .bonus = script(kBonus21)};

// Machine 22: bubbles rise behind the sea horse.
constexpr ScriptPiece kScatter22[] = {
    piece("more_scatter.png", 3, 0.5f, 0.2f, "fade-in 3").scaled(0.8f),
    piece("more_scatter_2.png", 3, 0.5f, 0.2f, "fade-in 3").scaled(0.8f),
    piece("more_scatter_1.png", 3, 0.5f, 0.2f, "fade-in 3").scaled(0.8f),
    piece("more_scatter_glaza.png", 2, 0.6f, 0.68f, "2, fade-in 0.5, fade-out 0.5").hide(),
    piece("more_scatter_st_1.png", 1, 0.5f, 0.5f, "forever (fade-in 0.3, fade-out 0.3, 0.6)").scaled(0.75f).hide(),
    piece("more_scatter_st_2.png", 1, 0.5f, 0.5f, "forever (0.6, fade-in 0.3, fade-out 0.3)").scaled(0.75f).hide(),
};
// The first three pieces are layers of one text and must keep the same wait and fade, complete at
// 3.5 s, and the same position. The rays do not wait, so they are there first.
constexpr ScriptPiece kBonus22[] = {
    piece("more_bonus.png", 3, 0.5f, 0.8f, "0.5, fade-in 3").scaled(0.67f).hide(),
    piece("more_bonus_2.png", 1, 0.5f, 0.8f, "0.5, fade-in 3").scaled(1.1f).hide(),
    piece("more_bonus_1.png", 1, 0.5f, 0.8f, "0.5, fade-in 3").scaled(1.1f).hide(),
    piece("More_Pearl_luchi.png", 2, 0.5f, 0.4f, "forever (fade-in 1, spin 360 10)"),
};
// The two "krilo" pictures share one place, with cycles of 1 s and 2 s, so the first goes through
// two rounds while the second goes through one.
constexpr ScriptPiece kWild22[] = {
    piece("more_wild.png", 3, 0.5f, 0.2f, "fade-in 0.5").scaled(0.91f),
    piece("more_wild_1.png", 2, 0.52f, 0.22f, "fade-in 0.3").scaled(1.5f),
    piece("more_wild_2.png", 1, 0.54f, 0.25f, "fade-in 0.3").scaled(1.5f),
    piece("More_Seahorsel_krilo_1.png", 1, 0.65f, 0.65f, "forever (fade-in 0.5, fade-out 0.5)").scaled(0.8f),
    piece("More_Seahorsel_krilo_3.png", 1, 0.65f, 0.65f, "forever (fade-in 1.5, fade-out 0.5)").scaled(0.8f),
};
// The scatter's two "st" pictures take turns in a cycle of 1.2 s: the first is lit from 0 to 0.6 s
// and rests, the second rests and is lit from 0.6 s to 1.2 s.
constexpr SpecialScripts kSpecials22{
    .wild = flying(ScriptFlight::RisingBubbles, script(kWild22)),
    .scatter = script(kScatter22),
    .bonus = script(kBonus22),
};

// Machine 23: its frames go by "zezaza", its animations by its group's name.
constexpr ScriptPiece kScatter23[] = {
    piece("zezaza_scatter_seq_1.png", 2, 0.5f, 0.5f, "play-forever Zezaza_symbol_bonus"),
    piece("zezaza_scatter.png", 2, 0.5f, 0.1f, "(0.25, fade-in 1) with scale 1 0.5").scaled(0.0f).hide(),
    piece("zezaza_scatter_fon.png", 1, 0.5f, 0.5f),
};
// Each letter first fades in for 0.5 s, then waits 0.2 s longer than the one before it, so the
// swelling to 1.2 runs through the word: B at 0.5 s, O at 0.7 s, S at 1.3 s. The wait of 0 keeps
// B's script in the same form as the others. The last shrink takes 0.2 or 0.3 s, and S is finished
// at 1.7 s.
constexpr ScriptPiece kBonus23[] = {
    piece("zezaza_bonus_symbol_fon.png", 0, 0.5f, 0.5f),
    piece("zezaza_bonus_symbol_zezaza.png", 1, 0.96f, 0.24f, "scale 1 1").anchored(1.0f, 0.2f).scaled(0.88f),
    piece("zezaza_bonus_b.png", 2, 0.1f, -0.05f, "(fade-in 0.5, 0, scale 1.2 0.2, scale 1 0.3) with fade-in 3")
        .anchored(0.5f, 0.0f)
        .hide(),
    piece("zezaza_bonus_o.png", 2, 0.32f, -0.05f, "(fade-in 0.5, 0.2, scale 1.2 0.2, scale 1 0.3) with fade-in 3")
        .anchored(0.5f, 0.0f)
        .hide(),
    piece("zezaza_bonus_n.png", 2, 0.52f, -0.05f, "(fade-in 0.5, 0.4, scale 1.2 0.2, scale 1 0.2) with fade-in 3")
        .anchored(0.5f, 0.0f)
        .hide(),
    piece("zezaza_bonus_u.png", 2, 0.72f, -0.05f, "(fade-in 0.5, 0.6, scale 1.2 0.2, scale 1 0.3) with fade-in 3")
        .anchored(0.5f, 0.0f)
        .hide(),
    piece("zezaza_bonus_s.png", 2, 0.9f, -0.05f, "(fade-in 0.5, 0.8, scale 1.2 0.2, scale 1 0.2) with fade-in 3")
        .anchored(0.5f, 0.0f)
        .hide(),
};
// The text drops from height 1 to 0 in 0.4 s and springs back up to 0.1 in another 0.1 s; together
// that is the 0.5 s of its fade. The two water pictures run the same cycle of 2.4 s in swapped
// order.
constexpr ScriptPiece kWild23[] = {
    piece("zezaza_wild_water_1.png", 1, 0.5f, 0.5f, "forever (fade-in 1.2, fade-out 1.2)").hide(),
    piece("zezaza_wild_water_2.png", 1, 0.5f, 0.5f, "forever (fade-out 1.2, fade-in 1.2)").hide(),
    piece("zezaza_wild.png", 2, 0.5f, 1.0f, "fade-in 0.5 with (move 0.5 0 0.4, move 0.5 0.1 0.1)").hide(),
};
// The scatter's text starts both hidden and at scale 0. It reaches full size at 0.5 s, but its
// fade, after a wait of 0.25 s, ends only at 1.25 s.
constexpr SpecialScripts kSpecials23{.wild = script(kWild23), .scatter = script(kScatter23), .bonus = script(kBonus23)};

// Machine 24: flip-books of a wheel, a hand, a tail, a lasso and a horse.
constexpr ScriptPiece kScatter24[] = {
    piece("rizad_scatter.png", 2, 0.5f, 0.2f, "fade-in 0.1, scale 1.25 1").scaled(0.5f),
    piece("rizad_symbol_vetryanaya-melnica.png", 1, 0.5f, 0.49f).shifted(0.5f, 0.0f).anchored(0.5f, 0.49f),
    piece("rizad_scatter_koleso_1.png", 1, 0.54f, 0.7f, "forever (show, 0.25, hide, 0.5)")
        .shifted(0.5f, 0.0f)
        .scaled(1.04f)
        .anchored(0.5f, 0.49f)
        .hide(),
    piece("rizad_scatter_koleso_2.png", 1, 0.54f, 0.7f, "forever (0.25, show, 0.25, hide, 0.25)")
        .shifted(0.5f, 0.0f)
        .scaled(1.04f)
        .hide(),
    piece("rizad_scatter_koleso_3.png", 1, 0.54f, 0.7f, "forever (0.5, show, 0.25, hide)")
        .shifted(0.5f, 0.0f)
        .scaled(1.04f)
        .hide(),
};
constexpr ScriptPiece kBonus24[] = {
    piece("rizad_bonus.png", 2, 0.5f, 0.2f, "fade-in 0.1, scale 0.7 1, 4, fade-out 0.1, 0.3").scaled(0.5f),
    piece("rizad_symbol_kovboi.png", 1, 0.51f, 0.5f),
    piece("rizad_symbol_ruka.png", 1, 0.59f, 0.84f, "show, 0.25, hide"),
    piece("rizad_symbol_ruka2.png", 1, 0.6f, 0.83f, "0.25, show, 0.25, hide").hide(),
    piece("rizad_symbol_ruka3.png", 1, 0.6f, 0.83f, "0.5, show").hide(),
    piece("rizad_symbol_hvost_bik_1_1.png", 2, 0.76f, 0.61f, "forever (fade-in 0.7, 0.7)").anchored(0.5f, 0.0f),
    piece("rizad_symbol_hvost_bik_1_2.png", 2, 0.76f, 0.61f, "forever (0.7, fade-in 0.7)").anchored(0.5f, 0.0f),
};
// The three lasso pages show for 0.4 s each in a cycle of 1.2 s, the two horse pages for 0.4 s
// each in a cycle of 0.8 s. Within a group the waits must add up to the same cycle, as in 0.4 +
// 0.4 + 0.4 for the second lasso page. Both groups start over together every 2.4 s.
constexpr ScriptPiece kWild24[] = {
    piece("rizad_wild.png", 2, 0.5f, 0.15f, "forever (fade-in 0.5, 4)").scaled(0.8f),
    piece("rizad_symbol_kon_kovboi.png", 1, 0.5f, 0.5f),
    piece("rizad_symbol_lasso_1.png", 1, 0.67f, 0.68f, "forever (show, 0.4, hide, 0.8)").hide(),
    piece("rizad_symbol_lasso_2.png", 1, 0.69f, 0.7f, "forever (0.4, show, 0.4, hide, 0.4)").hide(),
    piece("rizad_symbol_lasso_3.png", 1, 0.69f, 0.69f, "forever (0.8, show, 0.4, hide)").hide(),
    piece("rizad_symbol_kon_1_3.png", 1, 0.29f, 0.38f, "forever (show, 0.4, hide, 0.4)").hide(),
    piece("rizad_symbol_kon_1_2.png", 1, 0.29f, 0.38f, "forever (0.4, show, 0.4, hide)").hide(),
};
// The scatter's wheel works the same way with three pages of 0.25 s: each script lasts 0.75 s and
// shows its page in a different third of it.
constexpr SpecialScripts kSpecials24{.wild = script(kWild24), .scatter = script(kScatter24), .bonus = script(kBonus24)};

// Machine 25
constexpr ScriptPiece kScatter25[] = {
    piece("Zeru_Scatter_Koshka.png", 3, 0.5f, 0.5f),
    piece("Zeru_Scatter_mishka.png", 4, 0.837f, 0.645f, "forever (eased rotate -9 0.5, eased rotate 9 0.5)")
        .anchored(0.5f, 0.97f),
    piece("Zeru_Scatter_Scatter.png", 5, 0.5f, 0.1f, "fade-in 1").anchored(0.5f, 0.0f).scaled(0.75f),
    piece("Zeru_Scatter_Glaza_ulibka_koshki.png", 2, 0.57f, 0.7f, "fade-in 0.5"),
    piece("Zeru_Scatter_Zvezdochki.png", 4, 0.5f, 0.2f, "scale 0.85 2, fade-out 1").scaled(0.75f),
};
constexpr ScriptPiece kBonus25[] = {
    piece("Zeru_Wild_Glaza_shenki_1.png", 3, 0.39f, 0.74f,
          "fade-in 0.05, 0.25, fade-out 0.05, 0.25, 1.5, fade-in 0.05, 0.25, fade-out 0.05, 0.25")
        .hide(),
    piece("Zeru_Wild_Glaza_shenki_2.png", 3, 0.62f, 0.54f, "1, fade-in 0.1, 0.5, fade-out 0.1, 0.5").hide(),
    piece("hound.png", 2, 0.5f, 0.68f, "fade-in 0.5"),
    piece("Zeru_Wild_Bonus.png", 1, 0.5f, 0.18f, "scale 1 2, fade-out 1").scaled(0.8f),
};
constexpr ScriptPiece kWild25[] = {
    piece("Zeru_Wild_luchi.png", 2, 0.51f, 0.22f, "fade-in 0.5 with turn 1").anchored(0.6f, 0.5f),
    piece("zeru_symbol_anim_stars_wild.png", 1, 0.5f, 0.8f, "scale 1.15 2"),
    piece("Zeru_Wild_Wild.png", 1, 0.5f, 0.8f),
};
// The scatter's second piece is anchored at y 0.97, near one end, so it swings like something hung
// up, in a cycle of 1 s. Its stars grow for 2 s and then fade, gone at 3 s.
constexpr SpecialScripts kSpecials25{.wild = script(kWild25), .scatter = script(kScatter25), .bonus = script(kBonus25)};

// Machine 26: coins fountain out of the bonus symbol.
constexpr ScriptPiece kScatter26[] = {
    piece("Rozereza_symbol_scatter.png", 1, 0.5f, 0.1f, "0.75, fade-in 1").anchored(0.5f, 0.0f).scaled(1.3f).hide(),
    piece("Rozereza_symbol_ulibka.png", 2, 0.58f, 0.48f, "fade-in 0.1"),
    piece("Rozereza_scatter_strela.png", 2, 0.5f, 0.25f, "1.5, fade-in 0.5").scaled(1.3f).hide(),
};
// The second piece is there only for a while: 1 s to come, 1 s to stay and 1 s to fade. The first
// stays.
constexpr ScriptPiece kBonus26[] = {
    piece("Rozereza_bonus_2.png", 1, 0.5f, 0.65f, "fade-in 1").anchored(0.5f, 0.0f).scaled(0.7f),
    piece("Rozereza_symbol_04_oblako.png", 0, 0.25f, 0.55f, "fade-in 1, 1, fade-out 1")
        .anchored(0.5f, 0.0f)
        .scaled(0.75f),
};
// The text falls from 0.8 to 0.15 in 0.75 s, but its fade waits 0.3 s and ends at 1 s, so it lands
// before it is fully opaque. The eye shows once, from 1.5 s to 2.2 s, after both are over.
constexpr ScriptPiece kWild26[] = {
    piece("Rozereza_wild2.png", 2, 0.5f, 0.8f, "move 0.5 0.15 0.75 with (0.3, fade-in 0.7)").scaled(0.75f).hide(),
    piece("Rozereza_symbol_glaz.png", 2, 0.52f, 0.63f, "1.5, fade-in 0.1, 0.5, fade-out 0.1")
        .shifted(0.0f, 0.5f)
        .anchored(0.5f, 0.0f)
        .hide(),
    piece("Rozereza_symbol_blesk_blyashka.png", 1, 0.55f, 0.25f, "fade-in 0.5 with turn 1").scaled(1.5f),
};
// The scatter's pieces overlap in time: the text fades in from 0.75 s to 1.75 s, and the "strela"
// picture starts at 1.5 s and is complete at 2 s.
constexpr SpecialScripts kSpecials26{
    .wild = script(kWild26),
    .scatter = script(kScatter26),
    .bonus = flying(ScriptFlight::CoinFountain, script(kBonus26)),
};

// Machine 27: the letters of BONUS as machine 23's, without their long fade.
constexpr ScriptPiece kScatter27[] = {
    piece("nile_scatter_symbol.png", 1, 0.5f, 0.5f, "0.5, fade-in 1").hide(),
    piece("nile_scatter.png", 2, 0.5f, 0.1f, "0.25, fade-in 1").anchored(0.5f, 0.0f).hide(),
    piece("nile_scatter_star_1.png", 2, 0.4f, 0.68f, "(1.5, fade-in 0.5) with turn 5").hide(),
    piece("nile_scatter_star_2.png", 2, 0.78f, 0.55f, "(1.5, fade-in 0.5) with turn 5").hide(),
};
// The first piece starts hidden and its steps begin with "show", so it appears at once and without
// a fade, then grows from 0.9 to 1 in 1 s. The letters finish in reading order, at 1, 1.2, 1.3,
// 1.6 and 1.7 s.
constexpr ScriptPiece kBonus27[] = {
    piece("nile_bonus_queen.png", 1, 0.28f, 0.23f, "show, scale 1 1").anchored(0.3f, 0.2f).scaled(0.9f).hide(),
    piece("nile_bonus_b.png", 2, 0.1f, -0.05f, "fade-in 0.5, 0, scale 1.2 0.2, scale 1 0.3")
        .anchored(0.5f, 0.0f)
        .hide(),
    piece("nile_bonus_o.png", 2, 0.32f, -0.05f, "fade-in 0.5, 0.2, scale 1.2 0.2, scale 1 0.3")
        .anchored(0.5f, 0.0f)
        .hide(),
    piece("nile_bonus_n.png", 2, 0.52f, -0.05f, "fade-in 0.5, 0.4, scale 1.2 0.2, scale 1 0.2")
        .anchored(0.5f, 0.0f)
        .hide(),
    piece("nile_bonus_u.png", 2, 0.72f, -0.05f, "fade-in 0.5, 0.6, scale 1.2 0.2, scale 1 0.3")
        .anchored(0.5f, 0.0f)
        .hide(),
    piece("nile_bonus_s.png", 2, 0.9f, -0.05f, "fade-in 0.5, 0.8, scale 1.2 0.2, scale 1 0.2")
        .anchored(0.5f, 0.0f)
        .hide(),
};
// The text rises from 0 to 0.2 in 0.75 s and is fully opaque at 1 s. The move repeats the x of the
// position, 0.48, so the path is upright.
constexpr ScriptPiece kWild27[] = {
    piece("nile_wild.png", 3, 0.48f, 0.0f, "move 0.48 0.2 0.75 with (0.3, fade-in 0.7)").hide(),
    piece("nile_wild_circle.png", 1, 0.5f, 0.5f, "fade-in 0.5 with turn 7"),
    piece("nile_wild_faraon.png", 1, 0.492f, 0.497f),
};
// The scatter's two stars wait 1.5 s, which is when the symbol picture, with its wait of 0.5 s and
// fade of 1 s, is complete.
constexpr SpecialScripts kSpecials27{.wild = script(kWild27), .scatter = script(kScatter27), .bonus = script(kBonus27)};

// Machine 28: the bonus symbol's own picture comes back after 8 s.
constexpr ScriptPiece kScatter28[] = {
    piece("Frukt_Simvol_scatter.png", 2, 0.5f, 0.1f, "fade-in 1").anchored(0.5f, 0.0f).scaled(0.8f),
    piece("Frukt_symbol_anim_stars_scatter.png", 1, 0.5f, 0.25f, "scale 1 2, fade-out 1").scaled(0.8f),
};
// The last piece turns and moves in two endless tracks. Each lasts 0.5 s, as does the swing of the
// second piece, so all three stay in step; a change to one time has to be made in all. The steps
// are two literals joined into one text, and the space that ends the first keeps "with" and
// "forever" apart.
constexpr ScriptPiece kBonus28[] = {
    piece("Frukt_Simvol_bonus.png", 3, 0.55f, 0.7f, "fade-in 1").scaled(0.75f),
    piece("Frukt_Simvol_kolokol.png", 2, 0.72f, 0.87f, "forever (eased rotate -12 0.25, eased rotate 12 0.25)")
        .anchored(0.72f, 0.87f)
        .turned(-10.0f),
    piece("Frukt_Simvol_zvonok_state_1.png", 3, 0.5f, 0.45f,
          "forever (eased rotate -15 0.25, eased rotate 40 0.25) with "
          "forever (eased move 0.41 0.42 0.25, eased move 0.53 0.3 0.25)")
        .anchored(0.72f, 0.87f)
        .turned(-10.0f),
};
// The second piece blinks three times and then stays away. One round lasts 1.7 s, pause included,
// so the blinks start at 1.5, 3.2 and 4.9 s.
constexpr ScriptPiece kWild28[] = {
    piece("Frukt_Simvol_wild.png", 2, 0.5f, 0.2f, "fade-in 0.1, scale 1.1 1"),
    piece("Frukt_Simvol_Wind_glaz.png", 2, 0.52f, 0.51f, "1.5, repeat 3 (fade-in 0.1, 0.5, fade-out 0.1, 1)")
        .anchored(0.5f, 0.0f)
        .hide(),
};
// The cell picture is hidden at once because the bonus pieces stand in its place; "show" after the
// wait is what brings it back.
constexpr SpecialScripts kSpecials28{
    .wild = script(kWild28),
    .scatter = script(kScatter28),
    .bonus = script(kBonus28, "hide, 8, show"),
};

// Machine 29: the scatter fades under the bridge and snaps back at 1 s.
constexpr ScriptPiece kScatter29[] = {
    piece("Ravarezo_bridge_state_2.png", 4, 0.0f, 0.0f, "fade-in 0.9").anchored(0.0f, 0.0f).hide(),
};
// Position and anchor at (0, 0) lay the second state of the picture corner on corner, so it has to
// fit the cell as a whole.
constexpr ScriptPiece kBonus29[] = {
    piece("Ravarezo_king_state_2.png", 4, 0.0f, 0.0f, "fade-in 1").anchored(0.0f, 0.0f).hide()};
constexpr ScriptPiece kWild29[] = {
    piece("Ravarezo_joker_state_2.png", 4, 0.0f, 0.0f, "fade-in 1").anchored(0.0f, 0.0f).hide()};
// The scatter's cell fades out from 0.2 s to 0.9 s, ending together with the 0.9 s fade-in of its
// piece. "show" runs in a track of its own, timed from the start, and so comes 0.1 s later.
constexpr SpecialScripts kSpecials29{
    .wild = script(kWild29),
    .scatter = script(kScatter29, "(0.2, fade-out 0.7) with (1, show)"),
    .bonus = script(kBonus29),
};

// Machine 30
constexpr ScriptPiece kScatter30[] = {piece("Vurovade_scatter.png", 1, 0.55f, 0.22f, "fade-in 1").hide()};
constexpr ScriptPiece kBonus30[] = {piece("Vurovade_bonus.png", 1, 0.5f, 0.2f, "fade-in 1").hide()};
// Fade and growth from 0.5 to 1 take the same 1 s, so the text becomes opaque just as it reaches
// full size.
constexpr ScriptPiece kWild30[] = {
    piece("Vurovade_wild.png", 1, 0.5f, 0.8f, "fade-in 1 with scale 1 1").scaled(0.5f).hide()};
// All three cells play an animation under their text; the bonus symbol's goes on forever, the
// other two play once.
constexpr SpecialScripts kSpecials30{
    .wild = script(kWild30, "play vazorarav_symbol_amazonka"),
    .scatter = script(kScatter30, "play vazorarav_symbol_pantera"),
    .bonus = script(kBonus30, "play-forever vazorarav_symbol_butterfly"),
};
