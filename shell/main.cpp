#include <QApplication>

#include "application.h"
#include "registry.h"
#include "windows.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("emcalc"));
    ui::setupApplication(app);
    registerAllWindows();
    ui::window(QStringLiteral("frmstart"))->show();
    int rc = QApplication::exec();
    ui::discardAllWindows();
    return rc;
}
