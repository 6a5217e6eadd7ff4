#pragma once
// What the wizard windows share: one press of the computing button (the solver off the GUI
// thread, the message of a refusal, the pair of matrix files written), the result window's
// lists, the report of a singular matrix, and what a sweep option or giving it up tells the
// input window.
#include <QString>
#include <initializer_list>
#include <optional>

#include "calculationrun.h"
#include "linetypes.h"
#include "matrixpair.h"
#include "wizardmessages.h"
#include "wizardtable.h"

class MatrixExporter;
class QWidget;
class forminput;

// The analysis window there is, if any: the task a wizard serves until the analysis
// window that opens it says otherwise.
forminput* existingAnalysis();

// Writes the sets into the wizard's pair in the data folder; false after the file-error
// message.
bool writeWizardPair(QWidget* wizard, linetypes::Wizard type, const records::MatrixSets& sets);

// One press of a wizard's computing button: the wizard's solver off the GUI thread, the box of
// a refusal, the pair of matrix files written. The solution only when all of it held; end
// says whether the run was abandoned (closed: the wizard was closed through its frame).
struct WizardRun {
    RunEnd end = RunEnd::finished;
    std::optional<wizard::Solution> solution;
};
WizardRun runWizard(QWidget* wizard, const wizard::Description& d, wizard::Inputs inputs);

// A run shown in a wizard's result window: the solution's lists, in order, join the list boxes
// of those names, and its sets are what the window's export writes.
void presentSolution(QWidget* results, std::initializer_list<const char*> lists, MatrixExporter* exporter,
                     const wizard::Solution& solution);

// The message's text in the language installed.
QString shownText(const wizardmessages::Message& message);

// A wizard's message box from the wizards' table of messages.
void showWizardMessage(QWidget* wizard, const wizardmessages::Message& message);

// An inversion met a singular matrix: the wizard that met it says so in its own box, and
// the printed-circuit-board wizard's window prints it, as every inversion's report does
// (that window is created for it, unseen, when it is not there).
void reportSingularMatrix(QWidget* wizard);

// "取消": the analysis the wizard serves (if it still exists) sweeps no wizard quantity,
// and its plot titles name its own.
void giveUpWizardSweep(forminput* input);

// A sweep option picked: the analysis the wizard serves runs on the wizard's nine sets,
// its plot titles naming the quantity.
void chooseWizardSweep(forminput* input, const linetypes::SweptQuantity& quantity);
