// emcalc-cli: every calculation of emcalc from the command line, with the windows' own
// computation, checks and messages. It needs no display.
#include <QCoreApplication>
#include <QStringList>
#include <cstdio>
#include <cstring>

#include "bandcommand.h"
#include "cliio.h"
#include "linecommands.h"
#include "programname.h"
#include "shieldcommand.h"
#include "taskcommand.h"
#include "wizardcommands.h"

namespace {

struct Command {
    const char* name;
    const char* summary;
    int (*run)(const QStringList& arguments);
};

constexpr Command kCommands[] = {
    {"pcb", "L and C of printed-circuit-board lands on a dielectric board", cli::pcbCommand},
    {"ribbon", "L and C of a ribbon cable of insulated round wires", cli::ribbonCommand},
    {"wires", "L and C of round wires: free, in a cylindrical shield or above a plane", cli::wiresCommand},
    {"shield", "shielding effectiveness of a metal shield, in dB", cli::shieldCommand},
    {"line", "the nine-step frequency response of a multiconductor line, as CSV", cli::lineCommand},
    {"touchstone", "the line's S-parameters over a band, as a Touchstone file", cli::touchstoneCommand},
    {"band", "the terminated line's near and far end over a band, as CSV", cli::bandCommand},
    {"task", "a line task file from a wizard's matrix CSV", cli::taskCommand},
};

void usage(std::FILE* to) {
    std::fputs("Usage: emcalc-cli SUBCOMMAND [options]\n"
               "       emcalc-cli SUBCOMMAND --help\n\n"
               "EMC calculations without the windows, with the same numbers: the L and C matrices of\n"
               "the three wizards, shielding effectiveness, the line analysis and its Touchstone model.\n"
               "Refused input prints the window's own message on standard error and exits with 2.\n\n"
               "Subcommands:\n",
               to);
    for (const Command& c : kCommands) std::fprintf(to, "  %-11s %s\n", c.name, c.summary);
    std::fputs("\nOptions:\n"
               "  -h, --help     Displays this help and exits.\n"
               "  -v, --version  Displays the version and exits.\n",
               to);
}

// Whether what went to standard output reached it: a full disk or a closed pipe shows at the flush.
int flushed() { return std::fflush(stdout) == 0 && !std::ferror(stdout) ? cli::kDone : cli::kWriteFailed; }

}  // namespace

int main(int argc, char** argv) {
    appdata::setProgramName();
    // Arguments as the system encodes them, without an application object and so without a display.
    QStringList arguments;
    for (int k = 2; k < argc; ++k) arguments << QString::fromLocal8Bit(argv[k]);
    const char* first = argc > 1 ? argv[1] : "";
    if (!std::strcmp(first, "-h") || !std::strcmp(first, "--help")) {
        usage(stdout);
        return flushed();
    }
    if (!std::strcmp(first, "-v") || !std::strcmp(first, "--version")) {
        std::printf("emcalc-cli %s\n", qPrintable(QCoreApplication::applicationVersion()));
        return flushed();
    }
    for (const Command& c : kCommands)
        if (!std::strcmp(first, c.name)) return c.run(arguments);
    if (argc > 1) std::fprintf(stderr, "emcalc-cli: unknown subcommand '%s'\n\n", first);
    usage(stderr);
    return cli::kRefused;
}
