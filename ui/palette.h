#pragma once
// Colours that keep disabled text readable: the platform's own palette, light or dark,
// with each disabled text colour moved toward the active one until it stands out from
// its background by at least the contrast wanted for reading.
#include <QColor>
#include <QPalette>

namespace ui {

// Text for reading wants a contrast of 4.5:1; a little more leaves room for the shaded
// fills some styles draw under a button's or a box's text.
constexpr double kReadingContrast = 4.5;
constexpr double kPaletteContrast = 6.5;

// The contrast ratio of two colours, (L1 + 0.05) / (L2 + 0.05) of their relative luminances.
double contrast(const QColor& a, const QColor& b);

// The palette with the disabled WindowText, Text, ButtonText and PlaceholderText at
// kPaletteContrast or more against the disabled Window, Base and Button colours.
QPalette legiblePalette(const QPalette& platform);

}  // namespace ui
