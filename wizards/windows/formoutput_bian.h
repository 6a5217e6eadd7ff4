#pragma once
#include "wizardtable.h"
#include <QListWidget>
#include <string>
#include <vector>

#include "matrixrun.h"
#include "window.h"

class MatrixExporter;

// The ribbon-cable wizard's result window: the L and C upper triangles, every element of
// C0 and the input values, appended run after run.
class formoutput_bian : public ui::Window {
    Q_OBJECT
  public:
    formoutput_bian();

    // A run: its lines join the lists, its sets are what the export writes.
    void present(const wizard::Solution& solution);

  protected:
    void frameClosed() override;

  private:
    QListWidget* listl_;
    QListWidget* listc_;
    QListWidget* listc0_;
    QListWidget* listinput_;
    MatrixExporter* exporter_;
};
