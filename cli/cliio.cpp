#include "cliio.h"

#include <cstdio>

#include "stagedfile.h"

namespace cli {

Outcome refused(const std::string& message) { return {kRefused, {}, message + "\n"}; }

Subcommand::Subcommand(QString n, QString s, const QString& positional, bool shortHelp,
                       const QString& positionalMeaning)
    : name(std::move(n)),
      summary(std::move(s)),
      help(shortHelp ? QStringList{QStringLiteral("h"), QStringLiteral("help")} : QStringList{QStringLiteral("help")},
           QStringLiteral("Displays this help and exits.")) {
    parser.setApplicationDescription(summary);
    parser.addOption(output);
    parser.addOption(help);
    if (!positional.isEmpty()) parser.addPositionalArgument(positional, positionalMeaning);
}

bool Subcommand::parse(const QStringList& arguments, Outcome& early) {
    QStringList all = arguments;
    all.prepend(QStringLiteral("emcalc-cli ") + name);
    const QString tryHelp = QStringLiteral(" Try 'emcalc-cli ") + name + QStringLiteral(" --help'.\n");
    if (!parser.parse(all)) {
        early = {kRefused, {}, ("emcalc-cli " + name + ": " + parser.errorText() + tryHelp).toStdString()};
        return false;
    }
    if (parser.isSet(help)) {
        QString text = parser.helpText();
        text.replace(QStringLiteral("<executable_name>"), QStringLiteral("emcalc-cli ") + name);
        early = {kDone, text.toStdString(), {}};
        return false;
    }
    return true;
}

int deliver(const Subcommand& command, const Outcome& outcome) {
    std::fputs(outcome.err.c_str(), stderr);
    if (outcome.status != kDone) return outcome.status;
    if (outcome.written || !command.parser.isSet(command.output) || command.parser.isSet(command.help)) {
        std::fwrite(outcome.out.data(), 1, outcome.out.size(), stdout);
        return std::fflush(stdout) == 0 ? kDone : kWriteFailed;
    }
    const std::string path = command.text(command.output);
    if (fileio::replaceFile(path, outcome.out)) return kDone;
    std::fprintf(stderr, "emcalc-cli: cannot write %s\n", path.c_str());
    return kWriteFailed;
}

}  // namespace cli
