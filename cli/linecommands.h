#pragma once
// The line analysis from the command line: the nine steps as CSV, and the line alone as
// a Touchstone model over a band.
#include "cliio.h"

namespace cli {

int lineCommand(const QStringList& arguments);
int touchstoneCommand(const QStringList& arguments);

}  // namespace cli
