#pragma once
// The actions by which results leave a window: named QActions of the window, their
// shortcuts active anywhere in it, all offered in the window's context menu.
#include <QKeySequence>
#include <QString>
#include <Qt>
#include <functional>
#include <initializer_list>

class QAction;
class QListWidget;
class QWidget;

namespace ui {

// An action of the window, in its context menu.
QAction* windowAction(QWidget* window, const QString& name, const QString& text,
                      const QKeySequence& keys = QKeySequence());

// The role of a list line's data holding the text that "复制" copies in place of the one shown.
constexpr int kCopiedTextRole = Qt::UserRole + 1;

// The window's result lists take extended selection; "复制" (actionCopy, Ctrl+C) copies
// the selected lines of the list last used, as shown (or as their kCopiedTextRole), one per line, and "全选"
// (actionSelectAll, Ctrl+A) selects all its lines.
void makeListsCopyable(QWidget* window, std::initializer_list<QListWidget*> lists);

// "复制" (actionCopy, Ctrl+C) copies the text that `shown` gives: the window's values with
// their labels. Call it once the window's text boxes exist: in a box with nothing
// selected Ctrl+C copies the values too.
void makeValuesCopyable(QWidget* window, std::function<QString()> shown);

}  // namespace ui
