#pragma once
#include "cliio.h"

namespace cli {

// shield CALCULATOR --source S --material M [--material2 M] --SYMBOL VALUE ... [--raw]
int shieldCommand(const QStringList& arguments);

}  // namespace cli
