#pragma once
// The terminated line over a band from the command line: the band window's CSV.
#include "cliio.h"

namespace cli {

int bandCommand(const QStringList& arguments);

}  // namespace cli
