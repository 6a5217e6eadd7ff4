/*
 * Drops a Windows or Unix path in front of a file name and places the bare name in a folder of
 * this user.
 */
#include "datafiles.h"

#include <QDir>
#include <QStandardPaths>

namespace ui {

std::string dataFilePath(const QString& name) {
    return dataFilePath(name, QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
}

std::string dataFilePath(const QString& name, const QString& folder) {
    QString base = name;
    // Without a separator both searches give -1, so mid(0) keeps the whole name.
    const int cut = qMax(base.lastIndexOf(QLatin1Char('\\')), base.lastIndexOf(QLatin1Char('/')));
    base = base.mid(cut + 1);
    QDir().mkpath(folder);
    return QDir(folder).filePath(base).toStdString();
}

}  // namespace ui
