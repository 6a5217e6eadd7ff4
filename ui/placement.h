#pragma once
class QWidget;

namespace ui {

// Places a top-level window in the middle of the screen's free area.
void centreOnScreen(QWidget* window);

// Takes the maximise button off a top-level window's frame.
void withoutMaximise(QWidget* window);

}  // namespace ui
