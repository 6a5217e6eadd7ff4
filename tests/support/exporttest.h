#pragma once
// Driving the ways results leave a window: its named actions and their shortcuts, the
// clipboard, and Qt's own save dialog, answered through its own widgets.
#include <QKeySequence>
#include <QString>

class QAction;
class QWidget;

namespace exporttest {

// The window's action of that objectName; a test failure when there is none.
QAction* action(const QString& window, const QString& name);

// Makes the window the active one and types the keys into `target` (the window itself
// when null), as a user presses a shortcut.
void press(const QString& window, const QKeySequence& keys, QWidget* target = nullptr);

QString clipboardText();

// The next save dialog that opens is answered: the name filter that names `suffix`
// ("*.csv") is chosen, the path typed into its file-name box and its save button pressed.
void answerSaveDialog(const QString& path, const QString& suffix);
// The name the last save dialog answered proposed, before it was typed over.
QString proposedName();

// The next open dialog that opens is answered: the path typed into its file-name box and
// its open button pressed; with cancel, its cancel button instead.
void answerOpenDialog(const QString& path, bool cancel = false);

// A folder of the test's own for the exported files, removed with the test's data.
QString exportFolder();

}  // namespace exporttest
