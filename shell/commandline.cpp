/*
 * Turns the argument list into an answer that the caller carries out; nothing is printed here and
 * the process is not ended. The options are declared, the arguments parsed, and then a chain of
 * checks runs in which the first match decides. Errors come before help and version, and only the
 * last branch leaves the answer set to start the windows.
 */
#include "commandline.h"

#include <QCommandLineParser>
#include <QCoreApplication>

namespace shell {

namespace {
// A refusal of the command line: status 2, a line on standard error.
CommandLineAnswer refused(const QString& why) {
    CommandLineAnswer answer;
    answer.start = false;
    answer.status = 2;
    answer.err = QStringLiteral("emcalc: ") + why + QStringLiteral(" Try 'emcalc --help'.\n");
    return answer;
}
}  // namespace

CommandLineAnswer answerCommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("EMC Calculator: shielding effectiveness of metal shields and crosstalk on\n"
                       "multiconductor transmission lines, with wizards for their L and C matrices.\n"
                       "Its windows are in Chinese, or in English for a locale of another language\n"
                       "than Chinese (or with --lang en); it writes its matrix and result files into\n"
                       "~/.local/share/emcalc/. emcalc TASK.json opens a task file into the\n"
                       "line analysis."));
    // Our own help option: Qt's also offers --help-all, listing Qt options this parser would refuse.
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Displays this help and exits."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Displays the version and exits."));
    const QCommandLineOption lang(QStringLiteral("lang"),
                                  QStringLiteral("The windows' language: zh (Chinese) or en (English). Without it, "
                                                 "the language chosen in the start window's context menu, else "
                                                 "the locale's: Chinese for zh_* and for C, C.UTF-8 and POSIX, "
                                                 "English for any other."),
                                  QStringLiteral("zh|en"));
    parser.addOption(help);
    parser.addOption(version);
    parser.addOption(lang);

    // The defaults mean start with status 0, so the help and version branches need only clear
    // start and fill the output text.
    CommandLineAnswer answer;
    const QString program = QStringLiteral("emcalc");
    // parse() reports a failure through its return value, whereas process() would print and exit
    // by itself and needs an application object.
    if (!parser.parse(arguments)) {
        answer = refused(parser.errorText());
    } else if (parser.positionalArguments().size() > 1) {
        // Positional arguments do not include the program name, so index 1 is the second file: for
        // "emcalc a.json b.json" the message names b.json.
        answer = refused(QStringLiteral("Unexpected argument '") + parser.positionalArguments().at(1) +
                         QStringLiteral("'."));
    } else if (parser.isSet(lang) && !language::fromCode(parser.value(lang))) {
        // Tested before help, so "emcalc --lang fr --help" is refused with status 2 instead of
        // showing the help.
        answer = refused(QStringLiteral("Unknown language '") + parser.value(lang) + QStringLiteral("': zh or en."));
    } else if (parser.isSet(help)) {
        QString text = parser.helpText();
        // With no application object to ask for its name, Qt puts this placeholder in the usage
        // line.
        text.replace(QStringLiteral("<executable_name>"), program);
        answer.start = false;
        answer.out = text;
    } else if (parser.isSet(version)) {
        answer.start = false;
        // The version is a static property, readable without an application object, but it must
        // have been set before this call.
        answer.out = program + QLatin1Char(' ') + QCoreApplication::applicationVersion() + QLatin1Char('\n');
    } else {
        if (!parser.positionalArguments().isEmpty()) answer.task = parser.positionalArguments().front();
        // The check above has already refused unknown codes, so this always yields a language.
        if (parser.isSet(lang)) answer.language = language::fromCode(parser.value(lang));
    }
    return answer;
}

}  // namespace shell
