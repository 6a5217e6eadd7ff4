#include "savefile.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>

#include "stagedfile.h"

namespace ui {

namespace {
const QString kFolderKey = QStringLiteral("save/folder");

// The program's settings file, ~/.config/emcalc/emcalc.conf: it has no organisation name.
QString settingsOwner() { return QCoreApplication::applicationName(); }

// The folder saved to or opened from last, kept between sessions; the user's documents
// folder at first.
QString lastFolder() {
    const QString folder = QSettings(settingsOwner(), settingsOwner()).value(kFolderKey).toString();
    if (!folder.isEmpty() && QFileInfo(folder).isDir()) return folder;
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

void keepFolderOf(const QString& path) {
    QSettings(settingsOwner(), settingsOwner()).setValue(kFolderKey, QFileInfo(path).absolutePath());
}

// The suffix a name filter names, dots inside included ("emcalc.json" of "*.emcalc.json").
QString suffixOf(const QString& filter) {
    return QRegularExpression(QStringLiteral("\\*\\.([\\w.]*\\w)")).match(filter).captured(1);
}

bool hasSuffix(const QString& name, const QString& suffix) {
    return !suffix.isEmpty() && name.endsWith(QLatin1Char('.') + suffix);
}
}  // namespace

SaveChoice askSaveFile(QWidget* parent, const QString& caption, const QStringList& filters,
                       const QString& proposedName) {
    QFileDialog dialog(parent, caption);
    dialog.setDirectory(lastFolder());
    dialog.setObjectName(QStringLiteral("saveDialog"));
    // Qt's own dialog, the same on every desktop (and one a test can drive).
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters(filters);
    // The proposed name picks the type of its suffix.
    QString filter = filters.value(0);
    for (const QString& f : filters)
        if (hasSuffix(proposedName, suffixOf(f))) filter = f;
    dialog.selectNameFilter(filter);
    // A name typed without a suffix gets the chosen type's, before the dialog asks
    // whether to replace a file of that name.
    dialog.setDefaultSuffix(suffixOf(filter));
    if (!proposedName.isEmpty()) dialog.selectFile(proposedName);
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&](const QString& chosen) {
        dialog.setDefaultSuffix(suffixOf(chosen));
        // A name that carries another type's suffix takes the chosen type's.
        const QString name = QFileInfo(dialog.selectedFiles().value(0)).fileName();
        for (const QString& f : filters) {
            const QString other = suffixOf(f);
            if (f == chosen || !hasSuffix(name, other) || name.size() == other.size() + 1) continue;
            dialog.selectFile(name.left(name.size() - other.size()) + suffixOf(chosen));
            break;
        }
    });
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    SaveChoice choice{dialog.selectedFiles().front(),
                      static_cast<int>(filters.indexOf(dialog.selectedNameFilter()))};
    if (choice.filter < 0) choice.filter = 0;
    keepFolderOf(choice.path);
    return choice;
}

QString askOpenFile(QWidget* parent, const QString& caption, const QStringList& filters) {
    QFileDialog dialog(parent, caption);
    dialog.setDirectory(lastFolder());
    dialog.setObjectName(QStringLiteral("openDialog"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilters(filters);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    keepFolderOf(dialog.selectedFiles().front());
    return dialog.selectedFiles().front();
}

std::string localPath(const QString& path) { return QFile::encodeName(path).toStdString(); }

bool saveWhole(const QString& path, const QByteArray& content) {
    return fileio::replaceFile(localPath(path), std::string_view(content.constData(), content.size()));
}

}  // namespace ui
