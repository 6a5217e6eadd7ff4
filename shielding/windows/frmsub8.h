#pragma once
#include "window.h"

class QRadioButton;

// The hole-shape choice of the perforated shield. The shape stays chosen for good.
class Frmsub8 : public ui::Window {
    Q_OBJECT
  public:
    Frmsub8();

  private:
    void confirm();

    QRadioButton* opt1_;
    QRadioButton* opt2_;
};
