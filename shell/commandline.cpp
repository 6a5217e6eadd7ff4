#include "commandline.h"

#include <QCommandLineParser>
#include <QCoreApplication>

namespace shell {

CommandLineAnswer answerCommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("EMC Calculator: shielding effectiveness of metal shields and crosstalk on\n"
                       "multiconductor transmission lines, with wizards for their L and C matrices.\n"
                       "Its windows are in Chinese, or in English for a locale of another language\n"
                       "than Chinese (or with --lang en); it writes its matrix and result files into\n"
                       "~/.local/share/emcalc/."));
    // Our own help option: Qt's also offers --help-all, listing Qt options this parser would refuse.
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Displays this help and exits."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Displays the version and exits."));
    const QCommandLineOption lang(
        QStringLiteral("lang"),
        QStringLiteral("The windows' language: zh (Chinese) or en (English). Without it,\n"
                       "the language chosen in the start window's context menu, else\n"
                       "the locale's: Chinese for zh_* and for C and POSIX, English for\n"
                       "any other."),
        QStringLiteral("zh|en"));
    parser.addOption(help);
    parser.addOption(version);
    parser.addOption(lang);

    CommandLineAnswer answer;
    const QString program = QStringLiteral("emcalc");
    if (!parser.parse(arguments)) {
        answer = {
            false,
            2,
            {},
            program + QStringLiteral(": ") + parser.errorText() + QStringLiteral(" Try 'emcalc --help'.\n"),
            {}};
    } else if (!parser.positionalArguments().isEmpty()) {
        answer = {false,
                  2,
                  {},
                  program + QStringLiteral(": Unexpected argument '") + parser.positionalArguments().first() +
                      QStringLiteral("'. Try 'emcalc --help'.\n"),
                  {}};
    } else if (parser.isSet(lang) && !language::fromCode(parser.value(lang))) {
        answer = {false,
                  2,
                  {},
                  program + QStringLiteral(": Unknown language '") + parser.value(lang) +
                      QStringLiteral("': zh or en. Try 'emcalc --help'.\n"),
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
    } else if (parser.isSet(lang)) {
        answer.language = language::fromCode(parser.value(lang));
    }
    return answer;
}

}  // namespace shell
