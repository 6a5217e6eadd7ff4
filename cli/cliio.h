#pragma once
// What a subcommand comes to, and how its text leaves the program.
#include <QCommandLineParser>
#include <QStringList>
#include <string>

#include "ownfile.h"

namespace cli {

// Exit statuses: 0 done, 1 a file (standard output included) could not be written or
// read, or the run failed otherwise; 2 input refused.
constexpr int kDone = 0, kWriteFailed = 1, kRefused = 2;

struct Outcome {
    int status = kDone;
    std::string out;  // for standard output, or the -o file
    std::string err;  // for standard error
    bool written = false;  // the command wrote its files itself; out is for standard output
};

// A refusal: the message on standard error, status 2.
Outcome refused(const std::string& message);

// A file that could not be written: status 1, and after the lines of lead (the window's
// message, say) a line naming the file and the reason.
Outcome writeFailed(const fileio::Fault& fault, const std::string& lead = {});

// The parser of a subcommand with its -o and -h options; parse() below adds the rest.
struct Subcommand {
    QString name;
    QString summary;
    QCommandLineParser parser;
    QCommandLineOption output{{QStringLiteral("o"), QStringLiteral("output")},
                              QStringLiteral("Writes to FILE, whole or not at all, instead of standard output."),
                              QStringLiteral("FILE")};
    QCommandLineOption help;
    // One-letter options the command's users write with two dashes (--f): its help shows them so.
    QStringList longOnly;
    // shortHelp: -h asks for help too; a subcommand with a quantity h does without.
    Subcommand(QString name, QString summary, const QString& positional = {}, bool shortHelp = true,
               const QString& positionalMeaning = QStringLiteral("The task file."));
    // Parses the arguments after the subcommand's name; an outcome when the parse ends
    // the command (help, or a usage error with status 2).
    bool parse(const QStringList& arguments, Outcome& early);
    std::string text(const QCommandLineOption& option) const { return parser.value(option).toStdString(); }
};

// Writes text to standard output: kDone, or kWriteFailed with the reason on standard error.
int toStandardOutput(const std::string& text);

// Sends an outcome where it belongs: its text to the -o file (replaced whole) or to
// standard output, its message to standard error. The exit status.
int deliver(const Subcommand& command, const Outcome& outcome);

}  // namespace cli
