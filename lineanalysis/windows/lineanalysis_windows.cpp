/*
 * Registers a factory for each of the two windows under the name used to look it up.
 */
#include "lineanalysis_windows.h"

#include "forminput.h"
#include "outputform.h"
#include "registry.h"

void registerLineAnalysisWindows() {
    ui::registerWindow(QStringLiteral("forminput"), [] { return new forminput; });
    ui::registerWindow(QStringLiteral("outputform"), [] { return new outputform; });
}
