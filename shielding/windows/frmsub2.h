#pragma once
#include "window.h"

class QComboBox;
class QLineEdit;

// The solid-shield calculator.
class Frmsub2 : public ui::Window {
    Q_OBJECT
  public:
    Frmsub2();

    // Empty fields and no material, as each new pass through the source choice finds them.
    void clearInputs();

  private:
    void compute();

    QLineEdit* text1_;
    QLineEdit* text2_;
    QLineEdit* text3_;
    QComboBox* combo1_;
};
