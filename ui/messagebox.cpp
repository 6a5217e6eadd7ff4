/*
 * Shows a message in a modal box with one button, or hands it to an interceptor when one is set.
 * Both show functions go through showMessage(), so the interceptor sees file errors too.
 */
#include "messagebox.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>

namespace ui {
namespace {
std::function<void(const Message&)>& interceptor() {
    static std::function<void(const Message&)> f;
    return f;
}

QMessageBox::Icon toQt(Icon icon) {
    switch (icon) {
        case Icon::None: return QMessageBox::NoIcon;
        case Icon::Question: return QMessageBox::Question;
        case Icon::Exclamation: return QMessageBox::Warning;
        case Icon::Critical: return QMessageBox::Critical;
        case Icon::Information: return QMessageBox::Information;
    }
    // Reached only by a value outside the enumerators.
    return QMessageBox::NoIcon;
}
}  // namespace

void showMessage(QWidget* parent, const QString& text, const QString& title, Icon icon) {
    if (interceptor()) {
        interceptor()({text, title, icon});
        return;
    }
    QMessageBox box(toQt(icon), title, text, QMessageBox::Ok, parent);
    box.button(QMessageBox::Ok)->setText(QCoreApplication::translate("ui", "确定"));
    // Blocks until the box is closed; the intercepted path returns as soon as the interceptor
    // does.
    box.exec();
}

void showFileError(QWidget* parent) {
    showMessage(parent, QCoreApplication::translate("ui", "文件读写错误"),
                QCoreApplication::translate("ui", "error"), Icon::Critical);
}

// Replaces the earlier interceptor; an empty function brings the boxes back.
void setMessageInterceptor(std::function<void(const Message&)> f) { interceptor() = std::move(f); }

}  // namespace ui
