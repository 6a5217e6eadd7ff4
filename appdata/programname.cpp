/*
 * Fills the QCoreApplication statics that QStandardPaths reads, so it must run before a data path
 * is asked for.
 */
#include "programname.h"

#include <QCoreApplication>

#include "emcalc_version.h"

namespace appdata {

void setProgramName() {
    QCoreApplication::setApplicationName(QStringLiteral("emcalc"));
    QCoreApplication::setApplicationVersion(QStringLiteral(EMCALC_VERSION));
    QCoreApplication::setOrganizationDomain(QStringLiteral("emcalc.github.io"));
}

}  // namespace appdata
