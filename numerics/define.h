#pragma once
// Complex arithmetic on (real, imaginary) pairs, and views of packed vectors as matrices.
// Every operation reads its operands into double precision, computes in double and stores
// into the result pair at that pair's own precision.
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

namespace define_detail {
using Pair = std::array<double, 2>;
Pair sqrtOf(double re, double im);
Pair expOf(double re, double im);
Pair product(double p0, double p1, double q0, double q1);
Pair quotient(double p0, double p1, double q0, double q1);
}  // namespace define_detail

// z = its principal square root (real part not negative), through a single-precision polar form.
template <class T>
void csqrt(std::array<T, 2>& z) {
    const auto r = define_detail::sqrtOf(z[0], z[1]);
    z[0] = static_cast<T>(r[0]);
    z[1] = static_cast<T>(r[1]);
}

// z = e^z.
template <class T>
void cexp(std::array<T, 2>& z) {
    const auto r = define_detail::expOf(z[0], z[1]);
    z[0] = static_cast<T>(r[0]);
    z[1] = static_cast<T>(r[1]);
}

// r = p·q; r may be p or q.
template <class P, class Q, class R>
void cmul(const std::array<P, 2>& p, const std::array<Q, 2>& q, std::array<R, 2>& r) {
    const auto t = define_detail::product(p[0], p[1], q[0], q[1]);
    r[0] = static_cast<R>(t[0]);
    r[1] = static_cast<R>(t[1]);
}

// r = p/q; r may be p (and, here, q as well).
template <class P, class Q, class R>
void cdiv(const std::array<P, 2>& p, const std::array<Q, 2>& q, std::array<R, 2>& r) {
    const auto t = define_detail::quotient(p[0], p[1], q[0], q[1]);
    r[0] = static_cast<R>(t[0]);
    r[1] = static_cast<R>(t[1]);
}

// Modulus of q.
template <class T>
double cabs(const std::array<T, 2>& q) {
    const double q0 = q[0], q1 = q[1];
    return std::sqrt(q0 * q0 + q1 * q1);
}

// Phase angle of re + i·im in radians, -pi..pi. The imaginary part comes first.
double cphase(double im, double re);

// A matrix seen in a packed vector of single-precision reals (positions from 1): element (i, j)
// is vector position ld·(j-1) + i + off. The view shares the vector's storage, so every write
// through it is at once in the vector and in every other view of the same vector. Column 0
// stands for no vector element; the eigen routines never read it through a view.
struct MatView {
    float* vec = nullptr;
    int16_t ld = 0;
    int16_t off = 0;
    float& operator()(int i, int j) const { return vec[ld * (j - 1) + i + off]; }
};

// A vector seen in a packed vector: element i is vector position i + off - 1.
struct VecView {
    float* vec = nullptr;
    int16_t off = 0;
    float& operator()(int i) const { return vec[i + off - 1]; }
};

// view(i, j) = vec(ld·(j-1) + i + off) for i = 1..ld, j = 1..ncols. The caller keeps
// ld·ncols + off within the vector.
void matview(std::vector<float>& vec, MatView& view, int16_t ld, int16_t ncols, int16_t off);
// vec(i + off - 1) seen as view(i).
void vecview(std::vector<float>& vec, VecView& view, int16_t off);

// Write-backs after a single-element write through a view. With shared storage the vector and
// the other views already hold the value, so these have nothing left to do.
inline void syncre(std::vector<float>&, MatView&, MatView&, int16_t, int16_t, int16_t, int16_t) {}
inline void syncim(std::vector<float>&, MatView&, MatView&, int16_t, int16_t, int16_t, int16_t) {}
inline void syncview(std::vector<float>&, VecView&, int16_t, int16_t) {}
inline void syncvec(std::vector<float>&, VecView&, int16_t, int16_t) {}
