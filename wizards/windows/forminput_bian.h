#pragma once
#include <QLineEdit>
#include <QPointer>
#include <cstdint>

#include "wizardtable.h"
#include "window.h"
#include "wizardopening.h"

// The ribbon-cable wizard: reads the cable's geometry, computes L, C and C0 for the
// entered values or for a nine-step sweep, writes the ribbon-cable matrix files and lists
// the matrices in its result window.
class forminput_bian : public ui::Window, public AnalysisWizard {
    Q_OBJECT
  public:
    forminput_bian();

    // Shows the task's conductor count; the sweep is reported to that task.
    void serve(forminput* input) override;
    bool computeTask(const wizard::Inputs& inputs) override;

  protected:
    void frameClosed() override;

  private:
    void chooseSweep(const wizard::Parameter& p);
    void ribboncl();
    void cancel();

    // The quantity swept, once an option was picked (the window's sweepchoice).
    const linetypes::SweptQuantity* sweep_ = nullptr;
    QLineEdit* texts_[7] = {};  // N, NF, IREF, RW, TD, ER, S
    QPointer<forminput> input_;
};

// Unloads the ribbon-cable wizard and its result window.
void unloadRibbonWizard();
