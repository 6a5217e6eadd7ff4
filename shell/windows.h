#pragma once
#include <QString>

// Registers every window of the program with the window registry; F1 in any of them opens
// the guide at its section, Enter presses its one obvious action, Escape closes a window
// that only shows.
void registerAllWindows();

// The first window: the start window, or with a task file the line analysis' input window
// holding that task; a file it cannot open is said so, and the start window shown.
void showFirstWindow(const QString& task);
