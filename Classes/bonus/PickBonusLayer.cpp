/*
 * Runs a pick bonus from opening to payout, leaving decisions to the rules object and pictures to
 * virtual hooks. A touch becomes a pick code in viborSymbol, the rules judge it, a reveal hook
 * shows it, and the outcome methods schedule either a save or endStade. endStade then rearms,
 * saves, starts the super game or ends the bonus. touchOn guards the input: it is set when a stage
 * is armed and cleared by the first accepted pick. The scene must be built by initBonusGame before
 * openBonusGame is called.
 */
#include "bonus/PickBonusLayer.h"

#include <cstdio>
#include <utility>

#include "engine/Actions.h"
#include "engine/Animate.h"
#include "engine/AnimationCache.h"
#include "engine/Log.h"
#include "engine/Platform.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Touch.h"
#include "rules/MachineCatalogue.h"
#include "shell/AudioManager.h"
#include "shell/GoldManager.h"
#include "shell/ParseManagerPlus.h"
#include "shell/SM.h"
#include "shell/ScreenMetrics.h"

namespace {

constexpr int kPanelZ = 4;
constexpr int kPopupZ = 20;
constexpr int kPictureZ = 5;
constexpr float kPopupScale = 0.65f;
constexpr float kPopupFirstMove = 0.2f;
constexpr float kPopupSecondMove = 0.1f;

}  // namespace

// The definition is dereferenced unchecked, so the machine number must have one.
PickBonusLayer::PickBonusLayer(int machine) : rules(*bonusGameDef(machine), arc4randomStream(), lrand48Stream()) {}

bool PickBonusLayer::init() {
    if (!BonusGameLayer::init()) return false;
    setTouchEnabled(true);
    setTouchPriority(rules.def().touchPriority);
    setSwallowsTouches(true);
    // When the row's flag is set nothing is built here, and initBonusGame has to be called
    // separately.
    if (!machineRow(machine())->buildsBonusSceneAtInit) initBonusGame();
    return true;
}

void PickBonusLayer::initBonusGame() {
    if (built_) return;
    // The flag makes repeated calls harmless; without it the sprites would be added twice.
    built_ = true;
    buildScene();
}

// The background is the game's; the panel with the bet label is every game's that shows its bet.
void PickBonusLayer::buildScene() {
    const ScreenMetrics window = screenMetrics();
    // Window sizes are stored before anything is built, because addSprite and the games' layouts
    // use w, h and s.
    w = window.w;
    h = window.h;
    s = window.s;
    if (rules.def().seedAtBuild) gx::platform().srand48(static_cast<long>(gx::platform().time()));
    if (rules.def().betPanel) buildPanel();
    buildObjects();
    touchOn = false;
}

void PickBonusLayer::buildPanel() {
    gx::Sprite* panel = addSprite(this, "scatter_panel.png", kPanelZ, gx::Vec2{w / 2, h});
    // With the anchor on its top edge, the panel hangs down from the top of the window.
    panel->setAnchorPoint(gx::Vec2{0.5f, 1.0f});
    stavkaLabel = gx::LabelBMFont::create("", "FranklinGitikDemi40pt.fnt");
    const gx::Size panelSize = panel->getContentSize();
    stavkaLabel->setPosition(gx::Vec2{panelSize.width * 0.5f, panelSize.height * 0.6f});
    panel->addChild(stavkaLabel.get(), 1);
}

void PickBonusLayer::openBonusGame(int bonusSymbols) {
    // The rules open first because the label, onOpen and restartVibor all depend on their new
    // state.
    log(rules.open(bonusSymbols, machinePrizeLists()));
    refreshLabel();
    removeChildrenByTag(this, kDecorationTag);
    removeChildrenByTag(this, kPopupTag);
    setVisible(true);
    onOpen();
    restartVibor();
}

void PickBonusLayer::turnOn() {
    if (AudioManager* audio = SM::shared()->returnAudio()) {
        audio->stopMusic();
        // An empty music name leaves the bonus silent after the previous music stops; the pointer
        // itself must not be null.
        if (*rules.def().music) audio->playMusic(rules.def().music);
    }
    onTurnOn();
}

void PickBonusLayer::restartVibor() {
    touchOn = true;
    // Only stage 0 resets the objects, so later stages keep the earlier picks on show.
    if (rules.stade == 0) resetObjects();
    onRearm();
}

std::vector<PickBonusLayer::OpenObject> PickBonusLayer::openObjects() const {
    std::vector<OpenObject> objects;
    if (rules.superPhase()) {
        // Tap points are in the layer's coordinates and are converted to world space for the
        // caller.
        for (int k = 0; k < 2; ++k) objects.push_back({superObject(k), convertToWorldSpace(superTapPoint(k))});
        return objects;
    }
    for (int i = 0; i < rules.choiceCount(); ++i) {
        if (rules.canPick(i)) objects.push_back({regularObject(i), convertToWorldSpace(regularTapPoint(i))});
    }
    return objects;
}

gx::Vec2 PickBonusLayer::regularTapPoint(int i) const {
    // The bounding box is in the parent's coordinates, so this fits objects placed directly on the
    // layer. The object must exist, as there is no null check here.
    const gx::Rect box = regularObject(i)->boundingBox();
    return {box.getMidX(), box.getMidY()};
}

gx::Vec2 PickBonusLayer::superTapPoint(int k) const {
    const gx::Rect box = superObject(k)->boundingBox();
    return {box.getMidX(), box.getMidY()};
}

bool PickBonusLayer::hitsRegular(int i, gx::Vec2 p) const {
    const gx::Node* object = regularObject(i);
    return object && object->isVisible() && strictlyInside(object->boundingBox(), p);
}

bool PickBonusLayer::hitsSuper(int k, gx::Vec2 p) const {
    const gx::Node* object = superObject(k);
    return object && object->isVisible() && strictlyInside(object->boundingBox(), p);
}

// The first object hit in the game's order takes the pick; one pick per armed stage, so a second finger in
// the same frame finds the touch off.
bool PickBonusLayer::onTouchBegan(gx::Touch* touch) {
    if (!touchOn || !isVisible()) return false;
    const gx::Vec2 p = convertToNodeSpace(touch->getLocation());
    if (rules.superPhase()) {
        for (int k = 0; k < 2; ++k) {
            if (!hitsSuper(k, p)) continue;
            touchOn = false;
            // Super picks are coded as 1001 and 1002 to keep them apart from the regular indexes,
            // which stay below 1000.
            viborSymbol(1001 + k);
            // The pick has been made either way; this only decides whether the layer claims the
            // rest of the touch.
            return rules.def().superClaims;
        }
        return false;
    }
    for (int i = 0; i < rules.choiceCount(); ++i) {
        if (!rules.canPick(i) || !hitsRegular(i, p)) continue;
        touchOn = false;
        viborSymbol(i);
        return true;
    }
    return false;
}

void PickBonusLayer::viborSymbol(int pick) {
    touchOn = false;
    if (pick < 1000) {
        // The rules settle the result before anything is shown, so the reveal only displays a
        // decided pick.
        const PickResult result = rules.pickRegular(pick, forcedRegular());
        revealRegular(pick, result);
        regularOutcome(pick, result);
        return;
    }
    const int k = pick - 1001;
    const PickResult result = rules.pickSuper(k, forcedSuper());
    revealSuper(k, result);
    superOutcome(k, result);
}

void PickBonusLayer::regularOutcome(int, const PickResult& result) {
    // With this flag the base schedules nothing, and the game's own show has to call endStade or
    // the bonus stops here.
    if (timing.showEndsStage) {
        if (result.won) refreshLabel();
        return;
    }
    if (result.won) {
        refreshLabel();
        after(timing.pickWin, [this] { endStade(); });
    } else if (result.next == PickStep::Save) {
        saveAfter(timing.lossSave);
    } else {
        after(timing.lossSave, [this] { endStade(); });
    }
}

void PickBonusLayer::superOutcome(int, const PickResult& result) {
    // The label is updated before the early return, so games that time their own ending still show
    // the win.
    if (result.won) refreshLabel();
    if (timing.showEndsStage) return;
    if (result.next == PickStep::Save) {
        saveAfter(timing.superSave);
    } else {
        after(timing.superSave, [this] { endStade(); });
    }
}

// A save without a delay is made at once, within the pick.
void PickBonusLayer::saveAfter(float seconds) {
    if (seconds <= 0.0f) {
        save();
        return;
    }
    after(seconds, [this] { save(); });
}

void PickBonusLayer::save() {
    Notes notes;
    // A refused claim is logged and goes no further, which keeps a repeated call from sending the
    // points again.
    if (!rules.claimSave(notes)) {
        log(notes);
        return;
    }
    if (korobka) korobka->parseSaveMoneyBonusGame(rules.points());
}

void PickBonusLayer::otvetParseBonus() {
    // Runs the step that follows a save: the rules choose between another stage decision and the
    // end, and both wait for resultDelay.
    if (rules.afterSave() == AfterSave::EndStade) {
        after(rules.def().resultDelay, [this] { endStade(); });
    } else {
        after(rules.def().resultDelay, [this] { endGame(); });
    }
}

void PickBonusLayer::endStade() {
    switch (rules.endStade()) {
        case StadeStep::EndGame:
            endGame();
            break;
        case StadeStep::Save:
            save();
            break;
        case StadeStep::StartSuper:
            // Touches stay off during superDelay, since the super objects do not exist or are not
            // shown until startSuperGame.
            touchOn = false;
            after(rules.def().superDelay, [this] { startSuperGame(); });
            break;
        case StadeStep::Rearm:
            restartVibor();
            touchOn = true;
            break;
    }
}

void PickBonusLayer::startSuperGame() {
    removeChildrenByTag(this, kPopupTag);
    // The rules enter the super phase before the objects appear, so touches from here on are
    // tested against the super objects.
    rules.enterSuper();
    touchOn = true;
    showSuperObjects();
}

// What the bonus made goes with it; the machine scene hides the layer with the result window.
void PickBonusLayer::endGame() {
    Notes notes;
    // The claim comes before any effect, so a refused end plays no sound and opens no window.
    if (!rules.claimEnd(notes)) {
        log(notes);
        return;
    }
    touchOn = false;
    // The win sound needs both a sound name and a non-zero score.
    if (*rules.def().youWinSound && rules.points() != 0) playSound(rules.def().youWinSound);
    if (AudioManager* audio = SM::shared()->returnAudio()) audio->stopMusic();
    // The hook runs before the tagged children are removed, so a game can still use them in it.
    onEndGame();
    if (korobka) korobka->initOknoWinBonusGame(rules.windowPoints(), rules.completed());
    removeChildrenByTag(this, kPopupTag);
    removeChildrenByTag(this, kDecorationTag);
}

// ---- Helpers ----

Draw PickBonusLayer::arc4randomStream() {
    return [] { return gx::platform().arc4random(); };
}

Draw PickBonusLayer::lrand48Stream() {
    return [] { return static_cast<uint32_t>(gx::platform().lrand48()); };
}

void PickBonusLayer::after(float seconds, std::function<void()> step) { after(this, seconds, std::move(step)); }

void PickBonusLayer::after(gx::Node* node, float seconds, std::function<void()> step) {
    // The delay is an action on the node, so stopping the node's actions also drops the pending
    // step.
    node->runAction(gx::Sequence::create(gx::DelayTime::create(seconds), gx::CallFunc::create(std::move(step))));
}

gx::Sprite* PickBonusLayer::addSprite(gx::Node* parent, const std::string& frame, int z, gx::Vec2 position,
                                      float scale) {
    gx::Sprite* sprite = gx::Sprite::createWithSpriteFrameName(frame);
    // The given scale is multiplied by the global scale s, so callers pass sizes relative to it.
    sprite->setScale(s * scale);
    sprite->setPosition(position);
    parent->addChild(sprite, z);
    return sprite;
}

gx::Sprite* PickBonusLayer::addBackground(const std::string& frame, float scale) {
    gx::Sprite* background = addSprite(this, frame, -1, gx::Vec2{w / 2, 0.0f}, scale);
    background->setAnchorPoint(gx::Vec2{0.5f, 0.0f});
    return background;
}

void PickBonusLayer::showFrame(gx::Sprite* sprite, const std::string& frame) {
    sprite->setDisplayFrame(gx::SpriteFrameCache::instance().spriteFrameOrPlaceholder(frame));
}

gx::FiniteTimeAction* PickBonusLayer::frames(const std::vector<std::string>& names, float delay) {
    std::vector<gx::SpriteFrame*> list;
    list.reserve(names.size());
    for (const std::string& name : names)
        list.push_back(gx::SpriteFrameCache::instance().spriteFrameOrPlaceholder(name));
    return gx::Animate::create(gx::Animation::create(list, delay));
}

gx::FiniteTimeAction* PickBonusLayer::namedAnimation(const std::string& name) {
    gx::Animation* animation = gx::AnimationCache::instance().animationByName(name);
    // An unknown name gives a zero-length delay, so a sequence built on it still reaches its next
    // step.
    if (!animation) return gx::DelayTime::create(0.0);
    return gx::Animate::create(animation);
}

gx::Action* PickBonusLayer::foreverAnimation(const std::string& name) {
    return gx::RepeatForever::create(namedAnimation(name));
}

gx::FiniteTimeAction* PickBonusLayer::animationThen(const std::string& name, std::function<void()> step) {
    return gx::Sequence::create(namedAnimation(name), gx::CallFunc::create(std::move(step)));
}

gx::FiniteTimeAction* PickBonusLayer::shineBurst(float startScale) {
    // The scales are absolute: from startScale 0.5 the sprite grows to 1.0 in half a second,
    // shrinks to 0.125 in the next half while completing one full turn, and is then hidden.
    return gx::Sequence::create(gx::Spawn::create(gx::Sequence::create(gx::ScaleTo::create(0.5, 2.0f * startScale),
                                                                       gx::ScaleTo::create(0.5, 0.25f * startScale)),
                                                  gx::RotateBy::create(1.0, 360.0f)),
                                gx::Hide::create());
}

std::string PickBonusLayer::numbered(const char* format, int a, int b) {
    char text[128];
    // The format may use up to two integers, and text beyond 127 characters is cut off.
    std::snprintf(text, sizeof text, format, a, b);
    return text;
}

void PickBonusLayer::refreshLabel() {
    // Games without a bet panel have no label, so the call does nothing for them.
    if (stavkaLabel) stavkaLabel->setString(stavkaLabelText(totalBet(), rules.windowPoints()));
}

void PickBonusLayer::showViborValue(int64_t value, gx::Node* object, gx::Vec2 offset, float rise) {
    // The pop-up joins the object's parent, so it does not inherit the object's scale; an object
    // that has left its parent gets none.
    gx::Node* parent = object ? object->getParent() : nullptr;
    if (!parent) return;
    gx::Node* popup = nullptr;
    int z = kPictureZ;
    // These two values stand for pictures instead of amounts; other values are written as numbers.
    if (value == -1 || value == -2) {
        gx::Sprite* picture =
            gx::Sprite::createWithSpriteFrameName(value == -1 ? "try_again.png" : "nile_bonus_higher_wins.png");
        picture->setScale(value == -1 ? s * 0.5f : s);
        popup = picture;
    } else {
        gx::LabelBMFont* label = gx::LabelBMFont::create(std::to_string(value), "Didits.fnt");
        label->setScale(kPopupScale * s);
        label->setOpacity(255);
        popup = label;
        z = kPopupZ;
    }
    const gx::Vec2 start = object->getPosition() + offset;
    popup->setPosition(start);
    parent->addChild(popup, z, kPopupTag);
    popup->runAction(
        gx::Sequence::create(gx::MoveTo::create(kPopupFirstMove, gx::Vec2{start.x, start.y + rise + 0.01f * h}),
                             gx::MoveTo::create(kPopupSecondMove, gx::Vec2{start.x, start.y + rise})));
}

int PickBonusLayer::removeChildrenByTag(gx::Node* node, int tag) {
    if (!node) return 0;
    // Matches are collected first because removing a child while walking the child list would
    // disturb the loop. Only direct children are examined, and a null node counts as 0 removed.
    std::vector<gx::RefPtr<gx::Node>> tagged;
    for (const gx::RefPtr<gx::Node>& child : node->getChildren()) {
        if (child->getTag() == tag) tagged.push_back(child);
    }
    for (const gx::RefPtr<gx::Node>& child : tagged) node->removeChild(child.get(), true);
    return static_cast<int>(tagged.size());
}

bool PickBonusLayer::strictlyInside(const gx::Rect& box, gx::Vec2 p) {
    // A point exactly on an edge is a miss, so two boxes that share an edge never both claim it.
    return p.x > box.getMinX() && p.x < box.getMaxX() && p.y > box.getMinY() && p.y < box.getMaxY();
}

void PickBonusLayer::playSound(const std::string& name) {
    if (name.empty()) return;
    if (AudioManager* audio = SM::shared()->returnAudio()) audio->playSound(name);
}

void PickBonusLayer::playResultSound(bool won, bool super) const {
    const BonusGameDef& def = rules.def();
    playSound(super ? (won ? def.superWinSound : def.superFailSound) : (won ? def.winSound : def.failSound));
}

BonusPrizeLists PickBonusLayer::machinePrizeLists() {
    BonusPrizeLists lists;
    // Without parsed machine data the lists keep their default state.
    if (const ParseManagerPlus* parsed = SM::shared()->returnPrPlus()) {
        lists.lists = parsed->machine.bonusGamePayTable;
        lists.length = parsed->machine.bonusListLength;
    }
    return lists;
}

int64_t PickBonusLayer::totalBet() {
    const GoldManager* gold = SM::shared()->returnGoldM();
    return gold ? gold->get_stavka() : 0;
}

void PickBonusLayer::log(const Notes& notes) {
    // The note is passed as an argument, so a percent sign in it is printed and not read as a
    // format.
    for (const std::string& note : notes) gx::log("%s", note.c_str());
}
