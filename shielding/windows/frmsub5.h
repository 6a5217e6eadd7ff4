#pragma once
#include "window.h"

class QComboBox;
class QLineEdit;

// The double-layer shield calculator: two plates, each of its own metal.
class Frmsub5 : public ui::Window {
    Q_OBJECT
  public:
    Frmsub5();

    // Empty fields and no materials, as each new pass through the source choice finds them.
    void clearInputs();

  private:
    void compute();

    QLineEdit* text1_;  // f, kHz
    QLineEdit* text2_;  // l1, cm
    QLineEdit* text3_;  // r1, cm
    QLineEdit* text5_;  // l2, cm
    QLineEdit* text6_;  // r2, cm
    QComboBox* combo1_;
    QComboBox* combo2_;
};
