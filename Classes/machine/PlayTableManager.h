#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/Geometry.h"
#include "engine/Layer.h"
#include "engine/MenuItemImage.h"
#include "engine/Ref.h"
#include "engine/Value.h"
#include "rules/PayTablePages.h"

class KorobkaLoad;

// The pay-table screen of the open machine: five pages (the regular symbols' pays; the rules and the
// paylines; the bonus, scatter and wild symbols; the double-up game; the bonus game), built once and hidden
// with the machine scene, from the machine's parsed configuration, its symbol frames, name and bonus title.
// The machine's pay-table button shows it at page 0; its arrows turn the pages by switching which nodes are
// visible, and its back button hides it again. It claims no touches of its own; its menus keep the default
// priority and ignore touches while it is hidden.
class PlayTableManager : public gx::Layer {
public:
    static constexpr int kPages = kPayTablePages;

    static PlayTableManager* create();
    const char* typeName() const override { return "PlayTableManager"; }
    // Empties the page lists when the machine scene goes.
    void onExit() override;

    // Hides the layer and builds the pages and buttons for `korobka`, whose configuration has been parsed.
    void initPlayTable(const KorobkaLoad& korobka);
    // Shows the layer at page 0.
    void OpenPlayTable();
    // Shows the nodes of the current page only.
    void setVisibleStranica();
    // The arrows' handlers: one page to the left or right, with the arrows enabled as the page allows.
    void leftStranica();
    void rightStranica();
    // The back button's handler: hidden, and the menus of the lobby and the machine on again.
    void ClosePlayTable();

    int currentPage = 0;
    gx::MenuItemImage* nextPageItem = nullptr;
    gx::MenuItemImage* prevPageItem = nullptr;
    // The nodes of each page, in the order they were built.
    std::array<std::vector<gx::RefPtr<gx::Node>>, kPages> pageNodes;

private:
    // What the pages are built from.
    struct Source {
        PayTableContent content;
        const gx::Value* symbolFrames = nullptr;
        int machineNumber = 0;
        std::string machineName;
        std::string bonusTitle;
    };
    struct LabelStyle {
        float scale = 1.0f;
        bool accent = false;
        gx::Vec2 anchor{0.5f, 0.5f};
        bool centred = false;
    };

    void buildSymbolPays(const Source& source);
    void buildRules(const Source& source);
    void buildSpecialSymbols(const Source& source);
    void buildScatterColumn(const Source& source, const gx::Rect& scatterIcon);
    void buildWildColumn(const Source& source, float x, const gx::Rect& wildIcon);
    void buildDoubleUp();
    void buildBonusGame(const Source& source);
    void buildFruitPage(const Source& source);
    void buildButtons();
    void applyPaging(const PayTablePaging& paging);

    // Page `page`'s frame; its panels.
    void addFrame(int page);
    gx::Rect addPanel(int page, float width, float height, gx::Vec2 at);
    // A text of `page` at `at` in the style; its bounding box.
    gx::Rect addText(int page, const std::string& text, const LabelStyle& style, gx::Vec2 at);
    // A picture of `page`; a missing frame adds nothing and gives an empty box at `at`.
    gx::Rect addPicture(int page, const std::string& frame, float scale, gx::Vec2 at,
                        gx::Vec2 anchor = gx::Vec2{0.5f, 0.5f}, int z = 2);
    // The frame named for symbol `code`, or the empty text.
    static std::string symbolFrame(const Source& source, int code);
    // A run label, an arrow and the value on one line. Scales are in global scales; the arrow stands
    // arrowShare label widths right of the label, the value valueShare arrow widths right of the arrow.
    struct RunRowStyle {
        float arrowScale = 1.0f;
        float arrowShare = 1.0f;
        float valueScale = 0.55f;
        float valueShare = 1.5f;
    };
    // The label at `at`, moved down by `heightsBelow` of its own heights; returns the label's box.
    gx::Rect addRunRow(int page, const RunPay& pay, gx::Vec2 at, float heightsBelow, const RunRowStyle& style);
    void addNode(int page, gx::Node* node, int z);

    gx::Color3B accent_{255, 255, 255};
    // The window's metrics while building.
    float w_ = 0.0f;
    float h_ = 0.0f;
    float s_ = 1.0f;
    float c_ = 0.0f;
};
