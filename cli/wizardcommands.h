/*
 * Declares the pcb, ribbon and wires commands, each returning an int.
 */
#pragma once
#include "cliio.h"

namespace cli {

int pcbCommand(const QStringList& arguments);
int ribbonCommand(const QStringList& arguments);
int wiresCommand(const QStringList& arguments);

}  // namespace cli
