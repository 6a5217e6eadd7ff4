/*
 * Hides a registered window at once and queues its removal; an unknown name does nothing.
 */
#include "discardlater.h"

#include <QCoreApplication>
#include <QPointer>
#include <QWidget>

#include "registry.h"

namespace ui {

void discardWindowLater(const QString& name) {
    if (!windowExists(name)) return;
    QPointer<QWidget> current = window(name);
    current->hide();
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [name, current] {
            // The guarded pointer turns null if the widget died meanwhile; the comparison spares a
            // successor of the same name.
            if (current && windowExists(name) && window(name) == current) discardWindow(name);
        },
        Qt::QueuedConnection);
}

}  // namespace ui
