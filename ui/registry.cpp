#include "registry.h"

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
    delete w;
}

void discardAllWindows() {
    for (const QString& name : entries().keys()) discardWindow(name);
}

QString arrayName(const QString& base, int index) { return QStringLiteral("%1(%2)").arg(base).arg(index); }

}  // namespace ui
