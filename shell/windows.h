#pragma once

// Registers every window of the program with the window registry; F1 in any of them opens
// the guide at its section, Enter presses its one obvious action, Escape closes a window
// that only shows.
void registerAllWindows();
