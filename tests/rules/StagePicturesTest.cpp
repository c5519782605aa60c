/*
 * Pins which picture names cardFace, grateFrame and collectedItem return for a bonus stage. Stages
 * 0 to 3 have a full set, and a missing picture is an empty string.
 */
#include <gtest/gtest.h>

#include <string>

#include "rules/StagePictures.h"

namespace {

TEST(StagePictures, EachStageHasItsPictureAndNoOtherStageHasOne) {
    struct Case {
        int stade;
        const char* card;
        const char* grate;
        const char* scroll;
        const char* item;
    };
    // The grate numbers run two ahead of the stage, so stage 0 uses reshetka_2. An item's scroll
    // and its picture share a name and differ in the ending, 1 or 2. Stage 4 reuses the card of
    // stage 2, while -1 and 5 check both sides of the range.
    const Case cases[] = {
        {-1, "", "", "", ""},
        {0, "Vevod_bonus_duhi.png", "Wild west bonus_reshetka_2.png", "zezaza_bonus_chainik_1.png",
         "zezaza_bonus_chainik_2.png"},
        {1, "Vevod_bonus_sumkai.png", "Wild west bonus_reshetka_3.png", "zezaza_bonus_veer_1.png",
         "zezaza_bonus_veer_2.png"},
        {2, "Vevod_bonus_ochkii.png", "Wild west bonus_reshetka_4.png", "zezaza_bonus_zont_1.png",
         "zezaza_bonus_zont_2.png"},
        {3, "Vevod_bonus_tufli.png", "Wild west bonus_reshetka_5.png", "zezaza_bonus_zakolka_1.png",
         "zezaza_bonus_zakolka_2.png"},
        // The super card of stage 4; the pie and scroll games pick nothing regular there.
        {4, "Vevod_bonus_ochkii.png", "", "", ""},
        {5, "", "", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("stage " + std::to_string(c.stade));
        EXPECT_EQ(cardFace(c.stade), c.card);
        EXPECT_EQ(grateFrame(c.stade), c.grate);
        const CollectedItem item = collectedItem(c.stade);
        EXPECT_EQ(item.scroll, c.scroll);
        EXPECT_EQ(item.item, c.item);
    }
}

}  // namespace
