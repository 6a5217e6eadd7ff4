#pragma once
// The band plot's grid: where its lines lie and what they are labelled.
#include <string>
#include <vector>

namespace bandaxes {

// A value axis from lo to hi in steps of 1, 2 or 5 times a power of ten.
struct ValueAxis {
    double lo, hi, step;
};
constexpr int kMostValueLines = 8;
// The smallest such step that spans lo..hi in at most kMostValueLines grid lines.
ValueAxis valueAxis(double lo, double hi);

struct FrequencyTick {
    double f;           // Hz
    std::string label;  // "1e6", "2e6", or the band's end as a number
};
constexpr int kMostFrequencyLabels = 10;
// Grid lines of a logarithmic frequency axis from start to stop (Hz, 0 < start <= stop):
// with two decades or more, the decades, every k-th so at most kMostFrequencyLabels;
// within less, 1, 2 and 5 times the powers of ten, or the band's two ends where fewer
// than two of those lie in it.
std::vector<FrequencyTick> frequencyTicks(double start, double stop);

}  // namespace bandaxes
