#pragma once
#include <QColor>
#include <QWidget>

namespace ui {

// A filled circle, such as a blinking section marker.
class CircleShape : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QColor fillColor READ fillColor WRITE setFillColor)
public:
    explicit CircleShape(QWidget* parent = nullptr);
    QColor fillColor() const { return fill_; }
    void setFillColor(const QColor& c);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QColor fill_{Qt::white};
};

}  // namespace ui
