#pragma once
// "导出…" (actionExport, Ctrl+S) of a wizard's result window: every set of the wizard's
// last run as a matrix CSV, SPICE subcircuits of the exact modal model, W-element RLGC
// files, ngspice CPL subcircuits or Touchstone files of a length of the line.
#include <QObject>

#include "linetypes.h"
#include "matrixrun.h"

class QAction;
class QWidget;

class MatrixExporter : public QObject {
    Q_OBJECT
  public:
    // The export proposes a file named for the wizard ("pcb_matrices.csv").
    MatrixExporter(QWidget* window, linetypes::Wizard wizard);

    // The run the export writes; until one is handed over there is nothing to export.
    void setRun(exchange::MatrixRun run);
    const exchange::MatrixRun& run() const { return run_; }

  signals:
    // A new run was handed over.
    void runChanged();

  private:
    void exportRun();

    QWidget* window_;
    linetypes::Wizard wizard_;
    QAction* action_;
    exchange::MatrixRun run_;
};
