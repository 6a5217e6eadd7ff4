#include "savefile.h"

#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>

#include "stagedfile.h"

namespace ui {

namespace {
// The folder saved to last in this session; the user's documents folder at first.
QString& lastFolder() {
    static QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return folder;
}
}  // namespace

SaveChoice askSaveFile(QWidget* parent, const QString& caption, const QStringList& filters) {
    QFileDialog dialog(parent, caption);
    if (QFileInfo(lastFolder()).isDir()) dialog.setDirectory(lastFolder());
    dialog.setObjectName(QStringLiteral("saveDialog"));
    // Qt's own dialog, the same on every desktop (and one a test can drive).
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters(filters);
    // A name typed without a suffix gets the chosen type's, before the dialog asks
    // whether to replace a file of that name.
    auto suffixOf = [](const QString& filter) {
        return QRegularExpression(QStringLiteral("\\*\\.([\\w.]*\\w)")).match(filter).captured(1);
    };
    dialog.setDefaultSuffix(suffixOf(filters.value(0)));
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                     [&](const QString& filter) { dialog.setDefaultSuffix(suffixOf(filter)); });
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    SaveChoice choice{dialog.selectedFiles().front(),
                      static_cast<int>(filters.indexOf(dialog.selectedNameFilter()))};
    if (choice.filter < 0) choice.filter = 0;
    lastFolder() = QFileInfo(choice.path).absolutePath();
    return choice;
}

QString askOpenFile(QWidget* parent, const QString& caption, const QStringList& filters) {
    QFileDialog dialog(parent, caption);
    if (QFileInfo(lastFolder()).isDir()) dialog.setDirectory(lastFolder());
    dialog.setObjectName(QStringLiteral("openDialog"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilters(filters);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    lastFolder() = QFileInfo(dialog.selectedFiles().front()).absolutePath();
    return dialog.selectedFiles().front();
}

std::string localPath(const QString& path) { return QFile::encodeName(path).toStdString(); }

bool saveWhole(const QString& path, const QByteArray& content) {
    return fileio::replaceFile(localPath(path), std::string_view(content.constData(), content.size()));
}

}  // namespace ui
