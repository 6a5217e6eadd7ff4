/*
 * Builds the text of a program information box and hangs the box on an entry of a window's context
 * menu. The text is put together afresh at each opening, partly from values fixed at compile time
 * and partly from what the running Qt reports.
 */
#include "about.h"

#include <QAction>
#include <QCoreApplication>
#include <QMessageBox>
#include <QString>
#include <QSysInfo>

#include "resultactions.h"

namespace shell {

namespace {
QString compiler() {
#if defined(__clang__)
    // Clang defines __GNUC__ as well, so it has to be tested first; in the other order a Clang
    // build would call itself GCC.
    return QStringLiteral("Clang %1").arg(QString::fromLatin1(__clang_version__));
#elif defined(__GNUC__)
    return QStringLiteral("GCC %1.%2.%3").arg(__GNUC__).arg(__GNUC_MINOR__).arg(__GNUC_PATCHLEVEL__);
#else
    return QStringLiteral("C++");
#endif
}
}  // namespace

QString aboutText() {
    // QT_VERSION_STR is the Qt compiled against, qVersion() the one loaded now, and the two can
    // differ.
    return QCoreApplication::translate("shell",
                                       "<p><b>电磁兼容计算程序</b> (emcalc)</p>"
                                       "<p>版本 %1</p>"
                                       "<p>许可证：MIT 许可证</p>"
                                       "<p>构建：%2，Qt %3（运行于 Qt %4），%5</p>")
        .arg(QCoreApplication::applicationVersion(), compiler(), QString::fromLatin1(QT_VERSION_STR),
             QString::fromLatin1(qVersion()), QSysInfo::buildAbi());
}

void addAboutAction(QWidget* window) {
    QObject::connect(ui::windowAction(window, QStringLiteral("actionAbout"), QCoreApplication::translate("shell", "关于…")),
                     &QAction::triggered, window, [window] {
                         auto* box = new QMessageBox(QMessageBox::Information, QCoreApplication::translate("shell", "关于 emcalc"),
                                                     aboutText(), QMessageBox::Ok, window);
                         box->setObjectName(QStringLiteral("aboutBox"));
                         box->setIconPixmap(window->windowIcon().pixmap(64, 64));
                         // open() returns at once, so the box must outlive this function: it is on
                         // the heap and deletes itself when closed.
                         box->setAttribute(Qt::WA_DeleteOnClose);
                         box->open();
                     });
}

}  // namespace shell
