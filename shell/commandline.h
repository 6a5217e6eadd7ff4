#pragma once
#include <QString>
#include <QStringList>
#include <optional>

#include "language.h"

namespace shell {

// What the command line asks for: start the windows, or print a text and end.
struct CommandLineAnswer {
    bool start = true;
    int status = 0;  // exit status when not starting: 0 for help and version, 2 for a bad option
    QString out;     // for standard output
    QString err;     // for standard error
    QString task;    // a task file to open at start; empty for none
    std::optional<language::Language> language;  // --lang, when given
};

// Reads --help, --version, --lang and one task file to open; anything else is refused. Needs
// no application object, so it answers without a display.
CommandLineAnswer answerCommandLine(const QStringList& arguments);

}  // namespace shell
