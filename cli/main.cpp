// emcalc-cli: every calculation of emcalc from the command line, with the windows' own
// computation, checks and messages. It needs no display.
#include <QCoreApplication>
#include <QStringList>
#include <clocale>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <new>
#include <optional>

#include "bandcommand.h"
#include "cliio.h"
#include "language.h"
#include "linecommands.h"
#include "programname.h"
#include "shieldcommand.h"
#include "stagedfile.h"
#include "taskcommand.h"
#include "wizardcommands.h"

namespace {

// One row of the table below. run receives the words after the subcommand's name, and what it
// returns becomes the exit code of the process.
struct Command {
    const char* name;
    const char* summary;
    int (*run)(const QStringList& arguments);
};

// The wizards' subcommands come from their tables; these are the others.
constexpr Command kCommands[] = {
    {"shield", "shielding effectiveness of a metal shield, in dB", cli::shieldCommand},
    {"line", "the nine-step frequency response of a multiconductor line, as CSV", cli::lineCommand},
    {"touchstone", "the line's S-parameters over a band, as a Touchstone file", cli::touchstoneCommand},
    {"band", "the terminated line's near and far end over a band, as CSV", cli::bandCommand},
    {"task", "a line task file from a wizard's matrix CSV", cli::taskCommand},
};

// The caller picks the stream: standard output when help was asked for, standard error when the
// command line was refused, so that a pipe reading results doesn't receive the help text in their
// place.
void usage(std::FILE* to) {
    std::fputs("Usage: emcalc-cli [--lang zh|en] SUBCOMMAND [options]\n"
               "       emcalc-cli SUBCOMMAND --help\n\n"
               "EMC calculations without the windows, with the same numbers: the L and C matrices of\n"
               "the four wizards, shielding effectiveness, the line analysis and its Touchstone model.\n"
               "Refused input prints the window's own message on standard error and exits with 2;\n"
               "a file that cannot be written (standard output included) exits with 1 and a line\n"
               "naming the file and the reason.\n\n"
               "Language: the messages are in Chinese for a Chinese locale and for none (C,\n"
               "C.UTF-8, POSIX, unset), in English for any other; --lang zh or --lang en before\n"
               "the subcommand chooses. Numbers and files are the same in both.\n\n"
               "Files: every file is written whole or not at all, to a temporary file beside it\n"
               "that is renamed over it; Ctrl-C or SIGTERM removes the temporary file, and one a\n"
               "killed run left is removed by the next write of the same file. The matrix files\n"
               "and their .gen and .lock files must be regular files of yours: a symbolic link is\n"
               "followed only to a regular file of your own, and a fifo, a device, a socket, a\n"
               "folder, a link to nothing or to another user's file, or a file larger than any the\n"
               "program writes is refused with 文件读写错误 before anything is locked or written.\n"
               "Without HOME (or with a relative HOME or XDG_DATA_HOME) there is no data folder.\n\n"
               "Subcommands:\n",
               to);
    // Wizard names are taken from the same table that main searches, so a wizard added there
    // appears in the help and becomes callable together. A wizard with layoutCommands is listed by
    // its layouts' keys, and its own key is then no subcommand.
    for (const wizard::Description* w : wizard::wizards()) {
        // The lengths are passed as precisions because a string_view need not end in a null
        // character; %s alone could read past the end of it.
        const auto line = [to, w](std::string_view name) {
            std::fprintf(to, "  %-11.*s %.*s\n", int(name.size()), name.data(), int(w->brief.size()), w->brief.data());
        };
        if (!w->layoutCommands) line(w->key);
        else
            for (const wizard::Layout& l : w->layouts) line(l.key);
    }
    for (const Command& c : kCommands) std::fprintf(to, "  %-11s %s\n", c.name, c.summary);
    std::fputs("\nOptions:\n"
               "  -h, --help     Displays this help and exits.\n"
               "  -v, --version  Displays the version and exits.\n",
               to);
}

// Whether what went to standard output reached it: a full disk or a closed pipe shows at the flush.
int flushed() { return cli::toStandardOutput({}); }

// Runs a subcommand and turns running out of memory into a message and an exit code. Other
// exceptions pass through. The command is called before run returns, so the lambdas in main can
// hold their locals by reference.
int run(const std::string& name, const std::function<int()>& command) {
    try {
        return command();
    } catch (const std::bad_alloc&) {
        std::fprintf(stderr, "emcalc-cli %s: out of memory\n", name.c_str());
        return cli::kWriteFailed;
    }
}

}  // namespace

int main(int argc, char** argv) {
    appdata::setProgramName();
    // This comes before a subcommand can start writing, so that an interrupt during a write
    // already finds the cleanup in place.
    fileio::removeTemporariesOnSignals();
    // A core application only, for the translations: no display is needed.
    QCoreApplication app(argc, argv);
    // The application object takes the C library's locale from the environment; numbers are
    // read and written the C way whatever the language, as before there was one.
    std::setlocale(LC_ALL, "C");
    // Index of the first word not yet used. For "--lang en line x.json" it moves from 1 to 3, so
    // argv[3], "line", is the subcommand and arguments holds just "x.json".
    int at = 1;
    std::optional<language::Language> asked;
    if (at < argc && !std::strcmp(argv[at], "--lang")) {
        // A missing code ends up as nullopt like an unknown one, so "--lang" as the last word gets
        // the same refusal as "--lang fr".
        asked = at + 1 < argc ? language::fromCode(QString::fromLocal8Bit(argv[at + 1])) : std::nullopt;
        if (!asked) {
            std::fputs("emcalc-cli: --lang takes zh or en\n", stderr);
            return cli::kRefused;
        }
        at += 2;
    }
    // The language has to be installed before a subcommand runs, because the subcommands translate
    // their messages while they work. An explicit --lang wins over the system's language.
    language::install(asked.value_or(language::fromSystem()), language::Texts::ours);
    // Arguments as the system encodes them.
    QStringList arguments;
    for (int k = at + 1; k < argc; ++k) arguments << QString::fromLocal8Bit(argv[k]);
    // Without a subcommand this is the empty string rather than a null pointer, so the strcmp
    // calls and key comparisons below stay valid.
    const char* first = at < argc ? argv[at] : "";
    // Help is recognised here just in the subcommand's place. In "line --help" the first word is
    // "line", so the option travels on in arguments to that subcommand.
    if (!std::strcmp(first, "-h") || !std::strcmp(first, "--help")) {
        usage(stdout);
        // The flush decides the exit code, so help that was lost to a full disk is not reported as
        // a success.
        return flushed();
    }
    if (!std::strcmp(first, "-v") || !std::strcmp(first, "--version")) {
        std::printf("emcalc-cli %s\n", qPrintable(QCoreApplication::applicationVersion()));
        return flushed();
    }
    // Wizards are searched before kCommands, so a wizard or layout key equal to one of the fixed
    // names would take precedence over it.
    for (const wizard::Description* w : wizard::wizards()) {
        if (!w->layoutCommands && w->key == first) return run(first, [&] { return cli::wizardCommand(*w, arguments); });
        // The layout's position in w->layouts goes along as the third argument, which tells
        // wizardCommand which layout was named. The loop doesn't run for wizards without
        // layoutCommands.
        for (size_t l = 0; w->layoutCommands && l < w->layouts.size(); ++l)
            if (w->layouts[l].key == first)
                return run(first, [&] { return cli::wizardCommand(*w, arguments, int(l)); });
    }
    for (const Command& c : kCommands)
        if (!std::strcmp(first, c.name)) return run(c.name, [&] { return c.run(arguments); });
    // With no subcommand there is no name to complain about, so the usage text is printed alone.
    // Both cases exit with kRefused.
    if (at < argc) std::fprintf(stderr, "emcalc-cli: unknown subcommand '%s'\n\n", first);
    usage(stderr);
    return cli::kRefused;
}
