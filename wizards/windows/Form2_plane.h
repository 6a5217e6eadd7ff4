#pragma once
#include "matrixrun.h"
#include "planesolver.h"
#include "window.h"

class MatrixExporter;
class TargetDialog;

namespace plane {
struct Lines;
}

// Result window of the ground-plane wizard: the lines of every computation while it is
// open; 特性参数…, 导出… and 目标阻抗… act on the last run.
class Form2_plane : public ui::Window {
    Q_OBJECT
  public:
    Form2_plane();

    void append(const plane::Lines& lines);
    // The last run, every set of it, and the geometry it was computed for.
    void setLastRun(const plane::Geometry& geometry, exchange::MatrixRun run);

  protected:
    void frameClosed() override;  // as "完成"

  private:
    void finish();

    MatrixExporter* exporter_;
    TargetDialog* target_;
};
