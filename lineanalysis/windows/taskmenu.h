#pragma once
// The input window's task files, from its context menu and shortcuts: 打开任务… (Ctrl+O),
// 保存任务… (Ctrl+S), 另存为… (Ctrl+Shift+S) and 最近的任务, the last eight tasks opened or
// saved. An opened task is entered as a user types it, section by section, through the
// window's own controls, so that it stands where the final "确定" runs it.
#include <QString>

#include "linetypes.h"
#include "matrixpair.h"
#include "wizardtable.h"

class forminput;

// Adds the actions to the window; call once its controls exist.
void addTaskActions(forminput* input);

// Opens the task file into the window as if typed, its L and C written into its wizard's
// pair of matrix files first. A file that is no task, or whose entries the window would
// refuse, is refused with a message naming the problem and leaves the window as it was.
bool openTask(forminput* input, const QString& path);

// What a wizard's pair was last computed from, and the write it made: a task file saved
// while the pair is still that write keeps the inputs, from which the pair is computed again.
struct WizardRunInputs {
    wizard::Inputs inputs;
    records::Generation generation;
};
void rememberWizardRun(linetypes::Wizard wizard, const wizard::Inputs& inputs, const records::Generation& generation);
// None before the wizard's first run in this session.
const WizardRunInputs* lastWizardRun(linetypes::Wizard wizard);
