#include "wizard_windows.h"

#include "Form1_chang.h"
#include "Form2_chang.h"
#include "registry.h"

void registerWizardWindows() {
    ui::registerWindow(QStringLiteral("Form1_chang"), [] { return new Form1_chang; });
    ui::registerWindow(QStringLiteral("Form2_chang"), [] { return new Form2_chang; });
}
