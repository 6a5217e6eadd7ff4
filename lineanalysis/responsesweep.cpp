#include "responsesweep.h"

#include <cmath>

#include "define.h"
#include "lineresponse.h"
#include "recordfile.h"
#include "resultfile.h"
#include "sweptvalues.h"

namespace {

// L and C of every element i <= j from set s of the two matrix files, mirrored; false
// when a record holds no number single precision can store.
bool readSet(records::RecordFile& lfile, records::RecordFile& cfile, int16_t n, int32_t set,
             ElementMatrix<float>& L, ElementMatrix<float>& C) {
    for (int16_t i = 1; i <= n; ++i)
        for (int16_t j = i; j <= n; ++j) {
            const int32_t r = records::setRecord(set, i, j, n);
            const double l = lfile.read(r), c = cfile.read(r);
            if (!records::holdsSingle(l) || !records::holdsSingle(c)) return false;
            L[i][j] = L[j][i] = static_cast<float>(l);
            C[i][j] = C[j][i] = static_cast<float>(c);
        }
    return true;
}

template <class T>
void mirror(ElementMatrix<T>& m, int16_t n) {
    for (int16_t i = 1; i <= n; ++i)
        for (int16_t j = i + 1; j <= n; ++j) m[j][i] = m[i][j];
}

// Magnitude and phase in degrees of a step's voltage, each rounded to single precision.
void polar(const LineTask& task, const SingleComplex& v, float& mag, float& phase) {
    mag = static_cast<float>(cabs(v));
    phase = static_cast<float>(cphase(v[1], v[0]) * 180 / task.PI);
}

bool finite(float a, float b, float c, float d) {
    return std::isfinite(a) && std::isfinite(b) && std::isfinite(c) && std::isfinite(d);
}

// The step whose values are the ones entered (for the wizard's sets, the centre set).
constexpr int16_t kMiddleStep = 5;

}  // namespace

SweepOutcome responsesweep(LineTask& task, int16_t dynamicSet, const SweepFiles& files) {
    SweepOutcome out;
    const int16_t n = task.N;
    const records::PairPaths pair{files.L, files.C};
    const records::PairLock lock(pair, records::PairLock::Mode::shared);
    records::Generation now;
    if (!records::readGeneration(pair, now)) {
        out.status = SweepStatus::FileError;
        return out;
    }
    if (now != files.generation) {
        out.status = SweepStatus::Rewritten;
        return out;
    }
    records::RecordFile lfile(files.L);
    records::RecordFile cfile(files.C);
    auto fail = [&](SweepStatus status) {
        out.status = status;
        lfile.close();
        cfile.close();
        return out;
    };
    if (lfile.failed() || cfile.failed()) return fail(SweepStatus::FileError);
    // The task has room for nine signal conductors; NOUT and the current element must
    // be among them.
    const int16_t i = task.elementI, j = task.elementJ;
    if (n < 1 || n > 9 || task.NOUT < 1 || task.NOUT > n || i < 1 || j < i || j > n)
        return fail(SweepStatus::Unreasonable);

    const int32_t current = records::detrecord(i, j, n);
    out.currentL = lfile.read(current);
    out.currentC = cfile.read(current);
    if (lfile.failed() || cfile.failed()) return fail(SweepStatus::FileError);
    // The element step's checks hold for what is read again here.
    if (!records::holdsSingle(out.currentL) || !records::holdsSingle(out.currentC))
        return fail(SweepStatus::BadRecord);
    task.L[i][j] = static_cast<float>(out.currentL);
    task.C[i][j] = static_cast<float>(out.currentC);
    mirror(task.ZS, n);
    mirror(task.ZL, n);
    mirror(task.L, n);
    mirror(task.C, n);

    float length = task.LEN;
    float omega = task.OMEGA;
    if (dynamicSet == sweep::kFrequency) omega = task.OMEGA / 16;
    if (dynamicSet == sweep::kLength) length = stepLength(task, 1);

    SweepResult result;
    std::array<SingleComplex, 10> vnear{}, vfar{};
    LineModes modes;
    // The wizard's sets are read into a copy: the task keeps the matrices as entered.
    ElementMatrix<float> L = task.L, C = task.C, middleL{}, middleC{};
    for (int16_t k = 1; k <= results::kSteps; ++k) {
        // The modes change with the frequency and the matrices, not with the length.
        if (dynamicSet < 0) {
            const bool numbers = readSet(lfile, cfile, n, k - 1, L, C);
            if (lfile.failed() || cfile.failed()) return fail(SweepStatus::FileError);
            if (!numbers) return fail(SweepStatus::BadRecord);
        }
        if (k == kMiddleStep) {
            middleL = L;
            middleC = C;
        }
        if (k == 1 || dynamicSet != sweep::kLength) {
            if (!linemodes(task, L, C, omega, modes)) return fail(SweepStatus::Unreasonable);
        }
        LineVoltages v;
        if (!lineterminals(task, modes, length, v)) return fail(SweepStatus::Unreasonable);
        vnear[k] = v.nearEnd;
        vfar[k] = v.farEnd;
        polar(task, v.nearEnd, result.nearMag[k], result.nearPhase[k]);
        polar(task, v.farEnd, result.farMag[k], result.farPhase[k]);
        if (!finite(result.nearMag[k], result.nearPhase[k], result.farMag[k], result.farPhase[k]))
            return fail(SweepStatus::Unreasonable);
        if (dynamicSet == sweep::kFrequency) omega *= 2;
        if (dynamicSet == sweep::kLength) length = stepLength(task, k + 1);
    }

    lfile.close();
    cfile.close();
    if (!results::writeSweepResult(files.result, result)) {
        out.status = SweepStatus::FileError;
        return out;
    }
    task.result = result;
    task.Vnear = vnear;
    task.Vfar = vfar;
    task.middleL = middleL;
    task.middleC = middleC;
    return out;
}
