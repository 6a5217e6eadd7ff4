#include "application.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <clocale>

#include "palette.h"

namespace ui {
namespace {
// Tries the preferred families in order, then takes the first one listed; an empty string means
// none is installed.
QString installedCjkFamily() {
    const QStringList families = QFontDatabase::families(QFontDatabase::SimplifiedChinese);
    for (const char* preferred : {"Noto Sans CJK SC", "Noto Serif CJK SC", "WenQuanYi Micro Hei"})
        if (families.contains(QString::fromLatin1(preferred))) return QString::fromLatin1(preferred);
    return families.isEmpty() ? QString() : families.first();
}
}  // namespace

void setupApplication(QApplication&, language::Language language) {
    // The application object took the C library's locale from the environment: numbers are
    // read and written with decimal points in every locale, a German one included.
    std::setlocale(LC_NUMERIC, "C");
    language::install(language);
    QApplication::setPalette(legiblePalette(QApplication::palette()));

    const QString cjk = installedCjkFamily();
    if (cjk.isEmpty()) return;
    for (const char* face : {"宋体", "新宋体", "黑体", "楷体", "仿宋", "楷体_GB2312", "仿宋_GB2312", "MS Sans Serif"})
        QFont::insertSubstitution(QString::fromUtf8(face), cjk);
    QFont base(cjk);
    base.setPointSizeF(9);
    QApplication::setFont(base);
}

}  // namespace ui
