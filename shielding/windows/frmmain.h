#pragma once
#include "window.h"

class QRadioButton;

// The shielding menu: which of the four calculators.
class frmmain : public ui::Window {
    Q_OBJECT
  public:
    frmmain();

    // Hides `from` and shows the menu with no entry chosen.
    void returnFrom(QWidget* from);

  private:
    void confirm();

    QRadioButton* opt_[4];
};
