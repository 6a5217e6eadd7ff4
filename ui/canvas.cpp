#include "canvas.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QPainter>
#include <QPen>

namespace ui {

Canvas::Canvas(QWidget* parent, double unitX, double unitY) : QWidget(parent), unitX_(unitX), unitY_(unitY) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    if (parent) resize(parent->size());
    image_ = QImage(qMax(1, width()), qMax(1, height()), QImage::Format_ARGB32_Premultiplied);
    image_.fill(Qt::transparent);
}

QPoint Canvas::toPixels(double x, double y) const { return QPoint(qRound(x * unitX_), qRound(y * unitY_)); }

void Canvas::line(double x1, double y1, double x2, double y2, const QColor& color, int width, Style style) {
    QPainter p(&image_);
    QPen pen(color, width, style == Style::Dotted ? Qt::DotLine : Qt::SolidLine);
    p.setPen(pen);
    p.drawLine(toPixels(x1, y1), toPixels(x2, y2));
    update();
}

void Canvas::box(double x1, double y1, double x2, double y2, const QColor& border, const QColor& fill) {
    QPainter p(&image_);
    p.setPen(QPen(border, 1));
    p.setBrush(fill.isValid() ? QBrush(fill) : Qt::NoBrush);
    // A stroked rectangle is one pen width larger than its size: this one spans x1..x2, y1..y2.
    const QPoint a = toPixels(qMin(x1, x2), qMin(y1, y2));
    const QPoint b = toPixels(qMax(x1, x2), qMax(y1, y2));
    p.drawRect(QRect(a, QSize(b.x() - a.x(), b.y() - a.y())));
    update();
}

void Canvas::circle(double x, double y, double radius, const QColor& color, int width) {
    QPainter p(&image_);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(color, width));
    p.setBrush(Qt::NoBrush);
    QPointF c(x * unitX_, y * unitY_);
    p.drawEllipse(c, radius * unitX_, radius * unitX_);
    update();
}

void Canvas::printAt(double x, double y, const QString& text, const QColor& color) {
    printPos_ = QPointF(x, y);
    print(text, color);
}

void Canvas::print(const QString& text, const QColor& color) {
    QPainter p(&image_);
    p.setFont(font());
    p.setPen(color);
    QFontMetrics fm(font());
    QPoint topLeft = toPixels(printPos_.x(), printPos_.y());
    // The text sits in a cell one em high, as in the faces the drawings were laid out
    // for; the installed faces have a taller line that would push it below its place.
    const int em = QFontInfo(font()).pixelSize();
    const int baseline = qRound(double(em) * fm.ascent() / (fm.ascent() + fm.descent()));
    p.drawText(topLeft + QPoint(0, baseline), text);
    printPos_ = QPointF(printPos_.x(), printPos_.y() + fm.height() / unitY_);
    update();
}

void Canvas::clear() {
    image_.fill(Qt::transparent);
    printPos_ = QPointF(0, 0);
    update();
}

void Canvas::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.drawImage(0, 0, image_);
}

void Canvas::resizeEvent(QResizeEvent*) {
    if (width() <= image_.width() && height() <= image_.height()) return;
    QImage bigger(qMax(width(), image_.width()), qMax(height(), image_.height()),
                  QImage::Format_ARGB32_Premultiplied);
    bigger.fill(Qt::transparent);
    QPainter(&bigger).drawImage(0, 0, image_);
    image_ = bigger;
}

}  // namespace ui
