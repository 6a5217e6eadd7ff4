#pragma once
// Saving what the user exports: Qt's own file dialog, and files written whole or not at all.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <string>

class QWidget;

namespace ui {

struct SaveChoice {
    QString path;     // empty when the user cancelled
    int filter = -1;  // index of the chosen name filter
};

// Asks for a file to save to, of one of the types named by the filters ("CSV (*.csv)"), in the
// folder saved to or opened from last (remembered between sessions), proposing the name given
// with the type of its suffix. A name typed without a suffix gets the chosen type's ("task"
// becomes "task.emcalc.json" for "*.emcalc.json"), a name with another type's suffix takes the
// chosen one's, and Qt asks before a file is replaced.
SaveChoice askSaveFile(QWidget* parent, const QString& caption, const QStringList& filters,
                       const QString& proposedName = QString());

// Asks for an existing file to open, of one of the types named by the filters, in the same
// folder. Empty when the user cancelled.
QString askOpenFile(QWidget* parent, const QString& caption, const QStringList& filters);

// The path as the file functions take it.
std::string localPath(const QString& path);

// Replaces the file with content, whole or not at all; false when it could not.
bool saveWhole(const QString& path, const QByteArray& content);

}  // namespace ui
