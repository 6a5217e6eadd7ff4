#pragma once
#include <optional>

#include "source.h"
#include "sourcechoice.h"
#include "window.h"

// The field-source choice of the solid, perforated and double-layer shields. Its
// caption is the topic key of the menu entry that led here.
class Frmsub1 : public ui::Window {
    Q_OBJECT
  public:
    Frmsub1();

    // The chosen source; none before a choice.
    std::optional<shielding::Source> source() const { return choice_.source(); }
    void clearChoice() { choice_.clear(); }
    // Back here from a calculator: when a source is chosen, the choice is cleared,
    // `from` hidden and this window shown; otherwise nothing happens.
    void returnFrom(QWidget* from) { choice_.returnFrom(from); }

  private:
    void confirm();

    SourceChoice choice_;
};
