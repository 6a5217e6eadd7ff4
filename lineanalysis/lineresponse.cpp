/*
 * Solves a uniform multiconductor line at one frequency in single precision. The line's Z and Y
 * are built first, and the eigenvectors of Y·Z turn the coupled currents into independent modes.
 * LineModes carries the propagation constants and the modal impedance products on to the terminal
 * step, which adds the length and solves 2N equations for the wave amplitudes. The modes must have
 * been computed successfully before that step reads them, and they serve any length while the
 * matrices, terminations and frequency stay the same.
 */
#include "lineresponse.h"

#include <array>
#include <cmath>
#include <vector>

#include "define.h"
#include "skineffect.h"
#include "subroutine.h"

namespace {

// The packed vectors of the eigen driver: a 9 x 9 matrix at leading dimension 9.
constexpr int16_t kPackedDim = 9;
// Positions count from 1, so element 0 is spare: packed(9,9) + 1 is 162 and the ninth eigenvalue
// ends at W[18].
constexpr size_t kPackedA = 1001, kPackedW = 19, kPackedZ = 301, kWork = 181;
constexpr int16_t kEigenJob = 2;  // eigenvalues, eigenvectors and performance index
constexpr int16_t kSolveJob = 0;  // factor and solve

// Column by column, the real part here and the imaginary part one further: (2,1) is at 3, (1,2) at
// 19.
size_t packed(int16_t i, int16_t j) { return 2 * (i - 1) + 2 * kPackedDim * (j - 1) + 1; }

bool finite(const SingleComplex& z) { return std::isfinite(z[0]) && std::isfinite(z[1]); }

bool finite(const ComplexMatrix& m, int16_t n) {
    for (int16_t i = 1; i <= n; ++i)
        for (int16_t j = 1; j <= n; ++j)
            if (!finite(m[i][j])) return false;
    return true;
}

// The skin rule, with a corner frequency of 0 replaced by 1 Hz in the task itself.
std::array<double, 2> skinImpedance(float rdc, float f, float& corner) {
    if (corner == 0) corner = 1;
    return skinimpedance(rdc, f, corner);
}

// to += z, each part rounded once to single precision.
void add(SingleComplex& to, const std::array<double, 2>& z) {
    to[0] = static_cast<float>(to[0] + z[0]);
    to[1] = static_cast<float>(to[1] + z[1]);
}

void add(SingleComplex& to, const SingleComplex& z) {
    to[0] += z[0];
    to[1] += z[1];
}

SingleComplex sum(const SingleComplex& a, const SingleComplex& b) { return {a[0] + b[0], a[1] + b[1]}; }
SingleComplex difference(const SingleComplex& a, const SingleComplex& b) {
    return {a[0] - b[0], a[1] - b[1]};
}

SingleComplex product(const SingleComplex& a, const SingleComplex& b) {
    SingleComplex r;
    cmul(a, b, r);
    return r;
}

// e^(sign·gamma·length), the exponent formed in double and rounded to single.
SingleComplex propagation(const SingleComplex& gamma, float length, int sign) {
    SingleComplex e{static_cast<float>(sign * (double(gamma[0]) * length)),
                    static_cast<float>(sign * (double(gamma[1]) * length))};
    cexp(e);
    return e;
}

}  // namespace

bool linemodes(LineTask& task, const ElementMatrix<float>& L, const ElementMatrix<float>& C, float omega,
               LineModes& modes) {
    const int16_t n = task.N;
    ComplexMatrix Z{}, Y{};
    for (int16_t i = 1; i <= n; ++i)
        for (int16_t j = 1; j <= n; ++j) {
            Z[i][j] = {0, omega * L[i][j]};
            Y[i][j] = {0, omega * C[i][j]};
        }
    for (int16_t i = 1; i <= n; ++i) add(Z[i][i], skinImpedance(task.RDC[i], task.F, task.RFREQ[i]));
    // The reference conductor's impedance is common to every pair of conductors.
    const std::array<double, 2> r0 = skinImpedance(task.R0, task.F, task.R0FREQ);
    const SingleComplex z0{static_cast<float>(r0[0]), static_cast<float>(r0[1])};
    for (int16_t i = 1; i <= n; ++i)
        for (int16_t j = 1; j <= n; ++j) add(Z[i][j], z0);
    // Stops overflowed or NaN entries before they reach the eigen driver.
    if (!finite(Z, n) || !finite(Y, n)) return false;

    ComplexMatrix P{};
    cmatmul(P, Y, Z, n);
    std::vector<float> A(kPackedA), W(kPackedW), T(kPackedZ), WK(kWork);
    for (int16_t i = 1; i <= n; ++i)
        for (int16_t j = 1; j <= n; ++j) {
            A[packed(i, j)] = P[i][j][0];
            A[packed(i, j) + 1] = P[i][j][1];
        }
    int16_t ier = 0;  // the driver's codes leave whatever it found usable
    ceigen(A, n, kPackedDim, kEigenJob, W, T, kPackedDim, WK, ier);

    ComplexMatrix modal{};
    ComplexVector inverse{};
    const SingleComplex one{1, 0};
    for (int16_t k = 1; k <= n; ++k) {
        // The eigenvalue is gamma squared, stored as a pair: mode 3 occupies W[5] and W[6].
        SingleComplex g{W[2 * k - 1], W[2 * k]};
        csqrt(g);
        // Gamma is divided by next, so zero must be refused; omega = 0 leads here, since Y is then
        // zero.
        if (!finite(g) || (g[0] == 0 && g[1] == 0)) return false;
        modes.gamma[k] = g;
        cdiv(one, g, inverse[k]);
        for (int16_t i = 1; i <= n; ++i) modal[i][k] = {T[packed(i, k)], T[packed(i, k) + 1]};
    }
    ComplexMatrix ZT{};
    cmatmul(ZT, Z, modal, n);
    // Dividing column k by gamma k gives the voltages that belong to mode k's unit current
    // pattern.
    cmatscale(modes.ZcT, ZT, inverse, n);
    cmatmul(modes.ZST, task.ZS, modal, n);
    cmatmul(modes.ZLT, task.ZL, modal, n);
    return finite(modes.ZcT, n) && finite(modes.ZST, n) && finite(modes.ZLT, n);
}

bool lineterminals(const LineTask& task, const LineModes& modes, float length, LineVoltages& voltages) {
    const int16_t n = task.N;
    ComplexVector EP{}, EM{};
    for (int16_t k = 1; k <= n; ++k) {
        // With the time factor at z = 0 taken as 1, EM carries the forward wave to the far end and
        // EP the backward one.
        EP[k] = propagation(modes.gamma[k], length, 1);
        EM[k] = propagation(modes.gamma[k], length, -1);
    }
    // Terminal conditions V(0) = VS - ZS·I(0) and V(length) = VL + ZL·I(length) on the
    // forward and backward mode amplitudes.
    SystemMatrix A{}, B{};
    for (int16_t i = 1; i <= n; ++i) {
        for (int16_t k = 1; k <= n; ++k) {
            const SingleComplex& zc = modes.ZcT[i][k];
            // V(0) = ZcT·(a + b) and I(0) = T·(a − b) for forward amplitudes a and backward b. For
            // one conductor with T = 1 and ZcT = ZST = 50, the coefficients are 100 and 0, so VS =
            // 1 gives a = 0.01.
            A[i][k] = sum(modes.ZST[i][k], zc);
            A[i][n + k] = difference(zc, modes.ZST[i][k]);
            A[n + i][k] = product(difference(zc, modes.ZLT[i][k]), EM[k]);
            A[n + i][n + k] = product(sum(modes.ZLT[i][k], zc), EP[k]);
        }
        B[i][1] = task.VS[i];
        B[n + i][1] = task.VL[i];
    }
    SystemReals WA{};
    int16_t ier = 0;
    // B enters as the sources and returns as the amplitudes, forward in rows 1..n and backward in
    // n+1..2n.
    csolve(A, static_cast<int16_t>(2 * n), B, 1, kSolveJob, WA, ier);

    SingleComplex nearEnd{0, 0}, farEnd{0, 0};
    const int16_t out = task.NOUT;
    for (int16_t k = 1; k <= n; ++k) {
        const SingleComplex& forward = B[k][1];
        const SingleComplex& backward = B[n + k][1];
        add(nearEnd, product(modes.ZcT[out][k], sum(forward, backward)));
        add(farEnd, product(modes.ZcT[out][k], sum(product(EM[k], forward), product(EP[k], backward))));
    }
    // Stored even when the check below returns false, so use the voltages only on true.
    voltages = {nearEnd, farEnd};
    return finite(nearEnd) && finite(farEnd);
}

bool lineresponse(LineTask& task, const ElementMatrix<float>& L, const ElementMatrix<float>& C, float length,
                  float omega, LineVoltages& voltages) {
    LineModes modes;
    return linemodes(task, L, C, omega, modes) && lineterminals(task, modes, length, voltages);
}
