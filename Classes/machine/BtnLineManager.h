#pragma once

#include <string>
#include <vector>

#include "engine/MenuItemSprite.h"
#include "engine/Node.h"
#include "engine/Ref.h"
#include "engine/Value.h"

class KorobkaLoad;

// The numbered markers beside the reels of the open machine, one per payline from the machine's
// "Btn_line_set"/"1" and a second one for each line that "Btn_line_set"/"2" lists. A marker shows whether its
// line is active; a tap on marker n makes lines 1 to n active. Each marker is a one-item menu on the machine
// scene at z-order 15, drawn above the big-win layer; the item's tag is 100 + its line number.
class BtnLineManager : public gx::Node {
public:
    static BtnLineManager* create();
    const char* typeName() const override { return "BtnLineManager"; }

    // Builds the markers of both sets on `scene` from its machine entry, every one active. An entry without a
    // place for some marker leaves that marker out (logged).
    void initBtnLine(KorobkaLoad* scene);
    // A tap on a marker: while taps are taken and no spin runs, the select sound and that many active lines.
    void btn_line(gx::MenuItem* item);
    // After every change of the active line count: the markers of lines 1 to n show the active frame, the
    // others the inactive one. Nothing changes while a spin runs.
    void btn_line_o(int n);
    // The machine scene leaves: the markers are let go.
    void onExit() override;

    std::vector<gx::RefPtr<gx::MenuItemSprite>> markerSet1;
    std::vector<gx::RefPtr<gx::MenuItemSprite>> markerSet2;
    // Taps are taken; switched by the machine scene's onTouchMenu and offTouchMenu.
    bool enabled = false;

private:
    // The marker of line `line` at the place its "btn_<n>" text gives, in a menu of its own on `scene`.
    gx::MenuItemSprite* addMarker(KorobkaLoad* scene, int line, const gx::Value& place);
    bool spinRuns() const;

    std::string machineName_;
};
