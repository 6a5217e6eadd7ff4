/*
 * Chooses round grid positions for the band plot, trying candidate steps from fine to coarse for
 * values and choosing between decades, 1-2-5 marks and the band's ends for frequencies.
 */
#include "bandaxes.h"

#include <cmath>
#include <cstdio>

namespace bandaxes {

namespace {

// Grid lines of step s from lo to hi, both ends included.
double lines(double lo, double hi, double s) { return std::ceil(hi / s) - std::floor(lo / s) + 1; }

std::string decade(int k) { return "1e" + std::to_string(k); }

std::string number(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.6g", v);
    return text;
}

}  // namespace

ValueAxis valueAxis(double lo, double hi) {
    // A flat curve gets one unit on each side, which also keeps the logarithm below away from 0.
    if (hi - lo < 1e-6) {
        lo -= 1;
        hi += 1;
    }
    // For -37 to 4 the search starts at step 1; steps 1, 2 and 5 need 42, 22 and 10 lines, so step
    // 10 wins with 6, from -40 to 10.
    double power = std::pow(10.0, std::floor(std::log10((hi - lo) / kMostValueLines)));
    for (;; power *= 10)
        for (double factor : {1.0, 2.0, 5.0}) {
            const double step = power * factor;
            if (lines(lo, hi, step) <= kMostValueLines)
                return {std::floor(lo / step) * step, std::ceil(hi / step) * step, step};
        }
}

std::vector<FrequencyTick> frequencyTicks(double start, double stop) {
    const double l0 = std::log10(start), l1 = std::log10(stop);
    const int first = int(std::ceil(l0 - 1e-12)), last = int(std::floor(l1 + 1e-12));
    std::vector<FrequencyTick> ticks;
    if (last - first + 1 >= 2) {
        // This rounds up: 12 decades give (11 + 10) / 10 = 2, so only even exponents are labelled.
        const int every = (last - first + kMostFrequencyLabels) / kMostFrequencyLabels;
        for (int k = first; k <= last; ++k)
            if (k % every == 0) ticks.push_back({std::pow(10.0, k), decade(k)});
        return ticks;
    }
    for (int k = int(std::floor(l0)); k <= int(std::ceil(l1)); ++k)
        for (int m : {1, 2, 5}) {
            const double f = m * std::pow(10.0, k);
            if (f >= start * (1 - 1e-12) && f <= stop * (1 + 1e-12))
                ticks.push_back({f, m == 1 ? decade(k) : std::to_string(m) + "e" + std::to_string(k)});
        }
    if (ticks.size() >= 2) return ticks;
    if (start == stop) return {{start, number(start)}};
    return {{start, number(start)}, {stop, number(stop)}};
}

}  // namespace bandaxes
