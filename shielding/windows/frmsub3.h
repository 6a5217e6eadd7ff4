#pragma once
#include "window.h"

class QLineEdit;

// The result window of every shielding calculator. Its caption is the topic key of
// the calculation shown.
class Frmsub3 : public ui::Window {
    Q_OBJECT
  public:
    Frmsub3();

    // The effectiveness text, shown and no longer editable.
    void showValue(const QString& text);

  private:
    void back();

    QLineEdit* text1_;
};
