// Writes the program's icon as PNGs for the hicolor theme: iconrender OUTDIR SIZE...
// gives OUTDIR/SIZExSIZE/emcalc.png for each size.
#include <QDir>
#include <QImage>
#include <cstdio>

#include "identity.h"

int main(int argc, char* argv[]) {
    if (argc < 3) {
        std::fputs("usage: iconrender OUTDIR SIZE...\n", stderr);
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[1]);
    for (int i = 2; i < argc; ++i) {
        const int size = std::atoi(argv[i]);
        const QString dir = QStringLiteral("%1/%2x%2").arg(out).arg(size);
        if (size <= 0 || !QDir().mkpath(dir) ||
            !shell::iconImage(size).save(dir + QStringLiteral("/emcalc.png"))) {
            std::fprintf(stderr, "iconrender: cannot write the %s pixel icon\n", argv[i]);
            return 1;
        }
    }
    return 0;
}
