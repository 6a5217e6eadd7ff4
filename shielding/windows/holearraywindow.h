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
    struct Titles {
        QStringView empty;     // of the empty-field and bad-input messages
        QStringView distance;  // of the missing-distance message
    };
    HoleArrayWindow(const QString& caption, shielding::HoleShape shape, Titles titles, int rows);

    // An input row below the material row: the label, then the box with its design text
    // (its name), holding the quantity `value` of the array.
    void row(int index, const QString& labelName, const QString& labelText, const QString& boxName,
             float shielding::HoleArray::*value);

  private:
    struct Input {
        QLineEdit* box;
        float shielding::HoleArray::*value;
    };
    void compute();

    shielding::HoleShape shape_;
    Titles titles_;
    QComboBox* material_;
    std::vector<Input> inputs_;
};
