/*
 * Turns drawing calls in the surface's units into steps in pixels, painted at once into an image
 * and kept for replay. The public drawing calls convert their coordinates and pass a closure to
 * draw(); paintEvent() normally just copies the image. When the scale changes or the surface
 * outgrows the image, remake() rebuilds it by running the steps through render() in their first
 * order.
 */
#include "canvas.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QPainter>
#include <QPen>

namespace ui {

Canvas::Canvas(QWidget* parent, double unitX, double unitY) : QWidget(parent), unitX_(unitX), unitY_(unitY) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    if (parent) resize(parent->size());
    remake(size(), devicePixelRatioF());
}

QPoint Canvas::toPixels(double x, double y) const { return QPoint(qRound(x * unitX_), qRound(y * unitY_)); }

// The step runs before it is moved into the list, and again at each replay, so it must hold copies
// of what it needs and set its own pen, brush and font.
void Canvas::draw(Step step) {
    {
        QPainter p(&image_);
        step(p);
    }
    steps_.push_back(std::move(step));
    update();
}

void Canvas::render(QPainter& painter) const {
    for (const Step& step : steps_) {
        // Keeps one step's state, such as the antialiasing of circle(), from reaching the next; in
        // draw() a new painter does this.
        painter.save();
        step(painter);
        painter.restore();
    }
}

void Canvas::remake(QSize size, qreal dpr) {
    // At least 1 × 1, since a null image cannot be painted on. At ratio 1.5 a 200 × 100 surface
    // gets 300 × 150 pixels, while steps still use 200 × 100.
    const QSize logical(qMax(1, size.width()), qMax(1, size.height()));
    image_ = QImage(logical * dpr, QImage::Format_ARGB32_Premultiplied);
    image_.setDevicePixelRatio(dpr);
    image_.fill(Qt::transparent);
    QPainter p(&image_);
    render(p);
}

void Canvas::line(double x1, double y1, double x2, double y2, const QColor& color, int width, Style style) {
    const QPen pen(color, width, style == Style::Dotted ? Qt::DotLine : Qt::SolidLine);
    const QLine l(toPixels(x1, y1), toPixels(x2, y2));
    draw([pen, l](QPainter& p) {
        p.setPen(pen);
        p.drawLine(l);
    });
}

void Canvas::lines(const std::vector<QLineF>& segments, const QColor& color, int width) {
    const QPen pen(color, width, Qt::SolidLine);
    QList<QLine> pixels;
    pixels.reserve(static_cast<qsizetype>(segments.size()));
    for (const QLineF& s : segments)
        pixels.push_back(QLine(toPixels(s.x1(), s.y1()), toPixels(s.x2(), s.y2())));
    draw([pen, pixels](QPainter& p) {
        p.setPen(pen);
        p.drawLines(pixels);
    });
}

void Canvas::box(double x1, double y1, double x2, double y2, const QColor& border, const QColor& fill) {
    // A stroked rectangle is one pen width larger than its size: this one spans x1..x2, y1..y2.
    const QPoint a = toPixels(qMin(x1, x2), qMin(y1, y2));
    // With x from 10 to 50 the rectangle is 40 wide and its stroke covers pixels 10 to 50;
    // QRect(a, b) would be 41 wide.
    const QPoint b = toPixels(qMax(x1, x2), qMax(y1, y2));
    const QRect r(a, QSize(b.x() - a.x(), b.y() - a.y()));
    draw([r, border, fill](QPainter& p) {
        p.setPen(QPen(border, 1));
        p.setBrush(fill.isValid() ? QBrush(fill) : Qt::NoBrush);
        p.drawRect(r);
    });
}

void Canvas::circle(double x, double y, double radius, const QColor& color, int width) {
    const QPointF c(x * unitX_, y * unitY_);
    // Scaled by unitX alone, so the shape stays round when the two units differ.
    const double r = radius * unitX_;
    draw([c, r, color, width](QPainter& p) {
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(color, width));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(c, r, r);
    });
}

void Canvas::printAt(double x, double y, const QString& text, const QColor& color) {
    printPos_ = QPointF(x, y);
    print(text, color);
}

void Canvas::print(const QString& text, const QColor& color) {
    const QFont f = font();
    const QFontMetrics fm(f);
    const QPoint topLeft = toPixels(printPos_.x(), printPos_.y());
    // The text sits in a cell one em high, as in the faces the drawings were laid out
    // for; the installed faces have a taller line that would push it below its place.
    const int em = QFontInfo(f).pixelSize();
    // The font's ascent share of one em: em 12, ascent 15 and descent 5 give 12 × 15 / 20 = 9
    // pixels below the top.
    const int baseline = qRound(double(em) * fm.ascent() / (fm.ascent() + fm.descent()));
    const QPoint at = topLeft + QPoint(0, baseline);
    draw([f, color, at, text](QPainter& p) {
        p.setFont(f);
        p.setPen(color);
        p.drawText(at, text);
    });
    // Moves down a full font line, not one em, and keeps x: a height of 20 pixels at unitY 10 adds
    // 2 units.
    printPos_ = QPointF(printPos_.x(), printPos_.y() + fm.height() / unitY_);
}

void Canvas::clear() {
    steps_.clear();
    image_.fill(Qt::transparent);
    printPos_ = QPointF(0, 0);
    update();
}

void Canvas::paintEvent(QPaintEvent*) {
    // Moved to a screen of another scale: the drawing is made again, sharp at that scale.
    if (image_.devicePixelRatio() != devicePixelRatioF())
        remake(image_.deviceIndependentSize().toSize(), devicePixelRatioF());
    QPainter p(this);
    p.drawImage(0, 0, image_);
}

void Canvas::resizeEvent(QResizeEvent*) {
    const QSize now = image_.deviceIndependentSize().toSize();
    // The image only grows: 300 × 100 on a surface now 200 × 150 becomes 300 × 150, and shrinking
    // replays nothing.
    if (width() <= now.width() && height() <= now.height()) return;
    remake(now.expandedTo(size()), image_.devicePixelRatio());
}

}  // namespace ui
