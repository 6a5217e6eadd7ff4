#pragma once
#include "language.h"

class QApplication;

namespace ui {

// The windows' language with Qt's own buttons and dialogs in it, disabled texts that stay
// readable in the platform's light or dark colours, and the Chinese font names of the window
// designs mapped onto an installed CJK font.
void setupApplication(QApplication& app, language::Language language);

}  // namespace ui
