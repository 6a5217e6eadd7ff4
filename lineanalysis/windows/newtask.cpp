/*
 * Restarts the analysis by dropping both registered windows before asking for the input window
 * again.
 */
#include "newtask.h"

#include "registry.h"

void startNewTask() {
    ui::discardWindow(QStringLiteral("outputform"));
    ui::discardWindow(QStringLiteral("forminput"));
    ui::window(QStringLiteral("forminput"))->show();
}
