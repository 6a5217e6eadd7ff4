#include "lineanalysis_windows.h"

#include "forminput.h"
#include "registry.h"

void registerLineAnalysisWindows() {
    ui::registerWindow(QStringLiteral("forminput"), [] { return new forminput; });
}
