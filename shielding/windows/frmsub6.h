#pragma once
#include <optional>

#include "source.h"
#include "sourcechoice.h"
#include "window.h"

// The field-source choice of the enclosure: a magnetic or an electric near field.
class Frmsub6 : public ui::Window {
    Q_OBJECT
  public:
    Frmsub6();

    // The chosen source; none before a choice.
    std::optional<shielding::Source> source() const { return choice_.source(); }
    void clearChoice() { choice_.clear(); }
    // Back here from the enclosure calculator: when a source is chosen, the choice is
    // cleared, `from` hidden and this window shown; otherwise nothing happens.
    void returnFrom(QWidget* from) { choice_.returnFrom(from); }

  private:
    void confirm();

    SourceChoice choice_;
};
