#pragma once
// How the analysis window opens the wizard of its line type: the wizard is told which
// task it serves, takes its conductor count from it and reports its sweep to it.
#include "linetypes.h"
#include "wizardtable.h"

class QWidget;
class forminput;

// What a wizard window offers the analysis window that opens it.
class AnalysisWizard {
  public:
    // The wizard serves the task of input from now on.
    virtual void serve(forminput* input) = 0;
    // Computes the wizard's pair from a task's inputs, as its computing button does from
    // its boxes, and shows the results; false when the run came to no pair.
    virtual bool computeTask(const wizard::Inputs& inputs) = 0;

  protected:
    ~AnalysisWizard() = default;
};

// Opens the wizard of the line type for the task of input: non-modal, beside input,
// told which task it serves. A wizard not in this build opens nothing (no window). It is
// the input window's own step, defined with it.
QWidget* openWizard(forminput* input, const linetypes::LineType& type);
