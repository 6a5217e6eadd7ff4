#pragma once
// The arithmetic the calculators share: decimal logarithm as ln x / ln 10, squares, and
// rounding to single precision where a quantity is kept as a single.
#include <cmath>

namespace shielding {

inline double lg(double x) { return std::log(x) / std::log(10.0); }

inline double square(double x) { return x * x; }

// Rounded to single precision, as IEEE rounding does: beyond the single range it becomes
// infinite, which the calculators then report as no value.
inline float single(double x) { return static_cast<float>(x); }

}  // namespace shielding
