#pragma once
#include "language.h"
#include "window.h"

class QRadioButton;

// The start window: the choice between the shielding calculators and the line analysis.
class frmstart : public ui::Window {
    Q_OBJECT
public:
    frmstart();

private:
    void confirm();
    // The 语言/Language entry of the context menu: the language of the next start.
    void addLanguageChoice();
    void chooseLanguage(language::Language chosen);

    QRadioButton* opt1_;
    QRadioButton* opt2_;
};
