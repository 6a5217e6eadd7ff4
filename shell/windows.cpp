/*
 * Sets up the key filters and window factories, then shows the first window; registration must
 * come first, because windows are fetched by their registered names.
 */
#include "windows.h"

#include "forminput.h"
#include "frmstart.h"
#include "help.h"
#include "lineanalysis_windows.h"
#include "registry.h"
#include "shielding_windows.h"
#include "taskmenu.h"
#include "windowkeys.h"
#include "wizard_windows.h"

void registerAllWindows() {
    shell::installHelpKey();
    shell::installWindowKeys();
    ui::registerWindow(QStringLiteral("frmstart"), [] { return new frmstart; });
    registerShieldingWindows();
    registerLineAnalysisWindows();
    registerWizardWindows();
}

void showFirstWindow(const QString& task) {
    if (!task.isEmpty()) {
        auto* input = ui::windowAs<forminput>(QStringLiteral("forminput"));
        input->show();  // first: the wizard it opens is placed beside it
        if (openTask(input, task)) return;
        // The input window is already on screen, so it is removed before the start window takes
        // its place.
        ui::discardWindow(QStringLiteral("forminput"));
    }
    ui::window(QStringLiteral("frmstart"))->show();
}
