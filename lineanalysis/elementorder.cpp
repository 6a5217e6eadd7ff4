/*
 * Steps through matrix positions and button states purely from 1-based indices, keeping no state.
 */
#include "elementorder.h"

Element nextElement(Element e, int16_t n) {
    if (e.j < n) return {e.i, static_cast<int16_t>(e.j + 1)};
    if (e.i < n) return {static_cast<int16_t>(e.i + 1), static_cast<int16_t>(e.i + 1)};
    return e;
}

Element previousElement(Element e, int16_t n) {
    if (e.j > e.i) return {e.i, static_cast<int16_t>(e.j - 1)};
    // The row above ends in column n: with n = 3, (2,2) goes back to (1,3), undoing nextElement.
    if (e.i > 1) return {static_cast<int16_t>(e.i - 1), n};
    return e;
}

StepButtons conductorButtons(int16_t conductor, int16_t n) {
    return {conductor > 1, conductor < n, conductor == n};
}

StepButtons elementButtons(Element e, int16_t n) {
    const Element first{1, 1};
    const Element last{n, n};
    return {e != first, e != last, e == last};
}
