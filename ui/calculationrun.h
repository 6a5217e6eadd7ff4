#pragma once
// A window's calculation off the GUI thread, for any window that starts a long one. The
// calculation gets the inputs it captured by value and a Progress to advance and to heed; the
// windows keep repainting and their timers keep running meanwhile. From half a second on a
// modal progress dialog of the window ("progressDialog") shows the pass and how far the work
// has come, with a "取消" button; until then the user's input to the windows is held back all
// the same.
#include <functional>

#include "progress.h"

class QWidget;

enum class RunEnd {
    finished,   // the calculation ran to its end
    cancelled,  // "取消", or the program is ending: abandoned
    closed,     // the window was closed through its frame: abandoned
    failed,     // memory ran out: abandoned, after the message
};

// Runs calculation on a thread of its own and returns when it has ended: after it finished,
// or after it was asked to stop and stopped. Running out of memory ends the run with a message;
// the calculation's other exceptions are rethrown here.
RunEnd runCalculation(QWidget* window, const std::function<void(Progress&)>& calculation);

// Called when the window is closed through its frame: true when a calculation of this
// window is running, which is then abandoned and runCalculation returns RunEnd::closed.
bool abandonCalculation(QWidget* window);
