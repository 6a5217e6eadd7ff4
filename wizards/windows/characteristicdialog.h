#pragma once
// "特性参数…" (actionCharacteristic) of a wizard's result window: a dialog with the
// characteristic figures of every set of the window's last run, with their units, shown to
// six significant digits, lines that copy like the window's own lists with every digit.
#include <QDialog>

#include "matrixrun.h"

class MatrixExporter;
class QListWidget;

class CharacteristicDialog : public QDialog {
    Q_OBJECT
  public:
    explicit CharacteristicDialog(QWidget* window);
    // Shows the run's figures in place of what the dialog held.
    void showRun(const exchange::MatrixRun& run);

  private:
    QListWidget* list_;
};

// Adds the action to the window; it shows the figures of the run the exporter holds.
void addCharacteristicAction(QWidget* window, const MatrixExporter* exporter);
