/*
 * Runs the program from start to end: the command line is answered first, and only if windows are
 * wanted does the application with its event loop follow.
 */
#include <QApplication>
#include <QStringList>
#include <cstdio>

#include "application.h"
#include "commandline.h"
#include "identity.h"
#include "languagechoice.h"
#include "registry.h"
#include "stagedfile.h"
#include "windows.h"

int main(int argc, char* argv[]) {
    // Must come first, as the version answer reads the application version.
    shell::setIdentity();
    fileio::removeTemporariesOnSignals();
    // Answered before the application object exists, so help and version need no display.
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    const shell::CommandLineAnswer answer = shell::answerCommandLine(arguments);
    if (!answer.start) {
        std::fputs(answer.out.toLocal8Bit().constData(), stdout);
        std::fputs(answer.err.toLocal8Bit().constData(), stderr);
        return answer.status;
    }

    QApplication app(argc, argv);
    QApplication::setWindowIcon(shell::programIcon());
    // Set before a window is built, since frmstart translates its texts in its constructor.
    ui::setupApplication(app, shell::startLanguage(answer.language));
    registerAllWindows();
    showFirstWindow(answer.task);
    int rc = QApplication::exec();
    // Widgets must be gone before app is destroyed.
    ui::discardAllWindows();
    return rc;
}
