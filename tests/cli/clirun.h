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

// Runs emcalc-cli under the locale given (LC_ALL), by default one without a language, so
// that the messages are the Chinese ones whatever locale the tests themselves run under.
inline Run run(const QStringList& arguments, const QString& locale = QStringLiteral("C.UTF-8")) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("LC_ALL"), locale);
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(EMCALC_CLI), arguments);
    p.waitForFinished(60000);
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, p.readAllStandardOutput().toStdString(),
            p.readAllStandardError().toStdString()};
}

}  // namespace clirun
