#pragma once
#include <QStringView>
#include <vector>

#include "holearray.h"
#include "window.h"

class QComboBox;
class QLineEdit;

// What the rectangular and the circular hole-array calculators share: the material
// list, the input rows, the checks and the calculation. Each window adds its own rows.
class HoleArrayWindow : public ui::Window {
    Q_OBJECT
  public:
    // Every input box empty and no material, as the hole-shape choice opens the window.
    void clearInputs();

  protected:
    HoleArrayWindow(const QString& caption, shielding::HoleShape shape, int rows);

    // An input row below the material row: the label, then the box with its design text
    // (its name); the rows are added in the order of the calculator's fields.
    void row(int index, const QString& labelName, const QString& labelText, const QString& boxName);

  private:
    void compute();

    shielding::HoleShape shape_;
    QComboBox* material_;
    std::vector<QLineEdit*> inputs_;
};
