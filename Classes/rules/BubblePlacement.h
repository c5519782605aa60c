#pragma once

// Where a tooltip bubble stands beside its pointer: above it, or below it when the bubble would leave the
// top of the band, and moved inside the band between 4 % and 96 % of the window height either way. It is
// centred on the pointer across. Points and sizes in screen points.
struct BubbleSpot {
    float x = 0.0f;
    float y = 0.0f;
};

BubbleSpot bubbleCentre(float pointerX, float pointerY, float pointerHeight, float bubbleHeight, float windowHeight);
