#pragma once
#include "planesolver.h"
#include "window.h"
#include "wizardtable.h"

class MatrixExporter;
class TargetDialog;

// Result window of the ground-plane wizard: the lines of every computation while it is
// open; 特性参数…, 导出… and 目标阻抗… act on the last run.
class Form2_plane : public ui::Window {
    Q_OBJECT
  public:
    Form2_plane();

    // A run: its lines join the lists, its sets are what 导出… writes and 特性参数… shows, and its
    // geometry what 目标阻抗… starts from.
    void present(const wizard::Solution& solution, const plane::Geometry& geometry);

  protected:
    void frameClosed() override;  // as "完成"

  private:
    void finish();

    MatrixExporter* exporter_;
    TargetDialog* target_;
};
