/*
 * Turns a data file's name into a path in the user's application data folder. The one-argument
 * dataFilePath first asks dataFolderProblem whether the environment gives a usable folder, and
 * returns an empty string if not. Otherwise it hands Qt's folder to the two-argument form, which
 * strips any directories from the name and creates the folder.
 */
#include "datafiles.h"

#include <QDir>
#include <QStandardPaths>

namespace ui {

std::string dataFolderProblem() {
    // In test mode Qt keeps the data folder under HOME whatever XDG_DATA_HOME says.
    const QString xdg = qEnvironmentVariable("XDG_DATA_HOME");
    // A non-empty XDG_DATA_HOME decides alone; HOME is then not looked at.
    if (!QStandardPaths::isTestModeEnabled() && !xdg.isEmpty())
        return QDir::isAbsolutePath(xdg) ? std::string() : "XDG_DATA_HOME is not an absolute path";
    const QString home = qEnvironmentVariable("HOME");
    if (home.isEmpty()) return "HOME is not set";
    if (!QDir::isAbsolutePath(home)) return "HOME is not an absolute path";
    return {};
}

std::string dataFilePath(const QString& name) {
    if (!dataFolderProblem().empty()) return {};
    return dataFilePath(name, QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
}

std::string dataFilePath(const QString& name, const QString& folder) {
    QString base = name;
    // A backslash is an ordinary character to Qt on Linux, so both separators are searched for
    // here. "c:\pcb_L.det" has its last one at 2 and leaves "pcb_L.det"; with neither, cut is -1
    // and mid(0) keeps the whole name.
    const int cut = qMax(base.lastIndexOf(QLatin1Char('\\')), base.lastIndexOf(QLatin1Char('/')));
    base = base.mid(cut + 1);
    QDir().mkpath(folder);
    return QDir(folder).filePath(base).toStdString();
}

}  // namespace ui
