#include "bandresponse.h"

#include <Eigen/Dense>
#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "lineband.h"
#include "shortest.h"

namespace band {

namespace {

using Eigen::MatrixXcd;

std::complex<double> complexOf(const SingleComplex& z) { return {z[0], z[1]}; }

// The matrices as the input window stores them: the upper triangle holds the values.
MatrixXcd upperTriangle(const ElementMatrix<SingleComplex>& m, int n) {
    MatrixXcd r(n, n);
    for (int i = 1; i <= n; ++i)
        for (int j = 1; j <= n; ++j) r(i - 1, j - 1) = complexOf(upperElement(m, i, j));
    return r;
}

bool finite(std::complex<double> z) { return std::isfinite(z.real()) && std::isfinite(z.imag()); }

}  // namespace

Range defaultRange(double F) { return {F / 100, F * 100, 401, true}; }

bool valid(const Range& r) {
    if (!std::isfinite(r.start) || !std::isfinite(r.stop) || r.start <= 0) return false;
    if (r.stop > std::numeric_limits<float>::max()) return false;
    if (r.points == 1) return r.start == r.stop;
    return r.stop > r.start && r.points >= 2 && r.points <= kMaxPoints;
}

int pointCount(double count, int most) {
    return count == std::trunc(count) && count >= 1 && count <= most ? static_cast<int>(count) : 0;
}

LineTask atMiddleStep(const SweepRun& run) {
    LineTask t = run.task;
    t.L = run.matrices[sweep::kMiddleStep].L;
    t.C = run.matrices[sweep::kMiddleStep].C;
    return t;
}

std::vector<double> frequencies(const Range& r) {
    if (!valid(r)) return {};
    return bandFrequencies(r.start, r.stop, r.points, r.log);
}

bool voltagesAt(const LineTask& task, double f, Point& out) {
    const int n = task.N;
    if (n < 1 || n > 9 || task.NOUT < 1 || task.NOUT > n || !std::isfinite(f) || !std::isfinite(task.LEN))
        return false;
    // The line as its S-matrix, which stays accurate on long lossy lines where the chain
    // matrix's growing waves swamp the decaying ones.
    constexpr double z0 = 50;
    const MatrixXcd S = lineSparameters(perUnitLength(task, f), task.LEN, z0);
    if (!S.allFinite()) return false;
    const MatrixXcd ZS = upperTriangle(task.ZS, n), ZL = upperTriangle(task.ZL, n);
    // With u = √z0·a the port voltages are (I + S)·u and the currents into the line
    // (I − S)·u / z0; every port sees its source behind its termination: V + T·I = E,
    // T = ZS at the near ends, ZL at the far ends.
    const MatrixXcd I = MatrixXcd::Identity(2 * n, 2 * n);
    MatrixXcd T = MatrixXcd::Zero(2 * n, 2 * n);
    T.topLeftCorner(n, n) = ZS;
    T.bottomRightCorner(n, n) = ZL;
    MatrixXcd A = (I + S) + T * (I - S) / z0;
    Eigen::VectorXcd b(2 * n);
    for (int i = 0; i < n; ++i) {
        b(i) = complexOf(task.VS[i + 1]);
        b(n + i) = complexOf(task.VL[i + 1]);
    }
    // Each row scaled to a largest element of 1, so that a huge termination does not hide
    // the other rows from the rank test.
    for (Eigen::Index r = 0; r < A.rows(); ++r) {
        const double largest = A.row(r).cwiseAbs().maxCoeff();
        if (!(largest > 0) || !std::isfinite(largest)) return false;
        A.row(r) /= largest;
        b(r) /= largest;
    }
    const Eigen::FullPivLU<MatrixXcd> lu(A);
    if (!lu.isInvertible()) return false;
    const Eigen::VectorXcd v = (I + S) * lu.solve(b);
    out = {f, v(task.NOUT - 1), v(n + task.NOUT - 1), {}, {}};
    for (int i = 0; i < n; ++i) {
        out.nearEnds[size_t(i)] = v(i);
        out.farEnds[size_t(i)] = v(n + i);
        if (!finite(v(i)) || !finite(v(n + i))) return false;
    }
    return true;
}

Status response(const LineTask& task, const Range& r, std::vector<Point>& points, Progress* progress) {
    if (!valid(r)) return Status::badRange;
    const std::vector<double> fs = frequencies(r);
    if (progress) progress->begin(1, int64_t(fs.size()));
    std::vector<Point> result;
    result.reserve(fs.size());
    for (double f : fs) {
        if (stopRequested(progress)) return Status::stopped;
        Point p;
        if (!voltagesAt(task, f, p)) return Status::unreasonable;
        result.push_back(p);
        advance(progress);
    }
    points = std::move(result);
    return Status::ok;
}

double decibels(std::complex<double> v) {
    const double m = std::abs(v);
    return m > 0 ? std::max(20 * std::log10(m), kFloorDb) : kFloorDb;
}

double degrees(std::complex<double> v) { return std::arg(v) * 180 / std::numbers::pi; }

exchange::BandRun csvRun(const LineTask& task, const std::vector<Point>& points) {
    return csvRun(task, points, task.NOUT);
}

exchange::BandRun csvRun(const LineTask& task, const std::vector<Point>& points, int k) {
    exchange::BandRun run;
    run.conductor = k;
    run.nout = k == task.NOUT;
    run.comments.push_back("N = " + std::to_string(task.N) + ", LEN = " + exchange::shortest(task.LEN) +
                           " m");
    run.comments.push_back("resistances evaluated at each frequency");
    const size_t i = static_cast<size_t>(std::clamp(k, 1, kMostConductors) - 1);
    for (const Point& p : points)
        run.rows.push_back({p.f, decibels(p.nearEnds[i]), degrees(p.nearEnds[i]), decibels(p.farEnds[i]),
                            degrees(p.farEnds[i])});
    return run;
}

}  // namespace band
