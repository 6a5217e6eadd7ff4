#include "responsesweep.h"

#include "recordfile.h"
#include "resultfile.h"

namespace {

// L and C of every element i <= j from set s of the two matrix files, mirrored; false
// when a record holds no number single precision can store.
bool readSet(records::RecordFile& lfile, records::RecordFile& cfile, int16_t n, int32_t set,
             StepMatrices& m) {
    ElementMatrix<float>& L = m.L;
    ElementMatrix<float>& C = m.C;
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

}  // namespace

SweepOutcome responsesweep(LineTask& task, const Sweep& sweep, const SweepFiles& files) {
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
    mirrortriangles(task);

    // The wizard's sets are read into copies: the task keeps the matrices as entered.
    std::vector<StepMatrices> sets;
    if (sweep.dynamicSet < 0) {
        for (int k = 1; k <= sweep::kSteps; ++k) {
            StepMatrices m{task.L, task.C};
            const bool numbers = readSet(lfile, cfile, n, k - 1, m);
            if (lfile.failed() || cfile.failed()) return fail(SweepStatus::FileError);
            if (!numbers) return fail(SweepStatus::BadRecord);
            sets.push_back(m);
        }
    }
    lfile.close();
    cfile.close();

    SweepRun run = runsweep(task, sweep, sets);
    // What the steps replaced in the task (a corner frequency of 0 by 1 Hz) stays there.
    task.RFREQ = run.task.RFREQ;
    task.R0FREQ = run.task.R0FREQ;
    if (!run.solved) {
        out.status = SweepStatus::Unreasonable;
        return out;
    }
    if (!results::writeSweepResult(files.result, run.result)) {
        out.status = SweepStatus::FileError;
        return out;
    }
    task.result = run.result;
    task.Vnear = run.Vnear;
    task.Vfar = run.Vfar;
    out.run = std::move(run);
    return out;
}

std::optional<std::vector<StepMatrices>> stepsets(const records::MatrixSets& sets) {
    std::vector<StepMatrices> steps;
    if (sets.n < 0 || sets.n > 9) return std::nullopt;  // the steps have room for nine conductors
    for (size_t s = 0; s < sets.L.size() && s < sets.C.size(); ++s) {
        StepMatrices m;
        for (int i = 1; i <= sets.n; ++i)
            for (int j = i; j <= sets.n; ++j) {
                const double l = sets.L[s](i, j), c = sets.C[s](i, j);
                if (!records::holdsSingle(l) || !records::holdsSingle(c)) return std::nullopt;
                m.L[i][j] = m.L[j][i] = static_cast<float>(l);
                m.C[i][j] = m.C[j][i] = static_cast<float>(c);
            }
        steps.push_back(m);
    }
    return steps;
}
