#include "identity.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

#include "programname.h"

namespace shell {

void setIdentity() {
    appdata::setProgramName();
    QGuiApplication::setDesktopFileName(QString::fromLatin1(kAppId));
}

QImage iconImage(int size) {
    // Drawn here rather than by Qt's SVG icon plugin, which the package would not pull in.
    QSvgRenderer svg(QStringLiteral(":/emcalc/emcalc.svg"));
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    svg.render(&painter);
    return image;
}

QIcon programIcon() {
    QIcon icon;
    for (int size : kIconSizes) icon.addPixmap(QPixmap::fromImage(iconImage(size)));
    return icon;
}

}  // namespace shell
