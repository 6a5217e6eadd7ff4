#include "shielding_windows.h"

#include "registry.h"

void registerShieldingWindows() {}
