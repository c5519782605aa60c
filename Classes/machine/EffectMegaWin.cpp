/*
 * Delegates to the big-win banner, changing just the title picture.
 */
#include "machine/EffectMegaWin.h"

#include "machine/EffectBigWin.h"

void EffectMegaWin::createMegaWin(gx::Node* parent) { EffectBigWin::createTitleBanner(parent, "Slots_megawin_mega_.png"); }
