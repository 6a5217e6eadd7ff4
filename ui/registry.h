#pragma once
// The window registry. Every window exists once: it is created by its registered
// factory the first time anything refers to it and is then kept, hidden or
// visible, with all its control contents, until it is discarded or the program
// ends. Windows hand over by hiding themselves and showing the next one through
// this registry, and read and set each other's controls and public variables
// directly; besides that, only the matrix and result files carry data between them:
// the line-analysis input window hands its conductor count to a wizard, the wizard
// writes the matrix files and its sweep choice back, and the pipeline writes the
// result file that the results window reads.
#include <QString>
#include <QWidget>
#include <functional>

namespace ui {

void registerWindow(const QString& name, std::function<QWidget*()> factory);

// The window of that name, created on first reference; null for a name never registered.
QWidget* window(const QString& name);

template <class T>
T* windowAs(const QString& name) {
    return qobject_cast<T*>(window(name));
}

bool windowExists(const QString& name);

// Discards the window with all its data: it is hidden and forgotten at once (the next
// reference creates it anew) and destroyed when control is back in the event loop.
void discardWindow(const QString& name);

// Discards every window and destroys them at once (program end, or a test starting afresh).
void discardAllWindows();

// The control with that objectName inside a window ("Text1(4)" for an array element).
template <class T = QWidget>
T* control(QWidget* win, const QString& name) {
    return win->findChild<T*>(name);
}

QString arrayName(const QString& base, int index);

}  // namespace ui
