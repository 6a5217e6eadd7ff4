#pragma once
// The user guide inside the program: F1 in any window opens it at that window's section,
// rendered from the guide's Markdown and pictures compiled into the program.
#include <QString>

class QTextBrowser;
class QWidget;

namespace shell {

// F1 in every window, from now on; the help window is one of the program's windows.
void installHelpKey();

// The guide's heading for a window or dialog (by objectName); empty for one it has none for.
QString helpSection(const QString& window);

// Shows the help window ("helpWindow", its browser "helpBrowser") at the heading; at the top
// for an empty one.
QWidget* showHelp(const QString& heading);

}  // namespace shell
