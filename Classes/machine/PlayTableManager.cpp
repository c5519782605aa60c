/*
 * Builds the nodes of five pay-table pages once and then pages through them purely by visibility.
 * initPlayTable computes the layout metrics and a temporary Source, and the build methods turn
 * these into sprites and labels through addText, addPicture, addPanel and addFrame. Those pass
 * through addNode, which makes the node a child of the layer and files it in pageNodes under its
 * page. The returned bounding boxes let later pieces be placed beside or below earlier ones, so
 * build order matters within a page. After that, the arrow handlers and OpenPlayTable go through
 * applyPaging, which updates the arrows and currentPage before setVisibleStranica shows the
 * matching list.
 */
#include "machine/PlayTableManager.h"

#include <cstdint>
#include <iterator>

#include "engine/LabelBMFont.h"
#include "engine/LayerColor.h"
#include "engine/Log.h"
#include "engine/Scale9Sprite.h"
#include "machine/EffectPieces.h"
#include "machine/KorobkaLoad.h"
#include "machine/NodeNames.h"
#include "machine/SlotsGame.h"
#include "rules/MachineNames.h"
#include "rules/SymbolCode.h"
#include "shell/AudioManager.h"
#include "shell/ButtonPicture.h"
#include "shell/HelloWorld.h"
#include "shell/ParseManagerPlus.h"
#include "shell/SM.h"
#include "shell/ScreenMetrics.h"

namespace {

constexpr const char* kFont = "FranklinGitikDemi40pt.fnt";
constexpr const char* kArrowFrame = "Pay_Table_strelka.png";
constexpr const char* kPageSound = "Lobby_btn_levo_pravo.wav";
// Within a page the frame lies at 0, panels at 1, texts and pictures at 2, and payline pictures at
// 3, so a new piece below 2 can disappear behind a panel. The back button's menu at 51 stands
// above all of these, and the backdrop at -1 below them.
constexpr int kTextZ = 2;
constexpr int kLineZ = 3;
constexpr int kBackMenuZ = 51;
constexpr int kArrowMenuZ = 1;
constexpr int kBackdropZ = -1;
constexpr gx::Color3B kWhite{255, 255, 255};
// Pay rows are offset by kLongestRun minus their run, so the run of 5 takes the top row and
// shorter runs follow below. A longer run would give a negative offset and climb above the top
// row.
constexpr int kLongestRun = 5;

const char* const kRules[] = {
    "Winning icon calculation is\ncarried out from left to right,\nwith the exception of bonus and\nscatter icons.",
    "The value of the oldest icon in the\nwinning line is counted. ",
    "Free rounds and bonuses are\ncounted in addition to the winning\nline.",
    "The sum of the winnings on each\nline is multiplied by the sum of the\nstakes.",
};
// Heights for kRules by index, as fractions of h_. The loop counts kRules only, so both arrays
// must keep the same length.
constexpr float kRuleY[] = {0.71f, 0.59f, 0.48f, 0.36f};

const char* const kDoubleLines[] = {
    "If your card is higher than dealer's,\nyour win will be doubled.",
    "If your card is equal to dealer's card,\nyour win will not change.",
    "If your card is lower than dealer's,\nyou lose your winnings.",
};
// Pairs with kDoubleLines by index, and the loop runs over the size of that array; a line added
// there needs a height here.
constexpr float kDoubleLineY[] = {0.56f, 0.47f, 0.38f};

struct Fruit {
    const char* frame;
    const char* multiplier;
};
// Drawn from left to right in this order. The spacing in buildFruitPage centres exactly seven
// entries, so another count needs a new start or step there.
constexpr Fruit kFruits[] = {
    {"Fruit_coctail_symbol_07.png", "x100"}, {"varov_uriv_symbol_02.png", "x70"}, {"varov_uriv_symbol_05.png", "x50"},
    {"varov_uriv_symbol_12.png", "x20"},     {"varov_uriv_symbol_09.png", "x10"}, {"varov_uriv_symbol_10.png", "x5"},
    {"varov_uriv_symbol_04.png", "x2"},
};

// The values are matched by position, so their order must follow the field order of
// PayTableConfig; swapping two of the same type would still compile and show wrong figures.
PayTableConfig payTableConfig(const KorobkaConfig& machine) {
    return PayTableConfig{machine.regularCount, machine.minRun,       machine.pays,
                          machine.scatterSpins, machine.scatterCoins, machine.lineCount};
}

}  // namespace

PlayTableManager* PlayTableManager::create() { return make<PlayTableManager>(); }

void PlayTableManager::onExit() {
    // The lists hold counted references of their own beside the layer's child list, so they are
    // emptied here to let go of the nodes. Afterwards setVisibleStranica finds nothing to switch.
    for (auto& nodes : pageNodes) nodes.clear();
    gx::Layer::onExit();
}

void PlayTableManager::initPlayTable(const KorobkaLoad& korobka) {
    // Hidden before the first node is added; OpenPlayTable is what makes the layer visible.
    setVisible(false);
    // The metrics must be set before any build method runs, since all positions and scales come
    // from them. They are not read again after building, so the pages keep the layout of this
    // moment.
    const ScreenMetrics m = screenMetrics();
    w_ = m.w;
    h_ = m.h;
    s_ = m.s;
    c_ = static_cast<float>(SM::shared()->returnWinSizeWidth() / 2);
    const ParseManagerPlus* parsed = SM::shared()->returnPrPlus();
    Source source;
    // Without a parsed configuration the content is derived from a default KorobkaConfig, so the
    // pages are still built.
    source.content = payTableContent(korobka.machineNumber, boxIdByName(korobka.machineName),
                                     payTableConfig(parsed ? parsed->machine : KorobkaConfig{}));
    for (const std::string& note : source.content.notes) gx::log("PlayTableManager: %s", note.c_str());
    // A borrowed pointer into the reel controller's data. Source lives only for this call, so it
    // must not be kept for later use. With no controller or no frames it stays null, and
    // symbolFrame then returns the empty text for each code.
    if (korobka.slots && korobka.slots->symbolFrames) source.symbolFrames = korobka.slots->symbolFrames.get();
    source.machineNumber = korobka.machineNumber;
    source.machineName = korobka.machineName;
    source.bonusTitle = korobka.bonusTitle;
    const AccentColour accent = source.content.accent;
    // Must be set before the build methods, because addText copies the colour into each accented
    // label as it is created.
    accent_ =
        gx::Color3B{static_cast<uint8_t>(accent.r), static_cast<uint8_t>(accent.g), static_cast<uint8_t>(accent.b)};
    buildSymbolPays(source);
    buildRules(source);
    buildSpecialSymbols(source);
    buildDoubleUp();
    buildBonusGame(source);
    buildButtons();
    // Nodes are created visible, so without this step all five pages would lie on top of each
    // other. currentPage is 0 unless it was changed before.
    setVisibleStranica();
}

// ---- The pages ----

void PlayTableManager::buildSymbolPays(const Source& source) {
    constexpr int page = 0;
    addFrame(page);
    addPanel(page, 890, 480, {c_, 0.57f * h_});
    // Only two rows have a height, so symbol.place.row must be 0 or 1.
    const float rowY[] = {0.76f * h_, 0.475f * h_};
    for (const SymbolPays& symbol : source.content.symbols) {
        // Columns are 0.21 h_ apart starting 0.42 h_ left of the centre: column 0 is at -0.42,
        // column 2 exactly at c_, and column 4 at +0.42.
        const gx::Vec2 icon{c_ - 0.42f * h_ + 0.21f * h_ * static_cast<float>(symbol.place.column),
                            rowY[symbol.place.row]};
        const std::string frame = symbolFrame(source, symbol.symbol);
        if (!frame.empty()) addPicture(page, frame, 0.9f * s_, icon);
        for (const RunPay& pay : symbol.rows) {
            // Measured in label heights, not window units: run 5 gives 0, run 4 gives 0.85 and run
            // 3 gives 1.7. The factor below 1 packs the rows slightly tighter than the label
            // boxes.
            const float below = 0.85f * static_cast<float>(kLongestRun - pay.run);
            addRunRow(page, pay, {icon.x - 0.045f * h_, icon.y - 0.108f * h_}, below, RunRowStyle{});
        }
    }
    if (source.content.sideNote) {
        addText(page,
                "All symbol pay\n left to right and\n right to left on\n active lines,\n except scatter\n & bonus \n "
                "symbol.",
                {0.6f * s_, false, {0.5f, 0.5f}, true}, {c_ + 0.425f * h_, 0.42f * h_});
    }
}

void PlayTableManager::buildRules(const Source& source) {
    constexpr int page = 1;
    addFrame(page);
    addPanel(page, 440, 480, {c_ - 0.285f * h_, 0.57f * h_});
    addPanel(page, 440, 480, {c_ + 0.285f * h_, 0.57f * h_});
    // The picture name counts from 1 while the list counts from 0, so paylines[0] takes
    // PayTableLines_1.png. Column 0, row 0 lies at c_ + 0.095 h_ and 0.8 h_; columns go right and
    // rows go down.
    for (size_t k = 0; k < source.content.paylines.size(); ++k) {
        const GridPlace place = source.content.paylines[k];
        addPicture(page, "PayTableLines_" + std::to_string(k + 1) + ".png", s_,
                   {c_ + 0.095f * h_ + 0.095f * h_ * static_cast<float>(place.column),
                    0.8f * h_ - 0.09f * h_ * static_cast<float>(place.row)},
                   {0.5f, 0.5f}, kLineZ);
    }
    const float left = c_ - 0.51f * h_;
    addText(page, "Game rules", {0.8f * s_, true, {0.0f, 0.5f}}, {left, 0.82f * h_});
    for (size_t k = 0; k < std::size(kRules); ++k) {
        const gx::Rect rule = addText(page, kRules[k], {0.55f * s_, false, {0.0f, 0.5f}}, {left, kRuleY[k] * h_});
        // Created at the origin first because its own width is needed to place it. The rule's box
        // gives the target: the dash is centred two of its widths left of the text, with its top
        // level with the text's top so that it marks the first line of a multi-line rule.
        const gx::Rect dash = addText(page, "-", {0.55f * s_, true, {0.5f, 1.0f}}, {0.0f, 0.0f});
        // addText returns only a box, so the label is fetched as the last node of the page. This
        // holds because addText appends exactly one node; nothing may be added between the two
        // statements.
        pageNodes[page].back()->setPosition(rule.getMinX() - 2.0f * dash.size.width, rule.getMaxY());
    }
}

void PlayTableManager::buildSpecialSymbols(const Source& source) {
    constexpr int page = 2;
    const PayTableContent& content = source.content;
    addFrame(page);
    const float xs[] = {c_ - 0.38f * h_, c_, c_ + 0.38f * h_};
    for (float x : xs) addPanel(page, 280, 480, {x, 0.57f * h_});
    const float iconScale = content.doublingWild ? 0.9f * s_ : s_;
    const float iconY = (content.doublingWild ? 0.76f : 0.74f) * h_;
    // The order fixes the columns: index 0 is the left one, 1 the middle and 2 the right, and the
    // calls below rely on icons[1] being the scatter and icons[2] the wild.
    const int codes[] = {kBonusCode, kScatterCode, kWildCode};
    gx::Rect icons[3];
    for (size_t k = 0; k < 3; ++k) {
        const std::string frame = symbolFrame(source, codes[k]);
        // With no frame, a box of zero size at the icon's position stands in, so the text that
        // hangs from the icon's lower edge still has a place, starting just under iconY.
        icons[k] =
            frame.empty() ? gx::Rect{xs[k], iconY, 0.0f, 0.0f} : addPicture(page, frame, iconScale, {xs[k], iconY});
    }
    addText(page, "Three or more BONUS\n symbols anywhere\n activate the bonus\n game.",
            {0.6f * s_, false, {0.5f, 1.0f}, true}, {xs[0], icons[0].getMinY() - 0.01f * h_});
    buildScatterColumn(source, icons[1]);
    buildWildColumn(source, xs[2], icons[2]);
}

void PlayTableManager::buildScatterColumn(const Source& source, const gx::Rect& scatterIcon) {
    constexpr int page = 2;
    const PayTableContent& content = source.content;
    // The long layout sets free spins and pays side by side in smaller type; the other layouts
    // stack them in one column.
    const bool long_ = content.special == SpecialLayout::LongFreeGames;
    addText(page, content.scatterText, {(long_ ? 0.45f : 0.55f) * s_, false, {0.5f, 1.0f}, true},
            {c_, scatterIcon.getMinY() - 0.01f * h_});
    const float rowScale = (long_ ? 0.45f : 0.6f) * s_;
    for (size_t i = 0; i < content.freeSpinRows.size(); ++i) {
        const FreeSpinRow& row = content.freeSpinRows[i];
        const float step = static_cast<float>(i);
        // The default layout aligns the rows with the scatter icon's left edge. If the icon is
        // missing its width is 0 and the rows start at the column's centre.
        float x = c_ - 0.5f * scatterIcon.size.width;
        float y = 0.44f * h_ - 0.04f * h_ * step;
        if (long_) {
            x = c_ - 0.15f * h_;
            y = 0.41f * h_ - 0.03f * h_ * step;
        } else if (content.special == SpecialLayout::ScatterPays) {
            // Starts higher to leave room for the pays below: three rows lie at 0.50, 0.47 and
            // 0.44 h_, and the pay of run 5 follows at 0.40 h_.
            y = 0.5f * h_ - 0.03f * h_ * step;
        }
        const gx::Vec2 anchor{0.0f, 0.5f};
        // The row is three labels because only the number of spins is accented. Each starts at the
        // right edge of the one before, so wider numbers push the rest along.
        const gx::Rect count = addText(page, std::to_string(row.scatters) + " - ", {rowScale, false, anchor}, {x, y});
        const gx::Rect spins = addText(page, std::to_string(row.spins), {rowScale, true, anchor}, {count.getMaxX(), y});
        addText(page, " free spins", {rowScale, false, anchor}, {spins.getMaxX(), y});
    }
    for (const RunPay& pay : content.scatterPays) {
        const float below = static_cast<float>(kLongestRun - pay.run);
        if (long_) {
            // The row offset is already in the position here, in steps of 0.03 h_, so heightsBelow
            // is 0. Run 5 lies at 0.41 h_, level with the first free-spin row, and run 3 at 0.35
            // h_.
            addRunRow(page, pay, {c_ + 0.055f * h_, 0.41f * h_ - 0.03f * h_ * below}, 0.0f,
                      RunRowStyle{0.8f, 0.8f, 0.5f, 1.2f});
        } else {
            addRunRow(page, pay, {c_ - 0.04f * h_, 0.4f * h_ - 0.03f * h_ * below}, 0.0f, RunRowStyle{});
        }
    }
}

void PlayTableManager::buildWildColumn(const Source& source, float x, const gx::Rect& wildIcon) {
    constexpr int page = 2;
    const PayTableContent& content = source.content;
    // The text's box is kept because the pay rows hang from its lower edge; a longer wild text
    // moves them down with it.
    const gx::Rect text =
        addText(page, content.wildText, {(content.doublingWild ? 0.45f : 0.5f) * s_, false, {0.5f, 1.0f}, true},
                {x, wildIcon.getMinY() - 0.01f * h_});
    for (const RunPay& pay : content.wildPays) {
        const float below = 0.95f * static_cast<float>(kLongestRun - pay.run);
        addRunRow(page, pay, {text.getMidX() - 0.05f * h_, text.getMinY() - 0.03f * h_}, below, RunRowStyle{});
    }
}

void PlayTableManager::buildDoubleUp() {
    constexpr int page = 3;
    addFrame(page);
    const gx::Rect left = addPanel(page, 440, 480, {c_ - 0.285f * h_, 0.57f * h_});
    const gx::Rect right = addPanel(page, 440, 480, {c_ + 0.285f * h_, 0.57f * h_});
    addText(page, "DOUBLE GAME", {0.9f * s_, true, {0.5f, 0.5f}, true}, {left.getMidX(), 0.81f * h_});
    addPicture(page, "Pay_Table_duble.png", s_, {left.getMidX(), 0.54f * h_});
    addText(page, "If you win in the main game you can\n try to multiply your winnings in the\n double game.",
            {0.55f * s_, true, {0.5f, 1.0f}, true}, {right.getMidX(), 0.78f * h_});
    addText(page, "You must select one of four cards:", {0.55f * s_, false, {0.5f, 0.5f}, true},
            {right.getMidX(), 0.64f * h_});
    for (size_t k = 0; k < std::size(kDoubleLines); ++k) {
        // The texts are left-aligned at 0.4 panel widths left of the panel's centre, which leaves
        // a margin of a tenth of the width inside its edge.
        addText(page, kDoubleLines[k], {0.55f * s_, false, {0.0f, 0.5f}},
                {right.getMidX() - 0.4f * right.size.width, kDoubleLineY[k] * h_});
    }
}

void PlayTableManager::buildBonusGame(const Source& source) {
    constexpr int page = 4;
    addFrame(page);
    // The frame is added before this choice, so buildFruitPage adds only its own panels and
    // contents.
    if (source.content.fruitPage) {
        buildFruitPage(source);
        return;
    }
    const float left = addPanel(page, 440, 480, {c_ - 0.285f * h_, 0.57f * h_}).getMidX();
    const float right = addPanel(page, 440, 480, {c_ + 0.285f * h_, 0.57f * h_}).getMidX();
    addText(page, "Bonus Game", {0.8f * s_}, {left, 0.82f * h_});
    addText(page, source.bonusTitle, {0.7f * s_}, {left, 0.78f * h_});
    addPicture(page, source.machineName + "_Bg_1.png", s_, {left, 0.6f * h_});
    addText(page,
            "Every bonus win is multiplied by total\nbet and added to your balance. Win\nin bonus game and test your "
            "luck in\nsuper bonus!",
            {0.55f * s_}, {left, 0.36f * h_});
    addPicture(page, source.machineName + "_Bg_2.png", s_, {right, 0.6f * h_});
    addText(page, "Super Bonus Game", {0.8f * s_, false, {0.5f, 0.5f}, true}, {right, 0.81f * h_});
    addText(page, "If you choose right, you will win x50\n of your total bet!", {0.55f * s_}, {right, 0.39f * h_});
}

void PlayTableManager::buildFruitPage(const Source& source) {
    constexpr int page = 4;
    // These panels are 340 high instead of 480 and sit higher, which frees the lower part of the
    // frame for the note and the row of fruits.
    const float left = addPanel(page, 440, 340, {c_ - 0.285f * h_, 0.66f * h_}).getMidX();
    const float right = addPanel(page, 440, 340, {c_ + 0.285f * h_, 0.66f * h_}).getMidX();
    const LabelStyle centred{0.5f * s_, false, {0.5f, 0.5f}, true};
    addText(page, "If 3 or more strawberry's symbols\nappear in any position on the rels.", centred,
            {left, 0.82f * h_});
    addPicture(page, source.machineName + "_Bg_1.png", s_, {left, 0.63f * h_}, {0.4f, 0.5f});
    addText(page,
            "Stop exit window ends fever came for 1 time. The feaver multiplied by total played bet value.\nAll "
            "fever wins are added.",
            {0.46f * s_, false, {0.5f, 0.5f}, true}, {0.5f * w_, 0.41f * h_});
    addPicture(page, source.machineName + "_Bg_2.png", s_, {right, 0.63f * h_});
    addText(page, "The fever plays 3 reels to match with\noutside running lamp for symbol pair.", centred,
            {right, 0.82f * h_});
    for (size_t i = 0; i < std::size(kFruits); ++i) {
        // Seven pictures 0.16 h_ apart run from -0.48 h_ to +0.48 h_ around the centre, with the
        // fourth at c_.
        const gx::Vec2 at{c_ - 0.48f * h_ + 0.16f * h_ * static_cast<float>(i), 0.34f * h_};
        const gx::Rect picture = addPicture(page, kFruits[i].frame, 0.5f * s_, at);
        // The label's bottom edge goes 0.8 picture heights under the picture's centre, that is 0.3
        // heights under its lower edge, so the multiplier follows the size of each picture.
        addText(page, kFruits[i].multiplier, {0.6f * s_, false, {0.5f, 0.0f}, true},
                {at.x, at.y - 0.8f * picture.size.height});
    }
}

// ---- The buttons ----

void PlayTableManager::buildButtons() {
    // The backdrop and the menus are added with addChild and not addNode: they belong to no page
    // list, so turning pages leaves them visible.
    addChild(gx::LayerColor::create(gx::Color4B{0, 0, 0, 128}), kBackdropZ);
    gx::MenuItemImage* back = gx::MenuItemImage::create("Back_BTN_Normal.png", "Back_BTN_Active.png",
                                                        [this](gx::MenuItem*) { ClosePlayTable(); });
    back->setName(node_names::kPayTableBack);
    back->setScale(s_);
    back->setPosition(c_, 0.22f * h_);
    addChild(menuOf(back), kBackMenuZ);
    // Taken after the scale is set, so the arrows keep their distance from the button as it is
    // drawn.
    const gx::Rect backBox = back->boundingBox();
    auto arrow = [this](const char* name, void (PlayTableManager::*handler)()) {
        gx::MenuItemImage* item = gx::MenuItemImage::create("Arrow_BTN_n.png", "Arrow_BTN_a.png", "Arrow_BTN_d.png",
                                                            [this, handler](gx::MenuItem*) { (this->*handler)(); });
        item->setName(name);
        item->setScale(s_);
        addChild(menuOf(item), kArrowMenuZ);
        return item;
    };
    prevPageItem = arrow(node_names::kPayTablePrevious, &PlayTableManager::leftStranica);
    prevPageItem->setPosition(back->getPositionX() - 0.5f * backBox.size.width - 0.05f * w_, back->getPositionY());
    nextPageItem = arrow(node_names::kPayTableNext, &PlayTableManager::rightStranica);
    // Both arrows use the same pictures; the negative horizontal scale mirrors this one to point
    // the other way. It must come after the scaling inside the lambda, which would undo it.
    nextPageItem->setScaleX(-nextPageItem->getScaleX());
    nextPageItem->setPosition(back->getPositionX() + 0.5f * backBox.size.width + 0.05f * w_, back->getPositionY());
}

// ---- Opening, paging and closing ----

void PlayTableManager::OpenPlayTable() {
    setVisible(true);
    // Reopening starts from openedPaging whatever page was showing at the last close, and this
    // also gives the arrows their first state, which buildButtons does not set.
    applyPaging(openedPaging());
}

void PlayTableManager::setVisibleStranica() {
    for (const auto& nodes : pageNodes) {
        for (const auto& node : nodes) node->setVisible(false);
    }
    // An index outside the pages leaves everything hidden and keeps the array access below in
    // range.
    if (currentPage < 0 || currentPage >= kPages) return;
    for (const auto& node : pageNodes[static_cast<size_t>(currentPage)]) node->setVisible(true);
}

void PlayTableManager::leftStranica() {
    AudioManager::play(kPageSound);
    // The paging state is not stored as a whole: it is put together from currentPage and the
    // arrows' enabled flags, and pageLeft works out the next one. Both arrows must exist, so
    // buildButtons has to run first.
    applyPaging(pageLeft(PayTablePaging{currentPage, prevPageItem->isEnabled(), nextPageItem->isEnabled()}));
}

void PlayTableManager::rightStranica() {
    AudioManager::play(kPageSound);
    applyPaging(pageRight(PayTablePaging{currentPage, prevPageItem->isEnabled(), nextPageItem->isEnabled()}));
}

void PlayTableManager::applyPaging(const PayTablePaging& paging) {
    if (prevPageItem) prevPageItem->setEnabled(paging.leftEnabled);
    if (nextPageItem) nextPageItem->setEnabled(paging.rightEnabled);
    // Set before the call below, which reads it to choose the list to show.
    currentPage = paging.page;
    setVisibleStranica();
}

void PlayTableManager::ClosePlayTable() {
    AudioManager::play("pay_table_btn_back_game.wav");
    setVisible(false);
    // Without a root scene the layer is still hidden and only the menu step is left out.
    if (HelloWorld* root = SM::shared()->returnHello()) root->onTouchGame();
}

// ---- Pieces ----

void PlayTableManager::addNode(int page, gx::Node* node, int z) {
    addChild(node, z);
    // `page` is not checked and must lie in 0 to kPages - 1. A node added to the layer without
    // this entry would show on every page.
    pageNodes[static_cast<size_t>(page)].emplace_back(node);
}

void PlayTableManager::addFrame(int page) {
    gx::Scale9Sprite* frame = gx::Scale9Sprite::createWithSpriteFrameName("ramka_tyanuchka.png");
    const gx::Size original = frame->getOriginalSize();
    // The insets keep a border of 75 on each side unstretched, so the original picture must be
    // larger than 150 both ways. The preferred size is in unscaled units; setScale then fits the
    // result to the window.
    frame->setCapInsets(gx::Rect{75, 75, original.width - 150, original.height - 150});
    frame->setPreferredSize(gx::Size{950, 590});
    frame->setPosition(c_, 0.53f * h_);
    frame->setScale(s_);
    addNode(page, frame, 0);
}

gx::Rect PlayTableManager::addPanel(int page, float width, float height, gx::Vec2 at) {
    gx::Scale9Sprite* panel = gx::Scale9Sprite::createWithSpriteFrameName("pay_table_bg_2.png");
    const gx::Size original = panel->getOriginalSize();
    panel->setCapInsets(gx::Rect{105, 105, original.width - 210, original.height - 210});
    panel->setPreferredSize(gx::Size{width, height});
    panel->setPosition(at);
    panel->setScale(s_);
    addNode(page, panel, 1);
    // The box includes the scale: a panel 440 wide measures 440 times s_, the same units as the
    // positions, so callers can lay out from it directly.
    return panel->boundingBox();
}

gx::Rect PlayTableManager::addText(int page, const std::string& text, const LabelStyle& style, gx::Vec2 at) {
    gx::LabelBMFont* label =
        gx::LabelBMFont::create(text, kFont, 0.0f, style.centred ? gx::TextAlignment::Center : gx::TextAlignment::Left);
    label->setScale(style.scale);
    label->setColor(style.accent ? accent_ : kWhite);
    label->setAnchorPoint(style.anchor);
    label->setPosition(at);
    addNode(page, label, kTextZ);
    // Read last, since scale, anchor and position all change the box. Callers chain further pieces
    // from these edges.
    return label->boundingBox();
}

gx::Rect PlayTableManager::addPicture(int page, const std::string& frame, float scale, gx::Vec2 at, gx::Vec2 anchor,
                                      int z) {
    gx::Sprite* picture = framePiece(frame);
    // No node is filed in this case, so unlike after addText, the last entry of pageNodes may be
    // an older node.
    if (!picture) return gx::Rect{at.x, at.y, 0.0f, 0.0f};
    picture->setAnchorPoint(anchor);
    picture->setScale(scale);
    picture->setPosition(at);
    addNode(page, picture, z);
    return picture->boundingBox();
}

std::string PlayTableManager::symbolFrame(const Source& source, int code) {
    // The frames are keyed by the symbol code written as decimal text.
    const std::string frame =
        source.symbolFrames ? source.symbolFrames->at(std::to_string(code)).asString() : std::string{};
    if (frame.empty()) {
        gx::log("PlayTableManager: machine %d has no frame for symbol %d; its icon is left out", source.machineNumber,
                code);
    }
    return frame;
}

gx::Rect PlayTableManager::addRunRow(int page, const RunPay& pay, gx::Vec2 at, float heightsBelow,
                                     const RunRowStyle& style) {
    const gx::Rect probe = addText(page, std::to_string(pay.run), {0.5f * s_}, at);
    // Fetched before the arrow and the value are added, while the label is still the page's last
    // node.
    gx::Node* label = pageNodes[static_cast<size_t>(page)].back().get();
    // The label is placed at `at` only to learn its height, then moved: with a height of 20 and
    // heightsBelow 1.7 it ends 34 lower.
    const float y = at.y - heightsBelow * probe.size.height;
    label->setPosition(at.x, y);
    const gx::Rect box = label->boundingBox();
    // The label is anchored at its centre and the arrow at its left edge, so a share of 1 leaves
    // half a label width between them.
    const gx::Rect arrow = addPicture(page, kArrowFrame, style.arrowScale * s_,
                                      {at.x + style.arrowShare * box.size.width, y}, {0.0f, 0.5f});
    // Measured from the arrow's left edge: 1.5 leaves a gap of half an arrow width after it, 1.2 a
    // fifth. If the arrow picture is missing its width is 0 and the value starts where the arrow
    // would.
    addText(page, std::to_string(pay.value), {style.valueScale * s_, true, {0.0f, 0.5f}},
            {arrow.getMinX() + style.valueShare * arrow.size.width, y});
    return box;
}
