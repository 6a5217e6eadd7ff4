#include "window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QRadioButton>
#include <functional>

#include "registry.h"

namespace ui {
namespace {
std::function<void()>& exitInterceptor() {
    static std::function<void()> f;
    return f;
}
}  // namespace

Window::Window(const QString& caption, int widthTwips, int heightTwips) {
    setWindowTitle(caption);
    resize(twips(widthTwips), twips(heightTwips));
}

void Window::frameClosed() { exitProgram(); }

void Window::closeEvent(QCloseEvent* event) {
    // The window itself stays: only what its own rule does happens.
    event->ignore();
    frameClosed();
}

void exitProgram() {
    if (exitInterceptor()) {
        exitInterceptor()();
        return;
    }
    QApplication::exit(0);
}

void setExitInterceptor(std::function<void()> f) { exitInterceptor() = std::move(f); }

void returnToStart(QWidget* from) {
    from->hide();
    QWidget* start = window(QStringLiteral("frmstart"));
    for (const char* name : {"Opt1", "Opt2"}) {
        auto* opt = control<QRadioButton>(start, QString::fromLatin1(name));
        // Both options cleared: exclusivity would keep one of them checked.
        opt->setAutoExclusive(false);
        opt->setChecked(false);
        opt->setAutoExclusive(true);
    }
    start->show();
}

}  // namespace ui
