#pragma once
#include <QString>

namespace ui {

// Hides the window now and discards it, with all its data, once control is back in the
// event loop: a window can close itself for good from inside its own handlers (a
// button, its frame's close) without being destroyed under them. Should the window
// have been discarded and created anew meanwhile, the new one stays.
void discardWindowLater(const QString& name);

}  // namespace ui
