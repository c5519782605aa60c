/*
 * Gives constant script sets names that several source files can share. The extern matters: a
 * const at namespace scope is private to its source file by default, so a definition that sees no
 * such declaration would leave the name unresolved at link time.
 */
#pragma once

#include "rules/SymbolScript.h"

// The wild's, the scatter's and the bonus symbol's highlights of the machines that have them; the catalogue's
// rows point at them.

extern const SpecialScripts kSpecials1;
extern const SpecialScripts kSpecials2;
extern const SpecialScripts kSpecials3;
extern const SpecialScripts kSpecials4;
extern const SpecialScripts kSpecials5;
extern const SpecialScripts kSpecials6;
extern const SpecialScripts kSpecials7;
extern const SpecialScripts kSpecials8;
extern const SpecialScripts kSpecials9;
extern const SpecialScripts kSpecials10;
extern const SpecialScripts kSpecials11;
extern const SpecialScripts kSpecials12;
// 13 is skipped here, and 16 and 17 below, so a number is not a position in this list.
extern const SpecialScripts kSpecials14;
extern const SpecialScripts kSpecials15;
extern const SpecialScripts kSpecials18;
extern const SpecialScripts kSpecials19;
extern const SpecialScripts kSpecials20;
extern const SpecialScripts kSpecials21;
extern const SpecialScripts kSpecials22;
extern const SpecialScripts kSpecials23;
extern const SpecialScripts kSpecials24;
extern const SpecialScripts kSpecials25;
extern const SpecialScripts kSpecials26;
extern const SpecialScripts kSpecials27;
extern const SpecialScripts kSpecials28;
extern const SpecialScripts kSpecials29;
extern const SpecialScripts kSpecials30;
