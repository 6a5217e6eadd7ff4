#pragma once
#include <QString>
#include <string>

namespace ui {

// Why there is no data folder, or empty when there is one: it lies under the home folder
// (or XDG_DATA_HOME), and an unset or relative HOME would put it at the root of the file
// system or wherever the program was started.
std::string dataFolderProblem();

// Where a data file named as the windows name it ("c:\pcb_L.det") lives: the user's
// application data folder, created when missing. Empty when there is no data folder.
std::string dataFilePath(const QString& name);

// The same file in another folder, created when missing.
std::string dataFilePath(const QString& name, const QString& folder);

}  // namespace ui
