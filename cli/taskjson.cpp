#include "taskjson.h"

#include <cmath>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "cliio.h"
#include "elementorder.h"
#include "linemessages.h"
#include "matrixcsvread.h"
#include "numtext.h"
#include "responsesweep.h"
#include "shortest.h"
#include "taskentry.h"

namespace cli {

namespace {

// Element i of an array, undefined beyond its end (which reads as a missing entry).
QJsonValue at(const QJsonValue& array, qsizetype i) {
    const QJsonArray a = array.toArray();
    return i >= 0 && i < a.size() ? a.at(i) : QJsonValue(QJsonValue::Undefined);
}

// A number as the text that reads back as it; a string as it stands; anything else empty,
// which the checks refuse as a missing entry.
std::string text(const QJsonValue& v) {
    if (v.isDouble()) return exchange::shortest(v.toDouble());
    if (v.isString()) return v.toString().toStdString();
    return {};
}

std::array<std::string, 2> complexText(const QJsonValue& v) {
    if (v.toArray().size() != 2) return {text(v), text(v).empty() ? "" : "0"};
    return {text(at(v, 0)), text(at(v, 1))};
}

bool realMatrix(const QJsonValue& v, int n, RealMatrix<double>& m) {
    if (v.toArray().size() != n) return false;
    m = RealMatrix<double>(n, n);
    for (int i = 0; i < n; ++i) {
        const QJsonValue row = at(v, i);
        if (row.toArray().size() != n) return false;
        for (int j = 0; j < n; ++j) {
            // L and C are kept in single precision: a value beyond it would become infinite.
            if (!at(row, j).isDouble() || !std::isfinite(float(at(row, j).toDouble()))) return false;
            m(i + 1, j + 1) = at(row, j).toDouble();
        }
    }
    return true;
}

}  // namespace

bool readTaskFile(const std::string& path, bool withTerminations, bool allSets, TaskFile& file,
                  std::string& message) {
    if (!readableInput(path, message)) return false;
    QFile in(QString::fromStdString(path));
    if (!in.open(QIODevice::ReadOnly)) {
        message = "emcalc-cli: cannot read " + path;
        return false;
    }
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(in.read(kMaxInputBytes), &error);
    if (!doc.isObject()) {
        message = "emcalc-cli: " + path + " is not a JSON object" +
                  (error.error == QJsonParseError::NoError ? "" : ": " + error.errorString().toStdString());
        return false;
    }
    const QJsonObject o = doc.object();
    file.np1 = text(o["NP1"]);
    file.len = text(o["LEN"]);
    file.nout = text(o["NOUT"]);
    file.r0 = text(o["R0"]);
    file.r0freq = text(o["R0FREQ"]);
    file.f = text(o["F"]);
    const std::optional<int16_t> np1 = numtext::parseWholeInt16(file.np1);
    if (!np1 || *np1 < 2 || *np1 > taskentry::kMaxConductors) return true;  // the general check refuses it
    const int n = *np1 - 1;
    for (int c = 0; c < n; ++c) {
        std::array<std::string, 2> s{"0", "0"}, l{"0", "0"};
        if (withTerminations) s = complexText(at(o["VS"], c)), l = complexText(at(o["VL"], c));
        file.conductors.push_back({text(at(o["RDC"], c)), text(at(o["RFREQ"], c)), s[0], s[1], l[0], l[1]});
    }
    for (Element e{1, 1};; e = nextElement(e, static_cast<int16_t>(n))) {
        std::array<std::string, 2> s{"0", "0"}, l{"0", "0"};
        if (withTerminations)
            s = complexText(at(at(o["ZS"], e.i - 1), e.j - 1)), l = complexText(at(at(o["ZL"], e.i - 1), e.j - 1));
        file.elements.push_back({s[0], s[1], l[0], l[1]});
        if (e == Element{static_cast<int16_t>(n), static_cast<int16_t>(n)}) break;
    }

    if (o.contains("matrices")) {
        const QJsonObject m = o["matrices"].toObject();
        QString csv = m["csv"].toString();
        if (QFileInfo(csv).isRelative()) csv = QFileInfo(QString::fromStdString(path)).dir().filePath(csv);
        MatrixCsvSets sets;
        if (!readMatrixCsvSets(csv.toStdString(), sets, message)) return false;
        if (sets.sets.n != n) {
            message = "emcalc-cli: the matrices of " + csv.toStdString() + " are not of order NP1 - 1";
            return false;
        }
        const int set = m.contains("set") ? m["set"].toInt(0) : 1;
        if (set < 1 || set > int(sets.sets.L.size())) {
            message = "emcalc-cli: " + csv.toStdString() + " has no set " + std::to_string(set);
            return false;
        }
        file.matrices = {n, {}, {}};
        if (allSets) {
            if (sets.sets.L.size() != 9) {
                message = "emcalc-cli: " + csv.toStdString() + " holds no sweep of nine sets";
                return false;
            }
            file.matrices = sets.sets;
            file.swept = sets.swept;
            file.quantity = sets.quantity;
        } else {
            file.matrices.L.push_back(sets.sets.L[set - 1]);
            file.matrices.C.push_back(sets.sets.C[set - 1]);
        }
        return true;
    }
    if (allSets) {
        message = "emcalc-cli: a sweep of the wizard's quantity needs \"matrices\": {\"csv\": FILE}";
        return false;
    }
    RealMatrix<double> L, C;
    if (!realMatrix(o["L"], n, L) || !realMatrix(o["C"], n, C)) {
        message = "emcalc-cli: " + path + ": L and C must be " + std::to_string(n) + " x " + std::to_string(n) +
                  " arrays of numbers, or \"matrices\" must name a wizard's CSV";
        return false;
    }
    file.matrices = {n, {L}, {C}};
    return true;
}

bool enterTask(const TaskFile& file, LineTask& task, std::vector<StepMatrices>& sets, std::string& message) {
    using linemessages::Code;
    const auto say = [&](Code code) {
        message = std::string(linemessages::text(code));
        return false;
    };
    task = taskentry::newLineTask();
    if (!taskentry::storeGeneral(task, {file.np1, file.len, file.nout, file.r0, file.r0freq, file.f}))
        return say(Code::enterParameters);
    const int16_t n = task.N;
    for (int16_t c = 1; c <= n; ++c) {
        // The last conductor is closed by "确 定", which asks for data.
        if (!taskentry::storeConductor(task, c, file.conductors[c - 1]))
            return say(c == n ? Code::enterData : Code::enterParameters);
    }
    // A value the window's files could hold but its single-precision task could not is
    // refused as the window refuses such a file.
    const std::optional<std::vector<StepMatrices>> all = stepsets(file.matrices);
    if (!all) return say(Code::fileError);
    sets = *all;
    std::vector<Element> elements;
    for (Element e{1, 1};; e = nextElement(e, n)) {
        elements.push_back(e);
        if (e == Element{n, n}) break;
    }
    for (size_t k = 0; k < elements.size(); ++k) {
        const Element e = elements[k];
        const auto& z = file.elements[k];
        const taskentry::MatrixValues lc{file.matrices.L[0](e.i, e.j), file.matrices.C[0](e.i, e.j)};
        const taskentry::ElementTexts texts{z[0], z[1], z[2], z[3], numtext::formatDouble(lc.L),
                                            numtext::formatDouble(lc.C)};
        // The last element is closed by the final "确定", which asks for data.
        if (!taskentry::storeElement(task, e, texts, false))
            return say(k + 1 == elements.size() ? Code::enterData : Code::enterParameters);
        taskentry::storeMatrixValues(task, e, lc);
    }
    task.elementI = task.elementJ = n;
    mirrortriangles(task);
    return true;
}

bool loadTask(const std::string& path, bool withTerminations, bool allSets, LoadedTask& loaded,
              std::string& message) {
    if (!readTaskFile(path, withTerminations, allSets, loaded.file, message)) return false;
    return enterTask(loaded.file, loaded.task, loaded.sets, message);
}

bool notNegative(const LineTask& task, const std::string& command, std::string& message) {
    bool ok = task.LEN >= 0 && task.R0 >= 0;
    for (int k = 1; k <= task.N; ++k) ok = ok && task.RDC[k] >= 0;
    if (!ok) message = "emcalc-cli " + command + ": LEN, R0 and RDC must not be negative";
    return ok;
}

}  // namespace cli
