#pragma once
// Running the built emcalc-cli as a user's script would, for the tests.
#include <QProcess>
#include <QString>
#include <QStringList>
#include <string>

namespace clirun {

struct Run {
    int status = -1;
    std::string out, err;
};

inline Run run(const QStringList& arguments) {
    QProcess p;
    p.start(QStringLiteral(EMCALC_CLI), arguments);
    p.waitForFinished(60000);
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, p.readAllStandardOutput().toStdString(),
            p.readAllStandardError().toStdString()};
}

}  // namespace clirun
