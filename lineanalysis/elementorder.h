#pragma once
// The order in which the input window steps through the conductors and through the
// upper triangle of the matrices, and which of a section's three buttons that leaves
// on offer.
#include <cstdint>

// A matrix element (i, j) of the upper triangle, 1 <= i <= j <= n.
struct Element {
    int16_t i = 1;
    int16_t j = 1;
    friend bool operator==(Element, Element) = default;
};

// Row by row: (1,1), (1,2), ..., (1,n), (2,2), ..., (n,n). The last element has no
// next one and the first no previous one; both stay where they are.
Element nextElement(Element e, int16_t n);
Element previousElement(Element e, int16_t n);

// "上 一 个", "下 一 个" and the closing "确 定" of a section: the first is offered away
// from the first position, the second before the last position, the third only there.
struct StepButtons {
    bool last = false;
    bool next = false;
    bool enter = false;
    friend bool operator==(StepButtons, StepButtons) = default;
};

StepButtons conductorButtons(int16_t conductor, int16_t n);
StepButtons elementButtons(Element e, int16_t n);
