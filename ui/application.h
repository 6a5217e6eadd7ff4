#pragma once
class QApplication;

namespace ui {

// Chinese texts for Qt's own buttons, disabled texts that stay readable in the platform's
// light or dark colours, and the Chinese font names of the window designs mapped onto an
// installed CJK font.
void setupApplication(QApplication& app);

}  // namespace ui
