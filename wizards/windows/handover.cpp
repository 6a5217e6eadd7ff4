#include "handover.h"

#include "Form1.h"
#include "datafiles.h"
#include "forminput.h"
#include "messagebox.h"
#include "registry.h"

namespace {
QString q(std::string_view text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }
}  // namespace

forminput* existingAnalysis() {
    const QString name = QStringLiteral("forminput");
    return ui::windowExists(name) ? ui::windowAs<forminput>(name) : nullptr;
}

bool writeWizardPair(QWidget* wizard, linetypes::Wizard type, const records::MatrixSets& sets) {
    const linetypes::LineType& t = linetypes::lineType(type);
    const records::PairPaths paths{ui::dataFilePath(q(t.fileL)), ui::dataFilePath(q(t.fileC))};
    if (records::writeMatrixPair(paths, sets)) return true;
    ui::showFileError(wizard);
    return false;
}

void showWizardMessage(QWidget* wizard, const wizardmessages::Message& m) {
    ui::showMessage(wizard, QString::fromStdString(m.text), QString::fromUtf8(m.title.data(), qsizetype(m.title.size())),
                    m.icon == wizardmessages::Icon::critical ? ui::Icon::Critical : ui::Icon::Exclamation);
}

void reportSingularMatrix(QWidget* wizard) {
    if (auto* pcb = ui::windowAs<Form1>(QStringLiteral("Form1")))
        pcb->print(QString::fromStdString(wizardmessages::kSingular.text));
    showWizardMessage(wizard, wizardmessages::kSingular);
}

void giveUpWizardSweep(forminput* input) {
    if (input) input->reportWizardSweep(nullptr);
}

void chooseWizardSweep(forminput* input, const linetypes::SweptQuantity& quantity) {
    if (input) input->reportWizardSweep(&quantity);
}
