#include "wizard_windows.h"

#include "forminput_bian.h"
#include "formoutput_bian.h"
#include "registry.h"

void registerWizardWindows() {
    ui::registerWindow(QStringLiteral("forminput_bian"), [] { return new forminput_bian; });
    ui::registerWindow(QStringLiteral("formoutput_bian"), [] { return new formoutput_bian; });
}
