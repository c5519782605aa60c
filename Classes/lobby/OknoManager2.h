#pragma once

#include <cstdint>

#include "engine/Layer.h"
#include "engine/Sprite.h"

// The VIP pages: the status page, the benefits page and the questions page, each a fresh modal layer over
// the lobby at z-order 50. A page shields the lobby by claiming every touch at -1500 while its own buttons
// answer at -2200; it leaves the lobby's input on. The pages lead to each other, each step closing the page
// and opening the next.
//
// Finding the nodes: the page is named "Status", "StatusBenefits" or "StatusFAQ"; its close button "close",
// its other buttons after their handler ("closeStatusGL", "closeStatusBenefitsBack",
// "closeStatusBenefitsFAQ", "closeStatusFaQBack").
class OknoManager2 : public gx::Layer {
public:
    static OknoManager2* create();
    bool init() override;
    const char* typeName() const override { return "OknoManager2"; }
    // Numbered with the framework's windows, in the order they are made.
    uint64_t number() const { return number_; }

    // The page claims every touch that reaches it.
    bool onTouchBegan(gx::Touch* touch) override;

    void createStatus();
    void createStatusBenefits();
    void createStatusFAQ();
    // The close button: the close sound unless a page-to-page step closes the page.
    void closeStatus();
    void closeStatusGL();
    void closeStatusBenefitsBack();
    void closeStatusBenefitsFAQ();
    void closeStatusFaQBack();

    bool playCloseSound = true;

private:
    using Builder = void (OknoManager2::*)();
    // The dimmer, background, frame, header, lights and close button every page starts with.
    void openPage(const char* name);
    void addStatusProgress(int shown);
    void addLadder(int shown, const gx::Rect& floor);
    void addCaption(int shown);
    // A button on the background's bottom edge at `place` of its width.
    void addPageButton(const char* normal, const char* pressed, float place, void (OknoManager2::*handler)(),
                       const char* name);
    void stepTo(Builder page);

    gx::Sprite* background = nullptr;
    gx::Node* frame = nullptr;
    bool closed = false;
    uint64_t number_ = 0;
};
