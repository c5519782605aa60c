/*
 * Turns a finger's down, hold and lift on the spin button into a spin, a hurry, or the start and
 * end of auto spin. The choices come from spinTouchBegan, spinHold and spinRelease; this class
 * gathers their inputs from the objects SM hands out and carries out the answers. A press starts a
 * timer action, and `pressed` links the two: a lift before 0.7 s stops the timer, while a hold
 * that takes effect clears `pressed`, so the later lift does nothing. Until createSpinButton has
 * set the pictures, touches are refused.
 */
#include "machine/SpinButtonManager.h"

#include "engine/Actions.h"
#include "engine/Touch.h"
#include "machine/GameManager.h"
#include "machine/KorobkaLoad.h"
#include "machine/NodeNames.h"
#include "machine/SlotsGame.h"
#include "rules/SpinButton.h"
#include "shell/SM.h"

SpinButtonManager* SpinButtonManager::create() { return make<SpinButtonManager>(); }

bool SpinButtonManager::init() {
    if (!gx::Layer::init()) return false;
    setTouchPriority(kTouchPriority);
    setSwallowsTouches(false);
    enabled = true;
    pressed = false;
    return true;
}

void SpinButtonManager::createSpinButton(gx::Sprite* normal, gx::Sprite* pressedImage, gx::Sprite* autoImage) {
    setTouchEnabled(true);
    normalPicture = normal;
    pressedPicture = pressedImage;
    autoPicture = autoImage;
    normalPicture->setName(node_names::kSpin);
    addChild(normalPicture);
    addChild(pressedPicture);
    addChild(autoPicture);
    normalPicture->setVisible(true);
    pressedPicture->setVisible(false);
    autoPicture->setVisible(false);
}

// Tests against the normal picture's box even while that picture is hidden, so the touch area
// stays the same in all three states. The box is in this layer's space, hence the conversion of
// the touch first.
bool SpinButtonManager::isOnButton(const gx::Touch* touch) const {
    const gx::Vec2 point = convertToNodeSpace(touch->getLocation());
    const gx::Rect box = normalPicture->boundingBox();
    return strictlyInside(point.x, point.y, box.origin.x, box.origin.y, box.size.width, box.size.height);
}

bool SpinButtonManager::onTouchBegan(gx::Touch* touch) {
    SlotsGame* slots = SM::shared()->returnSlots();
    // The picture has to be checked here, because isOnButton reads its box without asking.
    if (!slots || !normalPicture) return false;
    switch (spinTouchBegan(slots->autoSpin, isOnButton(touch), pressed, enabled)) {
        case SpinTouch::StopAutoSpin:
            // `pressed` is not set on this path, so lifting the finger that stopped auto spin does
            // not start a spin.
            slots->stopDelayAutoSpin();
            return true;
        case SpinTouch::Ignored:
            return false;
        case SpinTouch::Press:
            break;
    }
    normalPicture->setVisible(false);
    pressedPicture->setVisible(true);
    autoPicture->setVisible(false);
    delayPressed();
    pressed = true;
    return true;
}

void SpinButtonManager::onTouchEnded(gx::Touch* /*touch*/) {
    if (!pressed || !enabled) return;
    // Comes before the null checks, so the button goes up and its timer stops even when there is
    // no game to act on.
    letGo();
    SM* sm = SM::shared();
    SlotsGame* slots = sm->returnSlots();
    const GameManager* evaluator = sm->returnGM();
    if (!slots || !evaluator) return;
    switch (spinRelease(slots->busy, evaluator->freeSpinSession)) {
        case SpinRelease::Nothing:
            break;
        case SpinRelease::Hurry:
            slots->speedUpForSlots();
            break;
        case SpinRelease::Spin:
            if (KorobkaLoad* scene = sm->returnKorobka()) scene->StartGameInput();
            break;
    }
}

void SpinButtonManager::onTouchCancelled(gx::Touch* /*touch*/) {
    if (pressed) letGo();
}

void SpinButtonManager::delayPressed() {
    // The action runs on this layer, the object its callback captures, and the tag lets letGo stop
    // it before the time is up.
    gx::Action* hold = gx::Sequence::create(gx::DelayTime::create(kHoldSeconds),
                                            gx::CallFunc::create([this] { delayEndPressed(); }));
    hold->setTag(kHoldTag);
    runAction(hold);
}

void SpinButtonManager::delayEndPressed() {
    SM* sm = SM::shared();
    SlotsGame* slots = sm->returnSlots();
    const GameManager* evaluator = sm->returnGM();
    KorobkaLoad* scene = sm->returnKorobka();
    if (!slots || !evaluator || !scene) return;
    const SpinHold hold = spinHold(slots->busy, evaluator->freeSpinsLeft, scene->canPaySpin());
    // The press stays open when the hold is refused, so the lift still reaches onTouchEnded's
    // choice.
    if (hold == SpinHold::Nothing) return;
    // Set before StartGameInput below, so the spin started there already finds auto spin on.
    slots->autoSpin = true;
    // The finger's lift that follows does nothing: the button is no longer down.
    pressed = false;
    pressedPicture->setVisible(false);
    autoPicture->setVisible(true);
    if (hold == SpinHold::AutoSpinAndSpin) scene->StartGameInput();
}

void SpinButtonManager::offAutoSpinNoGold() {
    // Only the button's own state changes here; the slots' autoSpin flag is not touched.
    pressed = false;
    if (!normalPicture) return;
    normalPicture->setVisible(true);
    pressedPicture->setVisible(false);
    autoPicture->setVisible(false);
}

void SpinButtonManager::offTouchSpin() {
    enabled = false;
    // Without a press the pictures stay as they are, so an auto picture on show remains.
    if (pressed) letGo();
}

void SpinButtonManager::onTouchSpin() {
    enabled = true;
    letGo();
}

void SpinButtonManager::letGo() {
    // Harmless when no hold is running, as when onTouchSpin calls this without a press.
    stopActionByTag(kHoldTag);
    pressed = false;
    if (!normalPicture) return;
    normalPicture->setVisible(true);
    pressedPicture->setVisible(false);
}
