/*
 * Shows four books and two hatches that are created once and reused from bonus to bonus, so the
 * phases differ by frame and visibility alone. resetObjects must undo what the reveals and
 * showSuperObjects changed, and it also places the books and draws their symbols. The reveals show
 * the value and the outcome but hold no callback of their own to end the step.
 */
#include "bonus/VozuZaReBonus.h"

#include "engine/Actions.h"
#include "engine/Log.h"

namespace {

constexpr int kBackgroundTag = 123;
// Books get these plus 2 and symbols plus 4: the lower books 0 and 2 stand at 4 and 3, in front of
// the upper pair at 2.
constexpr std::array<int, 4> kDepth = {2, 0, 1, 0};
constexpr std::array<gx::Vec2, 4> kBooks = {{{0.25f, 0.3f}, {0.35f, 0.6f}, {0.8f, 0.3f}, {0.7f, 0.6f}}};
constexpr std::array<const char*, 3> kSymbols = {"Devo_zu_Ru_2_symbol_1.png", "Devo_zu_Ru_bonus_2_symbol_3.png",
                                                 "Devo_zu_Ru_bonus_2_symbol_4.png"};

// Each book's closed, opening and open frames, as the art has them.
struct BookFrames {
    const char* closed;
    const char* opening;
    const char* open;
};
// Books 1 and 3 share their frames; buildObjects mirrors the last one.
constexpr std::array<BookFrames, 4> kBookFrames = {{
    {"Devo_zu_Ru_bonus_book_zakrita_1.png", "Devo_zu_Ru_2_book_raskrivaetsya_1.png",
     "Devo_zu_Ru_bonus_2_book_otkrita_1.png"},
    {"Devo_zu_Ru_bonus_2_book_zakrita_2.png", "Devo_zu_Ru_bonus_2_symbol_2.png",
     "Devo_zu_Ru_bonus_2_book_otkrita_2.png"},
    {"Devo_zu_Ru_2_book_zakrita__3.png", "Devo_zu_Ru_bonus_2_book_raskrivaetsya_3.png",
     "Devo_zu_Ru_bonus_2_book_raskritaya_3.png"},
    {"Devo_zu_Ru_bonus_2_book_zakrita_2.png", "Devo_zu_Ru_bonus_2_symbol_2.png",
     "Devo_zu_Ru_bonus_2_book_otkrita_2.png"},
}};

}  // namespace

BonusGameLayer* VozuZaReBonus::create() { return make<VozuZaReBonus>(); }

void VozuZaReBonus::buildObjects() {
    background = addBackground("Devo_zu_Ru_bonus_2_fon.png");
    background->setTag(kBackgroundTag);
    for (size_t k = 0; k < 2; ++k) {
        // The hatches are spaced by the height, so their distance from the middle does not change
        // with the width.
        const float side = k == 0 ? -1.0f : 1.0f;
        hatches[k] = addSprite(this, "Devo_zu_Ru_bonus_l1_luk.png", 2, {0.5f * w + side * 0.32f * h, 0.46f * h});
        hatches[k]->setVisible(false);
    }
    for (size_t i = 0; i < 4; ++i) {
        books[i] = addSprite(this, kBookFrames[i].closed, kDepth[i] + 2, {});
        bookSymbols[i] = addSprite(this, kSymbols[0], kDepth[i] + 4, {});
    }
    books[3]->setFlipX(true);
}

void VozuZaReBonus::onOpen() {
    gx::log("ОТкрыл");
    gx::log("ОТкрыл");
}

void VozuZaReBonus::resetObjects() {
    showFrame(background, "Devo_zu_Ru_bonus_2_fon.png");
    for (gx::Sprite* hatch : hatches) {
        showFrame(hatch, "Devo_zu_Ru_bonus_l1_luk.png");
        hatch->setVisible(false);
    }
    for (size_t i = 0; i < 4; ++i) {
        showFrame(books[i], kBookFrames[i].closed);
        books[i]->setVisible(true);
        bookSymbols[i]->setVisible(false);
        // A symbol is drawn for a book whether or not it will win, as the outcome is not known
        // here.
        showFrame(bookSymbols[i], kSymbols[static_cast<size_t>(rules.drawDecoration(3))]);
        books[i]->setPosition(kBooks[i].x * w, kBooks[i].y * h);
        // Measured on the closed book, so its frame must be set first. A book 100 high has its
        // symbol 47 above its position.
        bookSymbols[i]->setPosition(kBooks[i].x * w, kBooks[i].y * h + 0.47f * books[i]->boundingBox().size.height);
    }
}

void VozuZaReBonus::revealRegular(int i, const PickResult& result) {
    const auto index = static_cast<size_t>(i);
    gx::Sprite* book = books[index];
    // The box is read before the animation changes the frame, which ties the label to the closed
    // book's height.
    showViborValue(result.shown, book, {0.0f, 0.6f * book->boundingBox().size.height}, 50 * s);
    book->runAction(frames({kBookFrames[index].closed, kBookFrames[index].opening, kBookFrames[index].open}, 0.3f));
    // The 0.6 s wait is twice the 0.3 s given to the book's frames; change them together, or the
    // symbol and the open page come apart.
    if (result.won) bookSymbols[index]->runAction(gx::Sequence::create(gx::DelayTime::create(0.6), gx::Show::create()));
}

// A won hatch comes back as the sphinx; a lost one leaves its place empty.
void VozuZaReBonus::revealSuper(int k, const PickResult& result) {
    gx::Sprite* hatch = hatches[static_cast<size_t>(k)];
    hatch->setVisible(false);
    // The hatch still has its closed frame here, so the label sits at the same height for a win
    // and a loss.
    showViborValue(result.shown, hatch, {0.0f, 0.4f * hatch->boundingBox().size.height}, 50 * s);
    if (!result.won) return;
    showFrame(hatch, "Devo_zu_Ru_bonus_l1_sfinks.png");
    hatch->setVisible(true);
}

void VozuZaReBonus::showSuperObjects() {
    // Hides won symbols as well, which would otherwise float over the new background.
    for (size_t i = 0; i < 4; ++i) {
        books[i]->setVisible(false);
        bookSymbols[i]->setVisible(false);
    }
    for (gx::Sprite* hatch : hatches) hatch->setVisible(true);
    showFrame(background, "Devo_zu_Ru_bonus_l1_fon.png");
}
