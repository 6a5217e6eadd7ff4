#include "subModule.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// Balancing works in powers of the floating-point radix 16, multiplying by the reciprocals.
constexpr float radix = 16;
constexpr float radix2 = 256;
constexpr float invRadix = 0.0625f;
constexpr float invRadix2 = 0.00390625f;
// A row and column are rescaled only when that shrinks their norm sum by more than 5%.
constexpr float worthScaling = 0.95f;
// Machine epsilon of single precision, as the LR iteration's convergence test expects.
constexpr float machep = 1.0e-6f;
// Iterations allowed for one eigenvalue before the iteration gives up.
constexpr int maxIterations = 30;
// Error code of an eigenvalue that did not converge.
constexpr int16_t noConvergence = 129;

using Pair = std::array<float, 2>;

// An index held as a real number, rounded halves to even.
int16_t indexOf(float v) { return static_cast<int16_t>(std::nearbyint(v)); }

// |Re| + |Im| of element (i, j).
float norm1(const MatView& re, const MatView& im, int i, int j) {
    return std::abs(re(i, j)) + std::abs(im(i, j));
}

void swapElements(const MatView& v, int i1, int j1, int i2, int j2) { std::swap(v(i1, j1), v(i2, j2)); }

}  // namespace

void cbalance(std::vector<float>&, std::vector<float>&, int16_t, const MatView& ar, const MatView& ai,
              int16_t n, int16_t, int16_t& low, int16_t& igh, const VecView& scale) {
    int k = 1, l = n;
    auto nonzero = [&](int i, int j) { return ar(i, j) != 0 || ai(i, j) != 0; };
    // Interchange j with m: columns over rows 1..l, then rows over columns k..n.
    auto exchange = [&](int j, int m) {
        scale(m) = static_cast<float>(j);
        if (j == m) return;
        for (int i = 1; i <= l; ++i) {
            swapElements(ar, i, j, i, m);
            swapElements(ai, i, j, i, m);
        }
        for (int i = k; i <= n; ++i) {
            swapElements(ar, j, i, m, i);
            swapElements(ai, j, i, m, i);
        }
    };

    // Rows that isolate an eigenvalue go to the bottom.
    for (bool found = true; found;) {
        found = false;
        for (int j = l; j >= 1; --j) {
            bool isolated = true;
            for (int i = 1; i <= l && isolated; ++i) isolated = i == j || !nonzero(j, i);
            if (!isolated) continue;
            exchange(j, l);
            if (l == 1) {
                low = static_cast<int16_t>(k);
                igh = static_cast<int16_t>(l);
                return;
            }
            --l;
            found = true;
            break;
        }
    }
    // Columns that isolate an eigenvalue go to the left.
    for (bool found = true; found;) {
        found = false;
        for (int j = k; j <= l; ++j) {
            bool isolated = true;
            for (int i = k; i <= l && isolated; ++i) isolated = i == j || !nonzero(i, j);
            if (!isolated) continue;
            exchange(j, k);
            ++k;
            found = true;
            break;
        }
    }

    for (int i = k; i <= l; ++i) scale(i) = 1;
    for (bool changed = true; changed;) {
        changed = false;
        for (int i = k; i <= l; ++i) {
            float c = 0, r = 0;
            for (int j = k; j <= l; ++j) {
                if (j == i) continue;
                c = c + norm1(ar, ai, j, i);
                r = r + norm1(ar, ai, i, j);
            }
            // Only an underflow leaves a zero sum here, only an overflow an infinite one; the
            // scaling loops would then not end.
            if (c == 0 || r == 0 || !std::isfinite(c) || !std::isfinite(r)) continue;
            float g = r * invRadix;
            float f = 1;
            const float s = c + r;
            while (c < g) {
                f = f * radix;
                c = c * radix2;
            }
            g = r * radix;
            while (c >= g) {
                f = f * invRadix;
                c = c * invRadix2;
            }
            if ((c + r) / f < worthScaling * s) {
                g = 1 / f;
                scale(i) = scale(i) * f;
                changed = true;
                for (int j = k; j <= n; ++j) {
                    ar(i, j) = ar(i, j) * g;
                    ai(i, j) = ai(i, j) * g;
                }
                for (int j = 1; j <= l; ++j) {
                    ar(j, i) = ar(j, i) * f;
                    ai(j, i) = ai(j, i) * f;
                }
            }
        }
    }
    low = static_cast<int16_t>(k);
    igh = static_cast<int16_t>(l);
}

void cbalback(std::vector<float>&, std::vector<float>&, int16_t, const MatView& zr, const MatView& zi,
              int16_t n, int16_t, int16_t low, int16_t igh, int16_t m, const VecView& scale) {
    if (low != igh) {
        for (int i = low; i <= igh; ++i) {
            const float s = scale(i);
            for (int j = 1; j <= m; ++j) zr(i, j) = zr(i, j) * s;
            for (int j = 1; j <= m; ++j) zi(i, j) = zi(i, j) * s;
        }
    }
    for (int ii = 1; ii <= n; ++ii) {
        int i = ii;
        if (i >= low && i <= igh) continue;
        if (i < low) i = low - ii;
        const int k = indexOf(scale(i));
        if (k == i) continue;
        for (int j = 1; j <= m; ++j) {
            swapElements(zr, i, j, k, j);
            swapElements(zi, i, j, k, j);
        }
    }
}

void chessen(std::vector<float>&, std::vector<float>&, int16_t, const MatView& ar, const MatView& ai,
             int16_t low, int16_t igh, int16_t n, int16_t, const VecView& pivot) {
    for (int m = low + 1; m <= igh - 1; ++m) {
        const int mm1 = m - 1;
        Pair x{0, 0};
        int i = m;
        // The largest |Re| + |Im| in column m-1 at or below row m; equal sizes keep the earlier row.
        // Each candidate's size is exact in double, the pivot's is rounded to single.
        for (int j = m; j <= igh; ++j) {
            const double size =
                std::abs(static_cast<double>(ar(j, mm1))) + std::abs(static_cast<double>(ai(j, mm1)));
            if (size > std::abs(x[0]) + std::abs(x[1])) {
                x = {ar(j, mm1), ai(j, mm1)};
                i = j;
            }
        }
        pivot(m) = static_cast<float>(i);
        if (i != m) {
            for (int j = mm1; j <= n; ++j) {
                swapElements(ar, i, j, m, j);
                swapElements(ai, i, j, m, j);
            }
            for (int j = 1; j <= igh; ++j) {
                swapElements(ar, j, i, j, m);
                swapElements(ai, j, i, j, m);
            }
        }
        if (x[0] == 0 && x[1] == 0) continue;
        for (i = m + 1; i <= igh; ++i) {
            Pair y{ar(i, mm1), ai(i, mm1)};
            if (y[0] == 0 && y[1] == 0) continue;
            cdiv(y, x, y);
            ar(i, mm1) = y[0];
            ai(i, mm1) = y[1];
            for (int j = m; j <= n; ++j) {
                ar(i, j) = ar(i, j) - y[0] * ar(m, j) + y[1] * ai(m, j);
                ai(i, j) = ai(i, j) - y[0] * ai(m, j) - y[1] * ar(m, j);
            }
            for (int j = 1; j <= igh; ++j) {
                ar(j, m) = ar(j, m) + y[0] * ar(j, i) - y[1] * ai(j, i);
                ai(j, m) = ai(j, m) + y[0] * ai(j, i) + y[1] * ar(j, i);
            }
        }
    }
}

namespace {

// The LR iteration shared by clrvec and clrval. With eigenvectors (z non-null) the row
// operations run to column n and the column operations over rows 1..j, and Z takes part;
// without, they stay within the active block (columns up to en, rows from l).
void lrIterate(const MatView& hr, const MatView& hi, int low, int igh, int n, std::vector<float>& W,
               const VecView& wi, const MatView* zr, const MatView* zi, int16_t& errorIndex,
               int16_t& errorCode) {
    const bool vectors = zr != nullptr;
    float* wr = W.data();  // the real parts, W(1..n)
    errorCode = 0;
    errorIndex = 0;
    for (int i = 1; i <= n; ++i) {
        if (i >= low && i <= igh) continue;
        wr[i] = hr(i, i);  // a root isolated by balancing
        wi(i) = hi(i, i);
    }
    int en = igh;
    Pair t{0, 0};
    while (en >= low) {
        int its = 0;
        const int enm1 = en - 1;
        for (;;) {
            // Look for a single small subdiagonal element.
            int l = low;
            for (int ll = en; ll >= low + 1; --ll) {
                if (norm1(hr, hi, ll, ll - 1) <=
                    machep * (norm1(hr, hi, ll - 1, ll - 1) + norm1(hr, hi, ll, ll))) {
                    l = ll;
                    break;
                }
            }
            if (l == en) {
                wr[en] = hr(en, en) + t[0];
                wi(en) = hi(en, en) + t[1];
                break;
            }
            if (its == maxIterations) {
                errorCode = noConvergence;
                errorIndex = static_cast<int16_t>(en);
                return;
            }

            Pair s;
            if (its == 10 || its == 20) {
                // Exceptional shift; for en = 2 the second element lies in column 0, which is 0.
                const float r2 = en >= 3 ? hr(enm1, en - 2) : 0.0f;
                const float i2 = en >= 3 ? hi(enm1, en - 2) : 0.0f;
                s = {std::abs(hr(en, enm1)) + std::abs(r2), std::abs(hi(en, enm1)) + std::abs(i2)};
            } else {
                s = {hr(en, en), hi(en, en)};
                Pair x{hr(enm1, en) * hr(en, enm1) - hi(enm1, en) * hi(en, enm1),
                       hr(enm1, en) * hi(en, enm1) + hi(enm1, en) * hr(en, enm1)};
                if (x[0] != 0 || x[1] != 0) {
                    const Pair y{(hr(enm1, enm1) - s[0]) / 2, (hi(enm1, enm1) - s[1]) / 2};
                    // Each part of the root's argument is formed in double and rounded once.
                    const double y0 = y[0], y1 = y[1];
                    Pair zz{static_cast<float>(y0 * y0 - y1 * y1 + x[0]),
                            static_cast<float>(2 * y0 * y1 + x[1])};
                    csqrt(zz);
                    if (y[0] * zz[0] + y[1] * zz[1] < 0) zz = {-zz[0], -zz[1]};
                    const Pair d{y[0] + zz[0], y[1] + zz[1]};
                    cdiv(x, d, x);
                    s = {s[0] - x[0], s[1] - x[1]};
                }
            }
            for (int i = low; i <= en; ++i) {
                hr(i, i) = hr(i, i) - s[0];
                hi(i, i) = hi(i, i) - s[1];
            }
            t = {t[0] + s[0], t[1] + s[1]};
            ++its;

            // Look for two consecutive small subdiagonal elements.
            float xr = norm1(hr, hi, enm1, enm1);
            float yr = norm1(hr, hi, en, enm1);
            float zzr = norm1(hr, hi, en, en);
            int m = l;
            for (int mm = enm1; mm >= l + 1; --mm) {
                const float yi = yr;
                yr = norm1(hr, hi, mm, mm - 1);
                const float xi = zzr;
                zzr = xr;
                xr = norm1(hr, hi, mm - 1, mm - 1);
                // The bound is formed in double and rounded once to single precision.
                const double bound =
                    static_cast<double>(machep) * zzr / yi * (static_cast<double>(zzr) + xr + xi);
                if (yr <= static_cast<float>(bound)) {
                    m = mm;
                    break;
                }
            }

            // Triangular decomposition H = L·R, rows m..en, interchanging for stability.
            const int lastCol = vectors ? n : en;
            for (int i = m + 1; i <= en; ++i) {
                const Pair x{hr(i - 1, i - 1), hi(i - 1, i - 1)};
                const Pair y{hr(i, i - 1), hi(i, i - 1)};
                Pair zz;
                if (std::abs(y[0]) + std::abs(y[1]) > std::abs(x[0]) + std::abs(x[1])) {
                    for (int j = i - 1; j <= lastCol; ++j) {
                        swapElements(hr, i - 1, j, i, j);
                        swapElements(hi, i - 1, j, i, j);
                    }
                    cdiv(x, y, zz);
                    wr[i] = 1;
                } else {
                    cdiv(y, x, zz);
                    wr[i] = -1;
                }
                hr(i, i - 1) = zz[0];
                hi(i, i - 1) = zz[1];
                for (int j = i; j <= lastCol; ++j) {
                    hr(i, j) = hr(i, j) - zz[0] * hr(i - 1, j) + zz[1] * hi(i - 1, j);
                    hi(i, j) = hi(i, j) - zz[0] * hi(i - 1, j) - zz[1] * hr(i - 1, j);
                }
            }
            // Composition R·L, undoing the interchanges on the columns (and on Z).
            const int firstRow = vectors ? 1 : l;
            for (int j = m + 1; j <= en; ++j) {
                const Pair x{hr(j, j - 1), hi(j, j - 1)};
                hr(j, j - 1) = 0;
                hi(j, j - 1) = 0;
                if (wr[j] > 0) {
                    for (int i = firstRow; i <= j; ++i) {
                        swapElements(hr, i, j - 1, i, j);
                        swapElements(hi, i, j - 1, i, j);
                    }
                    if (vectors) {
                        for (int i = low; i <= igh; ++i) {
                            swapElements(*zr, i, j - 1, i, j);
                            swapElements(*zi, i, j - 1, i, j);
                        }
                    }
                }
                for (int i = firstRow; i <= j; ++i) {
                    hr(i, j - 1) = hr(i, j - 1) + x[0] * hr(i, j) - x[1] * hi(i, j);
                    hi(i, j - 1) = hi(i, j - 1) + x[0] * hi(i, j) + x[1] * hr(i, j);
                }
                if (vectors) {
                    const MatView& vr = *zr;
                    const MatView& vi = *zi;
                    for (int i = low; i <= igh; ++i) {
                        vr(i, j - 1) = vr(i, j - 1) + x[0] * vr(i, j) - x[1] * vi(i, j);
                        vi(i, j - 1) = vi(i, j - 1) + x[0] * vi(i, j) + x[1] * vr(i, j);
                    }
                }
            }
        }
        en = enm1;
    }
}

}  // namespace

void clrvec(std::vector<float>&, std::vector<float>&, std::vector<float>&, const MatView& hr,
            const MatView& hi, int16_t low, int16_t igh, int16_t n, int16_t, std::vector<float>& W,
            const VecView& wi, const MatView& zr, const MatView& zi, const VecView& pivot,
            int16_t& errorIndex, int16_t& errorCode) {
    errorCode = 0;
    errorIndex = 0;
    for (int i = 1; i <= n; ++i)
        for (int j = 1; j <= n; ++j) {
            zr(i, j) = i == j ? 1.0f : 0.0f;
            zi(i, j) = 0;
        }
    // The transformation of the Hessenberg reduction, from its multipliers and interchanges.
    for (int i = igh - 1; i >= low + 1; --i) {
        for (int k = i + 1; k <= igh; ++k) {
            zr(k, i) = hr(k, i - 1);
            zi(k, i) = hi(k, i - 1);
        }
        const int j = indexOf(pivot(i));
        if (i == j) continue;
        for (int k = i; k <= igh; ++k) {
            zr(i, k) = zr(j, k);
            zi(i, k) = zi(j, k);
            zr(j, k) = 0;
            zi(j, k) = 0;
        }
        zr(j, i) = 1;
    }

    lrIterate(hr, hi, low, igh, n, W, wi, &zr, &zi, errorIndex, errorCode);
    if (errorCode != 0 || n == 1) return;

    const float* wr = W.data();
    float norm = 0;
    for (int i = 1; i <= n; ++i) {
        norm = norm + (std::abs(wr[i]) + std::abs(wi(i)));
        for (int j = i + 1; j <= n; ++j) norm = norm + norm1(hr, hi, i, j);
    }
    if (norm == 0) return;

    // Back substitution for the eigenvectors of the triangular matrix (unit diagonal).
    for (int en = n; en >= 2; --en) {
        const Pair x{wr[en], wi(en)};
        for (int i = en - 1; i >= 1; --i) {
            Pair zz{hr(i, en), hi(i, en)};
            for (int j = i + 1; j <= en - 1; ++j) {
                zz[0] = zz[0] + hr(i, j) * hr(j, en) - hi(i, j) * hi(j, en);
                zz[1] = zz[1] + hr(i, j) * hi(j, en) + hi(i, j) * hr(j, en);
            }
            Pair y{x[0] - wr[i], x[1] - wi(i)};
            if (y[0] == 0 && y[1] == 0) y[0] = machep * norm;  // a repeated eigenvalue
            cdiv(zz, y, zz);
            hr(i, en) = zz[0];
            hi(i, en) = zz[1];
        }
    }
    // Vectors of the roots isolated by balancing.
    for (int i = 1; i <= n - 1; ++i) {
        if (i >= low && i <= igh) continue;
        for (int j = i + 1; j <= n; ++j) {
            zr(i, j) = hr(i, j);
            zi(i, j) = hi(i, j);
        }
    }
    // Multiply by the transformation to get the vectors of the original matrix.
    for (int j = n; j >= low + 1; --j) {
        const int mm = std::min(j - 1, static_cast<int>(igh));
        for (int i = low; i <= igh; ++i) {
            Pair zz{zr(i, j), zi(i, j)};
            for (int k = low; k <= mm; ++k) {
                zz[0] = zz[0] + zr(i, k) * hr(k, j) - zi(i, k) * hi(k, j);
                zz[1] = zz[1] + zr(i, k) * hi(k, j) + zi(i, k) * hr(k, j);
            }
            zr(i, j) = zz[0];
            zi(i, j) = zz[1];
        }
    }
}

void clrval(std::vector<float>&, const MatView& hr, const MatView& hi, int16_t low, int16_t igh, int16_t n,
            int16_t, std::vector<float>& W, const VecView& wi, int16_t& errorIndex, int16_t& errorCode) {
    lrIterate(hr, hi, low, igh, n, W, wi, nullptr, nullptr, errorIndex, errorCode);
}
