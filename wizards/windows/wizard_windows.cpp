#include "wizard_windows.h"

#include "registry.h"

void registerWizardWindows() {}
