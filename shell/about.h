#pragma once
#include <QString>

class QWidget;

namespace shell {

// "关于…" (actionAbout) in the window's context menu: Qt's own box ("aboutBox") with the
// program's name, version, licence and build.
void addAboutAction(QWidget* window);

// The box's text.
QString aboutText();

}  // namespace shell
