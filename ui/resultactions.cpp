/*
 * Puts copy and select-all actions on a window and decides what they act on. Every action goes
 * through windowAction, which ties it to the window's shortcuts and context menu. For lists, an
 * event filter tracks the one last used and the handlers ask it for that list when triggered. For
 * single values, the text comes from a callback, and a second filter redirects the copy key from
 * text boxes without a selection.
 */
#include "resultactions.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>

namespace ui {

namespace {

// Remembers which of a window's lists the user worked in last: the one focused or
// right-clicked.
class LastList : public QObject {
  public:
    LastList(QWidget* window, std::initializer_list<QListWidget*> lists) : QObject(window) {
        for (QListWidget* list : lists) {
            list->setSelectionMode(QAbstractItemView::ExtendedSelection);
            // The window's own menu, with every action, opens over the lists too.
            list->setContextMenuPolicy(Qt::NoContextMenu);
            // Both are watched because Qt delivers focus events to the list itself but mouse
            // presses to its viewport.
            list->installEventFilter(this);
            list->viewport()->installEventFilter(this);
            lists_.push_back(list);
        }
        // Until the user touches a list, the actions work on the first one given.
        if (!lists_.empty()) last_ = lists_.front();
    }

    QListWidget* list() const { return last_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::FocusIn || event->type() == QEvent::ContextMenu ||
            event->type() == QEvent::MouseButtonPress) {
            for (QListWidget* list : lists_)
                if (watched == list || watched == list->viewport()) last_ = list;
        }
        // The event is only observed: returning true would stop the list from taking focus or
        // selecting.
        return false;
    }

  private:
    std::vector<QListWidget*> lists_;
    QListWidget* last_ = nullptr;
};

// A line shown briefly keeps its full text, to be copied, as its data.
QString copiedText(const QListWidgetItem* item) {
    // An item without this role gives an invalid QVariant and falls back to its shown text; a
    // stored empty string is valid and is copied as empty.
    const QVariant full = item->data(kCopiedTextRole);
    return full.isValid() ? full.toString() : item->text();
}

void toClipboard(const QString& text) { QApplication::clipboard()->setText(text); }

// A text box takes Ctrl+C for itself; with nothing selected in it, the key copies the
// window's values instead.
class CopyWithoutSelection : public QObject {
  public:
    // Owned by the action it triggers, so copy_ cannot outlive its target.
    explicit CopyWithoutSelection(QAction* copy) : QObject(copy), copy_(copy) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return false;
        auto* edit = qobject_cast<QLineEdit*>(watched);
        if (!edit || edit->hasSelectedText() || !static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy))
            return false;
        copy_->trigger();
        // Consumes the key press, so the text box does not handle it as well.
        return true;
    }

  private:
    QAction* copy_;
};

}  // namespace

// The window owns the action. With an empty key sequence it has a menu entry but no shortcut.
QAction* windowAction(QWidget* window, const QString& name, const QString& text, const QKeySequence& keys) {
    auto* action = new QAction(text, window);
    action->setObjectName(name);
    action->setShortcut(keys);
    action->setShortcutContext(Qt::WindowShortcut);
    window->addAction(action);
    window->setContextMenuPolicy(Qt::ActionsContextMenu);
    return action;
}

// Needs at least one list: with none, last->list() is null and both handlers dereference it.
void makeListsCopyable(QWidget* window, std::initializer_list<QListWidget*> lists) {
    auto* last = new LastList(window, lists);
    QAction* copy = windowAction(window, QStringLiteral("actionCopy"),
                                 QCoreApplication::translate("ui", "复制"), QKeySequence::Copy);
    QAction* all = windowAction(window, QStringLiteral("actionSelectAll"),
                                QCoreApplication::translate("ui", "全选"), QKeySequence::SelectAll);
    QObject::connect(copy, &QAction::triggered, window, [last] {
        QListWidget* list = last->list();
        QStringList lines;
        // In the order shown, whatever the order of selecting.
        for (int row = 0; row < list->count(); ++row)
            if (QListWidgetItem* item = list->item(row); item->isSelected()) lines << copiedText(item);
        // With nothing selected the clipboard keeps its content. Otherwise each line ends in a
        // newline, the last included: "a" and "b" give "a\nb\n".
        if (!lines.isEmpty()) toClipboard(lines.join(QLatin1Char('\n')) + QLatin1Char('\n'));
    });
    QObject::connect(all, &QAction::triggered, window, [last] { last->list()->selectAll(); });
}

// Use either this or makeListsCopyable on a window: both add an actionCopy with the same shortcut,
// and Qt triggers neither of two actions whose shortcut is ambiguous.
void makeValuesCopyable(QWidget* window, std::function<QString()> shown) {
    QAction* copy = windowAction(window, QStringLiteral("actionCopy"),
                                 QCoreApplication::translate("ui", "复制"), QKeySequence::Copy);
    // shown runs at each trigger, so the text reflects the values at that moment.
    QObject::connect(copy, &QAction::triggered, window, [shown = std::move(shown)] { toClipboard(shown()); });
    auto* filter = new CopyWithoutSelection(copy);
    for (QLineEdit* edit : window->findChildren<QLineEdit*>()) edit->installEventFilter(filter);
}

}  // namespace ui
