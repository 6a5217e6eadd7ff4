#pragma once
#include "matrixrun.h"
#include "window.h"

class MatrixExporter;

struct PcbLines;

// Result window of the printed-circuit-board wizard: the lines of every computation
// while it is open, one after the other.
class Form2 : public ui::Window {
    Q_OBJECT
  public:
    Form2();

    void append(const PcbLines& lines);
    // The last run, every set of it, for the export.
    void setLastRun(exchange::MatrixRun run);

  protected:
    void frameClosed() override;  // as "完成"

  private:
    void finish();

    MatrixExporter* exporter_;
};
