#pragma once
// "特性参数…" (actionCharacteristic) of a wizard's result window: a dialog with the
// characteristic figures of every set of the window's last run, with their units,
// lines that copy like the window's own lists.
#include <QDialog>

class MatrixExporter;
class QListWidget;

class CharacteristicDialog : public QDialog {
    Q_OBJECT
  public:
    explicit CharacteristicDialog(QWidget* window);
    // Shows the lines in place of what the dialog held.
    void showLines(const std::vector<std::string>& lines);

  private:
    QListWidget* list_;
};

// Adds the action to the window; it shows the figures of the run the exporter holds.
void addCharacteristicAction(QWidget* window, const MatrixExporter* exporter);
