#pragma once
#include <QRect>
#include <QString>
#include <cstdint>

#include "sweeprun.h"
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

    // Shows the run: takes its nine steps from the result file it wrote, returns to the
    // middle step and redraws the empty plot frame; false (and nothing changed) when the
    // file cannot be read. Labels, titles and exports follow this run until the next.
    bool showRun(const SweepRun& run, const std::string& resultPath);

    const SweepResult& steps() const { return run_.result; }
    const SweepRun& run() const { return run_; }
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

    SweepRun run_;  // its results as the result file holds them
    int16_t page_ = 0;  // shown step minus 5
    ui::Canvas* canvas_ = nullptr;
    QLineEdit* text5_ = nullptr;
    QLineEdit* values_[4] = {};
    QLabel* labels_[4] = {};
    QLabel* label5_ = nullptr;
    QLabel* readout_ = nullptr;  // over the drawing, never in it
    bool plotted_ = false;
};
