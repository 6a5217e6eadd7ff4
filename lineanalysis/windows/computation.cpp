/*
 * Turns the last confirmation of the input window into one analysis run. The texts of the current
 * element go into the task first, then the sweep runs on the task and the matrix files, and its
 * outcome decides between a message, a restart of the element entry and the results window. The
 * steps build on each other: the results window loads the file named to the sweep, so it can open
 * only after the run has succeeded.
 */
#include "computation.h"

#include <QLineEdit>

#include "busy.h"
#include "controls.h"
#include "datafiles.h"
#include "forminput.h"
#include "linemessages.h"
#include "messagebox.h"
#include "numtext.h"
#include "outputform.h"
#include "registry.h"
#include "responsesweep.h"
#include "taskentry.h"

namespace {

const QString kResultFile = QStringLiteral("c:\\dynamic.det");
const QString kError = QStringLiteral("error");

// The order is the index order of ElementTexts and matches elementTexts_ in the input window; a
// swapped name would store a value under the wrong quantity.
constexpr const char* kElementTexts[] = {"TextZSR", "TextZSI", "TextZLR", "TextZLI", "TextL", "TextC"};

QLineEdit* box(forminput& input, const char* name) {
    return ui::control<QLineEdit>(&input, QString::fromLatin1(name));
}

QString u(std::string_view s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }
QString shown(double v) { return QString::fromStdString(numtext::formatDouble(v)); }
QString shown(float v) { return QString::fromStdString(numtext::formatSingle(v)); }

}  // namespace

void runLineAnalysis(forminput& input) {
    taskentry::ElementTexts texts;
    for (size_t k = 0; k < texts.size(); ++k) texts[k] = ui::utf8(box(input, kElementTexts[k]));
    if (!taskentry::elementComplete(texts)) {
        ui::showMessage(&input, u(linemessages::kEnterData), kError, ui::Icon::Exclamation);
        return;
    }
    // Wizard sweep sets take precedence over the length or frequency choice, and the new value
    // stays in the window after the run.
    if (input.boolen == 1) input.dynamicSet = sweep::kWizardSets;
    LineTask& task = input.task;
    taskentry::storeElement(task, {task.elementI, task.elementJ}, texts, false);

    // Without a wizard chosen there are no matrix files to read.
    if (input.str_L.isEmpty() || input.str_c.isEmpty()) return ui::showFileError(&input);
    // The generation is empty until the element entry has started, or after a restart that could
    // not read the files. It is dereferenced just below, so this test has to come first.
    if (!input.elementsFrom()) return ui::showFileError(&input);
    const SweepFiles files{ui::dataFilePath(kResultFile), ui::dataFilePath(input.str_L),
                           ui::dataFilePath(input.str_c), *input.elementsFrom()};
    SweepOutcome run;
    {
        ui::BusyCursor busy;  // for the run only: a message after it shows the normal pointer
        run = responsesweep(task, input.dynamicSet, files);
    }
    if (run.status == SweepStatus::Rewritten) return input.enterElementsAgain();
    if (run.status == SweepStatus::FileError || run.status == SweepStatus::BadRecord)
        return ui::showFileError(&input);
    // L and C are shown before the status is tested, so an unreasonable line still leaves its
    // values visible beside the message.
    box(input, "TextL")->setText(shown(run.currentL));
    box(input, "TextC")->setText(shown(run.currentC));
    if (run.status == SweepStatus::Unreasonable) {
        ui::showMessage(&input, u(linemessages::kUnreasonableLine), kError, ui::Icon::Exclamation);
        return;
    }

    // Everything the results window shows belongs to this run.
    auto* out = ui::windowAs<outputform>(QStringLiteral("outputform"));
    // A result file that cannot be loaded ends here, before the window is shown or its four boxes
    // are filled.
    if (!out->loadResults(files.result)) return ui::showFileError(&input);
    out->show();
    out->raise();  // in front of the input window, which stays open behind it
    const SweepResult& r = task.result;
    ui::control<QLineEdit>(out, QStringLiteral("Text1"))->setText(shown(r.nearMag[5]));
    ui::control<QLineEdit>(out, QStringLiteral("Text2"))->setText(shown(r.nearPhase[5]));
    ui::control<QLineEdit>(out, QStringLiteral("Text3"))->setText(shown(r.farMag[5]));
    ui::control<QLineEdit>(out, QStringLiteral("Text4"))->setText(shown(r.farPhase[5]));
}
