#pragma once
#include <QRect>
#include <QString>
#include <cstdint>

#include "linetask.h"
#include "window.h"

class QLabel;
class QLineEdit;
namespace ui {
class Canvas;
}

// The results window: the voltages of conductor NOUT at each of the nine steps of the
// last run, one step at a time, and the four series plotted against the step.
class outputform : public ui::Window {
    Q_OBJECT
  public:
    outputform();

    // Takes the nine steps of the last run from the result file, returns to the middle
    // step and redraws the empty plot frame; false when the file cannot be read.
    bool loadResults(const std::string& resultPath);

    const SweepResult& steps() const { return steps_; }
    const ui::Canvas* canvas() const { return canvas_; }
    // The four plots' part of the drawing, in the drawing surface's pixels.
    QRect plotArea() const;

  protected:
    void frameClosed() override;
    // The pointer over the plots moves the readout.
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void drawFrame();
    void movePage(int delta);
    void moveMarker(int16_t oldPage);
    void plotSeries();
    QString stepLabel() const;
    // The step and the four values with their labels, as shown.
    QString shownValues() const;
    void exportData();
    // "频率特性…": the band window for the task, at its default band.
    void openBand();
    // The readout for the plotted step under the pointer (surface pixels); hidden off the plots.
    void readAt(QPoint at);

    SweepResult steps_;
    int16_t page_ = 0;  // shown step minus 5
    ui::Canvas* canvas_ = nullptr;
    QLineEdit* text5_ = nullptr;
    QLineEdit* values_[4] = {};
    QLabel* labels_[4] = {};
    QLabel* label5_ = nullptr;
    QLabel* readout_ = nullptr;  // over the drawing, never in it
    bool plotted_ = false;
};
