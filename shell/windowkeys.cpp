#include "windowkeys.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <array>

#include "registry.h"

namespace shell {
namespace {

struct Action {
    const char* window;
    // Its action buttons, of which one is shown and enabled at a time in each part of the window.
    std::array<const char*, 9> buttons;
};

const Action kActions[] = {
    {"frmstart", {"Command1"}},
    {"frmmain", {"Com1"}},
    {"Frmsub1", {"Comm2"}},
    {"Frmsub6", {"Comm2"}},
    {"Frmsub8", {"Com5"}},
    {"Frmsub2", {"Comm2"}},
    {"Frmsub9", {"Comm2"}},
    {"Frmsub10", {"Comm2"}},
    {"Frmsub5", {"Comm2"}},
    {"Frmsub7", {"Comm2"}},
    {"forminput", {"Command1", "Commandnext1", "Commandenter1", "Commandnext2", "Commandenter2"}},
    {"Form1", {"Command1"}},
    {"forminput_bian", {"commandenter"}},
    {"Form1_plane", {"Command1"}},
    {"bandWindow", {"CommandBand"}},
    {"Form1_chang",
     {"Command2(0)", "CommandNEXT(0)", "Commandenter(0)", "Command2(1)", "CommandNEXT(1)", "Commandenter(1)",
      "Command2(2)", "CommandNEXT(2)", "Commandenter(2)"}},
};

// Windows that Escape closes: they hold nothing that closing loses.
constexpr const char* kClosedByEscape[] = {"bandWindow"};

const Action* actionsOf(const QWidget* window) {
    for (const Action& a : kActions)
        if (window->objectName() == QLatin1String(a.window)) return &a;
    return nullptr;
}

// The action to press: shown and enabled, the one in the part of the window the focus is in
// before any other.
QAbstractButton* actionOf(QWidget* window, const Action& actions, QWidget* focus) {
    QAbstractButton* first = nullptr;
    for (const char* name : actions.buttons) {
        if (!name) break;
        auto* b = ui::control<QAbstractButton>(window, QString::fromLatin1(name));
        if (!b || !b->isVisible() || !b->isEnabled()) continue;
        if (b->parentWidget() != window && b->parentWidget()->isAncestorOf(focus)) return b;
        if (!first) first = b;
    }
    return first;
}

class WindowKeys : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* target, QEvent* event) override {
        if (event->type() != QEvent::KeyPress || !target->isWidgetType()) return false;
        auto* key = static_cast<QKeyEvent*>(event);
        if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return false;
        auto* widget = static_cast<QWidget*>(target);
        if (key->key() == Qt::Key_Escape) return closeByEscape(widget->window());
        if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) return false;
        const Action* actions = actionsOf(widget->window());
        if (!actions) return false;
        // A button with the focus is pressed itself, as on the desktop where the focused
        // button is the default one.
        if (auto* button = qobject_cast<QPushButton*>(widget)) {
            if (button->isEnabled()) button->click();
        } else if (QAbstractButton* action = actionOf(widget->window(), *actions, widget)) {
            action->click();
        } else {
            return false;
        }
        return true;
    }

  private:
    static bool closeByEscape(QWidget* window) {
        for (const char* name : kClosedByEscape)
            if (window->objectName() == QLatin1String(name)) return window->close(), true;
        return false;
    }
};

}  // namespace

void installWindowKeys() { qApp->installEventFilter(new WindowKeys(qApp)); }

}  // namespace shell
