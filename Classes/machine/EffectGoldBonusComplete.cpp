/*
 * Builds the finale under a single node and starts its sounds, then lets that node remove itself,
 * which takes the light, symbols and words with it. Layers inside the node run from the light at 0
 * through the symbols at 1 to the words at 2.
 */
#include "machine/EffectGoldBonusComplete.h"

#include "engine/Actions.h"
#include "machine/EffectPieces.h"
#include "machine/GoldSymbolFrame.h"
#include "rules/GoldFinale.h"
#include "shell/AudioManager.h"
#include "shell/SM.h"

namespace {

constexpr int kFinaleZ = 15;
constexpr const char* kName = "goldBonusComplete";
constexpr double kLasts = 5.0;
constexpr double kFan = 0.5;
constexpr float kFanRadius = 0.25f;  // window heights
constexpr int kSymbols = 7;

}  // namespace

void EffectGoldBonusComplete::createGoldBonusComplete(gx::Node* parent) {
    if (!parent) return;
    const ScreenMetrics window = screenMetrics();
    const gx::Vec2 centre{window.w / 2, window.h / 2};
    gx::Node* finale = gx::Node::create();
    finale->setName(kName);
    parent->addChild(finale, kFinaleZ);
    if (gx::Sprite* light = addFramePiece(finale, "mega_win_light.png", 0, centre, window.s)) {
        turnForever(light, 360.0f, 7.0f);
    }
    const std::string symbolFrame = goldSymbolFrame();
    for (int i = 0; i < kSymbols; ++i) {
        gx::Sprite* symbol = addFramePiece(finale, symbolFrame, 1, centre, window.s);
        // The symbols use the same frame, so one failure means the others would fail as well.
        if (!symbol) break;
        // The symbols start stacked in the centre and move apart by an offset, not to a point: at
        // a window height of 640 the fan radius is 0.25 * 640 = 160.
        symbol->runAction(gx::MoveBy::create(kFan, toVec(fanOffset(i, kFanRadius * window.h))));
    }
    addFramePiece(finale, "Gold_bonus_complete_Gold.png", 2, {centre.x, 0.55f * window.h}, window.s);
    addFramePiece(finale, "Gold_bonus_complete_Bonus.png", 2, {centre.x, 0.42f * window.h}, window.s);
    AudioManager::play("wins_gold_bonus.wav");
    if (AudioManager* audio = SM::shared()->returnAudio()) audio->playVoice("wins_gold_bonus_voice.wav");
    finale->runAction(gx::Sequence::create(gx::DelayTime::create(kLasts), gx::RemoveSelf::create()));
}
