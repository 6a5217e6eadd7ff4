#pragma once
#include <QString>
#include <functional>

class QWidget;

namespace ui {

enum class Icon { None, Question, Exclamation, Critical, Information };

struct Message {
    QString text;
    QString title;
    Icon icon;
};

// A modal message box with one "确定" button.
void showMessage(QWidget* parent, const QString& text, const QString& title, Icon icon);

// "文件读写错误": a data file could not be opened, read or written.
void showFileError(QWidget* parent);

// Tests see every message here instead of a modal box; an empty function restores the box.
void setMessageInterceptor(std::function<void(const Message&)> interceptor);

}  // namespace ui
