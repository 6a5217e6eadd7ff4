/*
 * Takes a subcommand from its arguments to its exit status. The Subcommand constructor sets up the
 * parser; parse either lets the command go on or fills an Outcome that ends it. The command's own
 * result is an Outcome too, and deliver sends its message to standard error and its text to
 * standard output or the -o file.
 */
#include "cliio.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "stagedfile.h"

namespace cli {

Outcome refused(const std::string& message) { return {kRefused, {}, message + "\n"}; }

Outcome writeFailed(const fileio::Fault& fault, const std::string& lead) {
    return {kWriteFailed, {}, lead + "emcalc-cli: " + fault.path + ": " + fault.reason + "\n"};
}

Subcommand::Subcommand(QString n, QString s, const QString& positional, bool shortHelp,
                       const QString& positionalMeaning)
    : name(std::move(n)),
      summary(std::move(s)),
      help(shortHelp ? QStringList{QStringLiteral("h"), QStringLiteral("help")} : QStringList{QStringLiteral("help")},
           QStringLiteral("Displays this help and exits.")) {
    // s was moved into the member above, so summary is read from here on.
    parser.setApplicationDescription(summary);
    parser.addOption(output);
    parser.addOption(help);
    if (!positional.isEmpty()) parser.addPositionalArgument(positional, positionalMeaning);
}

bool Subcommand::parse(const QStringList& arguments, Outcome& early) {
    QStringList all = arguments;
    // QCommandLineParser takes the first element for the program's name and skips it; without this
    // one the first real argument would be lost.
    all.prepend(QStringLiteral("emcalc-cli ") + name);
    const QString tryHelp = QStringLiteral(" Try 'emcalc-cli ") + name + QStringLiteral(" --help'.\n");
    // parse reports an error to the caller, where Qt's process would end the program itself. An
    // unknown option is refused even beside --help.
    if (!parser.parse(all)) {
        early = {kRefused, {}, ("emcalc-cli " + name + ": " + parser.errorText() + tryHelp).toStdString()};
        return false;
    }
    if (parser.isSet(help)) {
        QString text = parser.helpText();
        text.replace(QStringLiteral("<executable_name>"), QStringLiteral("emcalc-cli ") + name);
        // The replacement gains a dash and gives up the trailing space, so both are 13 characters
        // for a one-letter option and the help's columns stay aligned.
        for (const QString& letter : longOnly)
            text.replace(QStringLiteral("  -") + letter + QStringLiteral(" <VALUE> "),
                         QStringLiteral("  --") + letter + QStringLiteral(" <VALUE>"));
        early = {kDone, text.toStdString(), {}};
        return false;
    }
    return true;
}

namespace {

// A device, a pipe or /dev/stdout cannot be replaced by a file: the text is written
// through it instead.
bool isSpecialFile(const std::string& path) {
    // stat follows symbolic links, so /dev/stdout is judged by what it points to. A path that does
    // not exist yet is not special and goes to replaceFile.
    struct stat st {};
    return stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode);
}

bool writeThrough(const std::string& path, const std::string& text) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    const bool written = std::fwrite(text.data(), 1, text.size(), f) == text.size();
    // fclose comes first so that the file is closed after a short write too; its result counts
    // because buffered bytes may fail only then.
    return (std::fclose(f) == 0) && written;
}

}  // namespace

int toStandardOutput(const std::string& text) {
    std::fwrite(text.data(), 1, text.size(), stdout);
    // A full disk or a closed pipe may show only when the buffer is flushed; ferror catches a
    // failure from an earlier write.
    if (std::fflush(stdout) == 0 && !std::ferror(stdout)) return kDone;
    std::fprintf(stderr, "emcalc-cli: cannot write standard output: %s\n", std::strerror(errno));
    return kWriteFailed;
}

int deliver(const Subcommand& command, const Outcome& outcome) {
    std::fputs(outcome.err.c_str(), stderr);
    // The text of an outcome that is not done goes nowhere, so an existing -o file stays as it
    // was.
    if (outcome.status != kDone) return outcome.status;
    // Help, and the text of a command that wrote its files itself, go to standard output even when
    // -o is given.
    if (outcome.written || !command.parser.isSet(command.output) || command.parser.isSet(command.help))
        return toStandardOutput(outcome.out);
    const std::string path = command.text(command.output);
    // The reason set here serves writeThrough, which reports none.
    fileio::Fault fault{path, "cannot be written through"};
    if (isSpecialFile(path) ? writeThrough(path, outcome.out) : fileio::replaceFile(path, outcome.out, &fault))
        return kDone;
    std::fputs(writeFailed(fault).err.c_str(), stderr);
    return kWriteFailed;
}

}  // namespace cli
