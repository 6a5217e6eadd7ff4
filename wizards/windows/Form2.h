#pragma once
#include "wizardtable.h"
#include "matrixrun.h"
#include "window.h"

class MatrixExporter;


// Result window of the printed-circuit-board wizard: the lines of every computation
// while it is open, one after the other.
class Form2 : public ui::Window {
    Q_OBJECT
  public:
    Form2();

    // A run: its lines join the lists, its sets are what the export writes.
    void present(const wizard::Solution& solution);

  protected:
    void frameClosed() override;  // as "完成"

  private:
    void finish();

    MatrixExporter* exporter_;
};
