#pragma once
#include "window.h"

class QComboBox;
class QLineEdit;

// The rectangular enclosure calculator.
class Frmsub7 : public ui::Window {
    Q_OBJECT
  public:
    Frmsub7();

    // Frequency, wall, length and width emptied and no material; the height keeps its text.
    void clearInputs();

  private:
    void compute();

    QLineEdit* text1_;  // f, kHz
    QLineEdit* text2_;  // wall thickness, cm
    QLineEdit* text3_;  // length a, cm
    QLineEdit* text4_;  // width b, cm
    QLineEdit* text5_;  // height h, cm
    QComboBox* combo1_;
};
