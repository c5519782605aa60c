/*
 * Maps a draw's two lowest bits to a tool or the previous one.
 */
#include "rules/ToolLook.h"

Tool toolLook(uint32_t draw, Tool previous) {
    switch (draw & 3u) {
        case 0: return Tool::Wrench;
        case 1: return Tool::Hammer;
        case 2: return Tool::Saw;
        default: return previous;
    }
}
