#include "bonus/RozeRezaBonus.h"

#include "engine/Actions.h"
#include "rules/StagePictures.h"

namespace {

constexpr const char* kTown = "Wild west bonus_fon.png";
constexpr std::array<gx::Vec2, 4> kPies = {{{0.29f, 0.3f}, {0.69f, 0.3f}, {0.4f, 0.17f}, {0.6f, 0.17f}}};
// The doors across from the middle, in window heights, and where their horses stand.
constexpr std::array<float, 5> kDoorX = {0.45f, -0.03f, -0.51f, 0.21f, -0.27f};
constexpr std::array<float, 5> kHorseX = {-0.45f, 0.03f, 0.51f, -0.21f, 0.27f};
constexpr float kSmokeScale = 1.2f;

}  // namespace

BonusGameLayer* RozeRezaBonus::create() { return make<RozeRezaBonus>(); }

RozeRezaBonus::RozeRezaBonus()
    : EightEntryBonus(26, {{0.6f, 0.1f}, {0.5f, 0.1f}, {0.6f, 0.12f, -0.2f}, {0.6f, 0.12f}}) {}

void RozeRezaBonus::buildFixedSprites() {
    background = addSprite(this, kTown, -1, {0.5f * w, 0.0008f * w});
    background->setAnchorPoint({0.5f, 0.0f});
}

// The grate is tagged as the pop-ups are: the super start's clean-up takes it.
void RozeRezaBonus::onOpening() {
    showFrame(background, kTown);
    grate = addObject("Wild west bonus_reshetka_1.png", {0.5f, 0.5f}, {0.5f * w, 0.845f * h}, 1.0f, kPopupTag, 1);
    doors = {};
}

gx::Sprite* RozeRezaBonus::makeRegular(int i) {
    const gx::Vec2 place = kPies[static_cast<size_t>(i)];
    return addObject("Wild west bonus_pirog_.png", {0.5f, 0.0f}, {place.x * w, place.y * h});
}

gx::Sprite* RozeRezaBonus::makeSuper(int k) {
    return addObject("Wild_west_yashik.png", {0.5f, 0.0f}, {0.3f * w + 0.4f * w * static_cast<float>(k), 0.035f * w},
                     1.0f, kDecorationTag, 1);
}

// A won pie hides a file, and the grate gives way one bar more.
void RozeRezaBonus::showRegularPick(int i, bool won) {
    showFrame(regular(i), won ? "Wild west bonus_pirog_with_zatochka.png" : "Wild west bonus_pirog_pustoi.png");
    if (!won) return;
    const std::string bars = grateFrame(rules.stade);
    if (grate && !bars.empty()) showFrame(grate.get(), bars);
}

void RozeRezaBonus::onSuperStart() {
    showFrame(background, "Wild_west_fon2.png");
    for (size_t d = 0; d < doors.size(); ++d) {
        doors[d] = addObject("Wild_west_dverca.png", {0.425f, 0.0f}, {w / 2 + kDoorX[d] * h, 0.45f * h}, 1.0f,
                             kDecorationTag, 1);
    }
}

// A won box fills with smoke, and the horses come out when it clears; a lost one stays as it is.
void RozeRezaBonus::showSuperPick(int k, bool won) {
    if (!won) return;
    gx::Sprite* box = superSprite(k);
    gx::Sprite* smoke = addChildSprite(box, "Wild_west_bonus_dim_1.png", 1, {0.25f, 0.0f}, {});
    smoke->setScale(kSmokeScale * smoke->getScaleX());
    smoke->runAction(gx::Sequence::create(namedAnimation("Wild_west_bonus_dim"),
                                          gx::CallFunc::create([this, box] { kost(box); }), gx::FadeOut::create(0.0)));
    for (const gx::RefPtr<gx::Sprite>& door : doors) door->setAnchorPoint({0.38f, 0.0f});
}

void RozeRezaBonus::kost(gx::Sprite* box) {
    playSound("Rozereza_bonus_door.wav");
    showFrame(box, "Wild_west_sedlo.png");
    box->setAnchorPoint({0.75f, 0.0f});
    for (size_t d = 0; d < doors.size(); ++d) {
        const bool near = d == 1 || d == 4;
        showFrame(doors[d].get(), near ? "Wild3_loshadi_1.png" : "Wild3_loshadi_2.png");
        reorderChild(doors[d].get(), near ? 1 : 2);
        doors[d]->setPosition(w / 2 + kHorseX[d] * h, 0.42f * h);
    }
}
