/*
 * Adjusts position and frame of top-level windows.
 */
#include "placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace ui {

void centreOnScreen(QWidget* window) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return;  // no screen to centre on: the window system places it
    const QRect area = screen->availableGeometry();
    // A 400 × 300 window in a free area of 1920 × 1040 at the origin goes to (759, 369).
    window->move(area.center() - QPoint(window->width() / 2, window->height() / 2));
}

// Changing the flags hides a visible window, so call this before showing it.
void withoutMaximise(QWidget* window) {
    window->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                           Qt::WindowCloseButtonHint);
}

}  // namespace ui
