#pragma once
// What the three wizard windows share in handing their results to the analysis: the
// pair of matrix files they write, the report of a singular matrix, and what giving up
// a sweep tells the input window.
#include "linetypes.h"
#include "wizardmessages.h"
#include "matrixpair.h"

class QWidget;
class forminput;

// The analysis window there is, if any: the task a wizard serves until the analysis
// window that opens it says otherwise.
forminput* existingAnalysis();

// Writes the sets into the wizard's pair in the data folder; false after the file-error
// message.
bool writeWizardPair(QWidget* wizard, linetypes::Wizard type, const records::MatrixSets& sets);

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
