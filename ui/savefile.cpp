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

// The folder saved to last, kept between sessions; the user's documents folder at first.
QString lastFolder() {
    const QString folder = QSettings(settingsOwner(), settingsOwner()).value(kFolderKey).toString();
    if (!folder.isEmpty() && QFileInfo(folder).isDir()) return folder;
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

QString suffixOf(const QString& filter) {
    return QRegularExpression(QStringLiteral("\\*\\.(\\w+)")).match(filter).captured(1);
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
        if (suffixOf(f) == QFileInfo(proposedName).suffix()) filter = f;
    dialog.selectNameFilter(filter);
    // A name typed without a suffix gets the chosen type's, before the dialog asks
    // whether to replace a file of that name.
    dialog.setDefaultSuffix(suffixOf(filter));
    if (!proposedName.isEmpty()) dialog.selectFile(proposedName);
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&](const QString& chosen) {
        dialog.setDefaultSuffix(suffixOf(chosen));
        // A name that carries another type's suffix takes the chosen type's.
        const QFileInfo name(dialog.selectedFiles().value(0));
        for (const QString& f : filters)
            if (f != chosen && !name.fileName().isEmpty() && name.suffix() == suffixOf(f))
                dialog.selectFile(name.completeBaseName() + QLatin1Char('.') + suffixOf(chosen));
    });
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    SaveChoice choice{dialog.selectedFiles().front(),
                      static_cast<int>(filters.indexOf(dialog.selectedNameFilter()))};
    if (choice.filter < 0) choice.filter = 0;
    QSettings(settingsOwner(), settingsOwner()).setValue(kFolderKey, QFileInfo(choice.path).absolutePath());
    return choice;
}

std::string localPath(const QString& path) { return QFile::encodeName(path).toStdString(); }

bool saveWhole(const QString& path, const QByteArray& content) {
    return fileio::replaceFile(localPath(path), std::string_view(content.constData(), content.size()));
}

}  // namespace ui
