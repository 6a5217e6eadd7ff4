#pragma once
// A task file from a wizard's matrices: the input window's presets around the L and C of a
// matrix CSV, ready to be edited, run by emcalc-cli line or opened in the windows.
#include <QStringList>

namespace cli {

int taskCommand(const QStringList& arguments);

}  // namespace cli
