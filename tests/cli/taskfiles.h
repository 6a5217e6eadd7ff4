#pragma once
// A line task as emcalc-cli reads it from a file: the quantities either as the texts a user
// types into the input window or as plain numbers; L and C as numbers.
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>
#include <QTemporaryDir>

#include "linetasks.h"
#include "numtext.h"

namespace taskfiles {

enum class Quantities { typed, numbers };

inline QJsonValue quantity(float v, Quantities q) {
    if (q == Quantities::numbers) return double(v);
    return QString::fromStdString(numtext::formatSingle(v));
}

inline QJsonArray pair(const SingleComplex& z, Quantities q) {
    return {quantity(z[0], q), quantity(z[1], q)};
}

inline QJsonObject taskFile(const testlines::Line& line, Quantities q = Quantities::typed) {
    const LineTask& t = line.task;
    QJsonObject o{{"NP1", t.NP1},
                  {"LEN", quantity(t.LEN, q)},
                  {"NOUT", t.NOUT},
                  {"R0", quantity(t.R0, q)},
                  {"R0FREQ", quantity(t.R0FREQ, q)},
                  {"F", quantity(t.F, q)}};
    QJsonArray rdc, rfreq, vs, vl, zs, zl, L, C;
    for (int i = 1; i <= t.N; ++i) {
        rdc.append(quantity(t.RDC[i], q)), rfreq.append(quantity(t.RFREQ[i], q));
        vs.append(pair(t.VS[i], q)), vl.append(pair(t.VL[i], q));
        QJsonArray zsRow, zlRow, lRow, cRow;
        for (int j = 1; j <= t.N; ++j) {
            zsRow.append(pair(t.ZS[i][j], q)), zlRow.append(pair(t.ZL[i][j], q));
            lRow.append(double(line.L[i][j])), cRow.append(double(line.C[i][j]));
        }
        zs.append(zsRow), zl.append(zlRow), L.append(lRow), C.append(cRow);
    }
    o["RDC"] = rdc, o["RFREQ"] = rfreq, o["VS"] = vs, o["VL"] = vl, o["ZS"] = zs, o["ZL"] = zl;
    o["L"] = L, o["C"] = C;
    return o;
}

// Writes the task as task.json in the folder; its path.
inline QString writeTask(const QTemporaryDir& dir, const QJsonObject& task) {
    const QString path = dir.filePath(QStringLiteral("task.json"));
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(QJsonDocument(task).toJson());
    return path;
}

}  // namespace taskfiles
