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
    const auto q = [](std::string_view s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); };
    ui::showMessage(wizard, q(m.text), q(m.title),
                    m.icon == wizardmessages::Icon::critical ? ui::Icon::Critical : ui::Icon::Exclamation);
}

void reportSingularMatrix(QWidget* wizard) {
    const std::string_view text = wizardmessages::kSingular.text;
    if (auto* pcb = ui::windowAs<Form1>(QStringLiteral("Form1")))
        pcb->print(QString::fromUtf8(text.data(), qsizetype(text.size())));
    showWizardMessage(wizard, wizardmessages::kSingular);
}

void giveUpWizardSweep(forminput* input) {
    if (!input) return;
    input->boolen = 0;
    input->name11 = q(linetypes::analysisTitleSuffix(input->dynamicSet));
}

void chooseWizardSweep(forminput* input, const linetypes::SweptQuantity& quantity) {
    if (!input) return;
    input->boolen = 1;
    input->name11 = q(quantity.titleSuffix);
}
