#pragma once
#include "wizardtable.h"
#include "matrixrun.h"
#include "window.h"
#include "wirerun.h"

class MatrixExporter;

class QListWidget;

// The wire wizard's result window: every computed L and C element, appended run by run.
class Form2_chang : public ui::Window {
    Q_OBJECT
  public:
    Form2_chang();
    // A run: its lines join the lists, its sets are what the export writes.
    void present(const wizard::Solution& solution);

  protected:
    void frameClosed() override;

  private:
    QListWidget* listL_;
    QListWidget* listC_;
    MatrixExporter* exporter_;
};

// "完成": the wizard and its result window close.
void finishWireWizard();
