#pragma once
#include <QString>
#include <string>

namespace ui {

// Where a data file named as the windows name it ("c:\pcb_L.det") lives: the user's
// application data folder, created when missing.
std::string dataFilePath(const QString& name);

// The same file in another folder, created when missing.
std::string dataFilePath(const QString& name, const QString& folder);

}  // namespace ui
