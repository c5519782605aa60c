/*
 * Each box is a stack of three sprites, a bottom, a tool and a front, and both games share them:
 * the super game turns the middle two stacks into cases. Since picks change pictures, anchors,
 * depth and opacity, onOpen restores the layout and resetObjects the looks. A pick only starts its
 * animation; the sounds, the prize and the save come from delayed steps that read the outcome from
 * the rules.
 */
#include "bonus/VarezeBonus.h"

#include "engine/Actions.h"

namespace {

// A greater depth is nearer the viewer; the two outer boxes share the front one.
constexpr std::array<int, 4> kDepth = {4, 3, 2, 4};
constexpr std::array<float, 4> kBottomX = {-0.47f, -0.16f, 0.16f, 0.49f};
constexpr std::array<float, 4> kBottomY = {0.17f, 0.35f, 0.35f, 0.17f};
constexpr float kOpenFrame = 0.1f;
constexpr float kStopFrame = 0.05f;
constexpr float kToolFade = 0.1f;
// Matches the opening of a box, six frames of 0.1 s, so the stop sign appears and the outcome is
// told just as the box is open.
constexpr float kShowSeconds = 0.6f;
constexpr float kWinToStade = 1.0f;
constexpr float kSuperReveal = 0.2f;
const gx::Vec2 kToolAnchor{0.5f, 0.15f};

const char* toolFrame(Tool tool) {
    switch (tool) {
        case Tool::Wrench: return "Vareze_game_bonus_gaechnii_kluch.png";
        case Tool::Hammer: return "Vareze_game_bonus_molotok.png";
        case Tool::Saw: return "Vareze_game_bonus_pila.png";
    }
    // Reached only by a value outside the enum; it falls back to the hammer.
    return "Vareze_game_bonus_molotok.png";
}

std::vector<std::string> boxOpening() {
    std::vector<std::string> names;
    for (int n = 1; n <= 6; ++n) names.push_back("Vareze_game_bonus_korobka_01_0" + std::to_string(n) + ".png");
    return names;
}

std::vector<std::string> stopSign() {
    std::vector<std::string> names;
    // The last six frames swing back and forth between 4, 5 and 6, so the sign shakes before it
    // rests on 6. Twelve frames at 0.05 s take 0.6 s.
    for (const int n : {1, 2, 3, 4, 5, 6, 5, 4, 5, 6, 5, 6}) names.push_back("Vareze_game_bonus_stop_" + std::to_string(n) + ".png");
    return names;
}

}  // namespace

BonusGameLayer* VarezeBonus::create() { return make<VarezeBonus>(); }

void VarezeBonus::buildObjects() {
    background = addBackground("Vareze_bonus_fon.png");
    for (size_t i = 0; i < 4; ++i) {
        // Three layers per depth keep a box's parts together: depth 4 gives 13, 14 and 15, and
        // depth 3 gives 10, 11 and 12, wholly behind it.
        const int b = kDepth[i];
        bottoms[i] = addSprite(this, "Vareze_game_bonus_korobka_dno.png", 3 * b + 1, {});
        tools[i] = addSprite(this, toolFrame(Tool::Hammer), 3 * b + 2, {});
        tools[i]->setOpacity(0);
        boxes[i] = addSprite(this, "Vareze_game_bonus_korobka_01_01.png", 3 * b + 3, {});
    }
}

// The boxes stand on their bottoms again after the super game moved two of them.
void VarezeBonus::onOpen() {
    for (size_t i = 0; i < 4; ++i) {
        const gx::Vec2 at{w / 2 + kBottomX[i] * h, kBottomY[i] * h};
        for (gx::Sprite* part : {bottoms[i], tools[i], boxes[i]}) part->setPosition(at);
        bottoms[i]->setAnchorPoint(gx::Vec2{0.5f, 0.5f});
        boxes[i]->setAnchorPoint(gx::Vec2{0.5f, 0.5f});
        tools[i]->setAnchorPoint(kToolAnchor);
        // A lost pick raises the tool over its box, so it goes back between bottom and front here.
        reorderChild(tools[i], 3 * kDepth[i] + 2);
    }
}

// A tool whose draw keeps its look shows the tool it last had, not the stop sign a lost pick left on it.
void VarezeBonus::resetObjects() {
    for (size_t i = 0; i < 4; ++i) {
        // The super game leaves case pictures on the same sprites, hence the fresh frames for
        // boxes and bottoms.
        showFrame(boxes[i], "Vareze_game_bonus_korobka_01_01.png");
        toolLooks[i] = toolLook(static_cast<uint32_t>(rules.drawDecoration(4)), toolLooks[i]);
        showFrame(tools[i], toolFrame(toolLooks[i]));
        showFrame(bottoms[i], "Vareze_game_bonus_korobka_dno.png");
        boxes[i]->setVisible(true);
        bottoms[i]->setVisible(true);
        tools[i]->setVisible(true);
        // The tool is visible but fully transparent, which lets a fade-in alone bring it out.
        tools[i]->setOpacity(0);
    }
}

void VarezeBonus::revealRegular(int i, const PickResult& result) {
    const auto index = static_cast<size_t>(i);
    boxes[index]->runAction(frames(boxOpening(), kOpenFrame));
    playSound("Vareze_Bonus_open_box.wav");
    gx::Sprite* tool = tools[index];
    if (result.won) {
        tool->runAction(gx::FadeIn::create(kToolFade));
        return;
    }
    // The sign has to cover the box, so the tool sprite moves one layer above it, from 14 to 16
    // for the first box.
    reorderChild(tool, boxes[index]->getZOrder() + 1);
    tool->setAnchorPoint(gx::Vec2{0.58f, 0.06f});
    // The fade-in of no length makes the sprite opaque at once after the wait; without it the sign
    // would play unseen.
    tool->runAction(gx::Sequence::create(gx::DelayTime::create(kShowSeconds), gx::FadeIn::create(0.0),
                                         frames(stopSign(), kStopFrame)));
}

// The pick's show decides: its end saves a loss, or shows the win and ends the stage a second later.
void VarezeBonus::regularOutcome(int, const PickResult&) {
    after(kShowSeconds, [this] { endAnimGame(); });
}

void VarezeBonus::endAnimGame() {
    if (!rules.isWin) {
        playResultSound(false, false);
        save();
        return;
    }
    // The pick is read back from the rules, so viborIndex must still name the picked box 0.6 s
    // after the touch.
    gx::Sprite* box = boxes[static_cast<size_t>(rules.viborIndex)];
    showViborValue(rules.prizes[static_cast<size_t>(rules.viborIndex)], box, {0.0f, 0.6f * box->boundingBox().size.height}, 30 * s);
    playResultSound(true, false);
    refreshLabel();
    // The stage ends only after the prize has been on show for a second.
    after(kWinToStade, [this] { endStade(); });
}

void VarezeBonus::showSuperObjects() {
    for (size_t i = 0; i < 4; ++i) {
        // Everything is hidden first, then the middle two stacks come back without their tools;
        // the outer two stay hidden.
        for (gx::Sprite* part : {bottoms[i], tools[i], boxes[i]}) part->setVisible(false);
        showFrame(bottoms[i], "Vareze_bonus_yashik_zakriti.png");
        showFrame(boxes[i], "Vareze_bonus_keis_zakriti.png");
    }
    bottoms[1]->setPosition(w / 2 - 0.26f * h, 0.27f * h);
    boxes[1]->setPosition(w / 2 - 0.25f * h, 0.42f * h);
    bottoms[2]->setPosition(w / 2 + 0.25f * h, 0.27f * h);
    boxes[2]->setPosition(w / 2 + 0.26f * h, 0.42f * h);
    for (const size_t k : {size_t{1}, size_t{2}}) {
        bottoms[k]->setVisible(true);
        boxes[k]->setVisible(true);
    }
}

void VarezeBonus::revealSuper(int, const PickResult&) { startAnimSuperGame(); }

void VarezeBonus::startAnimSuperGame() {
    playSound("Vareze_Bonus_open_final_box.wav");
    after(kSuperReveal, [this] { endAnimSuperGame(); });
}

// The case of the super pick (1 or 2, as the object numbers go) opens.
void VarezeBonus::endAnimSuperGame() {
    // Super pick 0 opens stack 1 and pick 1 opens stack 2, the same shift that superObject uses.
    const auto index = static_cast<size_t>(rules.viborIndex + 1);
    gx::Sprite* box = boxes[index];
    box->setAnchorPoint(gx::Vec2{0.5f, 0.25f});
    // A loss shows 0. The value is placed by the height of the closed case, as the picture changes
    // only afterwards.
    showViborValue(rules.isWin ? rules.superPrizeValue() : 0, box, {0.0f, 0.6f * box->boundingBox().size.height}, 50 * s);
    if (rules.isWin) {
        tools[index]->setVisible(true);
        refreshLabel();
        playResultSound(true, true);
        showFrame(box, "Vareze_bonus_keis_otkrit_instrumenti.png");
    } else {
        playResultSound(false, true);
        showFrame(box, "Vareze_bonus_keis_otkrit_pustoi.png");
    }
    // Saves a win and a loss alike, since superOutcome does nothing in this class.
    save();
}
