/*
 * Carries a wizard's run from its inputs to the matrix files and the result window. runWizard
 * solves, turns a refusal into a message, writes the L and C files and records which inputs they
 * came from; presentSolution then fills the list boxes and hands the run to the exporter. The
 * remaining functions put messages into the installed language and pass sweep choices on to the
 * analysis window.
 */
#include "handover.h"

#include <QListWidget>

#include "Form1.h"
#include "busy.h"
#include "controls.h"
#include "datafiles.h"
#include "forminput.h"
#include "language.h"
#include "matrixexporter.h"
#include "messagebox.h"
#include "registry.h"
#include "taskmenu.h"

namespace {
QString q(std::string_view text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

// A refusal that names its entry, in the language installed.
std::string refusalText(const wizard::Solution& s) {
    // The refusal is a callable that builds its text with the translator it is given; an empty one
    // means there is no text to add.
    if (!s.refusal) return {};
    return s.refusal([](const char* chinese) { return language::translated("plane", chinese).toStdString(); });
}
}  // namespace

forminput* existingAnalysis() {
    const QString name = QStringLiteral("forminput");
    // windowAs creates a window that is not there, so existence is tested first.
    return ui::windowExists(name) ? ui::windowAs<forminput>(name) : nullptr;
}

bool writeWizardPair(QWidget* wizard, linetypes::Wizard type, const records::MatrixSets& sets) {
    const linetypes::LineType& t = linetypes::lineType(type);
    const records::PairPaths paths{ui::dataFilePath(q(t.fileL)), ui::dataFilePath(q(t.fileC))};
    if (records::writeMatrixPair(paths, sets)) return true;
    ui::showFileError(wizard);
    return false;
}

WizardRun runWizard(QWidget* wizard, const wizard::Description& d, wizard::Inputs inputs) {
    wizard::Solution solution;
    const wizard::Inputs computedFrom = inputs;  // the run may be abandoned with its worker still reading its own
    {
        // The block ends the busy cursor before the message boxes below open.
        ui::BusyCursor busy;
        // The inputs are moved into the task here, so from this line on only computedFrom may be
        // read.
        const RunEnd end = runCalculation(wizard, [&solution, &d, inputs = std::move(inputs)](Progress& p) {
            solution = d.solve(inputs, &p);
        });
        if (end != RunEnd::finished) return {end, {}};  // abandoned: nothing written, nothing shown
    }
    if (solution.code == wizard::Code::singular) {
        reportSingularMatrix(wizard);
        // An empty result still has end set to finished, so a caller must test solution as well as
        // end.
        return {};
    }
    if (solution.code != wizard::Code::ok) {
        if (solution.code != wizard::Code::cancelled)
            showWizardMessage(wizard, wizardmessages::message(solution.code, refusalText(solution)));
        return {};
    }
    // Nothing is written unless every set of the run was computed.
    if (!writeWizardPair(wizard, d.wizard, solution.sets)) return {};
    const linetypes::LineType& t = linetypes::lineType(d.wizard);
    records::Generation written;
    // If the generation of the files just written cannot be read back, the run still succeeds and
    // is merely not remembered.
    if (records::readGeneration({ui::dataFilePath(q(t.fileL)), ui::dataFilePath(q(t.fileC))}, written))
        rememberWizardRun(d.wizard, computedFrom, written);
    return {RunEnd::finished, std::move(solution)};
}

void presentSolution(QWidget* results, std::initializer_list<const char*> lists, MatrixExporter* exporter,
                     const wizard::Solution& solution) {
    size_t k = 0;
    for (const char* name : lists) {
        auto* box = ui::control<QListWidget>(results, QString::fromLatin1(name));
        // A box beyond the last list gains no lines: with three lists, a fourth box stays as it
        // was.
        if (k < solution.lists.size())
            for (const std::string& line : solution.lists[k]) box->addItem(QString::fromStdString(line));
        ++k;
    }
    exporter->setRun(solution.run);
}

QString shownText(const wizardmessages::Message& m) {
    if (m.source.empty()) return QString::fromStdString(m.text);
    const QString text = language::translated("wizardmessages", m.source);
    // The limit is filled in only where the source text has a %1, because QString::arg warns when
    // it finds no place marker.
    return m.source.find("%1") == std::string_view::npos ? text : text.arg(m.limit);
}

void showWizardMessage(QWidget* wizard, const wizardmessages::Message& m) {
    ui::showMessage(wizard, shownText(m), language::translated("wizardmessages", m.title),
                    m.icon == wizardmessages::Icon::critical ? ui::Icon::Critical : ui::Icon::Exclamation);
}

void reportSingularMatrix(QWidget* wizard) {
    const wizardmessages::Message singular = wizardmessages::message(wizard::Code::singular);
    if (auto* pcb = ui::windowAs<Form1>(QStringLiteral("Form1"))) pcb->print(shownText(singular));
    showWizardMessage(wizard, singular);
}

void giveUpWizardSweep(forminput* input) {
    // A null quantity tells the analysis that no wizard sweep applies; a null input means there is
    // no analysis left to tell.
    if (input) input->reportWizardSweep(nullptr);
}

void chooseWizardSweep(forminput* input, const linetypes::SweptQuantity& quantity) {
    if (input) input->reportWizardSweep(&quantity);
}
