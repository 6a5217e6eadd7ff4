#pragma once
#include <optional>

#include "source.h"
#include "window.h"

class QRadioButton;

// The field-source choice of the enclosure: a magnetic or an electric near field.
class Frmsub6 : public ui::Window {
    Q_OBJECT
  public:
    Frmsub6();

    // The chosen source; none before a choice.
    std::optional<shielding::Source> source() const;
    void clearChoice();
    // Back here from the enclosure calculator: when a source is chosen, the choice is
    // cleared, `from` hidden and this window shown; otherwise nothing happens.
    void returnFrom(QWidget* from);

  private:
    void confirm();

    QRadioButton* opt1_;
    QRadioButton* opt2_;
};
