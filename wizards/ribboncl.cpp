#include "ribboncl.h"

#include <algorithm>
#include <cmath>

#include "Module1_pcb.h"
#include "numtext.h"
#include "recordfile.h"
#include "reducecg.h"
#include "threadpool.h"

namespace ribbon {
namespace {

namespace constants {
constexpr float kLightSpeedSquared = 8.987555e16f;  // c², m²/s², as a single-precision constant
constexpr double kMmPerMil = 0.0254;                // lengths are worked in mils
constexpr int kSweepSets = 9;                       // 0.6, 0.7, ..., 1.4 times the entered value
}  // namespace constants

float single(double v) { return static_cast<float>(v); }

// π = 4·atan 1 and ε0 = 1 / (c²·4·10⁻⁷·π), both single precision.
struct Constants {
    float pi = single(4 * std::atan(1.0));
    float eps0 = single(1 / (double(constants::kLightSpeedSquared) * 4 * 1e-7 * double(pi)));
};

float mils(float mm) { return single(mm / constants::kMmPerMil); }

bool allFinite(const RealMatrix<float>& m) {
    for (float v : m.data)
        if (!std::isfinite(v)) return false;
    return true;
}

// Inverts the leading n x n block of a in place; only the inverse is used, so the
// elimination carries no right-hand sides.
Status invert(RealMatrix<float>& a, int n, Progress* progress) {
    switch (gjinvert(a, n, progress)) {
        case GjOutcome::inverted:
            return Status::Ok;
        case GjOutcome::stopped:
            return Status::Cancelled;
        case GjOutcome::singular:
            break;
    }
    return Status::Singular;
}

// Rows of the products below which one thread is quicker than several.
constexpr int kParallelProduct = 128;

// out = a·b over the leading n x n blocks, each element a single-precision running sum over
// the inner index in increasing order. The sums of whole rows advance together, so the
// rounding of each sum after every step costs no waiting, and four rows share each row of b
// read. Blocks of rows are shared among threads (each row's sums are its own) and advance
// progress by their rows; once progress asks to stop, the blocks not begun are left out.
// out must be neither a nor b.
void multiply(const RealMatrix<float>& a, const RealMatrix<float>& b, int n, RealMatrix<float>& out,
              Progress* progress) {
    constexpr int kRows = 4;
    auto rowBlock = [&](int i0) {
        const int rows = std::min(kRows, n - i0 + 1);
        float* sums[kRows];
        const float* ar[kRows];
        for (int r = 0; r < rows; ++r) {
            sums[r] = out.row(i0 + r);
            std::fill(sums[r], sums[r] + n, 0.0f);
            ar[r] = a.data.data() + static_cast<size_t>(i0 + r - 1) * a.cols;
        }
        for (int m = 0; m < n; ++m) {
            const float* br = b.data.data() + static_cast<size_t>(m) * b.cols;
            if (rows == kRows) {
                const double a0 = ar[0][m], a1 = ar[1][m], a2 = ar[2][m], a3 = ar[3][m];
                float *s0 = sums[0], *s1 = sums[1], *s2 = sums[2], *s3 = sums[3];
                for (int j = 0; j < n; ++j) {
                    const double bj = br[j];
                    s0[j] = single(double(s0[j]) + a0 * bj);
                    s1[j] = single(double(s1[j]) + a1 * bj);
                    s2[j] = single(double(s2[j]) + a2 * bj);
                    s3[j] = single(double(s3[j]) + a3 * bj);
                }
            } else {
                for (int r = 0; r < rows; ++r) {
                    const double am = ar[r][m];
                    for (int j = 0; j < n; ++j) sums[r][j] = single(double(sums[r][j]) + am * double(br[j]));
                }
            }
        }
        advance(progress, rows);
    };
    const int blocks = (n + kRows - 1) / kRows;
    const int parts = n >= kParallelProduct ? std::min(workers::threadCount(), blocks) : 1;
    workers::forEachPart(parts, [&](int part) {
        for (int q = blocks * part / parts; q < blocks * (part + 1) / parts; ++q)
            if (!stopRequested(progress)) rowBlock(1 + q * kRows);
    });
}

// Σ_j m((p−1)·NF + 1, (q−1)·NF + j): the constant charge term of wire p due to a unit
// potential on wire q, single-precision running sum.
float constantTermSum(const RealMatrix<float>& m, int p, int q, int nf) {
    float sum = 0;
    for (int j = 1; j <= nf; ++j) sum += m((p - 1) * nf + 1, (q - 1) * nf + j);
    return sum;
}

// Blocks between wires of equal index difference are equal: every block is copied from
// the first block row (wire 1 against wires 1..N) or the first block column.
void copyBlocks(RealMatrix<float>& P, int N, int NF) {
    for (int k = 1; k <= N - 1; ++k)
        for (int m = 1; m <= N - k; ++m)
            for (int i = 1; i <= NF; ++i)
                for (int j = 1; j <= NF; ++j) P(m * NF + i, (k - 1 + m) * NF + j) = P(i, (k - 1) * NF + j);
    for (int k = 1; k <= N - 2; ++k)
        for (int m = 1; m <= N - 1 - k; ++m)
            for (int i = 1; i <= NF; ++i)
                for (int j = 1; j <= NF; ++j) P((k + m) * NF + i, m * NF + j) = P(k * NF + i, j);
}

// A match point at radius r and angle θ of wire 1 seen from the centre of wire k, X
// along the plane (onWire1), or the same point of wire k seen from wire 1: its offsets
// from that centre, its distance d and its angle φ there.
struct Seen {
    float xd, yd, phi, d;
};

Seen seenFrom(float r, float theta, float X, bool onWire1, float pi) {
    Seen s{};
    if (onWire1) {
        s.xd = single(double(X) - double(r) * std::cos(double(theta)));
        s.yd = single(double(r) * std::sin(double(theta)));
        s.phi = single(double(pi) - std::atan(double(s.yd) / double(s.xd)));
    } else {
        s.xd = single(double(r) * std::cos(double(theta)) + double(X));
        s.yd = single(double(r) * std::sin(double(theta)));
        s.phi = single(std::atan(double(s.yd) / double(s.xd)));
    }
    s.d = single(std::sqrt(double(s.xd) * double(s.xd) + double(s.yd) * double(s.yd)));
    return s;
}

// Potential coefficients at a conductor match point due to coefficient j of the
// conductor and the insulation charge of another wire seen at (d, φ).
void mutualPotential(const Geometry& g, const Seen& s, int j, double eps0, float& cond, float& diel) {
    const double RW = g.RW, RD = g.RD, d = s.d;
    if (j == 1) {
        cond = single(-RW * std::log(d) / eps0);
        diel = single(-RD * std::log(d) / eps0);
    } else {
        const int n = j - 1;
        const double c = std::cos(n * double(s.phi));
        cond = single(std::pow(RW, double(j)) * c / (std::pow(d, double(n)) * (eps0 * 2 * n)));
        diel = single(std::pow(RD, double(j)) * c / (std::pow(d, double(n)) * (eps0 * 2 * n)));
    }
}

// Normal-flux coefficients at an insulation match point at angle θ due to coefficient j
// of another wire seen at (d, φ).
void mutualFlux(const Geometry& g, const Seen& s, float theta, int j, float& cond, float& diel) {
    const double RW = g.RW, RD = g.RD, d = s.d, er1 = double(g.ER) - 1;
    const float u = single(std::cos(double(s.phi) - double(theta)));
    const float v = single(-std::sin(double(s.phi) - double(theta)));
    if (j == 1) {
        cond = single(RW / d * er1 * u);
        diel = single(RD / d * er1 * u);
    } else {
        const int n = j - 1;
        const double phi = s.phi;
        const double angular = double(u) * std::cos(n * phi) + double(v) * std::sin(n * phi);
        cond = single(std::pow(RW / d, double(j)) / 2 * er1 * angular);
        diel = single(std::pow(RD / d, double(j)) / 2 * er1 * angular);
    }
}

void resize(RealMatrix<float>& m, int order) {
    if (m.rows != order || m.cols != order) m = RealMatrix<float>(order, order);
}

// Sum of charges per unit potential: 2π·r times the constant term of each wire.
void generalizedCapacitance(const RealMatrix<float>& cond, const RealMatrix<float>* diel, const Geometry& g,
                            float pi, RealMatrix<float>& cgen) {
    for (int p = 1; p <= g.N; ++p)
        for (int q = 1; q <= g.N; ++q) {
            double c = 2 * double(g.RW) * double(pi) * double(constantTermSum(cond, p, q, g.NF));
            if (diel) c += 2 * double(g.RD) * double(pi) * double(constantTermSum(*diel, p, q, g.NF));
            cgen(p, q) = single(c);
        }
}

}  // namespace

Status readInput(const Texts& texts, Input& in) {
    for (const std::string& t : texts)
        if (t.empty()) return Status::MissingInput;
    std::array<double, 7> v{};
    for (size_t i = 0; i < texts.size(); ++i) v[i] = numtext::leadingNumber(texts[i]);
    const auto N = numtext::roundInt16(v[0]), NF = numtext::roundInt16(v[1]),
               IREF = numtext::roundInt16(v[2]);
    if (!N || !NF || !IREF) return Status::Unreasonable;
    in.N = *N;
    in.NF = *NF;
    in.IREF = *IREF;
    in.RW = single(v[3]);
    in.TD = single(v[4]);
    in.ER = single(v[5]);
    in.S = single(v[6]);
    for (float f : {in.RW, in.TD, in.ER, in.S})
        if (!std::isfinite(f)) return Status::Unreasonable;
    return Status::Ok;
}

Status checkInput(const Input& in, Sweep sweep) {
    const float RW = mils(in.RW), TD = mils(in.TD), S = mils(in.S);
    // Insulations may touch, not overlap.
    if ((double(RW) + TD) + (double(RW) + TD) > S) return Status::Overlap;
    if (in.N == 1 || in.N == 0 || in.IREF > in.N) return Status::WireCount;
    const int order = int(in.N) * int(in.NF);
    if (in.N < 2 || in.NF < 1 || in.IREF < 1) return Status::Unreasonable;
    if (order > kMaxOrder) return Status::TooLarge;
    if (!(RW > 0) || !(TD >= 0) || !(S > 0)) return Status::Unreasonable;
    if (sweep != Sweep::None)
        for (int k = 0; k < constants::kSweepSets; ++k) {
            const Geometry g = passGeometry(in, sweep, k);
            if (double(g.RD) + g.RD > g.Seff) return Status::Overlap;
        }
    return Status::Ok;
}

Geometry passGeometry(const Input& in, Sweep sweep, int k) {
    Geometry g;
    g.N = in.N;
    g.NF = in.NF;
    g.IREF = in.IREF;
    g.ER = in.ER;
    g.RW = mils(in.RW);
    const float TD = mils(in.TD), S = mils(in.S);
    g.RD = single(double(g.RW) + TD);
    g.Seff = S;
    if (sweep == Sweep::Thickness) g.RD = single((double(TD) * 3) / 5 + g.RW + (k * double(TD)) / 10);
    if (sweep == Sweep::Spacing) g.Seff = single((k * double(S)) / 10 + (double(S) * 3) / 5);
    return g;
}

void fillPointMatching(const Geometry& g, PointMatching& pm) {
    const Constants consts;
    const double eps0 = consts.eps0;
    const int N = g.N, NF = g.NF, M = N * NF;
    for (RealMatrix<float>* m : {&pm.potcond, &pm.potdiel, &pm.bndcond, &pm.bnddiel}) resize(*m, M);
    const double RW = g.RW, RD = g.RD, ER = g.ER;

    const float dtheta = single((double(consts.pi) * 2) / NF);
    std::vector<float> theta(NF + 1);
    for (int i = 1; i <= NF; ++i) theta[i] = single((i - 1) * double(dtheta) + double(dtheta) / 4);

    // Wire 1 against itself.
    for (int i = 1; i <= NF; ++i)
        for (int j = 1; j <= NF; ++j) {
            const int n = j - 1;
            const double c = std::cos(n * double(theta[i]));
            if (j == 1) {
                pm.potcond(i, 1) = single(-RW * std::log(RW) / eps0);
                pm.potdiel(i, 1) = single(-RD * std::log(RD) / eps0);
                pm.bndcond(i, 1) = single((ER - 1) * RW / RD);
                pm.bnddiel(i, 1) = -1;
            } else {
                pm.potcond(i, j) =
                    single(std::pow(RW, double(j)) * c / (std::pow(RW, double(n)) * (eps0 * 2 * n)));
                pm.potdiel(i, j) =
                    single(std::pow(RW, double(n)) * c / (std::pow(RD, double(n - 1)) * (eps0 * 2 * n)));
                pm.bndcond(i, j) = single(std::pow(RW / RD, double(j)) * (ER - 1) * c / 2);
                pm.bnddiel(i, j) = single(-(ER + 1) * c / 2);
            }
        }

    // Wire 1 against wire k and wire k against wire 1, k = 2..N.
    for (int k = 2; k <= N; ++k) {
        const float X = single((k - 1) * double(g.Seff));
        const int other = (k - 1) * NF;
        for (int i = 1; i <= NF; ++i) {
            const Seen cond1 = seenFrom(g.RW, theta[i], X, true, consts.pi);
            const Seen condK = seenFrom(g.RW, theta[i], X, false, consts.pi);
            const Seen diel1 = seenFrom(g.RD, theta[i], X, true, consts.pi);
            const Seen dielK = seenFrom(g.RD, theta[i], X, false, consts.pi);
            for (int j = 1; j <= NF; ++j) {
                mutualPotential(g, cond1, j, eps0, pm.potcond(i, other + j), pm.potdiel(i, other + j));
                mutualPotential(g, condK, j, eps0, pm.potcond(other + i, j), pm.potdiel(other + i, j));
                mutualFlux(g, diel1, theta[i], j, pm.bndcond(i, other + j), pm.bnddiel(i, other + j));
                mutualFlux(g, dielK, theta[i], j, pm.bndcond(other + i, j), pm.bnddiel(other + i, j));
            }
        }
    }

    for (RealMatrix<float>* m : {&pm.potcond, &pm.potdiel, &pm.bndcond, &pm.bnddiel}) copyBlocks(*m, N, NF);
}

Status ribbonPass(const Geometry& g, Set& out, Progress* progress) {
    const Constants consts;
    const int N = g.N, NF = g.NF, M = N * NF, n = N - 1;
    PointMatching pm;
    fillPointMatching(g, pm);
    for (const RealMatrix<float>* m : {&pm.potcond, &pm.potdiel, &pm.bndcond, &pm.bnddiel})
        if (!allFinite(*m)) return Status::Unreasonable;

    RealMatrix<float> work(M, M), cgen(N, N);
    out.L = out.C = out.C0 = RealMatrix<float>(n, n);

    // Free space: charges per unit potential from the conductor block alone.
    work = pm.potcond;
    if (Status s = invert(work, M, progress); s != Status::Ok) return s;
    generalizedCapacitance(work, nullptr, g, consts.pi, cgen);
    reducecg(cgen, N, g.IREF, out.C0);
    RealMatrix<float> inverse = out.C0;
    if (Status s = invert(inverse, n, progress); s != Status::Ok) return s;
    for (int r = 1; r <= n; ++r)
        for (int s = 1; s <= n; ++s)
            out.L(r, s) = single(double(inverse(r, s)) / double(constants::kLightSpeedSquared));

    // With the insulation: eliminate its charge coefficients through the flux conditions.
    if (Status s = invert(pm.bnddiel, M, progress); s != Status::Ok) return s;
    multiply(pm.bnddiel, pm.bndcond, M, work, progress);
    RealMatrix<float> product(M, M);
    multiply(pm.potdiel, work, M, product, progress);
    if (stopRequested(progress)) return Status::Cancelled;
    for (size_t e = 0; e < product.data.size(); ++e)
        pm.potcond.data[e] = single(double(pm.potcond.data[e]) - double(product.data[e]));
    if (Status s = invert(pm.potcond, M, progress); s != Status::Ok) return s;
    multiply(work, pm.potcond, M, product, progress);
    if (stopRequested(progress)) return Status::Cancelled;
    for (size_t e = 0; e < product.data.size(); ++e) pm.potdiel.data[e] = -product.data[e];
    generalizedCapacitance(pm.potcond, &pm.potdiel, g, consts.pi, cgen);
    reducecg(cgen, N, g.IREF, out.C);

    for (const RealMatrix<float>* m : {&out.L, &out.C, &out.C0})
        if (!allFinite(*m)) return Status::Unreasonable;
    return Status::Ok;
}

int64_t passSteps(const Input& in) {
    const int M = int(in.N) * int(in.NF);
    return 6 * int64_t(M) + in.N - 1;
}

Status ribboncl(const Input& in, Sweep sweep, std::vector<Set>& sets, Progress* progress) {
    if (Status s = checkInput(in, sweep); s != Status::Ok) return s;
    const int passes = sweep == Sweep::None ? 1 : constants::kSweepSets;
    if (progress) progress->begin(passes, passes * passSteps(in));
    // The passes are independent: they run side by side, each on one thread.
    std::vector<Set> run(passes);
    std::vector<Status> status(passes, Status::Ok);
    workers::forEachPart(passes, [&](int k) {
        status[k] = ribbonPass(passGeometry(in, sweep, k), run[k], progress);
        if (progress) progress->passDone();
    });
    // The run comes to what its first failing pass came to.
    for (Status s : status)
        if (s != Status::Ok) {
            if (stopRequested(progress)) return Status::Cancelled;
            return s;
        }
    sets = std::move(run);
    return Status::Ok;
}

records::MatrixSets matrixSets(const std::vector<Set>& sets) {
    records::MatrixSets out;
    out.n = sets.empty() ? 0 : sets.front().L.rows;
    auto widened = [](const RealMatrix<float>& m) {
        RealMatrix<double> d(m.rows, m.cols);
        for (size_t k = 0; k < m.data.size(); ++k) d.data[k] = m.data[k];
        return d;
    };
    for (const Set& set : sets) {
        out.L.push_back(widened(set.L));
        out.C.push_back(widened(set.C));
    }
    return out;
}

namespace {
std::string element(const char* name, int r, int s, float v) {
    return std::string(name) + " (" + std::to_string(r) + "," + std::to_string(s) +
           ") = " + numtext::formatSingle(v);
}
}  // namespace

std::vector<std::string> inputLines(const Input& in) {
    return {"n    =  " + std::to_string(in.N),         "nf   =  " + std::to_string(in.NF),
            "iref =  " + std::to_string(in.IREF),      "rw   =  " + numtext::formatSingle(in.RW),
            "td   =  " + numtext::formatSingle(in.TD), "er   =  " + numtext::formatSingle(in.ER),
            "s    =  " + numtext::formatSingle(in.S)};
}

std::vector<std::string> lLines(const Set& set) {
    std::vector<std::string> lines;
    for (int r = 1; r <= set.L.rows; ++r)
        for (int s = r; s <= set.L.rows; ++s) lines.push_back(element("L", r, s, set.L(r, s)));
    return lines;
}

std::vector<std::string> cLines(const Set& set) {
    std::vector<std::string> lines;
    for (int r = 1; r <= set.C.rows; ++r)
        for (int s = r; s <= set.C.rows; ++s) lines.push_back(element("C", r, s, set.C(r, s)));
    return lines;
}

std::vector<std::string> c0Lines(const Set& set) {
    std::vector<std::string> lines;
    for (int r = 1; r <= set.C0.rows; ++r)
        for (int s = 1; s <= set.C0.rows; ++s) lines.push_back(element("C0", r, s, set.C0(r, s)));
    return lines;
}

}  // namespace ribbon
