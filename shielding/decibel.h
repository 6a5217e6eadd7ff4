#pragma once
// Decimal logarithm as the calculators form their decibel terms: ln x / ln 10.
#include <cmath>

namespace shielding {

inline double lg(double x) { return std::log(x) / std::log(10.0); }

inline double square(double x) { return x * x; }

}  // namespace shielding
