#pragma once
#include "cliio.h"
#include "planesolver.h"

namespace cli {

int pcbCommand(const QStringList& arguments);
int ribbonCommand(const QStringList& arguments);
int wiresCommand(const QStringList& arguments);
// microstrip and stripline: the ground-plane wizard of the kind.
int planeCommand(plane::Kind kind, const QStringList& arguments);

}  // namespace cli
