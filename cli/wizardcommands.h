#pragma once
#include "cliio.h"
#include "wizardtable.h"

namespace cli {

// A wizard's subcommand, its options made from the wizard's table: the wizard's matrices in
// the format asked for, or its refusal with the window's message.
// layoutCommand: the layout of a wizard whose layouts are subcommands of their own (-1: none).
int wizardCommand(const wizard::Description& d, const QStringList& arguments, int layoutCommand = -1);

}  // namespace cli
