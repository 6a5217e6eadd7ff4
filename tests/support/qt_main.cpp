// Test entry point for window tests: one headless application, every window registered.
#include <gtest/gtest.h>

#include <QApplication>
#include <QStandardPaths>

#include "application.h"
#include "windows.h"

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QStandardPaths::setTestModeEnabled(true);  // files go to a test folder, not the user's
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("emcalc-test"));
    ui::setupApplication(app);
    registerAllWindows();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
