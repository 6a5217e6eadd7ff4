#pragma once
#include <QColor>
#include <QFont>
#include <QImage>
#include <QLineF>
#include <QPointF>

class QPainter;
#include <QWidget>
#include <functional>
#include <vector>

namespace ui {

// A drawing surface with its own coordinate system (units of unitX × unitY pixels,
// origin at the top left). What is drawn goes into a persistent image, which is
// shown again whenever the surface is uncovered; nothing is redrawn from code. The
// drawing is also kept as a list of drawing steps: the image is made again from it at
// the screen's device pixel ratio, and it can be replayed into any paint device.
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
    // Many solid lines of one colour in one step (a curve of many points), each as line() draws it.
    void lines(const std::vector<QLineF>& segments, const QColor& color, int width = 1);
    // Text whose top-left corner is at (x, y); the print position moves to the next line.
    void printAt(double x, double y, const QString& text, const QColor& color = Qt::black);
    // Text at the current print position, which then moves to the next line.
    void print(const QString& text, const QColor& color = Qt::black);
    void clear();

    // The persistent image, at the device pixel ratio the surface was last shown at.
    const QImage& image() const { return image_; }
    // Replays everything drawn since the last clear, in the surface's pixels at ratio 1.
    void render(QPainter& painter) const;
    QPoint toPixels(double x, double y) const;
    QPointF printPosition() const { return printPos_; }

  protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;

  private:
    using Step = std::function<void(QPainter&)>;
    // Paints the step into the image and keeps it.
    void draw(Step step);
    // The image afresh from the steps, at least the surface's size, at ratio dpr.
    void remake(QSize size, qreal dpr);

    double unitX_;
    double unitY_;
    QImage image_;
    std::vector<Step> steps_;
    QPointF printPos_{0, 0};
};

}  // namespace ui
