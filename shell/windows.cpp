#include "windows.h"

#include "enterkey.h"
#include "frmstart.h"
#include "help.h"
#include "lineanalysis_windows.h"
#include "registry.h"
#include "shielding_windows.h"
#include "wizard_windows.h"

void registerAllWindows() {
    shell::installHelpKey();
    shell::installEnterKey();
    ui::registerWindow(QStringLiteral("frmstart"), [] { return new frmstart; });
    registerShieldingWindows();
    registerLineAnalysisWindows();
    registerWizardWindows();
}
