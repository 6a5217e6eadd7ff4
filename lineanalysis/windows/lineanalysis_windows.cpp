#include "lineanalysis_windows.h"

#include "registry.h"

void registerLineAnalysisWindows() {}
