#pragma once
// "频率特性" (bandWindow): the task of the run the results window shows, its near-end and
// far-end voltages over a frequency band the user sets, magnitude in dB and phase against
// frequency on a logarithmic axis, with the values under the pointer. It shows conductor NOUT,
// or the conductors chosen under "导线…" ("ToolConductors", actions "actionConductor(k)"), with
// a legend. The band is computed off the GUI thread, with progress and "取消" for a long one.
#include <QRect>
#include <QWidget>
#include <vector>

#include "bandresponse.h"

class QAction;
class QLabel;
class QLineEdit;
namespace ui {
class Canvas;
}

class bandwindow : public QWidget {
    Q_OBJECT
  public:
    // A window of its own, kept by the results window `owner`.
    explicit bandwindow(QWidget* owner);

    // The band for the run's task at its step 5, around its frequency F, computed and shown.
    void openFor(const SweepRun& run);

    // A new run's results: an open window computes its band again, a hidden one forgets it.
    void followRun(const SweepRun& run);

    const std::vector<band::Point>& points() const { return points_; }
    // The conductors shown, 1..N, ascending.
    std::vector<int> shownConductors() const;
    const ui::Canvas* canvas() const { return canvas_; }
    // The plots' part of the drawing, in the drawing surface's pixels.
    QRect plotArea() const;

  protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    // Closed during a computation: the computation is abandoned.
    void closeEvent(QCloseEvent* event) override;

  private:
    // Reads the band from the texts and computes it for the run's task.
    void compute();
    void draw();
    // One conductor to show, NOUT, among the task's N.
    void chooseConductors(int n, int nout);
    // The readout for the point nearest to x (surface pixels).
    void readAt(double x);
    // The band as its CSV: what "复制" copies and "导出数据…" writes.
    std::string csvText() const;
    void exportData();

    QLineEdit* start_;
    QLineEdit* stop_;
    QLineEdit* count_;
    QLabel* readout_;
    std::vector<QAction*> conductors_;  // actionConductor(1..9)
    ui::Canvas* canvas_;
    LineTask task_;  // the run's task at its step 5
    band::Range range_;
    std::vector<band::Point> points_;
    exchange::BandRun csv_;  // the points as the export writes them
};
