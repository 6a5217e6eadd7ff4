#pragma once
#include "cliio.h"
#include "wizardtable.h"

namespace cli {

// A wizard's subcommand, its options made from the wizard's table: the wizard's matrices in
// the format asked for, or its refusal with the window's message.
int wizardCommand(const wizard::Description& d, const QStringList& arguments);

}  // namespace cli
