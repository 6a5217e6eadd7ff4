#pragma once
#include <QColor>
#include <QFont>
#include <QImage>
#include <QPointF>
#include <QWidget>

namespace ui {

// A drawing surface with its own coordinate system (units of unitX × unitY pixels,
// origin at the top left). What is drawn goes into a persistent image, which is
// shown again whenever the surface is uncovered; nothing is redrawn from code.
class Canvas : public QWidget {
    Q_OBJECT
public:
    enum class Style { Solid, Dotted };

    Canvas(QWidget* parent, double unitX, double unitY);

    void line(double x1, double y1, double x2, double y2, const QColor& color, int width = 1,
              Style style = Style::Solid);
    // A rectangle with a border and, when fill is valid, its inside filled.
    void box(double x1, double y1, double x2, double y2, const QColor& border, const QColor& fill = QColor());
    void circle(double x, double y, double radius, const QColor& color, int width = 1);
    // Text whose top-left corner is at (x, y); the print position moves to the next line.
    void printAt(double x, double y, const QString& text, const QColor& color = Qt::black);
    // Text at the current print position, which then moves to the next line.
    void print(const QString& text, const QColor& color = Qt::black);
    void clear();

    const QImage& image() const { return image_; }
    QPoint toPixels(double x, double y) const;
    QPointF printPosition() const { return printPos_; }

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;

private:
    double unitX_;
    double unitY_;
    QImage image_;
    QPointF printPos_{0, 0};
};

}  // namespace ui
