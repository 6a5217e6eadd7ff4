#pragma once
// Driving windows as a user would, headless: by window and control names.
#include <gtest/gtest.h>

#include <QString>
#include <vector>

#include "messagebox.h"
#include "registry.h"
#include "window.h"

class QWidget;

namespace uitest {

// Every message box shown since the last reset, in order.
const std::vector<ui::Message>& messages();
// How often the program was asked to end since the last reset.
int exitRequests();
// Lets the event loop destroy the windows that were discarded.
void settle();
// Discards all windows and forgets messages and exit requests.
void reset();

QWidget* win(const QString& name);
void click(const QString& window, const QString& control);
void type(const QString& window, const QString& control, const QString& text);
QString text(const QString& window, const QString& control);
bool checked(const QString& window, const QString& control);
void check(const QString& window, const QString& control);
bool visible(const QString& window);
bool shown(const QString& window, const QString& control);  // the control's own visible flag
bool enabled(const QString& window, const QString& control);
void pick(const QString& window, const QString& control, int index);  // a drop-down or list entry
QStringList listLines(const QString& window, const QString& control);

// Each test starts with no windows, no messages and no exit request, and with a data
// folder and settings of its own (ctest runs the cases side by side, and other builds may run the same
// cases at the same time), removed afterwards.
class WindowTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
};

}  // namespace uitest
