#include "wizardopening.h"

#include <QScreen>
#include <map>
#include <QWidget>

#include "forminput.h"
#include "registry.h"

namespace {
// Right of the input window, top edges level, moved left as far as needed to stay on screen.
void placeBesideWindow(QWidget* wizard, const QWidget* input) {
    int x = input->frameGeometry().right() + 1;
    if (const QScreen* screen = input->screen()) {
        const QRect free = screen->availableGeometry();
        x = qMax(free.left(), qMin(x, free.right() + 1 - wizard->frameGeometry().width()));
    }
    wizard->move(x, input->y());
}
}  // namespace

QWidget* openWizard(forminput* input, const linetypes::LineType& type) {
    QWidget* wizard = ui::window(QString::fromUtf8(type.window.data(), qsizetype(type.window.size())));
    if (!wizard) return nullptr;
    if (auto* served = dynamic_cast<AnalysisWizard*>(wizard)) served->serve(input);
    wizard->show();  // first: its frame's size is known once it is shown
    placeBesideWindow(wizard, input);
    wizard->raise();
    return wizard;
}

namespace {
std::map<linetypes::Wizard, WizardRunInputs>& wizardRuns() {
    static std::map<linetypes::Wizard, WizardRunInputs> runs;
    return runs;
}
}  // namespace

void rememberWizardRun(linetypes::Wizard wizard, const wizard::Inputs& inputs, const records::Generation& generation) {
    wizardRuns()[wizard] = {inputs, generation};
}

const WizardRunInputs* lastWizardRun(linetypes::Wizard wizard) {
    const auto run = wizardRuns().find(wizard);
    return run == wizardRuns().end() ? nullptr : &run->second;
}
