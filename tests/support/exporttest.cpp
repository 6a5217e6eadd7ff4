/*
 * Answers Qt's file dialogs from inside their own modal event loop. The answer functions only
 * queue a timer and return; the test then triggers the action that opens the dialog, and the
 * timer's callback runs while that dialog blocks the caller, fills its widgets and clicks a
 * button. An answer must therefore be queued before the action is triggered. The name a save
 * dialog offered is kept in a variable of this unit, where proposedName reads it afterwards.
 */
#include "exporttest.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>

#include "registry.h"

namespace exporttest {

QAction* action(const QString& window, const QString& name) {
    // An action that belongs to a nested widget is not found, only one whose parent is the window
    // itself.
    auto* a = ui::window(window)->findChild<QAction*>(name, Qt::FindDirectChildrenOnly);
    if (!a) ADD_FAILURE() << "no action " << name.toStdString() << " in " << window.toStdString();
    return a;
}

void press(const QString& window, const QKeySequence& keys, QWidget* target) {
    QWidget* w = ui::window(window);
    w->show();
    w->activateWindow();
    QApplication::setActiveWindow(w);
    // Window shortcuts match only in the active window, so the keys wait for the activation to
    // arrive.
    if (!QTest::qWaitForWindowActive(w)) ADD_FAILURE() << window.toStdString() << " did not become active";
    QTest::keySequence(target ? target : w, keys);
}

QString clipboardText() { return QApplication::clipboard()->text(); }

namespace {
QString proposed;

void answerWhenOpen(const QString& path, const QString& suffix, int triesLeft) {
    // The dialog may open later than the first timer, so the look is repeated every 10 ms; 200
    // tries make about two seconds before the failure.
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    if (!dialog) {
        if (triesLeft > 0)
            QTimer::singleShot(10, [=] { answerWhenOpen(path, suffix, triesLeft - 1); });
        else
            ADD_FAILURE() << "no save dialog opened";
        return;
    }
    // Read before the type and the path are changed, so this is still the dialog's own suggestion.
    if (auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))) proposed = name->text();
    // The file type is picked in the dialog's own list, as a user picks it.
    if (auto* types = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"))) {
        for (int i = 0; i < types->count(); ++i)
            if (types->itemText(i).contains(suffix)) {
                // Setting the index from code does not emit the signals Qt keeps for a user's
                // choice, so both are emitted by hand.
                types->setCurrentIndex(i);
                emit types->activated(i);
                emit types->textActivated(types->itemText(i));
            }
    } else {
        ADD_FAILURE() << "the save dialog has no file-type list";
    }
    auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    auto* buttons = dialog->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
    if (!name || !buttons) {
        ADD_FAILURE() << "the save dialog has no file-name box or buttons";
        // Without this the dialog would stay open and its modal loop would keep the test from
        // going on.
        dialog->reject();
        return;
    }
    name->setText(path);
    buttons->button(QDialogButtonBox::Save)->click();
}

void answerOpenWhenOpen(const QString& path, bool cancel, int triesLeft) {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    if (!dialog) {
        if (triesLeft > 0)
            QTimer::singleShot(10, [=] { answerOpenWhenOpen(path, cancel, triesLeft - 1); });
        else
            ADD_FAILURE() << "no open dialog opened";
        return;
    }
    auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    auto* buttons = dialog->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
    if (!name || !buttons) {
        ADD_FAILURE() << "the open dialog has no file-name box or buttons";
        dialog->reject();
        return;
    }
    name->setText(path);
    buttons->button(cancel ? QDialogButtonBox::Cancel : QDialogButtonBox::Open)->click();
}
}  // namespace

void answerOpenDialog(const QString& path, bool cancel) {
    QTimer::singleShot(0, [=] { answerOpenWhenOpen(path, cancel, 200); });
}

void answerSaveDialog(const QString& path, const QString& suffix) {
    QTimer::singleShot(0, [=] { answerWhenOpen(path, suffix, 200); });
}

QString proposedName() { return proposed; }

QString exportFolder() {
    const QString dir =
        QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/exports");
    QDir().mkpath(dir);
    return dir;
}

}  // namespace exporttest
