#pragma once
// A wizard's inputs as a task file keeps them: its layout and every entry by its key, so
// that the task's matrices are computed again by the wizard itself when it is opened.
#include "taskdocument.h"
#include "wizardtable.h"

namespace wizard {

taskdocument::WizardInputs taskInputs(const Description& d, const Inputs& inputs);

// The wizard's inputs from a task's: an entry the task does not name takes its box's
// initial text, an item's entry not named is left empty (the wizard's checks refuse it
// as its window does); a layout, an entry or a sweep the wizard does not have is refused
// with the field named.
taskdocument::Refusal inputsOfTask(const Description& d, const taskdocument::WizardInputs& task, Inputs& inputs);

}  // namespace wizard
