#include "wizardcommands.h"

namespace cli {

int pcbCommand(const QStringList&) { return kRefused; }
int ribbonCommand(const QStringList&) { return kRefused; }
int wiresCommand(const QStringList&) { return kRefused; }

}  // namespace cli
