#pragma once
// A walk over every window and dialog of the program, reading what a person sees: each
// control's texts and geometry, and which texts do not fit their control.
#include <QRect>
#include <QString>
#include <QStringList>
#include <vector>

class QWidget;

namespace walk {

struct Control {
    QString window, name, kind;
    QRect geometry;     // empty for a window laid out by a layout
    QStringList texts;  // caption, entries, title: every text it shows
};

// Every window of the registry and every dialog the windows open, created anew.
std::vector<QWidget*> everyWindow();

// Every control of a window with a name, in a stable order, the window itself first.
std::vector<Control> controls(QWidget* window);

// The texts of a control (or window) whose text is wider than the room it has, as
// "window/control: text".
QStringList cut(QWidget* window);

// Whether a text holds a Chinese, Japanese or Korean character.
bool hasCjk(const QString& text);

}  // namespace walk
