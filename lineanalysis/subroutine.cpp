/*
 * Multiplies, decomposes and solves small complex matrices in single precision, with indices
 * counted from 1 and entry 0 left unused. ceigen rearranges its packed input in place, hands it to
 * the balancing, Hessenberg and iteration routines, and packs their output back; performanceIndex
 * can then judge the eigenpairs. csolve factors the terminal matrix in place and substitutes into
 * B, which may happen in separate calls that share A and WA. Both use their work arrays for
 * several purposes in turn, so the order of their steps matters.
 */
#include "subroutine.h"

#include <cmath>
#include <utility>

#include "define.h"
#include "subModule.h"

namespace {

// Error codes of the eigen driver and the solver.
constexpr int16_t badJob = 66;
constexpr int16_t noVectorRoom = 67;
constexpr int16_t singularSystem = 129;
// Performance index recorded when the eigenpairs are unusable.
constexpr float failedIndex = 1000;
// Single-precision unit roundoff, the yardstick of the performance index.
constexpr double indexEpsilon = 1.0e-6;

// s = s - p·q, the product rounded to single precision by cmul.
void subtractProduct(SingleComplex& s, const SingleComplex& p, const SingleComplex& q) {
    SingleComplex t;
    cmul(p, q, t);
    s[0] = s[0] - t[0];
    s[1] = s[1] - t[1];
}

// Modulus of (re, im) accumulated into a single-precision sum.
void addModulus(float& sum, float re, float im) {
    sum = static_cast<float>(sum + cabs(SingleComplex{re, im}));
}

// The performance index of eigenpairs (W, Z) of the packed matrix A: the largest
// |A·z - w·z| / |z| over the pairs, relative to |A| and to N single-precision roundoffs.
float performanceIndex(const std::vector<float>& A, int N, int IA, const std::vector<float>& W,
                       const std::vector<float>& Z, int IZ) {
    // Entry (i, j) is an interleaved pair, part 0 real and part 1 imaginary. With IA = 3, entry
    // (2, 3) starts at 2·1 + 6·2 + 1 = 15.
    auto a = [&](int i, int j, int part) { return A[2 * (i - 1) + 2 * IA * (j - 1) + 1 + part]; };
    auto z = [&](int i, int j, int part) { return Z[2 * (i - 1) + 2 * IZ * (j - 1) + 1 + part]; };
    // The norm of A is its largest column sum of moduli.
    float anorm = 0;
    for (int j = 1; j <= N; ++j) {
        float sum = 0;
        for (int i = 1; i <= N; ++i) addModulus(sum, a(i, j, 0), a(i, j, 1));
        if (sum > anorm) anorm = sum;
    }
    // A zero matrix would make the final divisor 0, so its norm counts as 1.
    if (anorm == 0) anorm = 1;
    float largest = 0;
    for (int j = 1; j <= N; ++j) {
        const float wr = W[2 * j - 1], wi = W[2 * j];
        float znorm = 0, s = 0;
        for (int i = 1; i <= N; ++i) {
            addModulus(znorm, z(i, j, 0), z(i, j, 1));
            SingleComplex sum{0, 0};
            for (int k = 1; k <= N; ++k) {
                SingleComplex t;
                cmul(SingleComplex{a(i, k, 0), a(i, k, 1)}, SingleComplex{z(k, j, 0), z(k, j, 1)}, t);
                sum[0] = sum[0] + t[0];
                sum[1] = sum[1] + t[1];
            }
            // The sum now holds row i of A·z; taking away w·z leaves the residual of that row.
            subtractProduct(sum, SingleComplex{wr, wi}, SingleComplex{z(i, j, 0), z(i, j, 1)});
            addModulus(s, sum[0], sum[1]);
        }
        if (znorm == 0) return failedIndex;  // a vanishing eigenvector has no residual ratio
        const float ratio = static_cast<float>(static_cast<double>(s) / znorm);
        if (ratio > largest) largest = ratio;
    }
    // With N = 4, a norm of 2 and a largest ratio of 8e-5, the divisor is 2·10·4·1e-6 = 8e-5 and
    // the index is 1.
    return static_cast<float>(largest / (static_cast<double>(anorm) * 10 * N * indexEpsilon));
}

}  // namespace

// Each entry is stored as soon as it is summed, while later entries still read Q and R; sharing
// storage with P would feed them finished products.
void cmatmul(ComplexMatrix& P, const ComplexMatrix& Q, const ComplexMatrix& R, int16_t n) {
    for (int i = 1; i <= n; ++i)
        for (int j = 1; j <= n; ++j) {
            SingleComplex sum{0, 0};
            for (int k = 1; k <= n; ++k) {
                SingleComplex t;
                cmul(Q[i][k], R[k][j], t);
                sum[0] = sum[0] + t[0];
                sum[1] = sum[1] + t[1];
            }
            P[i][j] = sum;
        }
}

// Column j is scaled by r(j), which equals multiplying Q from the right by a diagonal matrix.
void cmatscale(ComplexMatrix& P, const ComplexMatrix& Q, const ComplexVector& r, int16_t n) {
    for (int i = 1; i <= n; ++i)
        for (int j = 1; j <= n; ++j) cmul(Q[i][j], r[j], P[i][j]);
}

void ceigen(std::vector<float>& A, int16_t N, int16_t IA, int16_t IJOB, std::vector<float>& W,
            std::vector<float>& Z, int16_t IZ, std::vector<float>& WK, int16_t& IER) {
    IER = 0;
    int16_t JER = 0, J = 0;
    const int IA2 = 2 * IA, IZ2 = 2 * IZ;
    // The two checks run in this order on purpose of their effect: a bad job code becomes job 1,
    // which needs vectors, so with IZ < N as well the code ends as 67 and only eigenvalues are
    // computed.
    if (IJOB < 0 || IJOB > 3) {
        IER = badJob;
        IJOB = 1;
    }
    if (IJOB != 0 && IZ < N) {
        IER = noVectorRoom;
        IJOB = 0;
    }
    if (IJOB != 3) {
        const int N2 = 2 * N;
        // Job 2 keeps a copy of A in WK 1..2N², so the scale factors start behind it. Job 0 lets
        // factors and pivots overlap, since only the vector steps need both afterwards.
        const int K = IJOB == 2 ? N * N2 + 1 : 1;  // scale factors
        const int KK = IJOB == 0 ? 1 : K + N;      // Hessenberg pivots
        // Column by column: N real parts, then N imaginary parts (leading dimension 2N).
        int copy = 1, next = 1;
        for (int j = 1; j <= N; ++j) {
            for (int i = 1; i <= N; ++i) {
                const int p = 2 * (i - 1) + IA2 * (j - 1) + 1;
                if (IJOB == 2) {
                    WK[copy++] = A[p];
                    WK[copy++] = A[p + 1];
                }
                // The imaginary parts wait in WK because the compacted real parts overwrite their
                // places. With IA >= N the write position never passes the read position, so the
                // split works in place.
                WK[K + i - 1] = A[p + 1];
                A[next++] = A[p];
            }
            for (int i = 1; i <= N; ++i) A[next++] = WK[K + i - 1];
        }

        MatView ar, ai;
        matview(A, ar, static_cast<int16_t>(N2), N, 0);
        matview(A, ai, static_cast<int16_t>(N2), N, N);
        VecView scale, pivot, wi;
        vecview(WK, scale, static_cast<int16_t>(K));
        vecview(WK, pivot, static_cast<int16_t>(KK));
        vecview(W, wi, static_cast<int16_t>(N + 1));
        int16_t low = 0, igh = 0;
        cbalance(A, WK, static_cast<int16_t>(K), ar, ai, N, static_cast<int16_t>(N2), low, igh, scale);
        chessen(A, WK, static_cast<int16_t>(KK), ar, ai, low, igh, N, static_cast<int16_t>(N2), pivot);
        // The vectors belong to the reduced, balanced matrix until clrvec has used the pivots and
        // cbalback the scale factors; both must still be intact here.
        if (IJOB != 0) {
            MatView zr, zi;
            matview(Z, zr, static_cast<int16_t>(N2), N, 0);
            matview(Z, zi, static_cast<int16_t>(N2), N, N);
            clrvec(A, WK, Z, ar, ai, low, igh, N, static_cast<int16_t>(N2), W, wi, zr, zi, pivot, J, JER);
            cbalback(Z, WK, static_cast<int16_t>(K), zr, zi, N, static_cast<int16_t>(N2), low, igh, N, scale);
        } else {
            clrval(A, ar, ai, low, igh, N, static_cast<int16_t>(N2), W, wi, J, JER);
        }

        // Pack W: eigenvalue k at positions 2k-1, 2k.
        for (int k = 1; k <= N; ++k) WK[KK + k - 1] = W[N + k];
        // Going down from N keeps unread real parts intact: for N = 3, k = 3 reads W[3] and writes
        // 5 and 6, then k = 2 reads W[2] and writes 3 and 4. The imaginary parts were saved first,
        // in the pivot space that is now free.
        for (int k = N; k >= 1; --k) {
            W[2 * k - 1] = W[k];
            W[2 * k] = WK[KK + k - 1];
        }

        if (IJOB != 0) {
            // A must be restored before Z is packed, because the packing uses WK 1..N as scratch
            // and would destroy the start of the copy.
            if (IJOB == 2) {
                for (int j = 1; j <= N; ++j)
                    for (int i = 1; i <= N; ++i) {
                        const int from = 2 * (i - 1) + 2 * N * (j - 1) + 1;
                        const int to = 2 * (i - 1) + IA2 * (j - 1) + 1;
                        A[to] = WK[from];
                        A[to + 1] = WK[from + 1];
                    }
            }
            // Pack Z with leading dimension IZ, last column first so that nothing is overwritten early.
            for (int j = N; j >= 1; --j) {
                for (int i = 1; i <= N; ++i) WK[i] = Z[N2 * (j - 1) + N + i];
                for (int i = N; i >= 1; --i) {
                    Z[2 * i - 1 + IZ2 * (j - 1)] = Z[N2 * (j - 1) + i];
                    Z[2 * i + IZ2 * (j - 1)] = WK[i];
                }
            }
        }
        if (IJOB == 2) WK[1] = failedIndex;  // stays when the iteration failed
    }
    // Job 3 arrives here directly with JER still 0. Job 2 needs the restored A, since the
    // decomposition worked on the split one.
    if (IJOB >= 2 && JER == 0) WK[1] = performanceIndex(A, N, IA, W, Z, IZ);
    // A code set by the argument checks is kept even if the iteration failed too.
    if (IER == 0 && JER != 0) IER = static_cast<int16_t>(JER + J);
}

void csolve(SystemMatrix& A, int16_t N, SystemMatrix& B, int16_t M, int16_t IJOB, SystemReals& WA,
            int16_t& IER) {
    IER = 0;
    // Job 2 skips straight to substitution and trusts that A and WA still hold an earlier
    // factorisation of the same order N.
    if (IJOB != 2) {
        // Implicit row scaling: the reciprocal of each row's largest modulus.
        for (int i = 1; i <= N; ++i) {
            float big = 0;
            for (int j = 1; j <= N; ++j) {
                const double t = cabs(A[i][j]);
                if (t > big) big = static_cast<float>(t);
            }
            if (big == 0) {
                IER = singularSystem;
                return;
            }
            WA[i] = 1 / big;
        }
        for (int j = 1; j <= N; ++j) {
            // Above the diagonal the entries of U are final after subtraction. From the diagonal
            // down, the same subtraction yields the pivot candidates, compared by modulus times
            // row scale.
            for (int i = 1; i <= j - 1; ++i) {
                SingleComplex sum = A[i][j];
                for (int k = 1; k <= i - 1; ++k) subtractProduct(sum, A[i][k], A[k][j]);
                A[i][j] = sum;
            }
            float big = 0;
            int imax = j;
            for (int i = j; i <= N; ++i) {
                SingleComplex sum = A[i][j];
                for (int k = 1; k <= j - 1; ++k) subtractProduct(sum, A[i][k], A[k][j]);
                A[i][j] = sum;
                const float t = static_cast<float>(cabs(sum) * WA[i]);
                if (t > big) {  // the first row with the largest scaled modulus wins
                    big = t;
                    imax = i;
                }
            }
            // Singular to single precision: the pivot vanishes beside the order.
            if (static_cast<float>(static_cast<double>(N) + big) == N) {
                IER = singularSystem;
                return;
            }
            if (imax != j) {
                // Whole rows are exchanged, multipliers included, so the substitution can apply
                // the exchanges to B one at a time. Row j's scale moves with it, as WA[j] is about
                // to be reused.
                for (int k = 1; k <= N; ++k) std::swap(A[imax][k], A[j][k]);
                WA[imax] = WA[j];
            }
            // From here on WA[j] is no longer a scale but the row exchanged with j, which the
            // substitution reads back as an index.
            WA[j] = static_cast<float>(imax);
            if (j < N)
                for (int i = j + 1; i <= N; ++i) cdiv(A[i][j], A[j][j], A[i][j]);
        }
        if (IJOB == 1) return;
    }
    for (int m = 1; m <= M; ++m) {
        // iw marks the first nonzero entry of the right-hand side; the products before it would
        // all be zero and are skipped.
        int iw = 0;
        for (int i = 1; i <= N; ++i) {
            const int ip = static_cast<int>(std::nearbyint(WA[i]));
            // The exchange recorded for step i is applied to B just before row i is eliminated.
            // The multipliers have an implied unit diagonal, so this pass never divides.
            SingleComplex sum = B[ip][m];
            B[ip][m] = B[i][m];
            if (iw != 0) {
                for (int k = iw; k <= i - 1; ++k) subtractProduct(sum, A[i][k], B[k][m]);
            } else if (sum[0] != 0 || sum[1] != 0) {
                iw = i;
            }
            B[i][m] = sum;
        }
        // Row i needs the unknowns below it, so the solution is built from the last row upwards
        // and replaces B.
        for (int i = N; i >= 1; --i) {
            SingleComplex sum = B[i][m];
            for (int k = i + 1; k <= N; ++k) subtractProduct(sum, A[i][k], B[k][m]);
            cdiv(sum, A[i][i], B[i][m]);
        }
    }
}
