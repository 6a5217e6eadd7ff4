#pragma once
#include "window.h"

class QRadioButton;

// The start window: the choice between the shielding calculators and the line analysis.
class frmstart : public ui::Window {
    Q_OBJECT
public:
    frmstart();

private:
    void confirm();

    QRadioButton* opt1_;
    QRadioButton* opt2_;
};
