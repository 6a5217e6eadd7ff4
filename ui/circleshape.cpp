/*
 * Paints the largest centred circle that fits the widget, and repaints when the fill changes.
 */
#include "circleshape.h"

#include <QPainter>

namespace ui {

CircleShape::CircleShape(QWidget* parent) : QWidget(parent) {}

void CircleShape::setFillColor(const QColor& c) {
    fill_ = c;
    update();
}

void CircleShape::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::black);
    p.setBrush(fill_);
    // One pixel less leaves room for the outline: 20 × 30 gives d = 19 at (0.5, 5.5).
    int d = qMin(width(), height()) - 1;
    p.drawEllipse(QRectF((width() - d) / 2.0, (height() - d) / 2.0, d, d));
}

}  // namespace ui
