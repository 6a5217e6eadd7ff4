#include "datafiles.h"

#include <QDir>
#include <QStandardPaths>

namespace ui {

std::string dataFilePath(const QString& name) {
    QString base = name;
    const int cut = qMax(base.lastIndexOf(QLatin1Char('\\')), base.lastIndexOf(QLatin1Char('/')));
    base = base.mid(cut + 1);
    const QString dir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir().mkpath(dir);
    return QDir(dir).filePath(base).toStdString();
}

}  // namespace ui
