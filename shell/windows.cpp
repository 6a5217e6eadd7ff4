#include "windows.h"

#include "frmstart.h"
#include "help.h"
#include "lineanalysis_windows.h"
#include "registry.h"
#include "shielding_windows.h"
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
