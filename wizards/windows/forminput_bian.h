#pragma once
#include <QLineEdit>
#include <cstdint>

#include "ribboncl.h"
#include "window.h"

// The ribbon-cable wizard: reads the cable's geometry, computes L, C and C0 for the
// entered values or for a nine-step sweep, writes the ribbon-cable matrix files and lists
// the matrices in its result window.
class forminput_bian : public ui::Window {
    Q_OBJECT
  public:
    forminput_bian();

  protected:
    void frameClosed() override;

  private:
    void chooseSweep(ribbon::Sweep sweep);
    void ribboncl();
    void report(ribbon::Status status);

    ribbon::Sweep sweepchoice_ = ribbon::Sweep::None;
    QLineEdit* texts_[7] = {};  // N, NF, IREF, RW, TD, ER, S
};

// Unloads the ribbon-cable wizard and its result window.
void unloadRibbonWizard();
