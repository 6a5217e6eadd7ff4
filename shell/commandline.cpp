#include "commandline.h"

#include <QCommandLineParser>
#include <QCoreApplication>

namespace shell {

CommandLineAnswer answerCommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("EMC Calculator: shielding effectiveness of metal shields and crosstalk on\n"
                       "multiconductor transmission lines, with wizards for their L and C matrices.\n"
                       "Its windows are in Chinese; it writes its matrix and result files into\n"
                       "~/.local/share/emcalc/. emcalc TASK.json opens a task file into the\n"
                       "line analysis."));
    // Our own help option: Qt's also offers --help-all, listing Qt options this parser would refuse.
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Displays this help and exits."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Displays the version and exits."));
    parser.addOption(help);
    parser.addOption(version);

    CommandLineAnswer answer;
    const QString program = QStringLiteral("emcalc");
    if (!parser.parse(arguments)) {
        answer = {
            false,
            2,
            {},
            program + QStringLiteral(": ") + parser.errorText() + QStringLiteral(" Try 'emcalc --help'.\n"),
            {}};
    } else if (parser.positionalArguments().size() > 1) {
        answer = {false,
                  2,
                  {},
                  program + QStringLiteral(": Unexpected argument '") + parser.positionalArguments().at(1) +
                      QStringLiteral("'. Try 'emcalc --help'.\n"),
                  {}};
    } else if (parser.isSet(help)) {
        QString text = parser.helpText();
        text.replace(QStringLiteral("<executable_name>"), program);
        answer = {false, 0, text, {}, {}};
    } else if (parser.isSet(version)) {
        answer = {false,
                  0,
                  program + QLatin1Char(' ') + QCoreApplication::applicationVersion() + QLatin1Char('\n'),
                  {},
                  {}};
    } else if (!parser.positionalArguments().isEmpty()) {
        answer.task = parser.positionalArguments().front();
    }
    return answer;
}

}  // namespace shell
