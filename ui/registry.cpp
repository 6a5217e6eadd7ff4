#include "registry.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHash>
#include <QPointer>

namespace ui {
namespace {
struct Entry {
    std::function<QWidget*()> factory;
    QPointer<QWidget> instance;
};

QHash<QString, Entry>& entries() {
    static QHash<QString, Entry> e;
    return e;
}
}  // namespace

void registerWindow(const QString& name, std::function<QWidget*()> factory) {
    entries()[name].factory = std::move(factory);
}

QWidget* window(const QString& name) {
    auto it = entries().find(name);
    if (it == entries().end()) return nullptr;  // no such window in this build
    if (!it->instance) {
        QWidget* w = it->factory();
        w->setObjectName(name);
        it = entries().find(name);  // the factory may have created other windows
        it->instance = w;
    }
    return it->instance;
}

bool windowExists(const QString& name) {
    auto it = entries().find(name);
    return it != entries().end() && it->instance;
}

void discardWindow(const QString& name) {
    auto it = entries().find(name);
    if (it == entries().end() || !it->instance) return;
    QWidget* w = it->instance;
    it->instance = nullptr;
    // Gone from the registry at once, destroyed once control is back in the event loop: a
    // window may discard itself from its own button or frame-close handler.
    w->hide();
    w->deleteLater();
}

void discardAllWindows() {
    for (const QString& name : entries().keys()) discardWindow(name);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QString arrayName(const QString& base, int index) { return QStringLiteral("%1(%2)").arg(base).arg(index); }

}  // namespace ui
