#include "palette.h"

#include <cmath>

namespace ui {
namespace {

// The relative luminance of an sRGB colour: each channel made linear, then weighted.
double luminance(const QColor& c) {
    auto linear = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
}

QColor mix(const QColor& from, const QColor& to, double t) {
    return QColor::fromRgbF(static_cast<float>(from.redF() + t * (to.redF() - from.redF())),
                            static_cast<float>(from.greenF() + t * (to.greenF() - from.greenF())),
                            static_cast<float>(from.blueF() + t * (to.blueF() - from.blueF())));
}

// The disabled colour moved the least way toward the active one (and on toward black or
// white, should the active one fall short) that reaches the contrast wanted on `back`.
QColor legibleOn(const QColor& back, const QColor& disabled, const QColor& active) {
    const QColor extreme = luminance(back) > 0.18 ? QColor(Qt::black) : QColor(Qt::white);
    constexpr int kSteps = 64;
    for (const QColor& toward : {active, extreme})
        for (int i = 0; i <= kSteps; ++i) {
            const QColor c = mix(disabled, toward, static_cast<double>(i) / kSteps);
            if (contrast(c, back) >= kPaletteContrast) return c;
        }
    return extreme;
}

}  // namespace

double contrast(const QColor& a, const QColor& b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QPalette legiblePalette(const QPalette& platform) {
    QPalette p = platform;
    struct Pair {
        QPalette::ColorRole text, back;
    };
    constexpr Pair pairs[] = {{QPalette::WindowText, QPalette::Window},
                              {QPalette::Text, QPalette::Base},
                              {QPalette::ButtonText, QPalette::Button},
                              {QPalette::PlaceholderText, QPalette::Base}};
    for (const Pair& pair : pairs) {
        // Text drawn on the window's colour as well, as labels and option texts are.
        QColor c = p.color(QPalette::Disabled, pair.text);
        for (QPalette::ColorRole back : {pair.back, QPalette::Window})
            c = legibleOn(p.color(QPalette::Disabled, back), c, p.color(QPalette::Active, pair.text));
        p.setColor(QPalette::Disabled, pair.text, c);
    }
    return p;
}

}  // namespace ui
