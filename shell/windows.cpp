/*
 * Registers the start window's factory, then has each group add its own; must run before windows
 * are requested by name.
 */
#include "windows.h"

#include "frmstart.h"
#include "lineanalysis_windows.h"
#include "registry.h"
#include "shielding_windows.h"
#include "wizard_windows.h"

void registerAllWindows() {
    ui::registerWindow(QStringLiteral("frmstart"), [] { return new frmstart; });
    registerShieldingWindows();
    registerLineAnalysisWindows();
    registerWizardWindows();
}
