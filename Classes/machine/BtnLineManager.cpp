/*
 * Builds the tappable line markers from the machine's dictionary and keeps their pictures in step
 * with the number of active lines. initBtnLine has to come first, since it stores the machine name
 * used to pick the frames. A tap goes through btn_line, which only passes the wanted count to the
 * GameManager; the pictures change when btn_line_o is called with the new count. Both do nothing
 * while a spin runs.
 */
#include "machine/BtnLineManager.h"

#include "engine/Log.h"
#include "engine/Menu.h"
#include "engine/Sprite.h"
#include "machine/GameManager.h"
#include "machine/KorobkaLoad.h"
#include "machine/NodeNames.h"
#include "machine/SlotsGame.h"
#include "rules/LineMarkers.h"
#include "shell/AudioManager.h"
#include "shell/SM.h"

namespace {

constexpr int kMarkerMenuZ = 15;
// Marker n is tagged 100 + n.
constexpr int kMarkerTagBase = 100;
constexpr const char* kSelectSound = "Slots_select_line.wav";

}  // namespace

BtnLineManager* BtnLineManager::create() { return make<BtnLineManager>(); }

void BtnLineManager::initBtnLine(KorobkaLoad* scene) {
    machineName_ = scene->machineName;
    // Without an evaluator the count is 0, so neither loop makes a marker.
    const int lineCount = scene->evaluator ? scene->evaluator->lineCount : 0;
    const gx::Value& markerSets = scene->machineDictionary.at("Btn_line_set");
    const gx::Value& first = markerSets.at("1");
    const gx::Value& second = markerSets.at("2");
    if (!first.isDict()) gx::log("\"Btn_line_set\" has no markers \"1\"; the lines have no markers");
    for (int line = 1; line <= lineCount && first.isDict(); ++line) {
        const gx::Value& place = first.at("btn_" + std::to_string(line));
        if (place.isNone()) {
            gx::log("\"Btn_line_set\"/\"1\" has no \"btn_%d\"; line %d has no marker", line, line);
            continue;
        }
        markerSet1.emplace_back(addMarker(scene, line, place));
    }
    // The second set is optional, so a missing set or place is passed over without a log entry.
    for (int line = 1; line <= lineCount && second.isDict(); ++line) {
        const gx::Value& place = second.at("btn_" + std::to_string(line));
        if (!place.isNone()) markerSet2.emplace_back(addMarker(scene, line, place));
    }
}

gx::MenuItemSprite* BtnLineManager::addMarker(KorobkaLoad* scene, int line, const gx::Value& place) {
    const SM* sm = SM::shared();
    const float s = sm->returnWinSize_o_size();
    const MarkerPlace at = lineMarkerPlace(place.asString(), sm->returnWinSizeWidth(), sm->returnWinSizeHeight(), s);
    // The pressed look is the normal picture itself: pressing changes nothing.
    gx::Sprite* picture = gx::Sprite::createWithSpriteFrameName(lineMarkerFrame(machineName_, line, line));
    // The callback holds a plain pointer to this manager, which must therefore stay alive as long
    // as the marker can be tapped.
    gx::MenuItemSprite* item =
        gx::MenuItemSprite::create(picture, picture, [this](gx::MenuItem* sender) { btn_line(sender); });
    item->setTag(kMarkerTagBase + line);
    item->setName(node_names::lineMarker(line));
    item->setScale(s);
    item->setAnchorPoint(gx::Vec2{0.5f, 0.5f});
    item->setPosition(at.x, at.y);
    gx::Menu* menu = gx::Menu::create({item});
    // With the menu at the origin, the item's position counts directly in the scene's coordinates.
    menu->setPosition(0.0f, 0.0f);
    scene->addChild(menu, kMarkerMenuZ);
    return item;
}

void BtnLineManager::btn_line(gx::MenuItem* item) {
    if (!enabled || spinRuns()) return;
    AudioManager::play(kSelectSound);
    if (GameManager* evaluator = SM::shared()->returnGM()) {
        // The marker's line number is itself the count, so tapping the marker tagged 105 asks for
        // five lines.
        evaluator->set_line_kol(item->getTag() - kMarkerTagBase, true);
    }
}

void BtnLineManager::btn_line_o(int n) {
    if (spinRuns()) return;
    // A line can have a marker in each set, and both must show the same state.
    for (const auto* set : {&markerSet1, &markerSet2}) {
        for (const gx::RefPtr<gx::MenuItemSprite>& item : *set) {
            const int line = item->getTag() - kMarkerTagBase;
            item->setNormalImage(gx::Sprite::createWithSpriteFrameName(lineMarkerFrame(machineName_, line, n)));
        }
    }
}

void BtnLineManager::onExit() {
    // Only this manager's references are dropped; the menus belong to the scene. A later
    // btn_line_o finds empty lists and changes nothing.
    markerSet1.clear();
    markerSet2.clear();
    gx::Node::onExit();
}

bool BtnLineManager::spinRuns() const {
    const SlotsGame* slots = SM::shared()->returnSlots();
    // With no reel controller registered, no spin counts as running.
    return slots && slots->busy;
}
